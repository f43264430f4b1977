#include "enemies/hurt_shader.hpp"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "services/comfort_control.hpp"

namespace lf {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kSparkLength = 0.12f;  // seconds a hit spark shows

// Adding 0.5 before the cut rounds to the nearest whole: 101 at 0.5 gives 51. The clamp keeps the
// result within a byte.
std::uint8_t scaled(std::uint8_t a, float k) {
    return static_cast<std::uint8_t>(std::clamp(float(a) * k + 0.5f, 0.f, 255.f));
}
}  // namespace

void HurtShader::onFirstFrame() {
    // Climbs from this object to the nearest one with an Enemy and takes the animator from that
    // same object. It may have none; death is then read from health and no hurt flash shows.
    for (GameObject* o = &gameObject(); o && !enemy_; o = o->parent())
        if ((enemy_ = o->getComponent<Enemy>())) anim_ = o->getComponent<Animator>();
    sr_ = gameObject().getComponent<SpriteRenderer>();
    restPos_ = transform().localPosition();
    if (shadow) shadowAlpha_ = shadow->tint.a;
    if (spark) sparkAlpha_ = spark->tint.a;
    // Neighbours in a crowd should not hop in step: start each one somewhere else in its cycle.
    phase_ = float(gameObject().ref().index % 7) * 0.61f;
    Reset();
}

void HurtShader::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    // Before the first frame sr_ is null and the resting position and alphas are not yet stored,
    // so a reset then would write unset values.
    if (active && sr_) Reset();
}

void HurtShader::Reset() {
    flashT_ = -1.f;
    deathT_ = 0.f;
    castT_ = 0.f;
    lift_ = 0.f;
    shown_ = nullptr;
    if (enemy_) lastPos_ = enemy_->transform().position();
    transform().setLocalPosition(restPos_);
    transform().setLocalScale({1.f, 1.f});
    transform().setLocalRotation(0.f);
    if (sr_) sr_->tint = baseTint;
    if (spark) spark->visible = false;
    if (shadow) shadow->tint.a = shadowAlpha_;
    if (!walkFrames.empty()) Show(walkFrames[std::size_t(phase_) % walkFrames.size()]);
}

void HurtShader::PlayCast() {
    castT_ = castLength;
}

void HurtShader::Show(const Frame& f) {
    // Frames are told apart by address, so new contents written into the same element are not
    // shown until another frame or a Reset comes between.
    if (shown_ == &f || !sr_) return;
    shown_ = &f;
    sr_->texture = f.texture;
    sr_->source = f.source;
    sr_->pivot = f.pivot;
    sr_->size = f.size;
}

void HurtShader::onFrame() {
    if (!enemy_ || !sr_) return;
    const float dt = time().deltaTime();
    clock_ += dt;
    // The two bools by place, looked up again only if the controller changes.
    if (anim_ && anim_->controller() != placesOf_) {
        placesOf_ = anim_->controller();
        deathAt_ = anim_->parameterAt("death");
        hurtAt_ = anim_->parameterAt("hurt");
    }
    const bool dying = anim_ ? anim_->getBool(deathAt_) : enemy_->health <= 0.f;
    const bool hurt = anim_ && anim_->getBool(hurtAt_);

    Vec2 pos = enemy_->transform().position();
    const bool moved = (pos - lastPos_).lengthSquared() > 1e-8f;
    lastPos_ = pos;

    // Frame and hop.
    const bool walking = moved && !dying && !enemy_->ishurt;
    if (walking) phase_ += dt / frameTime;
    if (castT_ > 0.f) castT_ -= dt;
    const std::size_t n = walkFrames.size();
    if (castT_ > 0.f && !castFrames.empty()) {
        float k = 1.f - castT_ / castLength;
        Show(
            castFrames[std::min(castFrames.size() - 1, std::size_t(k * float(castFrames.size())))]);
    } else if (n > 0) {
        Show(walkFrames[std::size_t(phase_) % n]);
    }
    float wanted = 0.f;
    if (floats && !dying) {
        wanted = 0.5f + 0.5f * std::sin(clock_ * 2.f * kPi /
                                        (frameTime * float(std::max<std::size_t>(n, 1))));
    } else if (walking && n > 0) {
        float h = std::fmod(phase_ / float(n), 1.f);
        wanted = std::fabs(std::sin(kPi * h * float(hopsPerCycle)));
    }
    lift_ += (wanted - lift_) * std::min(1.f, dt * 14.f);

    // Squash on landing, stretch in the air; the width gives back what the height takes.
    float sy = 1.f + squash * (lift_ - 0.35f);
    float sx = 1.f - (sy - 1.f) * 0.6f;

    // Hurt flash: alternating red and plain, `flashes` times within the flash; a spark at
    // its start; a lean away from the push.
    if (hurt)
        flashT_ = flashT_ < 0.f ? 0.f : flashT_ + dt;
    else
        flashT_ = -1.f;
    bool red = false;
    float lean = 0.f;
    if (flashT_ >= 0.f) {
        float length = std::max(enemy_->hurtLength, 1e-3f);
        float period = length / float(std::max(flashes, 1));
        red = std::fmod(flashT_, period) < period * 0.5f;
        float vx = enemy_->rb ? enemy_->rb->velocity().x : 0.f;
        float fade = std::max(0.f, 1.f - flashT_ / length);
        if (vx != 0.f) lean = (vx > 0.f ? 1.f : -1.f) * leanDegrees * fade;
        sy *= 1.f - 0.06f * fade;
        sx *= 1.f + 0.06f * fade;
    }
    // The player's flash strength: the red as much of the way from the plain tint, the spark
    // as faint (none at all with flashes off).
    const float strength = ComfortControl::current().flashStrength();
    if (spark) {
        spark->visible = flashT_ >= 0.f && flashT_ < kSparkLength && !dying && strength > 0.f;
        if (spark->visible) spark->tint.a = scaled(sparkAlpha_, strength);
    }

    // Death: fade, shrink and sink into the ground.
    float alive = 1.f;
    if (dying) {
        deathT_ += dt;
        float p = std::clamp(deathT_ / std::max(deathLength, 1e-3f), 0.f, 1.f);
        alive = 1.f - p;
        float s = 1.f - (1.f - deathShrink) * p;
        sx *= s;
        sy *= s;
        lean += 18.f * p * float(-enemy_->direction);
    } else {
        deathT_ = 0.f;
    }

    transform().setLocalPosition({restPos_.x, restPos_.y + bob * lift_});
    transform().setLocalScale({sx, sy});
    transform().setLocalRotation(lean);
    Color c = baseTint;
    if (red && strength > 0.f) {
        auto towards = [strength](std::uint8_t base, std::uint8_t hurtShare) {
            float full = float(base) * float(hurtShare) / 255.f;
            return std::uint8_t(float(base) + (full - float(base)) * strength);
        };
        c = Color{towards(baseTint.r, hurtTint.r), towards(baseTint.g, hurtTint.g),
                  towards(baseTint.b, hurtTint.b), baseTint.a};
    }
    c.a = scaled(c.a, alive);
    sr_->tint = c;
    if (shadow) shadow->tint.a = scaled(shadowAlpha_, alive * (1.f - 0.35f * lift_));
}

}  // namespace lf
