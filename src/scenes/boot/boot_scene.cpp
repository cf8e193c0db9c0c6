/*
 * Builds the boot scene: a title page and, the first time, the objects that serve the whole game,
 * such as sound, scene loading, windows and services. Whether a SceneLoader already exists tells
 * the two cases apart. Without one, the scene sets everything up beside a plain title page; with
 * one, it shows the page with a Start button that uses the existing loader. Windows are handed
 * over as functions.
 */
#include "scenes/boot/boot_scene.h"

#include <fmt/core.h>

#include "cardgame/audio_controller.h"
#include "engine/game_time.h"
#include "engine/ui/image.h"
#include "scenes/boot/service_objects.h"
#include "scenes/widgets/pop_up.h"
#include "scenes/widgets/windows.h"
#include "screens/play/find_game_controller.h"
#include "toolkit/lifetime.h"
#include "toolkit/loading/back_button.h"
#include "toolkit/loading/scene_loader.h"
#include "toolkit/sound/sound_master.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace GameUtils;
using namespace Theme;
using SceneLoad::SceneLoader;

// Positions in the list from AllScenes, counted from 0 for the boot scene; they must change with
// its order.
constexpr int kLobbyScene = 1;
constexpr int kDeveloperHubScene = 6;
constexpr int kFoundationNotes = 8;
constexpr float kPictureFadeSeconds = 0.3f;

/// Brings a picture in over a moment, so that the first frame, which shows no trace of it, need not wait for it to be
/// decoded, and the loop decodes it in the spare time after.
class FadeIn : public Component {
public:
    void OnEnabled() override { StartRoutine(Appear()); }

private:
    Routine Appear() {
        Image& image = *Object().Get<Image>();
        const Color full = image.GetColor();
        // The first pass has shown at 0, so the picture starts fully transparent; 0.15 seconds in,
        // it has half its alpha.
        for (float shown = 0; shown < kPictureFadeSeconds; shown += GameTime::Delta()) {
            image.SetColor(full.WithAlpha(full.a * shown / kPictureFadeSeconds));
            co_await NextFrame();
        }
        // The loop ends without having set the full colour, since it stops once the time is
        // reached.
        image.SetColor(full);
    }
};

/// The same on the title page and on the loading pop-up, so that one fades into the other without a jump.
Node TitlePage(const Node& foot) {
    constexpr Vec2 kLogo{0, 520};
    return Layer({
        Node()
            .With<Image>(Sprite("Sprites/Ui/glow"), kAction.WithAlpha(0.22f))
            .With<FadeIn>()
            .Size(2160, 2160)
            .At(Anchor::Center, kLogo),
        Picture(Sprite("Sprites/Ui/logo"), 720, 720).With<FadeIn>().At(Anchor::Center, kLogo),
        Label("Solitaire", kNumber.Centered()).Size(1800, 280).At(Anchor::Center, {0, -80}),
        Label("KLONDIKE · SPIDER · FREECELL", kOverline.Centered()).Size(1800, 100).At(Anchor::Center, {0, -290}),
        foot.At(Anchor::Center, {0, -1040}),
    });
}

Node LoadingWindow() {
    // The search names the opponent as it hands the match over, so there the bar comes alone and hides nothing.
    if (const auto* search = FindGameController::Instance(); search && search->GuiSlide->GetIsActive()) {
        // The bar has the width and place that the title page gives its foot, so it sits alike in
        // both forms of this window.
        return PopUpWindow(Node("loading").With<PopUpsController>(), Layer().Blocking(),
                           Layer({ProgressBar(32).Width(1200).At(Anchor::Center, {0, -1040})}));
    }
    return PopUpWindow(Node("loading").With<PopUpsController>(), Box(kBackground).Fill().Blocking(),
                       TitlePage(ProgressBar(32).Width(1200)));
}

Node MessageWindow() {
    const Node root("message");
    // Added before the content is built, because the buttons bind to this controller's methods and
    // the widgets are assigned to its fields.
    auto& window = root.Add<WarningMessController>();
    window.playOpen = window.playClose = true;
    const Node content = Column({
        Body("").As(window.message),
        PrimaryButton("message-yes", "Yes", Bind(window, &WarningMessController::Yes_Click)).As(window.yesButton),
        QuietButton("message-no", "No", Bind(window, &WarningMessController::No_Click)).As(window.noButton),
        TextButton("message-cancel", "Close", Bind(window, &WarningMessController::Cancel_Click), kMuted)
            .As(window.cancelButton),
    });
    return PopUpWindow(root, Scrim(), DialogPanel(Title("").As(window.caption), content));
}

Node Loader(int firstScene) {
    const Node windows = Node("windows").Fill();
    // The function is passed, not a finished window, so a window is built when one is called for.
    windows.Add<GuiController>().MessageWindowTemplate = {MessageWindow};

    Node node = Node("loader").Fill().Child(windows);
    auto& loader = node.Add<SceneLoader>();
    // Kept in the loader, where the Start button of a later boot scene reads it again.
    loader.firstScene = firstScene;
    // LoadingWindow looks for a running search when it is called, so its result must not be made
    // here in advance.
    loader.LoadGroupTemplate = {LoadingWindow};
    return node;
}

AudioClip Sound(std::string_view name) {
    return {fmt::format("Sounds/{}", name)};
}

Node Audio() {
    Node node("audio");
    auto& master = node.Add<SoundMaster>();
    master.music = Sound("music");
    master.musicVolumeMult = 0.6f;
    master.useMusicVolumeControl = true;

    // Two controllers share the click and window sounds, so each of those clips is assigned to
    // both. Moves, hints, errors and wins belong to this one alone.
    auto& effects = node.Add<Kestrune::Controller::AudioController>();
    effects.mainSource = node.Add<AudioSource>();
    effects.buttonClick = master.buttonClick = Sound("click");
    effects.windowOpen = master.openWindow = Sound("window-open");
    effects.windowClose = master.closeWindow = Sound("window-close");
    effects.move = Sound("move");
    effects.moveToPack = Sound("move-to-pack");
    effects.moveToWaste = Sound("move-to-waste");
    effects.error = Sound("error");
    effects.hint = Sound("hint");
    effects.win = Sound("win");
    // Files are numbered from 1 but the list from 0, so "move-to-ace-1" is at index 0 and
    // "move-to-ace-8" at 7.
    for (int note = 1; note <= kFoundationNotes; ++note) {
        effects.moveToAce.push_back(Sound(fmt::format("move-to-ace-{}", note)));
    }
    return node;
}

}  // namespace

Node BootScene(const GameConfig& config, bool devHub) {
    const Node scene = Box(kBackground).Fill();
    // The shared objects exist already, and building them again would give a second loader and
    // second sound controllers.
    if (SceneLoader* loader = SceneLoader::Instance()) {
        // firstScene is read when the button is pressed, not when the page is built.
        const Action start = Bind(loader, [loader] { loader->LoadScene(loader->firstScene); });
        return scene.Child(TitlePage(PrimaryButton("start", "Start", start).Width(1200)));
    }
    const Node kept = Layer({
        Audio(),
        Loader(devHub ? kDeveloperHubScene : kLobbyScene),
        Node("back-key").With<BackButton>(),
        ServiceObjects(config),
    });
    // DontDestroyObj sits on the one layer that holds the shared objects and not on the title
    // page, which belongs to this scene alone. An empty node takes the place of the button.
    return scene.Children({TitlePage(Node()), kept.With<DontDestroyObj>()});
}

}  // namespace Solitaire::Scenes
