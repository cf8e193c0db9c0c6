#pragma once

#include "toolkit/windows/fader_objects.h"
#include "toolkit/windows/window_opions.h"

namespace Solitaire::GameUtils {

/// Plays a window's opening and closing animation; it sits on the window's root. Either one cuts the other short, whose
/// callback is then dropped.
class GuiFader_v2 : public Component {
public:
    void FadeIn(float tweenDelay, Action completeCallBack);
    void FadeOut(float tweenDelay, Action completeCallBack);
    /// Undoes all fading.
    void SetInitState();
    /// Puts the panel at the options' `instantiatePosition`.
    void PlacePanel();

    void OnDestroyed() override;

    WindowOpions winOptions;
    /// Each is optional. The panel, whose pivot is its centre, is what moves and scales.
    Ref<SceneObject> backGround, guiPanel, guiMask;
    Event<> completeCallback_in, completeCallback_out;

private:
    /// One way of opening or closing: a pose for each moment from 0 to 1.
    struct Animation {
        float time = 0;
        Callback<float> pose;
    };

    bool Prepare();
    void Play(bool opening, float delay, Action completeCallBack);
    void Finish(bool opening, const Action& completeCallBack);
    Animation Fade(bool opening);
    Animation Move(bool opening);
    Animation Scale(bool opening);
    void SetAlphaK(float k);
    void SetPartsActive(bool active);
    Vec2 PointOf(Position position, Vec2 custom) const;

    bool _initialised = false;
    FaderObjectsRec _fObjectR;
    float _alphaK = 1;
    /// Where the panel stood when it last began to move in.
    Vec2 _startPosition{0};
    int _tweenId = 0;
};

}  // namespace Solitaire::GameUtils
