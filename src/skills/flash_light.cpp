#include "skills/flash_light.hpp"

#include "platform/render/point_light2d.hpp"
#include "shell/comfort_control.hpp"

namespace lf {

// Every frame rather than once: a strength chosen in the pause menu holds for the lights
// already out, and pooled objects keep theirs between uses.
void FlashLight::onFrame() {
    if (light) light->intensity = intensity * ComfortControl::current().flashStrength();
}

}  // namespace lf
