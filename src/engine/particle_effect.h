#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/host/random.h"
#include "engine/sprite.h"

namespace Solitaire {

struct ParticleStyle {
    Sprite sprite;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color{}};
    float size = 64;
    float perSecond = 30;
    /// Particles thrown at once when the effect starts to play.
    int burst = 0;
    /// How long it goes on emitting; 0 is until it is stopped.
    float duration = 0;
    float lifetime = 0.6f;
    /// The fastest start, in any direction, in units a second.
    float speed = 400;
    float gravity = 0;
    bool playOnEnable = false;
};

/// Throws small pictures from within its object's rectangle. They fly on in the world when the object moves, and fade.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(ParticleStyle style) : _style(std::move(style)) {}

    void Play();
    /// Stops emitting; the particles in flight live out their time.
    void Stop() { _emitting = false; }
    bool IsPlaying() const { return _emitting; }
    /// Has the renderer make the particles' picture ready; the scene's loading does that.
    void Prepare() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float spin, age;
    };

    void Emit(int count);
    Routine Simulate();

    ParticleStyle _style;
    std::vector<Particle> _particles;
    /// Its own, so that decoration never changes which deal comes next.
    Random _random{1};
    float _playedFor = 0;
    bool _emitting = false;
    RoutineHandle _simulation;
};

}  // namespace Solitaire
