/*
 * Rasterises vector paths into an Image. fill() and stroke() both flatten a path into device-space
 * polylines under the current transform; stroke() then turns those lines into polygons, and both
 * end in fillContours(). There the edges are crossed with the sample lines of each pixel row, the
 * spans inside the shape gather coverage in cover_ and run_, and covered pixels are blended with a
 * solid colour or a gradient lookup. Both scratch rows must be all zero before a row starts, so
 * each row clears what it wrote.
 */
#include "art/painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace lf::art {
namespace {

// Sample lines per pixel row; spans along a line get exact horizontal coverage.
constexpr int kSubRows = 5;
// Largest distance (device pixels) between a flattened curve and the true one.
constexpr float kTolerance = 0.15f;
constexpr float kPi = 3.14159265358979f;

struct Edge {
    float x0, y0, x1, y1;  // y0 < y1
    float slope;           // dx per dy
    // +1 if the contour ran towards larger y here, -1 if the ends were swapped to keep y0 < y1.
    int dir;
};

struct Crossing {
    float x;
    int dir;
};

// Splitting a curve into n pieces shrinks the error with the square of n, hence the root. A bend
// dd of 12 pixels gives sqrt(10), so 4 segments. The lower clamp makes a straight curve still emit
// its end point; the upper one bounds the work.
int curveSegments(float dd) {
    int n = int(std::ceil(std::sqrt(dd / (8.f * kTolerance))));
    return std::clamp(n, 1, 128);
}

// Premultiplied colour table of a gradient, 256 steps.
struct Ramp {
    std::array<std::array<float, 4>, 256> c;
};

// Colours are premultiplied before they are mixed, so a fully transparent stop does not tint its
// neighbours. The stable sort keeps stops with equal offsets in the given order, which makes a
// hard colour change possible.
void buildRamp(const Paint& p, Ramp& ramp) {
    auto premul = [](std::uint32_t v) {
        float a = alpha(v) / 255.f;
        return std::array<float, 4>{red(v) / 255.f * a, green(v) / 255.f * a, blue(v) / 255.f * a,
                                    a};
    };
    std::vector<GradientStop> stops = p.stops;
    if (stops.empty()) stops.push_back({0.f, p.color});
    std::stable_sort(stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) {
        return a.offset < b.offset;
    });
    for (int i = 0; i < 256; ++i) {
        float t = i / 255.f;
        // k becomes the first stop at or after t. Before the first stop and after the last one the
        // end colour holds.
        std::size_t k = 0;
        while (k < stops.size() && stops[k].offset < t) ++k;
        if (k == 0) {
            ramp.c[i] = premul(stops.front().color);
        } else if (k == stops.size()) {
            ramp.c[i] = premul(stops.back().color);
        } else {
            const auto& s0 = stops[k - 1];
            const auto& s1 = stops[k];
            float span = s1.offset - s0.offset;
            // With stops at 0.2 and 0.6, t = 0.4 gives u = 0.5. Stops that almost coincide take
            // the later colour instead of dividing by nearly zero.
            float u = span > 1e-6f ? (t - s0.offset) / span : 1.f;
            auto a = premul(s0.color), b = premul(s1.color);
            for (int j = 0; j < 4; ++j) ramp.c[i][j] = a[j] + (b[j] - a[j]) * u;
        }
    }
}

