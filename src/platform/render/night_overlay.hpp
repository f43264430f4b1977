// The darkness laid over the world at night (after the sprites, before the interface);
// the scene's PointLight2Ds cut soft holes into it. One per scene; alpha 0 is day.
#pragma once

#include "platform/scene/component_list.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class NightOverlay : public ListedComponent<NightOverlay> {
public:
    Color color{14, 16, 48, 255};  // deep indigo
    float alpha = 0.f;             // 0 (day, nothing drawn) .. 1 (lights only)
};

}  // namespace lf
