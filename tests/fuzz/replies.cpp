#include <array>

#include "fuzz_target.h"
#include "screens/profile/user_profile_controller.h"
#include "service/records/account.h"
#include "service/records/challenges.h"
#include "service/records/client_records.h"
#include "service/records/friends.h"
#include "service/records/match.h"
#include "service/records/notifications.h"
#include "service/records/shop.h"
#include "service/records/tasks.h"
#include "service/service_reply.h"
#include "toolkit/maintenance_or_update_check.h"

// The first byte picks the record that the rest of the input is read as, as the client reads the service's replies.
namespace {

using namespace Solitaire;
using namespace Kestrune::Model::SerializedData;
using GameScripts::ClientRecords;

template <class Record>
void ReadAs(const GameScripts::ServiceReply& reply) {
    const std::optional<Record> record = reply.Read<Record>();
    if (!record) return;
    // Records are written by the same fields that read them, so whatever was read is written and read back alike.
    const std::string written = WriteJson(*record);
    const Result<Record> again = ReadJson<Record>(written);
    Fuzz::Expect(again && WriteJson(*again) == written, "a record that was read is written and read back unchanged");
}

/// The version file comes from a server of its own, and is read alike.
void ReadVersionFile(const GameScripts::ServiceReply& reply) {
    (void)GameUtils::VersionCompare::AppInfo::CreateFromJson(reply.body);
}

using Reader = void (*)(const GameScripts::ServiceReply&);

// New records go at the end, so that the corpus keeps its meaning.
constexpr std::array<Reader, 27> kReaders{
    ReadAs<GameScripts::ServerMessage>,
    ReadAs<ClientRecords::AuthData>,
    ReadAs<ClientRecords::PlayerData>,
    ReadAs<UserFinancials>,
    ReadAs<ClientRecords::InviteLinkData>,
    ReadAs<ClientRecords::VqTournamentGame>,
    ReadAs<ClientRecords::VqBeatTheScoreGame>,
    ReadAs<ClientRecords::VQHistoryPageData>,
    ReadAs<ClientRecords::VqLeaderboardPageData>,
    ReadAs<ClientRecords::VqGame>,
    ReadAs<GUI::VqGameResult>,
    ReadAs<ResultResponseData>,
    ReadAs<TournamentResultResponseData>,
    ReadAs<GUI::Tasks::VqTasks>,
    ReadAs<GUI::Tasks::VqTasksDone>,
    ReadAs<AllShopItems>,
    ReadAs<GUI::UserProfile::UserProfileController::VqAccountData>,
    ReadAs<FriendJostraData>,
    ReadAs<GUI::MyAccount::AllFriends>,
    ReadAs<SentRequests>,
    ReadAs<GUI::MyAccount::AllChallenges>,
    ReadAs<VqFindGame>,
    ReadAs<VqFindTournament>,
    ReadAs<GameScripts::VqTournamentState>,
    ReadAs<GUI::BeatTheScore::BeatTheScoreData>,
    ReadAs<GameNotificationsData>,
    ReadVersionFile,
};

constexpr std::size_t kLongestLogLine = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    GameScripts::ServiceReply reply;
    reply.statusCode = 200;
    reply.body = Fuzz::Text(data + 1, size - 1);
    kReaders[data[0] % kReaders.size()](reply);

    (void)reply.ServerText();
    const std::string line = reply.BodyForLog();
    // Every byte of the line may have become a three-byte replacement character, and the cut says how long it was.
    Fuzz::Expect(line.size() <= 3 * kLongestLogLine + 40, "a logged body is of bounded length");
    Fuzz::Expect(line.find('\n') == std::string::npos, "a logged body is one line");
    return 0;
}
