// Draws a texture (or a plain tinted quad) at its object's position, rotation and scale
// in the world; renderScene y-sorts every visible one.
#pragma once

#include "platform/render/render_backend.hpp"
#include "platform/scene/component_list.hpp"

namespace lf {

class SpriteRenderer : public ListedComponent<SpriteRenderer> {
public:
    // Pixels of a texture per world unit when size is left at zero.
    static constexpr float kDefaultPixelsPerUnit = 100.f;

    TextureId texture;       // none: a plain quad in the tint colour
    Rect source;             // texture pixels; w == 0 means the whole texture
    Vec2 size;               // world units before the object's scale; zero: source size / 100
    Vec2 pivot{0.5f, 0.5f};  // the point on the sprite at the object's position; (0.5, 0) = feet
    Color tint{};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // higher draws later (in front); y sorts within one order
    bool visible = true;
};

}  // namespace lf
