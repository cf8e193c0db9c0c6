#pragma once

#include <set>
#include <string>

#include "service/records/notifications.h"
#include "service/service_call.h"
#include "service/service_reply.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {
class Button;
class Text;
}  // namespace Solitaire

namespace Solitaire::GUI {
class GuiSlide;
class RowList;
}  // namespace Solitaire::GUI

namespace Solitaire::GUI::Notifications {

class AllResultsController;
class GameResultData;

/// Fetches what has happened while the player was away: it brings up the results not yet seen, sets the two badges and
/// tells the service which results were shown. It sits on its own slide.
class NotificationsController : public MonoSingletonGeneric<NotificationsController> {
public:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Home calls this whenever it becomes current.
    void GetFirstData();
    void SetData(const GameScripts::ServiceReply& reply);
    void DisplayData();

    /// These two mark results as shown, and the two below show them once the service has agreed.
    void ViewFullResultDetails(int index);
    void ShowAllResults();
    void SetFullResultShown(const GameScripts::ServiceReply& reply);
    void SetAllResultShown(const GameScripts::ServiceReply& reply);

    void SetRematch(const std::string& friendId);

    Kestrune::Model::SerializedData::GameNotificationsData data;

    Ref<AllResultsController> allResultsController;
    Ref<GuiSlide> fullResultsSlide, singleResultSlide;
    Ref<GameResultData> singleResultData;
    /// Of `NotificationData` rows, and of `GameResultData` cards.
    Ref<RowList> container, allResultsContainer;
    Ref<Button> revealButton;
    Ref<SceneObject> wonLayer, lostLayer;
    /// The badges lie on other slides, whose builders fill these in.
    Ref<Text> receivedChallangeCountInputField, receivedFriendsCountInputField;
    Ref<SceneObject> challengeBadge, friendRequestBadge;

private:
    bool ShowsResults() const;
    void OnSlideLeft();
    /// Tells the service of the results that the player has not yet been done with, and is done with them.
    void MarkUnmarked();
    void Forget();

    Ref<GuiSlide> _guiSlide;
    Kestrune::Model::SerializedData::GamesData _resultToShowAfterPostSuccess;
    GameScripts::ServiceCall _report;
    /// The post whose reply is to open a slide.
    GameScripts::ServiceCall _reveal;
    /// The ids of the results that the player is done with. A report may overtake the post that says so.
    std::set<std::string> _closed;
};

}  // namespace Solitaire::GUI::Notifications
