/*
 * Animates a projectile's sprite from its own clock and from the distance moved since the last
 * frame, without reading any attack state.
 */
#include "enemies/fire_look.hpp"

#include <cmath>

#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

void FireLook::onFirstFrame() {
    sr_ = gameObject().getComponent<SpriteRenderer>();
    lastPos_ = transform().position();
    // Spreads the starting clocks over five steps from 0 to 0.52 seconds, so fires in the air
    // together do not all flicker alike.
    clock_ = float(gameObject().ref().index % 5) * 0.13f;
}

void FireLook::onFrame() {
    if (!sr_ || frames.empty()) return;
    float dt = time().deltaTime();
    clock_ += dt;
    int i = int(clock_ / frameTime) % int(frames.size());
    if (i != shown_) {
        shown_ = i;
        const HurtShader::Frame& f = frames[std::size_t(i)];
        sr_->texture = f.texture;
        sr_->source = f.source;
        sr_->pivot = f.pivot;
        sr_->size = f.size;
    }
    float k = scale * (1.f + pulse * std::sin(clock_ * 19.f));
    transform().setLocalScale({k, k});
    // The fire is painted with its tail streaming up: turn the tail against the flight.
    Vec2 p = transform().position();
    Vec2 v = p - lastPos_;
    lastPos_ = p;
    if (v.lengthSquared() > 1e-10f) {
        // Flying straight up gives -90 - 90 = -180 degrees, so the tail hangs down. A fire
        // standing still has no direction and keeps its last angle.
        float deg = std::atan2(-v.y, -v.x) * 57.29578f - 90.f;
        transform().setRotation(deg);
    }
}

}  // namespace lf
