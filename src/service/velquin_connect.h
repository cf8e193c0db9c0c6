#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "service/client_routes.h"
#include "service/service_call.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GameScripts {

class MatchPlayer;
struct Endpoint;
struct Traffic;

/// The game's only link to the Velquin service, kept alive across scenes: it authenticates the device, sends every
/// request and hands each reply to its route. No request method waits, and `url` is always a path below the API's base.
class VelquinConnect : public MonoSingletonGeneric<VelquinConnect>, public ClientRecords {
public:
    struct Settings {
        /// Ends in "/v2/". Without one nothing is sent and every call fails.
        std::string apiUrl;
        std::string clientCredential;
        std::string accountSite;
    };

    explicit VelquinConnect(Settings settings = {});
    ~VelquinConnect() override;

    void OnCreate() override;
    void OnFirstFrame() override;

    static MatchPlayer* MPlayer();
    void CheckNetwork();

    /// The access gates, tested in this order. A closed gate opens its slide, so they are for the player's own
    /// actions; a load that a screen starts by itself reads `isAMember` and listens to `OnMembershipChanged`.
    bool IsRegisteredAccount();
    bool IsLocationEnabled();
    bool IsLocationAllowed();
    bool PassesAllGates() { return IsRegisteredAccount() && IsLocationEnabled() && IsLocationAllowed(); }
    /// The gates for a request that may cost money. Until a location lookup has finished its flags say closed
    /// wherever the device is, so while one is under way the location gates wait for its end. `proceed` runs once all
    /// three have passed, `refused` once one has shown its slide; either may come in a later frame.
    void AfterAllGates(Action proceed, Action refused = {});

    /// Held by the location check for as long as a lookup runs, however the lookup ends.
    class LocationLookup {
    public:
        explicit LocationLookup(VelquinConnect& client) : _client(client) { ++client._locationLookups; }
        LocationLookup(const LocationLookup&) = delete;
        LocationLookup& operator=(const LocationLookup&) = delete;
        ~LocationLookup() {
            if (_client) --_client->_locationLookups;
        }

    private:
        Ref<VelquinConnect> _client;
    };

    void ShowLoginScreen();
    void ShowMainScreen();
    void SignedIn() { signedIn = true; }
    void SignedOut() { signedIn = false; }

    /// Opens the account site's deposit page in the browser. False only when no browser could be opened for it;
    /// `failed` is called later if the browser's opener gives up.
    bool DepositMoney(Action failed = {});
    std::string InviteLinkFor(std::string_view userLink) const;

    /// The token of this run, else the stored one, else "".
    std::string GETAuthToken();
    void UserTokenSet(std::string authToken, std::string refreshToken);
    /// Asks for a new token, as soon as the back-off allows and unless one is on its way. Ends a frame later.
    Routine StartDeviceAuthentication();
    Routine RefreshBearerTokenIfExpired(ServiceReply reply);
    /// What must never reach the log.
    std::vector<std::string> Secrets() const;

    // The account. These replies go to the player state and the login panel, whichever scene is loaded by then.
    ServiceCall StartAuthentication(const std::string& loginUser, const std::string& password);
    ServiceCall StartUnlinkDevice();
    ServiceCall GetUsername();
    ServiceCall GetCoins();
    ServiceCall GetInviteLink();

    // Finding and listing matches.
    ServiceCall GetFreeOrPaidGame(const std::string& url);
    ServiceCall GetNewTournamentGame();
    ServiceCall GetNewBeatTheScoreGame();
    ServiceCall GetTournamentData(const std::string& url);
    ServiceCall GetBeatTheScoreData(const std::string& url);
    ServiceCall GetGameHistory(int page);
    ServiceCall GETLeaderBoardHistory(const std::string& tournamentID);

