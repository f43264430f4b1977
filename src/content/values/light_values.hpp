// A point light's numbers as templates give them: reach, colour and strength.
#pragma once

#include "platform/scene/math.hpp"

namespace lf {

struct LightValues {
    float radius = 1.f;  // world units
    Color color{255, 255, 255, 255};
    float intensity = 1.f;  // 0 leaves it dark until something opens it
};

}  // namespace lf
