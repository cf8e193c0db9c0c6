/*
 * Loads the sent requests of a registered account into `data` and derives from it the named
 * entries in `_shown`, which become the rows.
 */
#include "screens/friends/sent_requests_controller.h"

#include <charconv>

#include "screens/friends/friend_lists.h"

namespace Solitaire::GUI::MyAccount {
namespace {

int NumberOrZero(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "42" gives 42, but "42a" stops early and gives 0. One too
    // large for an int is read to its end yet leaves `number` at 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void SentRequestsController::OnCreate() {
    MonoSingletonGeneric::OnCreate();
    load.emptyNotes = {noDataText};
    load.Watch(*this, Bind(this, &SentRequestsController::SendRequest), true);
}

void SentRequestsController::SendRequest() {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    if (!client.IsRegisteredAccount()) return;
    load.Start(client.GetSentRequestsData(_url));
}

void SentRequestsController::SetData(const ServiceReply& reply) {
    auto requests = reply.Read<Kestrune::Model::SerializedData::SentRequests>();
    if (!requests) return;
    data = std::move(*requests);
    DisplayData();
}

void SentRequestsController::DisplayData() {
    _shown.clear();
    for (const auto& [id, friendId, name] : data.friends) {
        // Rows are numbered by their place in `_shown`, so a skipped entry leaves no gap.
        if (!IsBlank(name)) _shown.push_back({NumberOrZero(id), friendId, name});
    }
    ShowFriendRows(*container, _shown, *noDataText);
}

void SentRequestsController::Forget() {
    data = {};
    container->Clear();
}

}  // namespace Solitaire::GUI::MyAccount
