#pragma once

#include <string>

#include "engine/host/audio_device.h"
#include "engine/node.h"

namespace Solitaire {
class Image;
class Sprite;
class Text;
}  // namespace Solitaire

namespace Solitaire::GameUtils {

class GuiController;
class PopUpsController;
class SoundMaster;

using WindowCallback = Callback<PopUpsController&>;

/// Makes a window, whose root carries a `PopUpsController` and a `GuiFader_v2`.
struct PopUpTemplate {
    Template build;
    /// The key by which the window manager finds the template and its windows.
    std::string description;

    explicit operator bool() const { return static_cast<bool>(build); }

    /// Shows a new window; null when there is no window manager.
    PopUpsController* CreateWindow() const;
    /// With a `closeTime` above 0 the window closes by itself.
    PopUpsController* CreateWindowAndClose(float closeTime) const;
};

/// Base of every pop-up window. It opens once and closes once, and takes input only in between.
class PopUpsController : public Component {
public:
    void PopUpInit(WindowCallback openDel, WindowCallback closeDel);

    void ShowWindow() { ShowWindow(playOpen); }
    void ShowWindow(bool playSound);
    /// The form to bind to a button.
    void Close() { CloseWindow(playClose); }
    void CloseWindow() { Close(); }
    /// A window that is still opening never reports that it has opened.
    void CloseWindow(bool playSound);
    /// After `delay` seconds `completeCallBack` runs, and then the window closes.
    void CloseWindow(float delay, Action completeCallBack = {});

    /// From the end of the opening animation to the end of the closing one.
    bool IsVisible() const { return _isVisible; }
    void SetControlActivity(bool active);
    /// Runs as the window begins to open.
    virtual void RefreshWindow() {}
    bool IsSceneObject() const { return false; }

    std::string description;
    /// Raised when the animation has ended.
    Event<PopUpsController&> OpenEvent, CloseEvent;
    /// When empty, the sound manager's window sounds play.
    AudioClip openClip, closeClip;
    bool playOpen = false, playClose = false;
    /// Otherwise the window swallows the back key. A delayed close clears it, so that what follows the wait is not
    /// lost.
    bool closesOnBackKey = true;

protected:
    static SoundMaster* Sound();
    static GuiController* MGui();
    static void SetTextString(Ref<Text> text, std::string value);
    static void SetImageSprite(Ref<Image> image, const Sprite& sprite);

private:
    void OnOpened();
    void OnClosed();

    bool _isVisible = false;
    bool _open = false;
    bool _close = false;
};

}  // namespace Solitaire::GameUtils
