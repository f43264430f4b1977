/*
 * Paints a rectangle as a picture, a plain or rounded panel, or a partly filled form of these.
 * draw fits the rectangle to the picture's proportions, then applies a linear fill, then picks the
 * painter call; the order matters because the fill is cut from the fitted rectangle. setFillAmount
 * keeps the fraction within 0 to 1, and draw relies on that range.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_painter.hpp"

namespace lf::ui {

namespace {

// Clamping comes before the narrowing to a byte: 250 * 1.18 is 295 and becomes 255. Alpha is left
// as it is.
Color shade(Color c, float f) {
    auto s = [f](std::uint8_t v) { return std::uint8_t(std::clamp(float(v) * f, 0.f, 255.f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

}  // namespace

void Image::setFillAmount(float f) {
    // NaN is tested separately because its comparisons are false, so std::clamp would hand it back
    // unchanged.
    fillAmount_ = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f);
}

void Image::draw(UiPainter& p, const DrawArgs& a) {
    if (fillAmount_ <= 0.f) return;
    Color c = mul(color, a.tint);
    if (c.a == 0 && borderColor.a == 0) return;
    Rect r = a.rect;
    Vec2 ts = texture ? p.backend().textureSize(texture) : Vec2{};
    Rect src = texture && source.w <= 0.f ? Rect{0.f, 0.f, ts.x, ts.y} : source;
    if (texture && preserveAspect && src.w > 0.f && src.h > 0.f) {
        // The smaller ratio keeps the whole picture inside: 200x100 in a 300x300 rect gives k =
        // 1.5, so 300x150 with 75 free above and below.
        float k = std::min(r.w / src.w, r.h / src.h);
        Rect fit{r.x + (r.w - src.w * k) * 0.5f, r.y + (r.h - src.h * k) * 0.5f, src.w * k,
                 src.h * k};
        r = fit;
    }

    // Linear fills cut the rect (and the picture's source) down to the filled part.
    bool partial = fillAmount_ < 1.f;
    if (partial && fillMethod != FillMethod::Radial360) {
        float f = fillAmount_;
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.w * f;
            // Origin 1 holds the right edge still: x 100, width 200 and a quarter fill give width
            // 50 at x 250. The source is cut by the same fraction, so the picture is uncovered
            // rather than squeezed.
            if (fillOrigin == 1) r.x += r.w - w;
            if (texture) {
                float sw = src.w * f;
                if (fillOrigin == 1) src.x += src.w - sw;
                src.w = sw;
            }
            r.w = w;
        } else {
            float h = r.h * f;
            if (fillOrigin != 1) r.y += r.h - h;  // from the bottom
            if (texture) {
                float sh = src.h * f;
                if (fillOrigin != 1) src.y += src.h - sh;
                src.h = sh;
            }
            r.h = h;
        }
    }

    if (partial && fillMethod == FillMethod::Radial360) {
        if (texture) {
            // radialRect is given the source as fractions of the texture size; an unknown size
            // falls back to the whole texture instead of dividing by zero.
            Rect uv = ts.x > 0.f ? Rect{src.x / ts.x, src.y / ts.y, src.w / ts.x, src.h / ts.y}
                                 : Rect{0, 0, 1, 1};
            p.radialRect(r, fillAmount_, fillClockwise, c, texture, uv);
        } else if (cornerRadius * a.scale * 2.f >= std::min(r.w, r.h) - 0.5f) {
            // Corners that reach half the shorter side, give or take half a pixel, make the panel
            // round, so the sweep is drawn as a pie.
            p.pie({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, std::min(r.w, r.h) * 0.5f, fillAmount_,
                  fillClockwise, c);
        } else {
            p.radialRect(r, fillAmount_, fillClockwise, c);
        }
        // A partial sweep ends here, so it gets no bevel or border.
        return;
    }

    if (texture) {
        p.quad(r, a.rotation, a.pivot, c, texture, src);
        return;
    }
    float radius = cornerRadius * a.scale;
    // Only the quad calls take the angle, so a turned shape with sharp corners is drawn here and
    // skips the bevel and border below.
    if (a.rotation != 0.f && radius <= 0.f) {
        p.quad(r, a.rotation, a.pivot, c);
        return;
    }
    if (bevel)
        p.roundedGradient(r, radius, shade(c, 1.18f), shade(c, 0.78f));
    else
        p.roundedRect(r, radius, c);
    if (bevel) {
        // A fine light line just inside the top edge catches the light.
        float inset = std::max(radius * 0.6f, 2.f * a.scale);
        p.rect({r.x + inset, r.y + std::max(1.f, borderWidth * a.scale), r.w - 2.f * inset,
                std::max(1.f, 1.5f * a.scale)},
               Color{255, 240, 210, std::uint8_t(std::min(255, c.a / 4))});
    }
    if (borderWidth > 0.f && borderColor.a > 0)
        p.roundedFrame(r, radius, std::max(1.f, borderWidth * a.scale), mul(borderColor, a.tint));
}

}  // namespace lf::ui
