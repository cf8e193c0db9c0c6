#pragma once

#include "toolkit/tabs.h"

namespace Solitaire::GUI {

/// How the tab buttons of one screen differ from the others.
struct TabButtonRules {
    /// Otherwise from the first frame on.
    bool followsFromCreation = false;
    bool recoloursLabel = false;
    /// Lines for the log, where there are any.
    const char* whenSelected = nullptr;
    const char* withoutService = nullptr;
};

/// A tab button tied to one of the lobby's tab services: a click changes the service's tab, and the button follows it.
class ScreenTabButton : public GameUtils::TabButton {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClick() override;
    Routine EnableSelection() override;
    Routine DisableSelection() override;

    Color selectedLabelColor{1, 1, 1, 1};
    Color deselectedLabelColor{0, 0, 1, 1};

protected:
    using FindService = Ref<GameUtils::TabsService> (*)();

    ScreenTabButton(FindService findService, const TabButtonRules& rules) : _findService(findService), _rules(rules) {}

private:
    void StartFollowing();
    void Recolour(Color color);

    FindService _findService;
    TabButtonRules _rules;
};

/// The button for the service that is `Service::Instance`, a static `Ref`.
template <class Service, const TabButtonRules& kRules>
class TabButtonOf : public ScreenTabButton {
public:
    TabButtonOf() : ScreenTabButton([] { return Ref<GameUtils::TabsService>(Service::Instance); }, kRules) {}
};

namespace Tasks {
class TasksService;
}

namespace MyAccount {
class ChallengesController;
class JostraController;
class MyAccountService;

inline constexpr TabButtonRules kFriendsTabs{};
inline constexpr TabButtonRules kTasksTabs{.withoutService = "No TaskS Controller"};
inline constexpr TabButtonRules kJostraTabs{.recoloursLabel = true};
inline constexpr TabButtonRules kChallengesTabs{
    .followsFromCreation = true, .recoloursLabel = true, .whenSelected = "Enabling Selection"};

using TasksTabButton = TabButtonOf<Tasks::TasksService, kTasksTabs>;

namespace TabHandlers {
using JostraTabButton = TabButtonOf<JostraController, kJostraTabs>;
using MyAccountTabButton = TabButtonOf<MyAccountService, kFriendsTabs>;
}  // namespace TabHandlers
}  // namespace MyAccount

}  // namespace Solitaire::GUI

using ChallengesTabButton = Solitaire::GUI::TabButtonOf<Solitaire::GUI::MyAccount::ChallengesController,
                                                        Solitaire::GUI::MyAccount::kChallengesTabs>;
