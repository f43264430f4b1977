/*
 * Draws one sprite from the animator's state: each frame Current picks the look, then onFrame
 * writes its picture, opacity, turn, scale and position. clock_ restarts whenever the look
 * changes, while angle_ carries on from look to look until the object is next activated.
 */
#include "skills/skill_look.hpp"

#include <algorithm>
#include <cmath>

#include "content/values/comfort_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "services/comfort_control.hpp"

namespace lf {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void SkillLook::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    if (active) {
        // No look has index -1, so the first one found counts as a change and Current zeroes
        // clock_ as well.
        lookIndex_ = -1;  // a new life starts its look from the beginning
        angle_ = 0.f;
    }
}

const SkillLook::StateLook* SkillLook::Current() {
    int found = -1;
    if (!anim) {
        found = looks.empty() ? -1 : 0;
    } else {
        const std::string& state = anim->stateName();
        // The first match wins, so a look with an empty state also shadows those listed after it.
        for (std::size_t i = 0; i < looks.size(); ++i)
            if (looks[i].state.empty() || looks[i].state == state) {
                found = static_cast<int>(i);
                break;
            }
    }
    if (found != lookIndex_) {
        lookIndex_ = found;
        clock_ = 0.f;
    }
    return found >= 0 ? &looks[found] : nullptr;
}

void SkillLook::onFrame() {
    const StateLook* look = Current();
    if (!sprite) return;
    // A part with no look for this state (the waiting token while the bolt strikes) is hidden.
    sprite->visible = look != nullptr;
    if (!look) return;
    const float dt = time().deltaTime();
    clock_ += dt;

    if (!look->frames.empty()) {
        int n = static_cast<int>(look->frames.size());
        // With four frames of 0.1 s and clock_ at 0.55, i is 5: looping shows frame 1, otherwise
        // the strip rests on frame 3.
        int i = look->frameTime > 0.f ? static_cast<int>(clock_ / look->frameTime) : 0;
        i = look->loopFrames ? i % n : std::min(i, n - 1);
        const Frame& f = look->frames[i];
        sprite->texture = f.texture;
        sprite->source = f.source;
        sprite->pivot = f.pivot;
        sprite->size = f.size;
    }

    // Without an animator t stays 0, so scale and opacity keep their From values.
    float t = anim ? std::clamp(anim->normalizedTime(), 0.f, 1.f) : 0.f;
    float s = baseScale * (look->scaleFrom + (look->scaleTo - look->scaleFrom) * t);
    float a = look->alphaFrom + (look->alphaTo - look->alphaFrom) * t;
    if (look->flash)
        a *=
            std::max(ComfortControl::current().flashStrength(), comfort_values::kFlashPictureFloor);
    sprite->tint = baseTint.withAlpha(
        static_cast<std::uint8_t>(std::clamp(a, 0.f, 1.f) * static_cast<float>(baseTint.a)));

    // Wrapping keeps the angle small, so float precision does not fade on a long-lived object: 350
    // plus 18 becomes 8.
    angle_ = std::fmod(angle_ + look->spin * dt, 360.f);
    float swing =
        look->swingPeriod > 0.f ? look->swing * std::sin(clock_ / look->swingPeriod * kTwoPi) : 0.f;
    float bob =
        look->bobPeriod > 0.f ? look->bob * std::sin(clock_ / look->bobPeriod * kTwoPi) : 0.f;

    Transform& tr = transform();
    tr.setLocalRotation(angle_ + swing);
    tr.setLocalScale({s, s});
    // The bob is added to the fixed base, not to the current position, or it would pile up frame
    // after frame.
    tr.setLocalPosition(basePosition + Vec2{0.f, bob});
}

}  // namespace lf
