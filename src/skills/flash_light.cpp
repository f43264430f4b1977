#include "skills/flash_light.hpp"

#include "platform/anim/animator.hpp"
#include "platform/render/point_light2d.hpp"
#include "services/comfort_control.hpp"

namespace lf {

// Every frame rather than once: a strength chosen in the pause menu holds for the lights
// already out, and pooled objects keep theirs between uses.
void FlashLight::onFrame() {
    if (!light) return;
    const bool flashing = !anim || anim->isInState(flashState);
    light->intensity = flashing ? intensity * ComfortControl::current().flashStrength() : intensity;
}

}  // namespace lf
