#pragma once

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Solitaire::GameUtils {

/// Base of a screen with tabs: holds the current one, which is the first from its first frame on.
class TabsService : public Component {
public:
    enum class Tab { None, Tab1, Tab2, Tab3 };

    void OnFirstFrame() override { ChangeTab(Tab::Tab1); }
    virtual void ChangeTab(Tab tab);

    /// Raised only on a change.
    Event<Tab> OnSelectionChanged;
    Tab currentTab = Tab::None;
};

/// Base of a button that shows its page, and its `Button`'s selected picture, while its tab is the current one.
/// A subclass calls `Follow` once, and overrides `OnClick` to change the tab.
class TabButton : public Component {
public:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    virtual void ONSelectionChanged(TabsService::Tab selectedTab);
    /// Both act a frame later, unless a newer change has come by then.
    virtual Routine EnableSelection();
    virtual Routine DisableSelection();
    virtual void OnClick() {}

    TabsService::Tab tab = TabsService::Tab::None;
    Ref<SceneObject> screenToShow;
    bool IsSelected = false;

protected:
    /// Catches up with the service's current tab, and follows it whenever this button is enabled.
    void Follow(Ref<TabsService> service);

    /// Found before the first frame. The label is the text of the first child.
    Ref<Image> ButtonImage;
    Ref<Text> ButtonText;
    Sprite SelectedSprite, DeSelectSprite;

private:
    void BeginShowing(bool selected);
    Routine Show(bool selected);

    Ref<TabsService> _service;
    /// What `IsSelected` is about to become.
    bool _willBeSelected = false;
    RoutineHandle _showing;
};

}  // namespace Solitaire::GameUtils
