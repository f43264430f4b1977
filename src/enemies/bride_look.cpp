/*
 * Reads the bride's animator and berserk flag each frame and sets her cast pose, aura and flash
 * from them; the sprites are optional, but without a bride or animator nothing is updated.
 */
#include "enemies/bride_look.hpp"

#include <cmath>

#include "enemies/enemy_bride.hpp"
#include "enemies/hurt_shader.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

void BrideLook::onFrame() {
    if (!bride || !anim) return;
    clock_ += time().deltaTime();
    const bool dying = anim->getBool("death");
    // Holding the cast keeps the wind-up pose up for as long as the clip plays.
    if (walk && anim->isInState("windup")) walk->PlayCast();
    if (aura) {
        aura->visible = bride->isBerserker && !dying;
        if (aura->visible) {
            // Pulses between 1.38 and 1.62, about every 0.7 seconds.
            float k = 1.5f + 0.12f * std::sin(clock_ * 9.f);
            aura->gameObject().transform().setLocalScale({k, k});
        }
    }
    if (flash) {
        const bool on = anim->isInState("flicker");
        flash->visible = on;
        if (on) {
            float t = anim->normalizedTime();
            // As the clip runs the flash grows from 0.4 to 1.6 and fades from 230 to 0; halfway it
            // is at 1.0 and 115.
            float k = 0.4f + 1.2f * t;
            flash->gameObject().transform().setLocalScale({k, k});
            flash->tint.a = std::uint8_t(230.f * (1.f - t));
        }
    }
}

}  // namespace lf
