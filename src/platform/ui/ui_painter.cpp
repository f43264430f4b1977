/*
 * Turns widget shapes into rect fills, quads, text calls and small triangle meshes for the render
 * backend, in window pixels with y down. Rounded shapes are cut into rows that pass through one
 * pending run, which must be flushed after the last row or it stays undrawn. Fans, rings and
 * turned quads collect in shared vertex and index buffers that are sent and emptied at the end of
 * each shape, so indices start from 0 every time. Clip rects are stacked already intersected, and
 * the backend is told of each change. A backend must be set before anything is drawn.
 */
#include "platform/ui/ui_painter.hpp"

#include <algorithm>
#include <cmath>

namespace lf::ui {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Radius 40 gives 36 segments; small circles stay at 16 and those from radius 80 up at 72.
int circleSegments(float radius) {
    return std::clamp(int(radius * 0.9f), 16, 72);
}

// t must lie in 0..1, which callers ensure by clamping; beyond it a channel could leave the byte
// range. The added 0.5 rounds to nearest, since the cast truncates: 0 to 255 at 0.5 gives 128.
Color lerp(Color a, Color b, float t) {
    auto l = [t](std::uint8_t x, std::uint8_t y) {
        return std::uint8_t(float(x) + (float(y) - float(x)) * t + 0.5f);
    };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

// Whole-pixel edges: the pieces of a shape then meet exactly and edges stay crisp.
Rect snap(Rect r) {
    float x0 = std::round(r.x), y0 = std::round(r.y);
    // The size is the distance between rounded edges, not the rounded size. x 0.4 and width 10.2
    // give edges 0 and 11, so width 11, and a neighbour starting at 10.6 meets it.
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

}  // namespace

void UiPainter::flushShape(TextureId tex) {
    if (!verts_.empty() && !idx_.empty())
        backend_->drawGeometry(tex, verts_.data(), int(verts_.size()), idx_.data(),
                               int(idx_.size()));
    verts_.clear();
    idx_.clear();
}

void UiPainter::rect(Rect r, Color c) {
    if (c.a == 0 || r.w <= 0.f || r.h <= 0.f) return;
    backend_->fillRect(r, c);
}

// Rounded shapes are drawn as whole-pixel rows (one rect per run of rows with the same
// width) plus a quad for the straight middle: exact on every renderer, where fans of thin
// triangles leave one-pixel gaps and spikes with some rasterisers.
namespace {

// How far row k (0 at the top edge) of a corner of radius R lies inside the rect's side.
float cornerInset(float R, int k) {
    // d is the height of the row's middle above the centre of the corner's circle. For R = 8, row
    // 0 has d = 7.5 and an inset of 8 - 2.78, rounded to 5; row 7 has inset 0.
    float d = R - float(k) - 0.5f;
    return std::round(R - std::sqrt(std::max(0.f, R * R - d * d)));
}

}  // namespace

// Joins rows into one rect while x, width and colour match and each row starts where the run ends.
// The exact float comparison works because callers pass whole-pixel rows, and they must come top
// to bottom to join.
void UiPainter::span(Rect r, Color c) {
    if (r.w <= 0.f || r.h <= 0.f) return;
    // Extend the pending run when this row continues it exactly.
    if (pendingRun_ && run_.x == r.x && run_.w == r.w && run_.y + run_.h == r.y && runColor_ == c) {
        run_.h += r.h;
        return;
    }
    flushRun();
    run_ = r;
    runColor_ = c;
    pendingRun_ = true;
}

void UiPainter::flushRun() {
    if (pendingRun_) backend_->fillRect(run_, runColor_);
    pendingRun_ = false;
}

// y0 and h describe the whole shape, not this piece, so the gradient carries on from the corner
// rows. In a shape 100 tall with corners of 10, the middle starts at a tenth of the way.
void UiPainter::addQuad(Rect r, Color top, Color bottom, float y0, float h) {
    if (r.w <= 0.f || r.h <= 0.f) return;
    if (top == bottom) {
        backend_->fillRect(r, top);
        return;
    }
    auto at = [&](float y) {
        return lerp(top, bottom, h > 0.f ? std::clamp((y - y0) / h, 0.f, 1.f) : 0.f);
    };
    // Roughly square pieces: long thin triangles lose pixels near their sharp ends.
    int cols = std::max(1, int(std::ceil(r.w / std::max(8.f, 2.f * r.h))));
    // A 200 by 20 rect becomes 5 columns of 40 and 1 row; a 20 by 200 one becomes 1 column and 5
    // rows.
    int rows = std::max(1, int(std::ceil(r.h / std::max(8.f, 2.f * r.w))));
    for (int j = 0; j < rows; ++j) {
        // The lower edge of one row and the upper edge of the next come from the same expression,
        // so they round alike and leave no gap.
        float ya = std::round(r.y + r.h * float(j) / float(rows));
        float yb = std::round(r.y + r.h * float(j + 1) / float(rows));
        for (int i = 0; i < cols; ++i) {
            float xa = std::round(r.x + r.w * float(i) / float(cols));
            float xb = std::round(r.x + r.w * float(i + 1) / float(cols));
            int base = int(verts_.size());
            verts_.push_back({{xa, ya}, at(ya), {}});
            verts_.push_back({{xb, ya}, at(ya), {}});
            verts_.push_back({{xb, yb}, at(yb), {}});
            verts_.push_back({{xa, yb}, at(yb), {}});
            idx_.insert(idx_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    flushShape();
}

void UiPainter::roundedRect(Rect r, float radius, Color c) {
    roundedGradient(r, radius, c, c);
}

void UiPainter::roundedGradient(Rect r, float radius, Color top, Color bottom) {
    r = snap(r);
    // Both ends must be transparent to skip the shape; a fade to or from nothing still draws.
    if ((top.a == 0 && bottom.a == 0) || r.w <= 0.f || r.h <= 0.f) return;
    // The radius is at most half the shorter side, in whole pixels: a 30 by 21 rect asked for 50
    // gets 10, leaving a middle one pixel tall.
    float R = std::min(std::round(std::max(0.f, radius)), std::floor(std::min(r.w, r.h) * 0.5f));
    auto at = [&](float y) { return lerp(top, bottom, std::clamp((y - r.y) / r.h, 0.f, 1.f)); };
    int n = int(R);
    for (int k = 0; k < n; ++k) {
        float in = cornerInset(R, k);
        // The colour is taken at the row's middle. Where the gradient changes it from row to row,
        // each row goes out as its own rect.
        span({r.x + in, r.y + float(k), r.w - 2.f * in, 1.f}, at(r.y + float(k) + 0.5f));
    }
    flushRun();
    addQuad({r.x, r.y + R, r.w, r.h - 2.f * R}, top, bottom, r.y, r.h);
    // k counts down so that y goes up, the order span needs to join rows.
    for (int k = n - 1; k >= 0; --k) {
        float in = cornerInset(R, k);
        float y = r.y + r.h - 1.f - float(k);
        span({r.x + in, y, r.w - 2.f * in, 1.f}, at(y + 0.5f));
    }
    flushRun();
}

void UiPainter::roundedFrame(Rect r, float radius, float width, Color c) {
    r = snap(r);
    if (c.a == 0 || width <= 0.f || r.w <= 0.f || r.h <= 0.f) return;
    // At least one pixel and at most half the shorter side. A rect one pixel thin gives 0 and
    // draws nothing.
    float W = std::min(std::max(1.f, std::round(width)), std::floor(std::min(r.w, r.h) * 0.5f));
    if (W <= 0.f) return;
    float R = std::min(std::round(std::max(0.f, radius)), std::floor(std::min(r.w, r.h) * 0.5f));
    R = std::max(R, W);  // the inner corner may be sharp, never inside out
    float Ri = R - W;
    int n = int(R);
    // Left and right halves of a row alternate, so runs merge per side: draw each side's
    // rows in turn.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < n; ++k) {
            float o = cornerInset(R, k);
            float y = r.y + float(k);
            if (float(k) < W) {
                // Rows within the top or bottom bar run the full width, so only the first side
                // draws them; twice would darken a translucent colour.
                if (side == 0) span({r.x + o, y, r.w - 2.f * o, 1.f}, c);
                continue;
            }
            // o and i are the outer and inner edges' insets. With R = 8 and W = 2, row 2 has o = 2
            // and i = 2 + 4 = 6, so each side gets a piece 4 pixels wide.
            float i = W + (Ri > 0.f ? cornerInset(Ri, k - int(W)) : 0.f);
            span(side == 0 ? Rect{r.x + o, y, i - o, 1.f} : Rect{r.x + r.w - i, y, i - o, 1.f}, c);
        }
        flushRun();
        for (int k = n - 1; k >= 0; --k) {
            float o = cornerInset(R, k);
            float y = r.y + r.h - 1.f - float(k);
            if (float(k) < W) {
                if (side == 0) span({r.x + o, y, r.w - 2.f * o, 1.f}, c);
                continue;
            }
            float i = W + (Ri > 0.f ? cornerInset(Ri, k - int(W)) : 0.f);
            span(side == 0 ? Rect{r.x + o, y, i - o, 1.f} : Rect{r.x + r.w - i, y, i - o, 1.f}, c);
        }
        flushRun();
    }
    // The straight sides between the corner rows. When the corners fill the whole height, this is
    // empty and rect skips it.
    rect({r.x, r.y + R, W, r.h - 2.f * R}, c);
    rect({r.x + r.w - W, r.y + R, W, r.h - 2.f * R}, c);
}

void UiPainter::circle(Vec2 centre, float radius, Color c) {
    pie(centre, radius, 1.f, true, c);
}

void UiPainter::pie(Vec2 centre, float radius, float fraction, bool clockwise, Color c) {
    if (c.a == 0 || radius <= 0.f || fraction <= 0.f) return;
    fraction = std::min(fraction, 1.f);
    // Segments shrink with the slice, rounded up and at least 3: radius 40 at 0.3 of a turn needs
    // 10.8 and gets 11.
    int seg = std::max(3, int(float(circleSegments(radius)) * fraction + 0.999f));
    verts_.push_back({centre, c, {}});
    float dir = clockwise ? 1.f : -1.f;
    for (int i = 0; i <= seg; ++i) {
        // 12 o'clock is -90 degrees on a y-down screen; clockwise is increasing angle.
        float a = -kPi * 0.5f + dir * 2.f * kPi * fraction * float(i) / float(seg);
        verts_.push_back(
            {{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius}, c, {}});
    }
    // A fan round vertex 0, the centre. There are seg + 1 rim points, so a full circle repeats its
    // first point instead of wrapping.
    for (int i = 0; i < seg; ++i) idx_.insert(idx_.end(), {0, 1 + i, 2 + i});
    flushShape();
}

void UiPainter::ring(Vec2 centre, float radius, float width, Color c) {
    if (c.a == 0 || radius <= 0.f || width <= 0.f) return;
    int seg = circleSegments(radius);
    // A width of the radius or more leaves no hole, and the ring becomes a disc.
    float ri = std::max(0.f, radius - width);
    for (int i = 0; i < seg; ++i) {
        float a = 2.f * kPi * float(i) / float(seg);
        Vec2 d{std::cos(a), std::sin(a)};
        verts_.push_back({centre + d * radius, c, {}});
        verts_.push_back({centre + d * ri, c, {}});
    }
    for (int i = 0; i < seg; ++i) {
        // Vertices alternate outer and inner. The modulo joins the last segment to the first pair.
        int a = 2 * i, b = 2 * ((i + 1) % seg);
        idx_.insert(idx_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    flushShape();
}

void UiPainter::radialRect(Rect r, float fraction, bool clockwise, Color c, TextureId tex,
                           Rect uv) {
    if (c.a == 0 || fraction <= 0.f || r.w <= 0.f || r.h <= 0.f) return;
    fraction = std::min(fraction, 1.f);
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Texture coordinates follow the position in the rect, so the image stays still while the
    // sweep uncovers it.
    auto uvOf = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - r.x) / r.w * uv.w, uv.y + (p.y - r.y) / r.h * uv.h};
    };
    auto push = [&](Vec2 p) { verts_.push_back({p, c, uvOf(p)}); };
    // The sweep runs along the rect's border: from the top middle through the corners it
    // passes, to the point where the sweep's edge leaves the rect.
    float dir = clockwise ? 1.f : -1.f;
    float end = -kPi * 0.5f + dir * 2.f * kPi * fraction;
    auto borderPoint = [&](float a) {
        Vec2 d{std::cos(a), std::sin(a)};
        // Distances along the ray to the side edges and to the top or bottom; the nearer one is
        // where it leaves the rect. A ray parallel to an edge gets a huge distance, which avoids
        // dividing by zero.
        float tx = std::fabs(d.x) > 1e-6f ? (r.w * 0.5f) / std::fabs(d.x) : 1e9f;
        float ty = std::fabs(d.y) > 1e-6f ? (r.h * 0.5f) / std::fabs(d.y) : 1e9f;
        return centre + d * std::min(tx, ty);
    };
    push(centre);
    push({centre.x, r.y});
    // Corners in sweep order, with their angles measured the same way as the sweep.
    const Vec2 cornersCw[4] = {
        {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, {r.x, r.y}};
    const Vec2 cornersCcw[4] = {
        {r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    const Vec2* corners = clockwise ? cornersCw : cornersCcw;
    float swept = 2.f * kPi * fraction;
    for (int k = 0; k < 4; ++k) {
        Vec2 d = corners[k] - centre;
        float a = std::atan2(d.y, d.x);  // -pi..pi
        // Angle from 12 o'clock in the sweep's direction, brought into one turn below. In a square
        // the corners lie at 45, 135, 225 and 315 degrees, so half a turn takes the first two and
        // ends at the bottom middle.
        float rel = dir * (a + kPi * 0.5f);
        while (rel < 0.f) rel += 2.f * kPi;
        while (rel >= 2.f * kPi) rel -= 2.f * kPi;
        if (rel < swept) push(corners[k]);
    }
    push(borderPoint(end));
    int n = int(verts_.size());
    // The fan relies on the border points having been pushed in sweep order.
    for (int i = 1; i + 1 < n; ++i) idx_.insert(idx_.end(), {0, i, i + 1});
    flushShape(tex);
}

void UiPainter::quad(Rect r, float angle, Vec2 pivot, Color c, TextureId tex, Rect source) {
    if (c.a == 0 || r.w <= 0.f || r.h <= 0.f) return;
    if (angle == 0.f) {
        if (!tex) {
            backend_->fillRect(r, c);
            return;
        }
        QuadDraw q;
        q.texture = tex;
        q.source = source;
        q.destination = r;
        q.tint = c;
        backend_->drawQuad(q);
        return;
    }
    float a = angle * kDegToRad, cs = std::cos(a), sn = std::sin(a);
    Vec2 ts = tex ? backend_->textureSize(tex) : Vec2{1.f, 1.f};
    // The backend's quad takes the source in texture pixels, while vertices need fractions: x 64
    // and width 128 in a 256 wide texture become 0.25 and 0.5. No source, or a texture of no size,
    // means the whole image.
    Rect uv = source.w > 0.f && ts.x > 0.f
                  ? Rect{source.x / ts.x, source.y / ts.y, source.w / ts.x, source.h / ts.y}
                  : Rect{0.f, 0.f, 1.f, 1.f};
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i) {
        // With y down, this turns clockwise for a positive angle.
        Vec2 d = corners[i] - pivot;
        verts_.push_back(
            {{pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs}, c, uvs[i]});
    }
    idx_.insert(idx_.end(), {0, 1, 2, 0, 2, 3});
    flushShape(tex);
}

void UiPainter::line(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = (b - a).normalized();
    // Without a direction there is no side to widen toward, so nothing is drawn.
    if (c.a == 0 || d == Vec2{}) return;
    // A quarter turn of the direction, half the width long; the ends are not extended past a and
    // b.
    Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    verts_.push_back({a + n, c, {}});
    verts_.push_back({b + n, c, {}});
    verts_.push_back({b - n, c, {}});
    verts_.push_back({a - n, c, {}});
    idx_.insert(idx_.end(), {0, 1, 2, 0, 2, 3});
    flushShape();
}

void UiPainter::text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align,
                     float outline, Color outlineColor, Vec2 shadow, Color shadowColor) {
    if (utf8.empty() || px <= 0.f || c.a == 0) return;
    // The shadow goes first, then the rim, then the text, so each covers the one before. The full
    // set comes to ten draws of the string.
    if (shadow != Vec2{} && shadowColor.a > 0)
        backend_->drawText(utf8, pos + shadow, px, shadowColor, align);
    if (outline > 0.f && outlineColor.a > 0) {
        // Eight offsets give an even rim; thin rims need only the four diagonals.
        static constexpr Vec2 kDirs[8] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1},
                                          {1, 0}, {-1, 0}, {0, 1},  {0, -1}};
        int n = outline >= 1.5f ? 8 : 4;
        for (int i = 0; i < n; ++i)
            backend_->drawText(utf8, pos + kDirs[i] * outline, px, outlineColor, align);
    }
    backend_->drawText(utf8, pos, px, c, align);
}

void UiPainter::setRegionClip(const Rect* r) {
    clips_.clear();
    if (r) {
        clips_.push_back(*r);
        backend_->setClip(*r);
    } else {
        backend_->clearClip();
    }
}

void UiPainter::pushClip(Rect r) {
    // Intersecting on the way in means an inner clip can never widen the outer one, and popping
    // only has to restore the entry below.
    if (!clips_.empty()) r = intersect(r, clips_.back());
    clips_.push_back(r);
    backend_->setClip(r);
}

void UiPainter::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    if (clips_.empty())
        backend_->clearClip();
    else
        backend_->setClip(clips_.back());
}

Rect UiPainter::currentClip() const {
    // No clip also reads as an empty rect; clipping() tells it from a clip that leaves nothing
    // visible.
    return clips_.empty() ? Rect{} : clips_.back();
}

}  // namespace lf::ui
