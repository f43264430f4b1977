#include "platform/ui/ui_painter.hpp"

#include <algorithm>
#include <cmath>

namespace lf::ui {

namespace {

constexpr float kPi = 3.14159265358979323846f;

int arcSegments(float radius) { return std::clamp(int(radius * 0.5f), 3, 12); }
int circleSegments(float radius) { return std::clamp(int(radius * 0.9f), 16, 72); }

Color lerp(Color a, Color b, float t) {
    auto l = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(float(x) + (float(y) - float(x)) * t + 0.5f); };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

void UiPainter::flushShape(TextureId tex) {
    if (!verts_.empty() && !idx_.empty())
        backend_->drawGeometry(tex, verts_.data(), int(verts_.size()), idx_.data(), int(idx_.size()));
    verts_.clear();
    idx_.clear();
}

void UiPainter::rect(Rect r, Color c) {
    if (c.a == 0 || r.w <= 0.f || r.h <= 0.f) return;
    backend_->fillRect(r, c);
}

// Corner arcs, clockwise from the top-left corner's top end, as a closed outline.
void UiPainter::addRoundedOutline(Rect r, float radius, std::vector<Vec2>& out) {
    out.clear();
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (radius < 0.5f) {
        out.push_back({r.x, r.y});
        out.push_back({r.x + r.w, r.y});
        out.push_back({r.x + r.w, r.y + r.h});
        out.push_back({r.x, r.y + r.h});
        return;
    }
    int seg = arcSegments(radius);
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    for (int k = 0; k < 4; ++k) {
        float a0 = kPi + float(k) * kPi * 0.5f;  // screen angles, y down: starts at the left
        for (int i = 0; i <= seg; ++i) {
            float a = a0 + (kPi * 0.5f) * float(i) / float(seg);
            out.push_back({centres[k].x + std::cos(a) * radius, centres[k].y + std::sin(a) * radius});
        }
    }
}

void UiPainter::roundedRect(Rect r, float radius, Color c) { roundedGradient(r, radius, c, c); }

void UiPainter::roundedGradient(Rect r, float radius, Color top, Color bottom) {
    if ((top.a == 0 && bottom.a == 0) || r.w <= 0.f || r.h <= 0.f) return;
    if (radius < 0.5f && top == bottom) {
        backend_->fillRect(r, top);
        return;
    }
    addRoundedOutline(r, radius, outline_);
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    verts_.push_back({centre, lerp(top, bottom, 0.5f), {}});
    for (Vec2 p : outline_) verts_.push_back({p, lerp(top, bottom, std::clamp((p.y - r.y) / r.h, 0.f, 1.f)), {}});
    int n = int(outline_.size());
    for (int i = 0; i < n; ++i) {
        idx_.push_back(0);
        idx_.push_back(1 + i);
        idx_.push_back(1 + (i + 1) % n);
    }
    flushShape();
}

void UiPainter::roundedFrame(Rect r, float radius, float width, Color c) {
    if (c.a == 0 || width <= 0.f || r.w <= 0.f || r.h <= 0.f) return;
    width = std::min(width, std::min(r.w, r.h) * 0.5f);
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    // Both outlines get the same number of points: a sharp inner corner repeats its point.
    int seg = radius < 0.5f ? 0 : arcSegments(radius);
    float ir = std::max(0.f, radius - width);
    Rect in{r.x + width, r.y + width, r.w - 2.f * width, r.h - 2.f * width};
    auto build = [&](Rect q, float rad, std::vector<Vec2>& out) {
        out.clear();
        const Vec2 centres[4] = {{q.x + rad, q.y + rad}, {q.x + q.w - rad, q.y + rad},
                                 {q.x + q.w - rad, q.y + q.h - rad}, {q.x + rad, q.y + q.h - rad}};
        for (int k = 0; k < 4; ++k) {
            float a0 = kPi + float(k) * kPi * 0.5f;
            for (int i = 0; i <= seg; ++i) {
                float a = a0 + (kPi * 0.5f) * (seg ? float(i) / float(seg) : 0.f);
                out.push_back({centres[k].x + std::cos(a) * rad, centres[k].y + std::sin(a) * rad});
            }
        }
    };
    build(r, radius, outline_);
    build(in, ir, inner_);
    int n = int(outline_.size());
    for (int i = 0; i < n; ++i) {
        verts_.push_back({outline_[std::size_t(i)], c, {}});
        verts_.push_back({inner_[std::size_t(i)], c, {}});
    }
    for (int i = 0; i < n; ++i) {
        int a = 2 * i, b = 2 * ((i + 1) % n);
        idx_.insert(idx_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    flushShape();
}

void UiPainter::circle(Vec2 centre, float radius, Color c) { pie(centre, radius, 1.f, true, c); }

void UiPainter::pie(Vec2 centre, float radius, float fraction, bool clockwise, Color c) {
    if (c.a == 0 || radius <= 0.f || fraction <= 0.f) return;
    fraction = std::min(fraction, 1.f);
    int seg = std::max(3, int(float(circleSegments(radius)) * fraction + 0.999f));
    verts_.push_back({centre, c, {}});
    float dir = clockwise ? 1.f : -1.f;
    for (int i = 0; i <= seg; ++i) {
        // 12 o'clock is -90 degrees on a y-down screen; clockwise is increasing angle.
        float a = -kPi * 0.5f + dir * 2.f * kPi * fraction * float(i) / float(seg);
        verts_.push_back({{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius}, c, {}});
    }
    for (int i = 0; i < seg; ++i) idx_.insert(idx_.end(), {0, 1 + i, 2 + i});
    flushShape();
}

void UiPainter::ring(Vec2 centre, float radius, float width, Color c) {
    if (c.a == 0 || radius <= 0.f || width <= 0.f) return;
    int seg = circleSegments(radius);
    float ri = std::max(0.f, radius - width);
    for (int i = 0; i < seg; ++i) {
        float a = 2.f * kPi * float(i) / float(seg);
        Vec2 d{std::cos(a), std::sin(a)};
        verts_.push_back({centre + d * radius, c, {}});
        verts_.push_back({centre + d * ri, c, {}});
    }
    for (int i = 0; i < seg; ++i) {
        int a = 2 * i, b = 2 * ((i + 1) % seg);
        idx_.insert(idx_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    flushShape();
}

void UiPainter::radialRect(Rect r, float fraction, bool clockwise, Color c, TextureId tex, Rect uv) {
    if (c.a == 0 || fraction <= 0.f || r.w <= 0.f || r.h <= 0.f) return;
    fraction = std::min(fraction, 1.f);
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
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
        float tx = std::fabs(d.x) > 1e-6f ? (r.w * 0.5f) / std::fabs(d.x) : 1e9f;
        float ty = std::fabs(d.y) > 1e-6f ? (r.h * 0.5f) / std::fabs(d.y) : 1e9f;
        return centre + d * std::min(tx, ty);
    };
    push(centre);
    push({centre.x, r.y});
    // Corners in sweep order, with their angles measured the same way as the sweep.
    const Vec2 cornersCw[4] = {{r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, {r.x, r.y}};
    const Vec2 cornersCcw[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    const Vec2* corners = clockwise ? cornersCw : cornersCcw;
    float swept = 2.f * kPi * fraction;
    for (int k = 0; k < 4; ++k) {
        Vec2 d = corners[k] - centre;
        float a = std::atan2(d.y, d.x);  // -pi..pi
        float rel = dir * (a + kPi * 0.5f);
        while (rel < 0.f) rel += 2.f * kPi;
        while (rel >= 2.f * kPi) rel -= 2.f * kPi;
        if (rel < swept) push(corners[k]);
    }
    push(borderPoint(end));
    int n = int(verts_.size());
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
    Rect uv = source.w > 0.f && ts.x > 0.f ? Rect{source.x / ts.x, source.y / ts.y, source.w / ts.x, source.h / ts.y}
                                           : Rect{0.f, 0.f, 1.f, 1.f};
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i) {
        Vec2 d = corners[i] - pivot;
        verts_.push_back({{pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs}, c, uvs[i]});
    }
    idx_.insert(idx_.end(), {0, 1, 2, 0, 2, 3});
    flushShape(tex);
}

void UiPainter::line(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = (b - a).normalized();
    if (c.a == 0 || d == Vec2{}) return;
    Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    verts_.push_back({a + n, c, {}});
    verts_.push_back({b + n, c, {}});
    verts_.push_back({b - n, c, {}});
    verts_.push_back({a - n, c, {}});
    idx_.insert(idx_.end(), {0, 1, 2, 0, 2, 3});
    flushShape();
}

void UiPainter::text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align, float outline,
                     Color outlineColor, Vec2 shadow, Color shadowColor) {
    if (utf8.empty() || px <= 0.f || c.a == 0) return;
    if (shadow != Vec2{} && shadowColor.a > 0) backend_->drawText(utf8, pos + shadow, px, shadowColor, align);
    if (outline > 0.f && outlineColor.a > 0) {
        // Eight offsets give an even rim; thin rims need only the four diagonals.
        static constexpr Vec2 kDirs[8] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        int n = outline >= 1.5f ? 8 : 4;
        for (int i = 0; i < n; ++i) backend_->drawText(utf8, pos + kDirs[i] * outline, px, outlineColor, align);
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

Rect UiPainter::currentClip() const { return clips_.empty() ? Rect{} : clips_.back(); }

}  // namespace lf::ui
