/*
 * Builds a Paint by setting just the fields its kind needs and leaving the rest at their defaults;
 * the stops are copied, so the caller's list may be temporary.
 */
#include "art/paint.hpp"

namespace lf::art {

Paint Paint::solid(std::uint32_t rgba) {
    Paint p;
    p.color = rgba;
    return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = stops;
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::initializer_list<GradientStop> stops) {
    // Equal radii make the ellipse a circle, so both share one code path.
    return radialEllipse(centre, radius, radius, stops);
}

Paint Paint::radialEllipse(Vec2 centre, float rx, float ry,
                           std::initializer_list<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.from = centre;
    p.radius = rx;
    p.radiusY = ry;
    p.stops = stops;
    return p;
}

}  // namespace lf::art
