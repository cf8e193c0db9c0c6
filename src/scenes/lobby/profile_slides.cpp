/*
 * Builds the profile slide and the pop-up for choosing an avatar, both run by one
 * `UserProfileController` on the slide. The helper functions each lay out a part of the page and,
 * while doing so, set the controller's references to its texts, buttons and inputs. Opening the
 * slide loads the data, and a change of avatar is passed on to the search controller. Home's
 * avatar and the search controller must therefore be set before this builder runs.
 */
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/widgets/inputs.h"
#include "screens/play/find_game_controller.h"
#include "screens/profile/item_avatar.h"
#include "screens/profile/user_profile_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::UserProfile::ItemAvatar;
using GUI::UserProfile::UserProfileController;

constexpr int kAvatarsAcross = 4;
// The pitch leaves 100 between neighbouring avatars. The selection rings take 24 on either side of
// that, so two of them side by side would still be 52 apart.
constexpr float kAvatarSize = 360, kAvatarPitch = 460;

Node AvatarItem(int index) {
    const Node item = Committing(Tappable(Avatar(kAvatarSize, {}), RowControl("avatar", index)));
    const Node tick = Box(kAction, kRound).Size(112, 112).Child(Icon("check", kInk, 72));
    // The negative insets make the ring larger than the avatar, 408 across instead of 360, so it
    // surrounds the picture without covering it.
    const Node mark = Outlined(Node(), kAction, kRound).Fill(Insets::All(-24)).Child(tick.At(Anchor::BottomRight));
    // Integer remainder and division give column and row. The columns are centred around 0: index
    // 5 is column 1 of row 1, so x is (1 - 1.5) * 460 = -230 and y lies one pitch below the first
    // row.
    const Vec2 cell(index % kAvatarsAcross, index / kAvatarsAcross);
    // The mark starts hidden, and the item's own `ItemAvatar` holds the reference that shows it.
    return item.Child(mark.Inactive().As(item.Add<ItemAvatar>().selectionObject))
        .At(Anchor::Top, {(cell.x - (kAvatarsAcross - 1) / 2.f) * kAvatarPitch, -kGap / 2 - cell.y * kAvatarPitch});
}

/// A sheet at the bottom, which leaves the profile's avatar and any refusal in sight.
void AddAvatarPanel(Lobby& lobby, UserProfileController& profile) {
    const SlideFrame popUp = lobby.AddPopUp("avatars");
    // The panel starts inactive, and the controller gets the reference to open it.
    popUp.Named("AvatarSelectionPanel").Inactive().As(profile.avatarPanel);
    profile.avatarTemplate = AvatarItem;
    // The container is two pitches high, 920, which gives room for two rows of four. More than
    // eight avatars need a taller one.
    const Node sheet = Panel({
                                 Title("Choose your avatar"),
                                 Node().Height(2 * kAvatarPitch).As(profile.avatarContainer),
                                 PrimaryButton("avatars-close", "Done").As(profile.closeAvatarPanel),
                             })
                           .FitHeight()
                           .Along(Anchor::Bottom, kMargin / 2, kMargin / 2);
    // The dimmed layer covers the whole screen and blocks input, so the profile stays visible but
    // cannot be tapped while the sheet is open.
    popUp.SetLooks(Box(kScrim.WithAlpha(0.4f)).Fill().Blocking().Child(sheet), sheet);
}

Node Portrait(UserProfileController& profile) {
    const Node pencil = Box(kText, kRound).Size(168, 168).Child(Icon("edit", kInk, 96));
    const Node avatar = Avatar(600).As(profile.avatarIcon).Child(pencil.At(Anchor::BottomRight));
    // Takes the picture that the widget starts with as the default, so it has to be read here,
    // before a loaded avatar can replace it. The line above must come first, as it sets
    // `avatarIcon`.
    profile.defaultAvatar = profile.avatarIcon->GetSprite();
    // No action is given here; the controller receives the button through `changeAvatarBtn`.
    return Tappable(avatar, "profile-avatar").As(profile.changeAvatarBtn);
}

