/*
 * Builds the Friends slide with its two tabs, the Add friend slide and the pop-up that confirms a
 * removal, and wires them to their controllers. AddFriendsSlides puts the account service, called
 * the hub here, and the three list controllers on the slide's own object. It then gives them their
 * addresses and lets the page builders fill in their widget fields. Actions in the widgets lead
 * back to the controllers, and the hub refers to the controllers and to the tier chooser. These
 * references have to be set before the pages are built, because the builders read them straight
 * away.
 */
#include "scenes/lobby/friend_widgets.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "scenes/widgets/inputs.h"
#include "screens/friends/add_friend_controller.h"
#include "screens/friends/all_friends_controller.h"
#include "screens/friends/drop_down_controller.h"
#include "screens/friends/friend_lists.h"
#include "screens/friends/friend_requests_controller.h"
#include "screens/friends/friend_rows.h"
#include "screens/friends/my_account_service.h"
#include "screens/friends/sent_requests_controller.h"
#include "screens/play/play_for_money_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using namespace GUI::MyAccount;

// Each name both registers its slide and opens it, so the two uses have to stay the same.
constexpr std::string_view kFriends = "friends", kAddFriend = "add-friend";

Node Ordinal(Ref<Text>& indexField) {
    return Label("", kCaption).As(indexField);
}

/// Remove and Challenge lie at opposite ends. Challenge is on the right, where the second half of a double tap meets
/// none of the tier chooser's Play buttons.
Node FriendRow(int index) {
    const Node node;
    // The component comes first, because the builders below store their labels and buttons in its
    // fields. The other kinds of row work the same way.
    auto& row = node.Add<MyFriendsData>();
    const Node remove = Node().Size(kTouch, kTouch).Child(Icon("trash", kMuted, 96).At(Anchor::Left, {28, 0}));
    const Node challenge = Committing(PillButton(RowControl("friend-challenge", index), "Challenge", kAction));
    return TwoLines(node, {Person(row, row.nameField), Ordinal(row.indexField)},
                    {Tappable(remove, RowControl("friend-remove", index)).As(row.buttonRemoveFriend), Spacer(),
                     PillButton(RowControl("friend-record", index), "Head to head", kMuted).As(row.buttonFriendJostra),
                     challenge.As(row.buttonChallengeFriend)});
}

Node RequestRow(int index) {
    const Node node;
    auto& row = node.Add<DataHandlers::FriendRequestData>();
    const Node decline = Committing(PillButton(RowControl("request-decline", index), "Decline", kMuted));
    const Node accept = Committing(PillButton(RowControl("request-accept", index), "Accept", kGood));
    return TwoLines(
        node, {Person(row, row.nameField), Ordinal(row.indexField)},
        {Label("Wants to be friends", kCaption).Grow(), decline.As(row.buttonReject), accept.As(row.buttonAccept)});
}

// The index only serves to name controls, and this row has none. The parameter stays because Rows
// passes one to its builder.
Node SentRow(int /*index*/) {
    const Node node;
    auto& row = node.Add<DataHandlers::SentRequestsData>();
    return TwoLines(node, {Person(row, row.friendNameField), Ordinal(row.indexField)},
                    {Label("Has not answered yet", kCaption).Grow(), Chip("waiting", kAction)});
}

// Starts hidden, with an empty entry. The hub holds both the prompt and its text, to fill and show
// them. The gap above is the prompt's own padding, as FriendsPage stacks its parts with no
// spacing.
Node PickingPrompt(MyAccountService& hub) {
    const Node entry = Money(Label("", kHeading).As(hub.pickingEntryText));
    const Node line = Row({Icon("swords", kAction), Label("Pick a friend to play for").Grow(), entry}, 40);
    line.Padding(Insets::Symmetric(kPadding, 0)).Height(kTouch);
    return Column({Outlined(line, kAction)}).Padding({.top = kGap}).Inactive().As(hub.pickingPrompt);
}

Node FriendsPage(MyAccountService& hub) {
    // Dereferenced at once, so the hub must have its friends controller before this page is built.
    AllFriendsController& friends = *hub.allFriendsController;
    const Node nobody = Column({
        EmptyState("friends", "No friends yet", "Add someone by name, then challenge them to the same deal."),
        PrimaryButton("friends-add-first", "Add a friend", OpenSlide(kAddFriend)),
    });
    const Node list = ListView(Rows(FriendRow).As(friends.allFriendsContainer), nobody.As(friends.textForNoData));
    const Action retry = Bind(friends, &AllFriendsController::GetFirstData);
    return Enabling(Column({PickingPrompt(hub), WithRetry(list, "friends", friends.load, retry)}, 0), friends);
}

// Unlike the lists of friends and sent requests, this one isn't wrapped in Enabling: its
// controller isn't switched on and off with the page. The count that it feeds is shown on the tab
// itself, even while the other tab is open.
Node ReceivedPanel(FriendRequestsController& requests) {
    const Node none = EmptyState("mail", "No requests waiting", "Players who ask to be your friend appear here.");
    const Node list = ListView(Rows(RequestRow).As(requests.container), none.As(requests.textNoData));
    return WithRetry(list, "requests", requests.load, Bind(requests, &FriendRequestsController::GetFirstData));
}

