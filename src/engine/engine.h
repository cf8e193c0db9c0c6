#pragma once

#include <algorithm>

#include "engine/callback.h"
#include "engine/draw_list.h"
#include "engine/host/host.h"
#include "engine/input.h"
#include "engine/lifecycle.h"
#include "engine/scene_manager.h"

namespace Solitaire {

/// How the application is asked to end.
enum class QuitRequest {
    /// The player's, as by the window's close button: the scene may hold it while it asks.
    Asked,
    /// As on SIGTERM, or by the back key in the boot scene: the scene may wind up, but not ask.
    Ordered,
};

/// The frame loop and everything it drives. There is one at a time, and the host's services must outlive it.
class Engine {
public:
    static constexpr float kFixedStep = 0.02f;

    explicit Engine(const HostServices& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// One frame but for its drawing: scene loads, input, finished HTTP calls, first-frame steps, fixed steps,
    /// `OnEveryFrame`, routines, layout, end-of-frame waits, destruction.
    void Step(float seconds);
    /// Paints the frame if anything visible has changed, for the next `Draw` to hand over. Debug builds paint it
    /// afresh as well, and stop if the two differ, naming the first command that does and the component that drew it.
    void Paint();
    /// Hands the renderer a frame if anything visible has changed since the last it had, and says whether it did.
    bool Draw();
    /// What the last `Paint` gave.
    const DrawList& Shown() const { return _shown; }

    /// For the host, between frames; each change reaches every active component.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// The game time at which the next `Step` is due for a waiting routine or whatever asked with `DueBy` in the last
    /// one; `Time()` if something waits for the next frame, infinity if nothing waits. Input and replies come besides.
    double NextDue() const { return std::min(_dueBy, _lifecycle.routines.NextDue(_time)); }
    /// For what counts time itself: asks for a step by that game time. Each step has to ask anew.
    void DueBy(double time) { _dueBy = std::min(_dueBy, time); }

    /// The host runs at the lower of this and the display's rate.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    /// Ends the application once the host has had the frame. A request made while an asked one is held is an order.
    void Quit(QuitRequest request = QuitRequest::Ordered);
    bool QuitRequested() const { return _quitRequested; }
    /// An asked quit waits on the player's answer.
    bool QuitIsHeld() const { return _quitHeld; }
    /// The player has chosen to stay.
    void DropHeldQuit() { _quitHeld = false; }
    /// For the active scene to set; it lapses with its receiver. Told whether it may ask, the scene winds up what must
    /// not be lost, or sets the argument to hold the quit while it asks:
    ///
    ///     engine.onQuit = Bind(game, [game](bool mayAsk, bool& held) { held = game->OnQuit(mayAsk); });
    Callback<bool, bool&> onQuit;

    SceneManager& Scenes() { return _scenes; }
    Input& GetInput() { return _input; }
    const HostServices& Services() const { return _host; }
    /// The root above the loaded scenes and the kept objects.
    SceneObject& Stage() { return _stage; }

    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    long FrameCount() const { return _frameCount; }

private:
    friend class Component;
    friend class SceneManager;
    friend class SceneObject;

    /// Makes the engine current before its other members exist, and until they are gone.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    };

    void Broadcast(void (Component::*step)(bool), bool value);

    Registration _registration{*this};
    HostServices _host;
    double _time = 0;
    float _deltaTime = 0;
    float _unsteppedTime = 0;
    double _dueBy = 0;
    long _frameCount = 0;
    int _targetFrameRate = 60;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitHeld = false;
    bool _paintDirty = true;
    /// `_shown` has yet to reach the renderer.
    bool _unpresented = false;
    /// The paintings so far; `_shown` has the last one's commands.
    std::uint64_t _paintings = 0;
    DrawList _shown, _painting;

    Lifecycle _lifecycle;
    SceneObject _stage{"stage"};
    SceneManager _scenes{_stage};
    Input _input{_stage};
};

/// Every active component of a type in the loaded scenes and among the kept objects. It walks the whole tree.
template <class T>
std::vector<T*> FindAll() {
    return Engine::Current().Stage().GetAllInChildren<T>();
}

template <class T>
T* FindFirst() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace Solitaire
