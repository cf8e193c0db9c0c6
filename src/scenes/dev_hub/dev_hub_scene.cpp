/*
 * Builds a developer menu of card tables, with a small form for trying out the geocoder. The scene
 * manager gets a list of tables, a function that builds a button, and a canvas with a return
 * button that lies over a loaded table. Switching that canvas on or off drives the rest: a
 * component on it hides the menu and lifts the hub, and later brings the menu back.
 */
#include "scenes/dev_hub/dev_hub_scene.h"

#include "cardgame/preview_scenes_manager.h"
#include "geolocation/geocoder/reverse_geocoder.h"
#include "geolocation/geocoder/test_script.h"
#include "scenes/widgets/inputs.h"
#include "scenes/widgets/windows.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using Kestrune::Controller::PreviewSceneItem;
using Kestrune::Controller::PreviewScenesManager;

/// A table is loaded above the hub. While this is active the hub is lifted over the table, without its menu.
class TableOverlay : public Component {
public:
    void OnEnabled() override {
        menu->SetActive(false);
        // Moves the hub's parent, since reordering the hub among its own siblings would not lift
        // it over a table outside that parent.
        hub->Parent()->BringToFront();
    }
    void OnDisabled() override {
        // Disabling can also come from tearing the scene down. The menu may be gone by then, and a
        // doomed hub must not have its menu switched on again.
        if (menu && !hub->IsDoomed()) menu->SetActive(true);
    }

    Ref<SceneObject> hub, menu;
};

Node SceneButton() {
    Node button = Filled(MenuButton("hub-scene", "cards", "").Padding(Insets::Symmetric(kPadding, 0)));
    auto& item = button.Add<PreviewSceneItem>();
    button.As(item.Btn).As(item.Txt);
    // The picture is found by position, so the icon must stay the first child of what MenuButton
    // returns.
    item.Img = button->Children().front()->Get<Image>();
    return button;
}

Node GeocoderPanel() {
    const Node panel = Panel({}).With<ReverseGeocoder>();
    // The panel starts empty because the script must exist before the fields, the button and the
    // output label can be tied to it.
    auto& script = panel.Add<TestScript>();
    return panel.Children({
        EvenRow({TextField("geocoder-latitude", "Latitude").As(script._inputLatitude),
                 TextField("geocoder-longitude", "Longitude").As(script._inputLongitude)}),
        PrimaryButton("geocoder-look-up", "Look up", Bind(script, &TestScript::OnButtonClick)),
        Label("No position looked up yet.", kBody.Lines(3)).As(script._textOutput),
    });
}

}  // namespace

Node DevHubScene() {
    const Node hub = Layer();
    auto& manager = hub.Add<PreviewScenesManager>();
    manager.PreviewScene = "developer hub";
    manager.Scenes = {
        {IconSprite("spade"), "Match table", "match"},
        {IconSprite("heart"), "Klondike", "klondike"},
        {IconSprite("club"), "Spider", "spider"},
        {IconSprite("diamond"), "FreeCell", "freecell"},
    };
    // Hands over the function, not a node, so that the manager can build a separate button for
    // each entry in Scenes.
    manager.SceneButton = SceneButton;

    const Node content = Column({
        SectionLabel("TABLES"),
        Column({}, 40).As(manager.ScenesContainer),
        Body("Four fingers, or the cross in the corner, save the game and lead back here."),
        SectionLabel("GEOCODER"),
        GeocoderPanel(),
    });
    const Node menu = Page(Header(Node(), "Developer hub"), content);

    const Node back =
        Filled(IconButton("hub-return", "close", Bind(manager, &PreviewScenesManager::ForceOpenPreviewScene)));
    const Node canvas = Layer({back.Width(2 * kTouch).At(Anchor::TopRight, {0, 0})});
    auto& overlay = canvas.Add<TableOverlay>();
    // The canvas starts inactive, so the menu shows until a table is opened.
    return hub.As(overlay.hub).Children({menu.As(overlay.menu), canvas.Inactive().As(manager.PreviewSceneBtnsCanvas)});
}

}  // namespace Solitaire::Scenes
