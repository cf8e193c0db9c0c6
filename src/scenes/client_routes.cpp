/*
 * Fills the table through which the service client hands its results to the screens, so that the
 * client need not name a screen class. Each entry pairs one kind of result with a pointer to the
 * member function that takes it. Boot gets the table through ServiceObjects and stores it in the
 * client before it goes on to the lobby.
 */
#include "scenes/client_routes.h"

#include "cardgame/game_manager.h"
#include "scenes/route.h"
#include "screens/friends/add_friend_controller.h"
#include "screens/friends/challenges_controller.h"
#include "screens/friends/friend_requests_controller.h"
#include "screens/friends/jostra_controller.h"
#include "screens/friends/my_account_service.h"
#include "screens/friends/sent_requests_controller.h"
#include "screens/play/beat_the_score_controller.h"
#include "screens/play/find_game_controller.h"
#include "screens/play/tournament_controller.h"
#include "screens/profile/user_profile_controller.h"
#include "screens/results/game_history_controller.h"
#include "screens/results/leader_board_controller.h"
#include "screens/results/notifications_controller.h"
#include "screens/shell/gui_slider.h"
#include "screens/tasks/tasks_service.h"

namespace Solitaire::Scenes {

// To is given a pointer to a member and no object, so the table can be built while none of these
// screens exist. A handler that is renamed or moved to another class stops the build here.
GameScripts::ClientRoutes GameRoutes() {
    using namespace GUI::MyAccount;
    using GUI::GuiSlider;
    using GUI::BeatTheScore::BeatTheScoreController;
    using GUI::Notifications::NotificationsController;
    using GUI::Tasks::TasksService;
    GameScripts::ClientRoutes routes;

    // These five ask for a screen instead of delivering data, so they all go to the navigator.
    routes.showHome = To(&GuiSlider::ShowHomeScreen);
    routes.showLogin = To(&GuiSlider::ShowLoginRedirectScreen);
    routes.showEnableLocation = To(&GuiSlider::ShowEnableGeoScreen);
    routes.showLocationBlocked = To(&GuiSlider::ShowNotAllowedGeoScreen);
    routes.showDeposit = To(&GuiSlider::DisplayDepositMoney);

    // Answers to friend actions go to the same service object that takes the friends list, while
    // the two lists of requests have a controller each.
    routes.friends = To(&MyAccountService::SetAllFriendsData);
    routes.receivedRequests = To(&FriendRequestsController::SetData);
    routes.sentRequests = To(&SentRequestsController::SetData);
    routes.requestAnswered = To(&MyAccountService::SetManageFriendResponse);
    routes.friendAdded = To(&AddFriendController::OnPostDataComplete);
    routes.friendRemoved = To(&MyAccountService::SetFriendRemoved);
    routes.challengePosted = To(&MyAccountService::SetPostChallengeData);
    routes.challenges = To(&ChallengesController::SetAllChallengesData);
    routes.challengeAccepted = To(&ChallengesController::SetAcceptChallengeRequestData);
    routes.challengeRejected = To(&ChallengesController::SetRejectChallengeRequestData);
    routes.headToHead = To(&JostraController::SetData);

    routes.freeOrPaidGame = To(&FindGameController::OnGetFreeOrPaidGame);
    routes.tournamentState = To(&GameScripts::TournamentController::SetData);
    routes.beatTheScoreState = To(&BeatTheScoreController::SetBeatTheScoreData);
    routes.noBeatTheScore = To(&BeatTheScoreController::SetNoTournament);
    // Has the same method name as beatTheScoreState, but on another class: the state goes to the
    // beat-the-score controller, the game to the one that finds games.
    routes.beatTheScoreGame = To(&FindGameController::SetBeatTheScoreData);
    // Leads to the card table's manager, not to a menu screen.
    routes.matchResult = To(&Kestrune::Controller::GameManager::SetGameResult);

    routes.historyPage = To(&GUI::GameHistoryController::AddData);
    routes.leaderboard = To(&GUI::LeaderBoardController::AddData);
    routes.accountData = To(&GUI::UserProfile::UserProfileController::SetData);
    routes.notifications = To(&NotificationsController::SetData);
    routes.notificationShown = To(&NotificationsController::SetFullResultShown);
    routes.allNotificationsShown = To(&NotificationsController::SetAllResultShown);
    routes.tasks = To(&TasksService::SetTasksData);
    routes.completedTasks = To(&TasksService::SetCompletedTasksData);

    return routes;
}

}  // namespace Solitaire::Scenes
