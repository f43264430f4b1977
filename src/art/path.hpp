// A vector outline in user units: lines, quadratic and cubic curves, closed or open contours.
// The painter flattens it under its current transform.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/scene/math.hpp"

namespace lf::art {

class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Quad, Cubic, Close };

    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    Path& close();

    // Closed shapes, each its own contour, counter-clockwise on screen (y down). A clockwise
    // circle inside a counter-clockwise shape cuts a hole under the non-zero rule.
    Path& addCircle(Vec2 centre, float r, bool clockwise = false);
    Path& addEllipse(Vec2 centre, float rx, float ry, bool clockwise = false);
    Path& addRoundRect(Rect r, float radius);
    Path& addPolygon(std::span<const Vec2> points);
    Path& addPolygon(std::initializer_list<Vec2> points) {
        return addPolygon(std::span<const Vec2>(points.begin(), points.size()));
    }
    // An open polyline (for strokes); fills close it.
    Path& addPolyline(std::span<const Vec2> points);
    Path& addPolyline(std::initializer_list<Vec2> points) {
        return addPolyline(std::span<const Vec2>(points.begin(), points.size()));
    }

    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Vec2>& points() const { return points_; }
    bool empty() const { return verbs_.empty(); }

private:
    std::vector<Verb> verbs_;
    std::vector<Vec2> points_;
};

}  // namespace lf::art
