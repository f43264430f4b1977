/*
 * Records an outline as two parallel streams, verbs and points, which a reader walks together:
 * Move and Line take one point, Quad two, Cubic three and Close none. Each method must append
 * exactly that many, or later verbs read the wrong points. The shape helpers are built from the
 * basic calls and return the path for chaining.
 */
#include "art/path.hpp"

#include <algorithm>

namespace lf::art {

Path& Path::moveTo(Vec2 p) {
    verbs_.push_back(Verb::Move);
    points_.push_back(p);
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    // The first verb has to be a Move, because flattening adds points to a contour that a Move
    // opened.
    if (verbs_.empty()) return moveTo(p);
    verbs_.push_back(Verb::Line);
    points_.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    // Without a current point the curve starts at its own control point.
    if (verbs_.empty()) moveTo(control);
    verbs_.push_back(Verb::Quad);
    points_.push_back(control);
    points_.push_back(p);
    return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (verbs_.empty()) moveTo(c1);
    verbs_.push_back(Verb::Cubic);
    points_.push_back(c1);
    points_.push_back(c2);
    points_.push_back(p);
    return *this;
}

Path& Path::close() {
    // Closing an empty path or closing twice in a row adds nothing.
    if (!verbs_.empty() && verbs_.back() != Verb::Close) verbs_.push_back(Verb::Close);
    return *this;
}

Path& Path::addCircle(Vec2 centre, float r, bool clockwise) {
    return addEllipse(centre, r, r, clockwise);
}

Path& Path::addEllipse(Vec2 c, float rx, float ry, bool clockwise) {
    // Four cubic quarter arcs; 0.5523 keeps the radius error under 0.03 %.
    constexpr float k = 0.5522847f;
    // Flipping the vertical radius mirrors the order of the arcs and so reverses the winding.
    if (clockwise) ry = -ry;
    float kx = rx * k, ky = ry * k;
    moveTo({c.x + rx, c.y});
    cubicTo({c.x + rx, c.y - ky}, {c.x + kx, c.y - ry}, {c.x, c.y - ry});
    cubicTo({c.x - kx, c.y - ry}, {c.x - rx, c.y - ky}, {c.x - rx, c.y});
    cubicTo({c.x - rx, c.y + ky}, {c.x - kx, c.y + ry}, {c.x, c.y + ry});
    cubicTo({c.x + kx, c.y + ry}, {c.x + rx, c.y + ky}, {c.x + rx, c.y});
    return close();
}

Path& Path::addRoundRect(Rect r, float radius) {
    // Corners may use at most half the shorter side: a 40 by 10 rectangle asked for 8 gets 5.
    float rad = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (rad <= 0.f) {
        return addPolygon({{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}});
    }
    constexpr float k = 0.5522847f;
    // q is the distance from a corner to the nearby control points, about 4.48 for a radius of 10.
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h, q = rad * (1.f - k);
    moveTo({x1, y0 + rad});
    cubicTo({x1, y0 + q}, {x1 - q, y0}, {x1 - rad, y0});
    lineTo({x0 + rad, y0});
    cubicTo({x0 + q, y0}, {x0, y0 + q}, {x0, y0 + rad});
    lineTo({x0, y1 - rad});
    cubicTo({x0, y1 - q}, {x0 + q, y1}, {x0 + rad, y1});
    lineTo({x1 - rad, y1});
    cubicTo({x1 - q, y1}, {x1, y1 - q}, {x1, y1 - rad});
    return close();
}

Path& Path::addPolygon(std::span<const Vec2> points) {
    if (points.empty()) return *this;
    moveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
    return close();
}

Path& Path::addPolyline(std::span<const Vec2> points) {
    if (points.empty()) return *this;
    moveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
    return *this;
}

}  // namespace lf::art