    /// A match that the table starts: its posts go under the account of the token in hand, and none under another
    /// account's token. A post made with no match in play starts one of its own, whose result no table shows.
    void BeginMatch(bool onScreen = true);
    // The posts of a match reach the service one at a time, in the order made and also after the table has gone, each
    // again until the service has had its say on it (`MatchOutbox`). A body without a match id is not sent.
    ServiceCall PostScoreData(const std::string& url, const std::string& jsonStr);
    ServiceCall EndGamePost(const std::string& url, const std::string& jsonStr);
    /// Keeps the result of the match in the data folder until the service has answered it, without posting it yet;
    /// `EndGamePost` posts it, or the next start does.
    void KeepResult(const std::string& url, const std::string& jsonStr);
    /// A post of a tournament game waits, so a search for the next game, which has the same id, must wait too.
    bool IsSendingTournamentGame();

    // The service's older way to play, about the game that `GetNewGame` found.
    ServiceCall GetNewGame();
    ServiceCall DBSetScore();
    ServiceCall FinishGameDB();

    // Profile, shop and notifications. A `callback` gets refusals too.
    ServiceCall ChangeUserInfo(const std::string& jsonStr, ReplyCallback callback);
    ServiceCall UpdatePlayWithFriendsOnly(const std::string& jsonStr, ReplyCallback callback);
    ServiceCall GetMyAccountData(const std::string& url);
    /// The reply, or the refusal, goes to the subscriptions of `caller` to `OnGetDataRequestFinished` and no others.
    ServiceCall GetData(Ref<Component> caller, const std::string& url);
    ServiceCall GetGameNotifications();
    ServiceCall PostGameNotificationShown(const std::string& jsonStr);
    ServiceCall PostGameNotificationShownAll(const std::string& jsonStr);
    ServiceCall GetGameResult(const std::string& url, const std::string& jsonStr);

    // Friends, challenges and tasks.
    ServiceCall GetAllFriendsData(const std::string& url);
    /// Fetches the requests that the player has received; it is `AddFriend` that sends one.
    ServiceCall SendFriendRequest(const std::string& url);
    ServiceCall GetSentRequestsData(const std::string& url);
    ServiceCall PostAcceptOrDenyRequest(const std::string& url, const std::string& jsonStr);
    ServiceCall RemoveFriend(const std::string& url, const std::string& jsonStr);
    /// Shows a guest the login slide instead.
    ServiceCall AddFriend(const std::string& url, const std::string& jsonStr);
    ServiceCall PostChallengeFriendData(const std::string& url, const std::string& jsonStr);
    ServiceCall PostAcceptChallengeData(const std::string& url, const std::string& jsonStr);
    ServiceCall PostRejectChallengeData(const std::string& url, const std::string& jsonStr);
    ServiceCall GetAllChallenges(const std::string& url, const std::string& jsonStr);
    ServiceCall GetFriendJostraData(const std::string& url, const std::string& jsonStr);
    ServiceCall GetTasksData(const std::string& url);
    ServiceCall GetCompletedTasksData(const std::string& completedTasksUrl);

    Event<const ServiceReply&> OnGetDataRequestFinished;
    Event<const ServiceReply&> OnPostDataRequestFinished;
    Event<const ServiceReply&> OnGetResultRequestSuccess;
    Event<const std::string&> OnGetUserName;
    /// True when a member's token arrives, at the start or after a link; false at a logout, or when this run's first
    /// token is a guest's where the stored one was a member's.
    Event<bool> OnMembershipChanged;
    /// The tokens and the player state have been cleared; screens drop what they show of the account.
    Event<> OnLoggedOut;
    /// The first token after a link or a logout has arrived. Calls made before that link or logout fail with `NoReply`.
    Event<> OnAccountChanged;
    /// A call has been answered with success, so a load that got no reply is worth another try.
    Event<> OnServiceAnswered;

    ClientRoutes routes;
    Ref<SceneObject> NoInternetPanel;
    bool signedIn = false;
    bool isAMember = false;
    bool isGeoEnabled = false;
    bool isLocationAllowed = false;

private:
    using Call = std::shared_ptr<CallState>;

