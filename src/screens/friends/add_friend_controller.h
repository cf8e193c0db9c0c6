#pragma once

#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "screens/shell/api_call.h"

namespace Solitaire::GUI::MyAccount {

/// The add-friend panel, on the root of its slide: sends a friend request to a user name, and shares the invitation.
/// While the service's answer shows, a tap sends nothing.
class AddFriendController : public MonoSingletonGeneric<AddFriendController> {
public:
    void OnFirstFrame() override;

    void ShowSlide();
    void SetFriendName(const std::string& name);
    void SendRequest();
    void OnPostDataComplete(const ServiceReply& reply);
    void DisplayData();
    /// Empties the status and the input, and takes taps again.
    void ClearText();
    void ShareInviteLink();

    std::string url;
    Ref<InputField> friendName;
    Ref<Text> addFriendResponseText;
    /// Tells what became of the link where there is no share sheet.
    Ref<Text> shareResponseText;
    /// Either may be absent.
    Ref<Button> buttonAddFriend, buttonShareLink;

    /// Whether the status that has just been shown is good news.
    Event<bool> OnResponse;

private:
    void Respond(std::string status, bool good);
    void OnFailure(GameScripts::CallFailure failure);
    void ClearLater(Action clear);

    GameScripts::ServiceCall _request;
    bool _answerShows = false;
    /// Of this account, those whose request the service has taken: a refusal of one again means only that it has it.
    std::set<std::string> _sentTo;
    RoutineHandle _clearResponse;
    RoutineHandle _clearShareResponse;
};

}  // namespace Solitaire::GUI::MyAccount