Node NameLine(UserProfileController& profile) {
    const Node input = Row(
        {
            TextField("profile-name", "User name").Grow().As(profile.inputFieldText),
            Committing(PrimaryButton("profile-name-save", "Save")).Width(440).As(profile.submitUsernameBtn),
        },
        40);
    // Lets the keyboard's submit change the name too, beside the "Save" button. It must come after
    // the row is built, which sets `inputFieldText`.
    profile.inputFieldText->onSubmit.Subscribe(Bind(profile, &UserProfileController::ChangeUsername));
    // The name is shown first, with the input row and the failure note inactive. The response text
    // is always there but empty, and its fixed height keeps the layout still when a message
    // arrives.
    return Column(
        {
            NameLabel(kHeadline.Centered()).Height(kButtonHeight).As(profile.userNameText),
            input.Inactive().As(profile.usernameInputObject),
            Row({Icon("wifi-off", kMuted, 72), Label("Your profile could not be loaded", kCaption)}, 24)
                .Justify(Alignment::Center)
                .Inactive()
                .As(profile.load.failureNote),
            Label("", kBody.Colored(kAction).Centered().Lines(2)).Height(200).As(profile.responseText),
        },
        0);
}

/// Small enough that the largest balance fits beside its coin.
Node Amount(Ref<Text>& field) {
    // Writes to the caller's reference, so each call must be given a different field of the
    // controller.
    return Label("", kTitle.Sized(96)).As(field);
}

Node Preferences(UserProfileController& profile) {
    // The "on" picture lies over the "off" one, which is always drawn. Activating or hiding this
    // one object is therefore enough to flip the switch.
    const Node on = Picture(SwitchSprite(true), 240, 136).Inactive().As(profile.togglePlayFriendsOnlyOn);
    const Node friendsOnly =
        SettingLine("friends", "Play with friends only", Picture(SwitchSprite(false), 240, 136).Child(on));
    // The toggle's action takes `togglePlayFriendsOnlyOn` as its argument while it is being bound,
    // so the switch above must be built first.
    return Panel(
               {
                   MenuButton("profile-rename", "edit", "Change user name").As(profile.changeUsernameBtn),
                   Divider(),
                   Tappable(
                       friendsOnly, "profile-friends-only",
                       Bind(profile, &UserProfileController::TogglePlayWithFriends, profile.togglePlayFriendsOnlyOn)),
               },
               20)
        .Padding(Insets::Symmetric(kPadding, 20));
}

}  // namespace

void AddProfileSlides(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("profile");
    auto& profile = slide.Add<UserProfileController>();
    profile.url = lobby.config.paths.profile;
    // Lets the controller reach the avatar on home as well as the one on this page.
    profile.avatarHomeIcon = lobby.home.avatar;
    profile.OnAvatarSelectionChanged.Subscribe(Bind(lobby.search, &FindGameController::ChangeUserAvatar));
    // Runs on every opening, so the page does not rely on data from an earlier visit.
    slide.Slide().WhenOpened(Bind(profile, &UserProfileController::GETFirstData));

    slide.SetPage(
        "Profile",
        Column({
                   Portrait(profile),
                   NameLine(profile),
                   EvenRow({
                       Figure("BALANCE", Money(Amount(profile.userCoinsText))),
                       Figure("WITHDRAWN", Amount(profile.moneyWithdrawnText)),
                   }),
                   EvenRow({
                       Figure("QOR GAINED", Row({Icon("gem", kAction, 96), Amount(profile.qorGainedText)}, 20)),
                       Figure("QOR WORTH", Amount(profile.qorWorthText)),
                   }),
                   Preferences(profile),
               })
            .Padding({.top = kGap}));
    // The pop-up lies in the overlay layer, outside this slide, but works on the same controller,
    // which is why it is passed along.
    AddAvatarPanel(lobby, profile);
}

}  // namespace Solitaire::Scenes
