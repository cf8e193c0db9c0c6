#pragma once

#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GUI {

/// The footer's tabs.
enum class Tab { None, Settings, Help, Home, Store, GameHistory };

/// Knows which tab of the footer is marked. Which slide a tab opens is up to the scene.
class FooterService : public MonoSingletonGeneric<FooterService> {
public:
    void ChangeTab(Tab tab);

    Event<Tab> OnSelectionChanged;
    Tab currentTab = Tab::None;
    /// Moves to the button of the marked tab.
    Ref<SceneObject> highlightObject;
};

/// One tab of the footer. The first button on or below its object selects it, and rises while it is selected.
class FooterTabButton : public Component {
public:
    void OnFirstFrame() override;

    void OnClick();
    void ChangeSelection(Tab newTab);

    Tab tab = Tab::None;
    /// Shows while the tab is selected.
    Ref<SceneObject> itemText;

private:
    Ref<FooterService> _footerService;
    Ref<SceneObject> _buttonIcon;
    Ref<SceneObject> _highlightObject;
};

/// Makes the button on its object select the home tab too.
class CloseButtonController : public Component {
public:
    void OnFirstFrame() override;
    void OnClick();
};

}  // namespace Solitaire::GUI