// Source-over of a premultiplied colour (already scaled by coverage) onto a straight pixel.
inline std::uint32_t blend(std::uint32_t dst, float sr, float sg, float sb, float sa) {
    float da = alpha(dst) / 255.f;
    // The part of the old pixel that still shows: half-covering an opaque pixel keeps 0.5, and the
    // resulting alpha is 1.
    float keep = da * (1.f - sa);
    float oa = sa + keep;
    // Nothing visible is left, and dividing by oa to get back to straight alpha would blow up.
    if (oa <= 1e-6f) return 0;
    float inv = 1.f / oa;
    float r = (sr + red(dst) / 255.f * keep) * inv;
    float g = (sg + green(dst) / 255.f * keep) * inv;
    float b = (sb + blue(dst) / 255.f * keep) * inv;
    auto q = [](float v) { return int(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return rgba(q(r), q(g), q(b), q(oa));
}

// Adds one sample line's span with weight w. Partly covered end pixels go into cover; the full
// pixels between are marked in run only where they start and stop, and a running sum restores them
// later. From 2.25 to 5.5 at w = 0.2: cover[2] gains 0.15, run[3] gains 0.2, run[5] loses 0.2 and
// cover[5] gains 0.1.
void addSpan(float xa, float xb, float w, int width, std::vector<float>& cover,
             std::vector<float>& run, int& minX, int& maxX) {
    xa = std::max(xa, 0.f);
    xb = std::min(xb, float(width));
    if (xb <= xa) return;
    int ia = int(xa), ib = int(xb);
    minX = std::min(minX, ia);
    // ib equals width when the span reaches the right edge, which is one past the last pixel.
    maxX = std::max(maxX, std::min(ib, width - 1));
    if (ia == ib) {
        cover[ia] += (xb - xa) * w;
        return;
    }
    cover[ia] += (float(ia + 1) - xa) * w;
    run[ia + 1] += w;
    run[ib] -= w;
    if (ib < width) cover[ib] += (xb - float(ib)) * w;
}

}  // namespace

// The scratch rows are sized once from the image's width, with spare room because a span reaching
// the right edge writes its end marker at index width. The image is held by reference and must
// outlive the painter.
Painter::Painter(Image& target) : target_(target) {
    cover_.assign(std::size_t(target.width()) + 2, 0.f);
    run_.assign(std::size_t(target.width()) + 2, 0.f);
}

void Painter::save() {
    stack_.push_back(state_);
}

void Painter::restore() {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

void Painter::translate(float x, float y) {
    // The new step multiplies on the right, as in rotate() and scale(), so the order of these
    // calls matters.
    state_.transform = state_.transform * Affine::translation(x, y);
}
void Painter::rotate(float radians) {
    state_.transform = state_.transform * Affine::rotation(radians);
}
void Painter::scale(float sx, float sy) {
    state_.transform = state_.transform * Affine::scaling(sx, sy);
}
void Painter::setOpacity(float opacity) {
    // The factor applies to the opacity at the last save(), not to the current one, so a second
    // call replaces the first. Saved at 0.5, setOpacity(0.4) gives 0.2.
    state_.opacity = std::clamp(opacity, 0.f, 1.f) * (stack_.empty() ? 1.f : stack_.back().opacity);
}

// Curves are transformed first and split afterwards, so the segment count follows their size on
// screen. If given, closed gains one flag per contour and stays index-aligned with out.
void Painter::flatten(const Path& path, std::vector<Contour>& out,
                      std::vector<bool>* closed) const {
    const Affine& m = state_.transform;
    const auto& pts = path.points();
    std::size_t pi = 0;
    // Both stay in user units, because the curve cases transform their start point themselves.
    Vec2 last{}, first{};
    auto startContour = [&](Vec2 p) {
        out.emplace_back();
        out.back().push_back(m.apply(p));
        if (closed) closed->push_back(false);
        last = first = p;
    };
    for (Path::Verb v : path.verbs()) {
        switch (v) {
            case Path::Verb::Move:
                startContour(pts[pi++]);
                break;
            case Path::Verb::Line:
                out.back().push_back(m.apply(pts[pi]));
                last = pts[pi++];
                break;
            case Path::Verb::Quad: {
                Vec2 p0 = m.apply(last), p1 = m.apply(pts[pi]), p2 = m.apply(pts[pi + 1]);
                int n = curveSegments((p0 - p1 * 2.f + p2).length());
                // Starts at 1 because p0 is already the contour's last point.
                for (int i = 1; i <= n; ++i) {
                    float t = float(i) / n, u = 1.f - t;
                    out.back().push_back(p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t));
                }
                last = pts[pi + 1];
                pi += 2;
                break;
            }
            case Path::Verb::Cubic: {
                Vec2 p0 = m.apply(last), p1 = m.apply(pts[pi]), p2 = m.apply(pts[pi + 1]),
                     p3 = m.apply(pts[pi + 2]);
                // A cubic has two second differences; the larger one decides how finely it is
                // split.
                float dd = std::max((p0 - p1 * 2.f + p2).length(), (p1 - p2 * 2.f + p3).length());
                int n = curveSegments(dd * 1.5f);
                for (int i = 1; i <= n; ++i) {
                    float t = float(i) / n, u = 1.f - t;
                    out.back().push_back(p0 * (u * u * u) + p1 * (3.f * u * u * t) +
                                         p2 * (3.f * u * t * t) + p3 * (t * t * t));
                }
                last = pts[pi + 2];
                pi += 3;
                break;
            }
            case Path::Verb::Close:
                // Only the flag records the closing; the first point is not repeated, so stroke()
                // has to add that segment itself.
                if (closed && !closed->empty()) closed->back() = true;
                last = first;
                break;
        }
    }
}

void Painter::fill(const Path& path, const PaintRef& paint) {
    std::vector<Contour> contours;
    // No closed flags are needed, since filling joins each contour's last point to its first
    // anyway.
    flatten(path, contours, nullptr);
    fillContours(contours, *paint.paint);
}

void Painter::fillContours(const std::vector<Contour>& contours, const Paint& paint) {
    const int W = target_.width(), H = target_.height();
    if (W == 0 || H == 0 || state_.opacity <= 0.f) return;

    std::vector<Edge> edges;
    float minY = 1e30f, maxY = -1e30f;
    for (const Contour& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            Vec2 a = c[i], b = c[(i + 1) % c.size()];
            // A horizontal edge separates nothing between sample lines, and its slope would divide
            // by zero.
            if (a.y == b.y) continue;
            int dir = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            edges.push_back({a.x, a.y, b.x, b.y, (b.x - a.x) / (b.y - a.y), dir});
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, b.y);
        }
    }
    if (edges.empty()) return;
    // Sorting by top end lets the scan pick up edges with one index that only moves forward.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    Ramp ramp;
    // Gradients are defined in user units, so pixel centres are mapped back through the inverse
    // transform.
    Affine toUser = state_.transform.inverse();
    const bool solid = paint.kind == Paint::Kind::Solid;
    if (!solid) buildRamp(paint, ramp);
    float sa = alpha(paint.color) / 255.f;
    const float solidC[4] = {red(paint.color) / 255.f * sa, green(paint.color) / 255.f * sa,
                             blue(paint.color) / 255.f * sa, sa};
    Vec2 axis = paint.to - paint.from;
    // The floor keeps a gradient whose two ends coincide from dividing by zero.
    float axisLen2 = std::max(axis.lengthSquared(), 1e-9f);
    float rx = std::max(paint.radius, 1e-6f);
    float ry = paint.radiusY > 0.f ? paint.radiusY : rx;

    const int y0 = std::max(0, int(std::floor(minY)));
    const int y1 = std::min(H - 1, int(std::ceil(maxY)));
    const float w = 1.f / kSubRows;
    std::size_t next = 0;
    std::vector<const Edge*> active;
    std::vector<Crossing> xs;
    std::uint32_t* px = target_.pixels().data();

    for (int y = y0; y <= y1; ++y) {
        int minX = W, maxX = -1;
        for (int s = 0; s < kSubRows; ++s) {
            // Sample lines sit in the middle of their strips: row 10 is sampled at 10.1, 10.3,
            // 10.5, 10.7 and 10.9.
            float sy = float(y) + (float(s) + 0.5f) * w;
            while (next < edges.size() && edges[next].y0 <= sy) active.push_back(&edges[next++]);
            xs.clear();
            std::size_t keep = 0;
            for (const Edge* e : active) {
                // An edge counts from y0 up to but not including y1, so a vertex shared by two
                // stacked edges is crossed once. Survivors are compacted in place, as keep never
                // passes the reading position.
                if (e->y1 <= sy) continue;
                active[keep++] = e;
                if (e->y0 <= sy) xs.push_back({e->x0 + (sy - e->y0) * e->slope, e->dir});
            }
            active.resize(keep);
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int wind = 0;
            float start = 0.f;
            for (const Crossing& c : xs) {
                // Non-zero rule: a span opens when the winding leaves 0 and closes when it
                // returns, so overlaps wound the same way are covered once.
                int before = wind;
                wind += c.dir;
                if (before == 0 && wind != 0)
                    start = c.x;
                else if (before != 0 && wind == 0)
                    addSpan(start, c.x, w, W, cover_, run_, minX, maxX);
            }
        }
        if (maxX < minX) continue;
        float acc = 0.f;
        std::uint32_t* row = px + std::size_t(y) * W;
        for (int x = minX; x <= maxX + 1 && x < W; ++x) {
            acc += run_[x];
            // The cap absorbs rounding when the five weights add up to slightly more than 1.
            float cov = std::min(cover_[x] + acc, 1.f) * state_.opacity;
            // Cleared before the skip below, or faint pixels would leak their coverage into the
            // next row.
            cover_[x] = 0.f;
            run_[x] = 0.f;
            if (cov < 1.f / 512.f) continue;
            const float* c = solidC;
            if (!solid) {
                Vec2 u = toUser.apply({float(x) + 0.5f, float(y) + 0.5f});
                float t;
                if (paint.kind == Paint::Kind::Linear) {
                    t = Vec2::dot(u - paint.from, axis) / axisLen2;
                } else {
                    float dx = (u.x - paint.from.x) / rx, dy = (u.y - paint.from.y) / ry;
                    t = std::sqrt(dx * dx + dy * dy);
                }
                // Positions outside the gradient take the nearest end colour; adding 0.5 rounds to
                // the nearest step.
                c = ramp.c[std::size_t(std::clamp(t, 0.f, 1.f) * 255.f + 0.5f)].data();
            }
            row[x] = blend(row[x], c[0] * cov, c[1] * cov, c[2] * cov, c[3] * cov);
        }
        // A span that ends at the right edge leaves its end marker at index W.
        run_[std::size_t(W)] = 0.f;
        cover_[std::size_t(W)] = 0.f;
    }
}

