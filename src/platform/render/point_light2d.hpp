// A round light in the world: at night it cuts a soft hole of its radius into the
// darkness of the scene's NightOverlay.
#pragma once

#include "platform/scene/component_list.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class PointLight2D : public ListedComponent<PointLight2D> {
public:
    float radius = 3.f;               // world units; the light fades out towards it
    Color color{255, 226, 170, 255};  // tints the rim of the hole
    float intensity = 1.f;            // 0 no effect, 1 fully clears the centre
    bool enabled = true;
};

}  // namespace lf
