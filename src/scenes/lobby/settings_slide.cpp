/*
 * Builds the settings slide from a card front chooser, a sound panel and an account panel. The
 * sound panel describes effects and music as two Channel values over one SoundGUIController, so
 * the same two functions build both pairs of switch and slider. Data runs both ways there: the
 * controller's events set the widgets silently, and the player's changes call the controller's
 * methods. The login line redraws itself from the state of the client whenever membership changes
 * or the account is left.
 */
#include <cmath>

#include "engine/host/device.h"
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lobby.h"
#include "scenes/widgets/inputs.h"
#include "scenes/widgets/visual_chooser.h"
#include "screens/profile/settings_manager.h"
#include "screens/profile/sound_gui_controller.h"
#include "screens/shell/api_call.h"
#include "screens/shell/member_load.h"
#include "service/login_script.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GameScripts::LoginScript;
using GUI::SoundGUIController;

/// What the sound panel has for the effects, and again for the music.
struct Channel {
    /// Names the controls and the icons.
    std::string name;
    std::string label;
    // The toggle takes no value: it flips whatever state the controller has. A switch that called
    // it without a real change by the player would put the two out of step.
    void (SoundGUIController::*toggle)();
    void (SoundGUIController::*setVolume)(float);
    // These refer to events inside the controller. A Channel is a local of SoundPanel, so the
    // handlers copy the name and method pointers they need and never keep the Channel itself.
    Event<bool>&loadedSwitch, &audible;
    Event<float>& loadedVolume;
};

Node ChannelSwitch(SoundGUIController& sound, const Channel& channel) {
    Node line = SwitchLine("settings-" + channel.name, channel.name, channel.label);
    auto& toggle = line.Get<Toggle>();
    // The loaded state must be set without notice. Otherwise onValueChanged would run the flip
    // below and undo the setting that was just loaded.
    channel.loadedSwitch.Subscribe(Bind(toggle, &Toggle::SetOnWithoutNotify));
    toggle.onValueChanged.Subscribe(Bind(sound, [&sound, flip = channel.toggle](bool) { (sound.*flip)(); }));
    // The icon follows what is audible and not the position of the switch. For the effects it is
    // "sound" or "sound-off", so both sprites must exist for each channel name.
    channel.audible.Subscribe(Bind(toggle, [&icon = line.Get<Image>(), name = channel.name](bool audible) {
        icon.SetSprite(IconSprite(audible ? name : name + "-off"));
    }));
    return line;
}

Node ChannelVolume(SoundGUIController& sound, const Channel& channel) {
    // A change of the effects' volume plays a sample, so a drag makes one for each step and not for each frame.
    constexpr float kSteps = 20;
    Node control = ValueSlider("settings-" + channel.name + "-volume");
    auto& slider = control.Get<Slider>();
    channel.loadedVolume.Subscribe(Bind(slider, &Slider::SetValueWithoutNotify));
    // The last step sent is kept behind a shared pointer, because the lambda is not mutable and
    // copies of it must share the value. It starts at -1, which equals no volume from zero up, so
    // the first movement is passed on.
    const auto onMoved = [&sound, set = channel.setVolume, last = std::make_shared<float>(-1)](float value) {
        // Rounds to twentieths: 0.52 gives 10.4, then 10, then 0.5, while 0.53 gives 10.6, then
        // 11, then 0.55. A drag from 0.51 to 0.52 stays at 0.5 and sends nothing.
        const float volume = std::round(value * kSteps) / kSteps;
        // The exchange stores the new step and yields the old one, so comparison and update are a
        // single act.
        if (std::exchange(*last, volume) != volume) (sound.*set)(volume);
    };
    slider.onValueChanged.Subscribe(Bind(sound, onMoved));
    return control;
}

Node SoundPanel() {
    const Node panel = Panel({}, 0).Padding(Insets::Symmetric(kPadding, 20));
    auto& sound = panel.Add<SoundGUIController>();
    const Channel effects{"sound",
                          "Sound effects",
                          &SoundGUIController::ToggleSound,
                          &SoundGUIController::SetVolume,
                          sound.loadSoundOnEvent,
                          sound.soundOnOffEvent,
                          sound.loadVolumeEvent};
    const Channel music{"music",
                        "Music",
                        &SoundGUIController::ToggleMusic,
                        &SoundGUIController::SetMusicVolume,
                        sound.loadMusicOnEvent,
                        sound.musicOnOffEvent,
                        sound.loadMusicVolumeEvent};
    return panel.Children({
        ChannelSwitch(sound, effects),
        ChannelVolume(sound, effects),
        Divider(),
        ChannelSwitch(sound, music),
        ChannelVolume(sound, music),
    });
}

Node LoginLine() {
    // LoginScript is looked up at the click and not while the lobby is built, so the button needs
    // no reference to it here. The label is left empty because show fills it.
    Node line =
        Committing(MenuButton("settings-login", "login", "", Unowned([] { LoginScript::Find()->LoginLogoutClick(); })));
    GameScripts::VelquinConnect& client = GUI::ApiCall::VqConnect();
    const auto show = [&client, &label = line.Get<Text>(), &icon = line.Get<Image>()](auto... /*isMember*/) {
        label.SetText(client.signedIn ? "Logout" : "Login");
        icon.SetSprite(IconSprite(client.signedIn ? "logout" : "login"));
    };
    // The events below tell of changes only, so the first label and icon have to be set by hand.
    show();
    client.OnMembershipChanged.Subscribe(Bind(line.Object(), show));
    // Leaving the account is a second source of change beside the membership event; without it the
    // line could go on offering "Logout".
    GUI::WhenAccountIsLeft(Bind(line.Object(), show));
    return line;
}

Node AccountPanel() {
    return Panel(
               {
                   MenuButton("settings-profile", "user", "Profile", OpenSlide("profile")),
                   Divider(),
                   LoginLine(),
               },
               20)
        .Padding(Insets::Symmetric(kPadding, 20));
}

}  // namespace

void AddSettingsSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("settings", GUI::Tab::Settings);
    // Added before the page is built, since the chooser below is given its CardFrontVisual.
    auto& settings = slide.Add<GUI::SettingsManager>();
    slide.SetPage("Settings",
                  Column({
                             SectionLabel("CARD FRONTS"),
                             VisualChooser(kCardFronts, settings.CardFrontVisual),
                             SectionLabel("SOUND").Height(132),
                             SoundPanel(),
                             SectionLabel("ACCOUNT").Height(132),
                             AccountPanel(),
                             Label("Version " + Host().device.ApplicationVersion(), kCaption.Sized(60).Centered()),
                         })
                      .Padding({.top = kGap}));
}

}  // namespace Solitaire::Scenes