// Covers the line with one rectangle per segment and one disc per point; their union gives the
// round joins and caps. The pieces are built in device pixels, so the width is scaled by the
// transform first.
void Painter::stroke(const Path& path, float width, const PaintRef& paint) {
    std::vector<Contour> lines;
    std::vector<bool> closed;
    flatten(path, lines, &closed);
    const float r = 0.5f * width * state_.transform.scaleFactor();
    if (r <= 0.f) return;
    // Every piece is wound the same way, so the non-zero rule fills their union once.
    int n =
        std::clamp(int(std::ceil(kPi / std::acos(std::max(-1.f, 1.f - kTolerance / r)))), 8, 96);
    std::vector<Contour> pieces;
    // A disc is a polygon of n sides whose flats stay about kTolerance inside the circle: r = 15
    // gives acos(0.99) = 0.1415 and so 23 sides.
    auto disc = [&](Vec2 c) {
        Contour d;
        for (int i = 0; i < n; ++i) {
            float a = -2.f * kPi * float(i) / float(n);
            d.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        pieces.push_back(std::move(d));
    };
    for (std::size_t li = 0; li < lines.size(); ++li) {
        Contour pts = lines[li];
        if (closed[li] && pts.size() > 1) pts.push_back(pts.front());
        if (pts.size() == 1) disc(pts[0]);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[i + 1];
            Vec2 d = (b - a).normalized();
            // Repeated points have no direction to offset from; their discs are still drawn.
            if (d == Vec2{}) continue;
            Vec2 nrm{d.y * r, -d.x * r};
            pieces.push_back({a + nrm, b + nrm, b - nrm, a - nrm});
        }
        for (const Vec2& p : pts) disc(p);
    }
    // Make every piece counter-clockwise on screen.
    for (Contour& c : pieces) {
        // Shoelace sum: with y pointing down, a positive value means clockwise on screen. Pieces
        // of opposite winding would cancel where they overlap and leave holes.
        float area = 0.f;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Vec2& a = c[i];
            const Vec2& b = c[(i + 1) % c.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (area > 0.f) std::reverse(c.begin(), c.end());
    }
    fillContours(pieces, *paint.paint);
}

// Like the helpers below, builds a temporary Path in user units, so the current transform and
// opacity apply.
void Painter::fillCircle(Vec2 c, float r, const PaintRef& paint) {
    fill(Path().addCircle(c, r), paint);
}
void Painter::fillEllipse(Vec2 c, float rx, float ry, const PaintRef& paint) {
    fill(Path().addEllipse(c, rx, ry), paint);
}
void Painter::fillRoundRect(Rect r, float radius, const PaintRef& paint) {
    fill(Path().addRoundRect(r, radius), paint);
}
void Painter::fillPolygon(std::initializer_list<Vec2> points, const PaintRef& paint) {
    fill(Path().addPolygon(points), paint);
}
void Painter::strokeLine(Vec2 a, Vec2 b, float width, const PaintRef& paint) {
    stroke(Path().moveTo(a).lineTo(b), width, paint);
}
void Painter::strokePolyline(std::initializer_list<Vec2> points, float width,
                             const PaintRef& paint) {
    // The polyline stays open, so no segment joins the last point to the first.
    stroke(Path().addPolyline(points), width, paint);
}
void Painter::strokeCircle(Vec2 c, float r, float width, const PaintRef& paint) {
    // The stroke is centred on the outline: r = 10 with width 4 covers 8 to 12.
    stroke(Path().addCircle(c, r), width, paint);
}

}  // namespace lf::art