Node SentPanel(SentRequestsController& sent) {
    constexpr float kFirstRowY = -1410;
    // The room above the first row, whose position is taken as its centre: with rows 400 high, it
    // would be 1410 - 200 = 1210. The invitation below is sized from it, so moving the first row
    // resizes the invitation too.
    constexpr float kAboveRows = -kFirstRowY - kRowHeight / 2;
    const Node rows = Rows(SentRow).As(sent.container);
    sent.container->firstRowY = kFirstRowY;
    sent.container->spareHeight = kAboveRows;

    const Node invitation = FeltPanel({
        Icon("add-friend", kText, 176),
        Column({Title("Know another player?"),
                Label("Ask them by their user name.", kBody.Colored(kMutedOnFelt).Centered())},
               16),
        PrimaryButton("sent-add-friend", "Add a friend", OpenSlide(kAddFriend)),
    });
    const Node none = EmptyState("mail", "No requests sent", "Those that wait for an answer appear here.");
    const Node view = ListView(rows, none.As(sent.noDataText));
    // The panel starts kGap below the top and is two gaps shorter than the room, which leaves one
    // more kGap between it and the first row.
    invitation.Justify(Alignment::Center).Height(kAboveRows - 2 * kGap).Along(Anchor::Top, 0, kGap);
    // As a child of the scrolled content, the invitation moves with the rows instead of staying in
    // place above them.
    view.Get<ScrollView>().content->AddChild(invitation);
    // Here the page is this one panel, so the controller is enabled only while the sent requests
    // are chosen in the drop-down list.
    return Enabling(WithRetry(view, "sent", sent.load, Bind(sent, &SentRequestsController::SendRequest)), sent);
}

Node RequestsPage(FriendRequestsController& received, SentRequestsController& sent) {
    using Scripts::GUI::MyAccount::DropDownController;
    const Node choice = DropdownList("requests-shown", {"Received requests", "Sent requests"});
    auto& panels = choice.Add<DropDownController>();
    choice.As(panels.challengesDropdown);
    // The chosen index is ignored here: ChangeDropdownScreen takes no argument and works from the
    // component's own fields.
    panels.challengesDropdown->onValueChanged.Subscribe(
        Bind(panels, [&panels](int) { panels.ChangeDropdownScreen(); }));
    // AppendTo adds the panels in the order of the options above: received at 0, sent at 1. The
    // braces guarantee evaluation from left to right, so swapping the panels here means swapping
    // the options too. The sent panel starts hidden, which leaves the received one showing at
    // first.
    return Column({choice, ReceivedPanel(received).AppendTo(panels.dropDownItems),
                   SentPanel(sent).Inactive().AppendTo(panels.dropDownItems)},
                  0)
        .Padding({.top = kGap});
}

void AddRemovalPopUp(Lobby& lobby, MyAccountService& hub) {
    const SlideFrame popUp = lobby.AddPopUp("remove-friend");
    popUp.As(hub.removeFriendPopup);
    const Node remove =
        Committing(QuietButton("remove-friend-yes", "Remove", Bind(hub, &MyAccountService::SendRemoveFriendRequest)));
    remove.Get<Text>().SetColor(kBad);
    remove.Get<Image>().SetColor(kBad);
    const Node words = Column({NameLabel(kHeading.Centered()).As(hub.friendToRemoveText),
                               Body("To challenge each other again, you will need a new friend request.")},
                              24);
    // The harmless answer gets the prominent button, and the removal the quiet one.
    const Node keep = PrimaryButton("remove-friend-no", "Keep friend", popUp.Dismiss());
    popUp.SetDialog("Remove this friend?", Prompt(Emblem("trash", kBad), words, {remove, keep}));
    // Both directions count: opening marks the confirming button as shown, and closing marks the
    // list of friends that comes back into view. The list is looked up through the hub at the time
    // of the change, not when the pop-up is built.
    popUp.Slide().OnPopUpChanged.Subscribe(Bind(hub, [&hub, &confirm = remove.Object()](bool open) {
        (open ? confirm : hub.allFriendsController->allFriendsContainer->Object()).MarkShown();
    }));
}

// The fixed height holds the line's place while it is empty, so the panel doesn't jump when an
// answer arrives.
Node StatusLine(Ref<Text>& field, Color color) {
    return Label("", kStrong.Sized(72).Colored(color).Centered()).Height(110).As(field);
}

