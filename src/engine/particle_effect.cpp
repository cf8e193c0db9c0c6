/*
 * Simulates and draws short-lived particles. Play throws the burst and starts a routine that on
 * every frame ages, moves, removes and adds particles and asks for a repaint, until emission has
 * stopped and the last particle is gone. Positions are kept in world space and brought into the
 * object's space only by Draw.
 */
#include "engine/particle_effect.h"

#include <algorithm>

#include "engine/game_time.h"
#include "engine/host/renderer.h"
#include "engine/painter.h"
#include "engine/scene_object.h"

namespace Solitaire {

void ParticleEffect::Play() {
    if (!IsActiveAndEnabled()) return;
    _emitting = true;
    _playedFor = 0;
    Emit(_style.burst);
    // Playing again during a run joins the running routine; a second one would move every particle
    // twice a frame.
    if (!_simulation.IsRunning()) _simulation = StartRoutine(Simulate());
}

void ParticleEffect::OnEnabled() {
    if (_style.playOnEnable) Play();
}

void ParticleEffect::OnDisabled() {
    Stop();
    _simulation.Stop();
    // With the simulation stopped, particles left here would hang still when the object is enabled
    // again.
    _particles.clear();
}

void ParticleEffect::Emit(int count) {
    const Rect area = Object().WorldRect();
    for (int i = 0; i < count; ++i) {
        const Vec2 place{_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)};
        const Transform heading{.degrees = _random.Range(0.f, 360.f)};
        // Speeds range from 30% of the style's speed up to all of it. The style must hold at least
        // one colour.
        _particles.push_back({.position = area.PointAt(place),
                              .velocity = heading.Apply({_style.speed * _random.Range(0.3f, 1.f), 0}),
                              .color = _style.colors[_random.Range(0, static_cast<int>(_style.colors.size()))],
                              .spin = _random.Range(-180.f, 180.f),
                              .age = 0});
    }
}

Routine ParticleEffect::Simulate() {
    // Whole particles due by a given time. Taking differences of this keeps the fractions: at 30 a
    // second and frames of 0.02 s, the totals 0, 1, 1, 2 emit 0, 1, 0, 1, where rounding down 0.6
    // each frame would emit none.
    const auto emittedBy = [this](float time) { return static_cast<int>(time * _style.perSecond); };
    while (_emitting || !_particles.empty()) {
        co_await NextFrame();
        const float seconds = GameTime::Delta();
        for (Particle& particle : _particles) {
            particle.age += seconds;
            particle.velocity.y -= _style.gravity * seconds;
            particle.position += particle.velocity * seconds;
        }
        std::erase_if(_particles, [this](const Particle& particle) { return particle.age >= _style.lifetime; });

        if (_emitting) Emit(emittedBy(_playedFor + seconds) - emittedBy(_playedFor));
        _playedFor += seconds;
        if (_style.duration > 0 && _playedFor >= _style.duration) Stop();
        InvalidatePaint();
    }
}

void ParticleEffect::Prepare() const {
    Host().renderer.Prepare({_style.sprite}, Vec2(_style.size));
}

void ParticleEffect::Draw(Painter& painter) const {
    if (_particles.empty()) return;
    const Transform world = Object().WorldTransform();
    for (const Particle& particle : _particles) {
        // Full colour for the first half of life, then a linear fade: with a lifetime of 0.6, age
        // 0.45 leaves a quarter of life and gives half the alpha.
        const float lifeLeft = 1 - particle.age / _style.lifetime;
        painter.Draw(PictureShape{_style.sprite}, Rect::Around(world.Invert(particle.position), Vec2(_style.size)),
                     particle.color.WithAlpha(particle.color.a * std::min(1.f, 2 * lifeLeft)),
                     particle.spin * particle.age);
    }
}

}  // namespace Solitaire
