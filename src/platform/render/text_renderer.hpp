// Text drawn in the world at its object's position (floating damage numbers and the like):
// centred on the object, in the interface font, over the sprites and the night overlay so it
// stays readable at night. Its height is given in pixels at 100 pixels per world unit, so it
// scales with the camera like the sprites do.
#pragma once

#include <string>

#include "platform/scene/component_list.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class TextRenderer : public ListedComponent<TextRenderer> {
public:
    std::string text;
    float pixelHeight = 32.f;  // at 100 pixels per unit, times the object's vertical scale
    Color color{};
    float alpha = 1.f;     // 0..1, multiplies the colour's own alpha (fades)
    int sortingOrder = 0;  // higher draws later (in front); ties keep scene order
    bool visible = true;
};

}  // namespace lf