// Returns the controller so that the hub can refer to it, although it lives on a slide of its own.
AddFriendController& AddAddFriendSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide(kAddFriend);
    auto& add = slide.Add<AddFriendController>();
    add.url = lobby.config.paths.add_friend;
    slide.SetPage("Add a friend",
                  Column({
                      Panel({
                                Emblem("add-friend"),
                                Body("Ask another player by their user name."),
                                TextField("add-friend-name", "User name").As(add.friendName),
                                Committing(PrimaryButton("add-friend-send", "Send request")).As(add.buttonAddFriend),
                                StatusLine(add.addFriendResponseText, kGood),
                            })
                          .Padding({kPadding, kPadding, kPadding, kGap}),
                      Panel({
                                Emblem("share", kGood),
                                Body("Not playing yet? Send them your invitation link."),
                                QuietButton("add-friend-share", "Share invitation").As(add.buttonShareLink),
                                StatusLine(add.shareResponseText, kText),
                            })
                          .Padding({kPadding, kPadding, kPadding, kGap}),
                  }),
                  {.back = OpenSlide(kFriends)});

    // These subscriptions have to follow SetPage's arguments, where As sets friendName and
    // addFriendResponseText.
    add.friendName->onSubmit.Subscribe(Bind(add, &AddFriendController::SendRequest));
    add.OnResponse.Subscribe(
        Bind(add, [&add](bool good) { add.addFriendResponseText->SetColor(good ? kGood : kBad); }));
    // Clears the text on leaving, so that an old answer doesn't greet the player at the next
    // visit.
    slide.Slide().WhenLeft(Bind(add, &AddFriendController::ClearText));
    return add;
}

void Configure(MyAccountService& hub, const GameConfig& config) {
    hub.allFriendsUrl = config.paths.friends;
    hub.getFriendRequestsUrl = config.paths.friend_requests;
    hub.challengeFriendUrl = config.paths.challenge;
    hub.manageRequestUrl = config.paths.answer_request;
    hub.challengeRequestsUrl = config.paths.challenges;
    hub.challengeAcceptUrl = config.paths.accept_challenge;
    hub.challengeRejectUrl = config.paths.reject_challenge;
    hub.removeFriendUrl = config.paths.remove_friend;
    // Appends the tiers in the order of the config. A second call would list each of them twice,
    // so this runs once per hub.
    for (const GameConfig::Tier& tier : config.tiers) hub.gameTypes.push_back({tier.type, tier.entry, tier.prize});
}

}  // namespace

void AddFriendsSlides(Lobby& lobby) {
    constexpr int kAfterEveryScreen = 100;
    const SlideFrame slide = lobby.AddSlide(kFriends);
    auto& hub = slide.Add<MyAccountService>();
    auto& friends = slide.Add<AllFriendsController>();
    auto& received = slide.Add<FriendRequestsController>();
    auto& sent = slide.Add<SentRequestsController>();
    // The hub works through the other controllers, so it gets a start order meant to lie behind
    // theirs. A screen with a higher number would break that.
    hub.SetStartOrder(kAfterEveryScreen);
    Configure(hub, lobby.config);
    sent._url = lobby.config.paths.sent_requests;
    // Set before the pages are built: FriendsPage dereferences this controller immediately.
    hub.allFriendsController = friends;
    hub.friendRequestsController = received;
    hub.addFriendController = AddAddFriendSlide(lobby);
    AddRemovalPopUp(lobby, hub);

    // The tier chooser must exist by now, as the next lines write to it. It gets two ways back
    // into the hub: one to find the player to challenge, the other to show this slide.
    hub.playForMoney = lobby.tierChooser;
    hub.playForMoney->findPlayerToSendChallenge = Bind(hub, &MyAccountService::FindPlayerToSendChallenge);
    hub.playForMoney->showFriends = Bind(hub, &MyAccountService::ShowSlide);
    // Picking a friend has just loaded the requests itself.
    slide.Slide().WhenOpened(Bind(hub, [&hub] {
        if (!hub.isChallengingFriend) hub.GetFirstData();
    }));
    // Nothing of the old account may remain for the next one: the tab, a challenge in progress and
    // the three lists are all reset. The handler is bound to the hub alone, which is enough for
    // the controllers it captures, since all four sit on the same slide.
    GUI::ApiCall::VqConnect().OnLoggedOut.Subscribe(Bind(hub, [&hub, &friends, &received, &sent] {
        hub.ResetTab();
        hub.ResetCurrentChallenge();
        friends.Forget();
        received.Forget();
        sent.Forget();
    }));

    // One widget fills two fields: the object, to show or hide the badge, and the text, for the
    // count. It starts hidden, so no empty badge appears before the requests are known.
    const Node badge =
        Badge().Inactive().As(received.friendRequestCountGameObj).As(received.friendRequestCountInputField);
    const Node tabs = Tabs<TabHandlers::MyAccountTabButton>({
        {"friends-tab-list", "My friends", FriendsPage(hub)},
        {"friends-tab-requests", "Requests", RequestsPage(received, sent), {badge}},
    });
    slide.SetPage("Friends", tabs.Gap(0), {.trailing = IconButton("friends-add", "add-friend", OpenSlide(kAddFriend))});
}

}  // namespace Solitaire::Scenes
