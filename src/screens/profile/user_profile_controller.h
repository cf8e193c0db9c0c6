#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "screens/shell/list_load.h"
#include "service/service_call.h"
#include "service/service_reply.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Solitaire

namespace Solitaire::GUI {
class GuiSlide;
}

namespace Solitaire::GUI::UserProfile {

/// The profile screen: the player's name, avatar and money, and the play-with-friends-only setting.
class UserProfileController : public MonoSingletonGeneric<UserProfileController> {
public:
    struct VqUserData {
        /// `avatar_url` is the name of one of our pictures, not an address.
        std::string id, username, displayName, avatar_url, lang_tag, metadata, create_time, update_time;
        JSON_FIELDS(id, username, displayName, avatar_url, lang_tag, metadata, create_time, update_time)
    };

    struct VqAccountData {
        VqUserData user;
        std::string wallet, email, name, surname, address, zipcode, country, state, city, customId, verifyTime,
            disableTime;
        JSON_FIELDS(user, wallet, email, name, surname, address, zipcode, country, state, city, customId, verifyTime,
                    disableTime)
    };

    struct ResponseData {
        std::string message;
        JSON_FIELDS(message)
    };

    /// Builds an `ItemAvatar`, whose control's name ends in `index`.
    using AvatarTemplate = std::function<Node(int index)>;

    void OnFirstFrame() override;

    void GETFirstData() { SendRequest(); }
    void SendRequest();
    void SetData(const GameScripts::ServiceReply& reply);
    void DisplayData();
    void RefreshBalance();
    void LoadFinancialsHandler(int withdrawnMoney, int qorGained);
    static std::string GetCoinText(std::int64_t cents);

    /// Makes our avatar of that name the player's. For any other name it changes nothing and returns no picture.
    Sprite GetAvatar(const std::string& avatarName);
    void ChangeAvatarIcon(const Sprite& picture);
    void LoadAvatars(const AvatarTemplate& itemTemplate);
    void OpenAvatarPanel();
    void CloseAvatarPanel();
    void ChangeAvatar(const Sprite& picture);

    void ShowInputField();
    void ChangeUsername();
    /// `on` is the mark that shows while the setting is on.
    void TogglePlayWithFriends(Ref<SceneObject> on);
    void ClearText();

    std::string url;
    /// Absent until the account has loaded.
    std::optional<VqAccountData> accountData;
    Event<const Sprite&> OnAvatarSelectionChanged;

    Ref<Text> userNameText, userCoinsText, moneyWithdrawnText, qorGainedText, qorWorthText;
    Ref<Button> changeUsernameBtn;
    Ref<SceneObject> usernameInputObject;
    Ref<InputField> inputFieldText;
    Ref<Button> submitUsernameBtn, changeAvatarBtn;
    Ref<Text> responseText;
    /// Its note shows while the account could not be loaded.
    ListLoad load;
    Ref<GuiSlide> avatarPanel;
    Ref<SceneObject> avatarContainer;
    AvatarTemplate avatarTemplate;
    Ref<Button> closeAvatarPanel;
    /// The second lies on the home slide, whose builder fills it in.
    Ref<Image> avatarIcon, avatarHomeIcon;
    /// For a player who has chosen none.
    Sprite defaultAvatar;
    Ref<SceneObject> togglePlayFriendsOnlyOn;

private:
    Routine FollowPlayerState();
    void Forget();
    /// The money from the player state, or `kUnknownFigure` for each while it is not known.
    void ShowFigures();
    void ShowNameInput(bool shown);
    GameScripts::ServiceCall ChangeProfile(const std::string& username, const std::string& avatar,
                                           Callback<const GameScripts::ServiceReply&> onReply);
    /// Shows `message` for a moment.
    void Respond(std::string message);
    /// Returns whether the reply is a refusal, and then shows its reason.
    bool ShowsRefusal(const GameScripts::ServiceReply& reply);

    GameScripts::ServiceCall _nameChange, _avatarChange, _friendsOnlyChange;
};

}  // namespace Solitaire::GUI::UserProfile
