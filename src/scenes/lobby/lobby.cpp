/*
 * Sets up the lobby's root, navigator and footer, and then hands out slide frames to the builders.
 * Every frame goes through `Add`, which places it in a layer and lists it with the navigator;
 * slides and gates are also assigned a footer tab.
 */
#include "scenes/lobby/lobby.h"

#include "cardgame/public.h"
#include "scenes/lobby/lobby_footer.h"

namespace Solitaire::Scenes {

Lobby::Lobby(const GameConfig& gameConfig)
    : config(gameConfig), root(Box(Theme::kBackground).Fill()), navigator(root.Add<GUI::GuiSlider>()) {
    constexpr int kBeforeEveryScreen = -100;
    navigator.SetStartOrder(kBeforeEveryScreen);
    navigator.registerUrl = Kestrune::Model::Config::Public::URL_TO_REGISTER(config.account_site);
    // Later children lie over earlier ones, so this order puts the footer over the slides and the
    // overlays over both.
    root.Children({_slides, Footer(navigator).As(_footer), _overlays});
}

SlideFrame Lobby::Add(const Node& layer, std::string_view description, float footerHeight) {
    SlideFrame slide(description, footerHeight);
    // Must be tested before `AppendTo` adds the slide to the list: only the very first slide finds
    // it empty and starts opaque.
    if (navigator.slides.empty()) slide->SetOpacity(1);
    layer.Child(slide.AppendTo(navigator.slides));
    return slide;
}

SlideFrame Lobby::AddSlide(std::string_view description, GUI::Tab tab) {
    SlideFrame slide = Add(_slides, description, tab == GUI::Tab::None ? 0 : LobbyFooter::kHeight);
    _footer->Assign(slide.Slide(), tab);
    return slide;
}

SlideFrame Lobby::AddPopUp(std::string_view description) {
    return Add(_overlays, description, 0);
}

SlideFrame Lobby::AddGate(std::string_view description) {
    SlideFrame slide = AddPopUp(description);
    // Keeps the footer in place with Home marked while the gate is in front. A plain pop-up is not
    // assigned, so it leaves the footer unchanged.
    _footer->Assign(slide.Slide(), GUI::Tab::Home);
    return slide;
}

}  // namespace Solitaire::Scenes