    ServiceCall Send(Endpoint endpoint);
    void LogRequest(const Endpoint& endpoint) const;
    /// Sends the call, or holds it while the token is for an account that the device has left.
    void Transmit(const Call& call);
    void Complete(const Call& call, const HttpResult& result);
    void Conclude(const Call& call, const HttpResult& result);
    void HandleReply(CallState& call, const ServiceReply& reply, bool wanted);
    void HandleSilence(const CallState& call, const HttpResult& result, bool wanted);
    /// False once it is cancelled, its scene has gone or the device has changed accounts.
    bool IsWanted(const CallState& call) const;
    /// Sends a refused or held call, unless it could now only charge for something that nobody waits for.
    void Resume(const Call& call);
    void GoHomeIfOutageBegins();

    /// A call with nothing sent, which fails so in the next frame.
    ServiceCall Unsent(Endpoint endpoint, CallFailure failure);
    ServiceCall PostOfMatch(std::string_view name, unsigned variant, const std::string& url,
                            const std::string& jsonStr);
    ServiceCall AddToOutbox(Endpoint endpoint, bool posted);
    /// Sends the outbox's next post, or waits for its time.
    void SendFromOutbox();
    /// False if the post may not go under the token of the call, which then goes back to the outbox.
    bool MayGoUnderItsToken(const Call& call);
    void OutboxPostEnded(const Call& call, const HttpResult& result, bool wanted);

    void ScheduleAuthentication();
    void SendAuthentication();
    void OnDeviceAuthenticationRequestFinished(int accountEpoch, const HttpResult& result);
    void AdoptTokens(const AuthData& tokens);
    void AuthenticationFailed();
    /// Sets the back-off by how long the token served before this call failed.
    void JudgeToken(const CallState& failedCall);
    void AuthenticateAsNewAccount();
    /// Asks for tokens after a link that went out unanswered, until one says member or a few minutes have passed.
    void CheckWhetherLinked();
    void AskWhetherLinkedLater();
    /// Asks for a token, unless a match or its posts would be left behind by another account: then once they are not.
    void AskWhetherLinked(bool first);
    void AskWhetherLinkedAfterMatches();
    void EndLinkCheck();
    /// Takes the account of the token that an earlier run stored, so that a member stays one while the service is out.
    void AdoptStoredAccount();
    std::string DeviceBody() const;

    Routine GatesAfterLocationLookups(Action proceed, Action refused);

    void OnAuthRequestFinished(const ServiceReply& reply);
    void OnDeviceUnlinkRequestFinished(const ServiceReply& reply);
    void ShowRefusal(const ServiceReply& reply);
    void ShowDeviceRefusal(const ServiceReply& reply);
    void OnGetUsernameRequestFinished(const ServiceReply& reply);
    void OnGetCoinsRequestFinished(const ServiceReply& reply);
    void OnGetShareLinkFinished(const ServiceReply& reply);
    void OnGetGameHistory(const ServiceReply& reply);
    void OnGetLeaderboardHistory(const ServiceReply& reply);
    void OnGetNewTournamentGameRequestFinished(const ServiceReply& reply);
    void OnGetNewBeatTheScoreGameRequestFinished(const ServiceReply& reply);
    void OnGetNewGameRequestFinished(const ServiceReply& reply);
    void OnGameResultRequestFinished(const ServiceReply& reply);
    void OnGetGameNotifications(const ServiceReply& reply);

    std::string _serverUrl;
    std::string _baseAuthToken;
    std::string _accountSite;
    std::string _authToken;
    std::string _refreshToken;
    std::string _matchId;
    std::string _tournamentId;
    std::string _vQusername;
    /// The membership is the stored token's word, which stands only until this run's first token.
    bool _memberByStoredToken = false;
    std::unique_ptr<Traffic> _traffic;
    int _locationLookups = 0;
};

}  // namespace Solitaire::GameScripts
