/*
 * Picks one sprite frame per update, with death taking precedence over attack, attack over walking
 * and walking over idling. onFrame also feeds the animator's walk flag from the body's speed, and
 * show touches the sprite only when the frame number changes.
 */
#include "player/role_look.hpp"

#include <algorithm>

#include "art/sprite_bank.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

namespace {

// Frames: 0-1 idle, 2-5 walk, 6-7 attack.
const char* const kFrames[] = {"idle0", "idle1", "walk0",   "walk1",
                               "walk2", "walk3", "attack0", "attack1"};
constexpr float kIdleFrame = 0.45f;
constexpr float kWalkFrame = 0.11f;
constexpr float kDeathFade = 1.2f;

}  // namespace

void RoleLook::onFirstFrame() {
    name_.reserve(spritePrefix.size() + 8);
    show(0);
}

void RoleLook::onFrame() {
    if (!anim || !sprite) return;
    float dt = time().deltaTime();
    clock_ += dt;
    if (anim->getBool("death")) {
        deathClock_ += dt;
        float k = std::clamp(1.f - deathClock_ / kDeathFade, 0.f, 1.f);
        sprite->tint.a = std::uint8_t(255.f * k);
        // Halfway through the fade k is 0.5, so the scale is 0.8; it ends at 0.6. The sign of x is
        // kept because it carries the facing.
        float s = 0.6f + 0.4f * k;
        Vec2 scale = transform().localScale();
        transform().setLocalScale({scale.x < 0.f ? -s : s, s});
        show(0);
        return;
    }
    bool moving = body && body->velocity().length() > 0.1f;
    anim->setBool("walk", moving);
    if (anim->isInState("attack")) {
        show(anim->normalizedTime() < 0.35f ? 6 : 7);
    } else if (moving) {
        // Walk frames start at 2: at 0.5 s, 0.5 / 0.11 gives step 4, which wraps to frame 2.
        show(2 + int(clock_ / kWalkFrame) % 4);
    } else {
        show(int(clock_ / kIdleFrame) % 2);
    }
}

void RoleLook::show(int frame) {
    if (frame == shown_ || !sprite) return;
    shown_ = frame;
    name_.assign(spritePrefix).append(kFrames[frame]);
    art::SpriteBank::of(services()).apply(*sprite, name_);
}

}  // namespace lf
