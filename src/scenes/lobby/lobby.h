#pragma once

#include <string_view>

#include "scenes/game_config.h"
#include "scenes/lobby/slide_frame.h"
#include "screens/shell/footer.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire {
class FindGameController;
}
namespace Solitaire::GUI::PlayForMoney {
class PlayForMoneyController;
}

namespace Solitaire::Scenes {

class LobbyFooter;

/// The lobby while it is being built; nothing may keep it. A slide is one function that takes this, and one line in
/// "lobby_scene.cpp":
///
///     void AddHistorySlide(Lobby& lobby) {
///         const SlideFrame slide = lobby.AddSlide("history", GUI::Tab::GameHistory);
///         auto& history = slide.Add<GameHistoryController>();
///         slide.Slide().WhenOpened(Bind(history, &GameHistoryController::GetGameHistory));
///         slide.SetPage("Game history", Scrolling(Node().As(history.container)));
///     }
class Lobby {
public:
    /// The places on home that other screens fill. A badge starts inactive, and its count is the `Text` in it.
    struct Home {
        Ref<Image> avatar;
        Ref<SceneObject> challengesBadge, friendsBadge;
        Ref<Text> tournamentNote, beatTheScoreNote, loginLabel;
        Ref<Button> loginButton;
        Ref<SceneObject> balance;
    };

    explicit Lobby(const GameConfig& gameConfig);

    /// A whole screen, shown above the footer if it has a tab there. The first is the one that the lobby starts with.
    SlideFrame AddSlide(std::string_view description, GUI::Tab tab = GUI::Tab::None);
    /// For `GuiSlider::ShowGuiSlidePopUp`; it lies over every slide and the footer.
    SlideFrame AddPopUp(std::string_view description);
    /// The slide of an access gate, which lies over home.
    SlideFrame AddGate(std::string_view description);

    const GameConfig& config;
    /// The scene. What belongs to no slide goes on it or above its other children.
    const Node root;
    GUI::GuiSlider& navigator;

    /// Each is set by the builder of its slide, for the builders after it.
    Home home;
    Ref<FindGameController> search;
    Ref<GUI::PlayForMoney::PlayForMoneyController> tierChooser;

private:
    SlideFrame Add(const Node& layer, std::string_view description, float footerHeight);

    const Node _slides = Layer(), _overlays = Layer();
    Ref<LobbyFooter> _footer;
};

}  // namespace Solitaire::Scenes
