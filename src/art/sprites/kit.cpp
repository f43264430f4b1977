/*
 * Builds small vector drawings and colour blends out of calls on a Painter handed in by the
 * caller. The blends sit at the bottom: darker and lighter go through mix, and coin and talisman
 * use them to derive their gradient stops from one base colour. Shapes are painted back to front,
 * so later fills cover earlier ones and the order of calls is part of the picture. Sizes are
 * mostly fractions of the radius, width or height passed in, which lets one routine serve several
 * scales.
 */
#include "art/sprites/kit.hpp"

#include <algorithm>
#include <cmath>

#include "art/image.hpp"
#include "art/ui/palette.hpp"

namespace lf::art::kit {

// Channels are widened to int so that y - x may go negative when a channel falls. Halfway from 0
// to 255 is 127.5, which lround takes up to 128.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto ch = [&](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return rgba(ch(red(a), red(b)), ch(green(a), green(b)), ch(blue(a), blue(b)),
                ch(alpha(a), alpha(b)));
}

// The target black is opaque, so mix alone would also raise the alpha of a translucent colour;
// withAlpha puts the original back.
std::uint32_t darker(std::uint32_t c, float amount) {
    return withAlpha(mix(c, 0x000000FF, amount), alpha(c));
}
std::uint32_t lighter(std::uint32_t c, float amount) {
    return withAlpha(mix(c, 0xFFFFFFFF, amount), alpha(c));
}

// The alpha stops use integer division, multiplying first to keep precision: alpha 72 gives 72,
// 43, 14 and 0.
void glow(Painter& p, Vec2 c, float r, std::uint32_t color) {
    p.fillCircle(c, r,
                 Paint::radial(c, r,
                               {{0.f, color},
                                {0.35f, withAlpha(color, alpha(color) * 6 / 10)},
                                {0.7f, withAlpha(color, alpha(color) / 5)},
                                {1.f, withAlpha(color, 0)}}));
}

void flame(Painter& p, Vec2 b, float w, float h, std::uint32_t outer, std::uint32_t middle,
           std::uint32_t core) {
    // Starts at the tip, sh above b, and runs round the base and back. lean shifts control points
    // near the tip sideways, so the flame bends while its tip stays put.
    auto tongue = [&](float sw, float sh, float lean, std::uint32_t col) {
        Path f;
        f.moveTo({b.x, b.y - sh})
            .cubicTo({b.x + sw * 0.25f + lean, b.y - sh * 0.6f},
                     {b.x + sw * 0.75f, b.y - sh * 0.35f}, {b.x + sw * 0.5f, b.y - sh * 0.08f})
            .cubicTo({b.x + sw * 0.35f, b.y + sw * 0.25f}, {b.x - sw * 0.35f, b.y + sw * 0.25f},
                     {b.x - sw * 0.5f, b.y - sh * 0.08f})
            .cubicTo({b.x - sw * 0.7f, b.y - sh * 0.35f}, {b.x - sw * 0.1f + lean, b.y - sh * 0.5f},
                     {b.x, b.y - sh})
            .close();
        p.fill(f, col);
    };
    // Largest first, since each smaller tongue is painted over the last and shares its base.
    tongue(w, h, w * 0.15f, outer);
    tongue(w * 0.68f, h * 0.72f, w * 0.08f, middle);
    tongue(w * 0.38f, h * 0.45f, 0.f, core);
}

void coin(Painter& p, Vec2 c, float r, std::uint32_t face, std::uint32_t rim) {
    float s = r * 0.3f;
    Path outer;
    outer.addCircle(c, r);
    outer.addPolygon(
        {{c.x - s, c.y - s}, {c.x + s, c.y - s}, {c.x + s, c.y + s}, {c.x - s, c.y + s}});
    p.fill(outer, rim);
    Path inner;
    inner.addCircle(c, r * 0.84f);
    // The face's hole is wider than the rim's (0.435r against 0.3r), which leaves a raised lip
    // round the square.
    float s2 = s * 1.45f;
    inner.addPolygon(
        {{c.x - s2, c.y - s2}, {c.x + s2, c.y - s2}, {c.x + s2, c.y + s2}, {c.x - s2, c.y + s2}});
    p.fill(inner,
           Paint::linear({c.x - r, c.y - r}, {c.x + r, c.y + r},
                         {{0.f, lighter(face, 0.35f)}, {0.6f, face}, {1.f, darker(face, 0.2f)}}));
    // Four raised dots stand in for the characters of a real coin.
    for (int i = 0; i < 4; ++i) {
        float a = 1.5707963f * i;
        Vec2 d{std::cos(a) * r * 0.6f, std::sin(a) * r * 0.6f};
        p.fillRoundRect({c.x + d.x - r * 0.09f, c.y + d.y - r * 0.09f, r * 0.18f, r * 0.18f},
                        r * 0.04f, darker(face, 0.3f));
    }
}

void talisman(Painter& p, Vec2 c, float w, float h, int glyph) {
    Rect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    p.fillRoundRect(r, w * 0.08f,
                    Paint::linear({0, r.y}, {0, r.y + h},
                                  {{0.f, lighter(palette::kTalismanYellow, 0.25f)},
                                   {1.f, darker(palette::kTalismanYellow, 0.08f)}}));
    // The floor of 1.2 keeps strokes visible on papers narrower than about 11 units.
    float lw = std::max(1.2f, w * 0.11f);
    const std::uint32_t red = palette::kCinnabar;
    // A brush glyph: a crown stroke, a long spine and hooks; variants swap the hooks.
    p.strokeLine({c.x - w * 0.28f, r.y + h * 0.14f}, {c.x + w * 0.28f, r.y + h * 0.14f}, lw, red);
    p.strokePolyline(
        {{c.x, r.y + h * 0.14f}, {c.x, r.y + h * 0.8f}, {c.x - w * 0.18f, r.y + h * 0.88f}}, lw,
        red);
    // Parity alone picks the variant; a negative odd glyph gives -1 here and still lands in the
    // second branch.
    if (glyph % 2 == 0) {
        p.strokePolyline({{c.x - w * 0.3f, r.y + h * 0.32f}, {c.x + w * 0.3f, r.y + h * 0.42f}}, lw,
                         red);
        p.strokeCircle({c.x, r.y + h * 0.58f}, w * 0.17f, lw * 0.8f, red);
    } else {
        p.strokePolyline({{c.x - w * 0.3f, r.y + h * 0.3f},
                          {c.x - w * 0.1f, r.y + h * 0.48f},
                          {c.x - w * 0.3f, r.y + h * 0.66f}},
                         lw, red);
        p.strokePolyline({{c.x + w * 0.3f, r.y + h * 0.3f},
                          {c.x + w * 0.1f, r.y + h * 0.48f},
                          {c.x + w * 0.3f, r.y + h * 0.66f}},
                         lw, red);
    }
    // Both insets use w, so the border keeps the same margin on all four sides.
    Rect in{r.x + w * 0.12f, r.y + w * 0.12f, w * 0.76f, h - w * 0.24f};
    p.stroke(Path().addRoundRect(in, w * 0.04f), lw * 0.45f, withAlpha(red, 150));
}

}  // namespace lf::art::kit
