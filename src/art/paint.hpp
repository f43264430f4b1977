// What a shape is filled with: one colour, or a linear or radial gradient in user units.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/ui/palette.hpp"
#include "platform/scene/math.hpp"

namespace lf::art {

struct GradientStop {
    float offset = 0.f;       // 0..1 along the gradient
    std::uint32_t color = 0;  // 0xRRGGBBAA, straight alpha
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    std::uint32_t color = 0x000000FF;
    Vec2 from;            // linear: start; radial: centre
    Vec2 to;              // linear: end
    float radius = 0.f;   // radial
    float radiusY = 0.f;  // radial: 0 means a circle
    std::vector<GradientStop> stops;

    static Paint solid(std::uint32_t rgba);
    static Paint linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops);
    static Paint radial(Vec2 centre, float radius, std::initializer_list<GradientStop> stops);
    static Paint radialEllipse(Vec2 centre, float rx, float ry,
                               std::initializer_list<GradientStop> stops);
};

// A paint is usually just a colour: let recipes pass 0xRRGGBBAA where a paint is asked for.
struct PaintRef {
    PaintRef(const Paint& p) : paint(&p) {}  // NOLINT: implicit on purpose
    PaintRef(std::uint32_t rgba) : own(Paint::solid(rgba)), paint(&own) {}  // NOLINT
    PaintRef(Swatch s) : PaintRef(s.rgba) {}                                // NOLINT
    Paint own;
    const Paint* paint;
    PaintRef(const PaintRef&) = delete;
    PaintRef& operator=(const PaintRef&) = delete;
};

}  // namespace lf::art
