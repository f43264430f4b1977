// Small effects: the actors' ground shadow, the spark of a hit, and the ink-wash mist puffs
// that drift over the map.
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

void drawShadow(Painter& p) {
    p.fillEllipse({32, 11}, 30.f, 9.f,
                  Paint::radialEllipse({32, 11}, 30.f, 9.f,
                                       {{0.f, 0x1A140F70}, {0.6f, 0x1A140F48}, {1.f, 0x1A140F00}}));
}

void drawSpark(Painter& p, int frame) {
    const Vec2 c{28, 28};
    const float r = frame == 0 ? 24.f : 18.f;
    kit::glow(p, c, r, 0xFFF2C0A0);
    // Eight rays, long and short in turn, slightly turned between frames.
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.7853982f + (frame == 0 ? 0.f : 0.39f);
        float len = (i % 2 == 0 ? 1.f : 0.55f) * r;
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 n{-d.y, d.x};
        p.fillPolygon({c + n * 2.2f, c + d * len, c - n * 2.2f}, 0xFFF8E0F0);
    }
    p.fillCircle(c, 4.5f, 0xFFFFFFFF);
}

void drawSmoke(Painter& p, int variant) {
    // Overlapping soft blobs with a paler top, like a wash of thin ink.
    struct Blob {
        float x, y, r;
    };
    static const Blob kBlobs[3][5] = {
        {{52, 58, 30}, {90, 48, 36}, {128, 58, 28}, {72, 66, 24}, {112, 68, 22}},
        {{46, 56, 26}, {80, 46, 32}, {118, 52, 34}, {100, 66, 24}, {62, 66, 20}},
        {{60, 52, 34}, {100, 56, 30}, {132, 62, 22}, {80, 66, 26}, {40, 64, 18}},
    };
    for (const Blob& b : kBlobs[variant % 3])
        p.fillCircle({b.x, b.y}, b.r,
                     Paint::radial({b.x, b.y - b.r * 0.25f}, b.r,
                                   {{0.f, 0xF4F1EA70}, {0.55f, 0xE2DED450}, {1.f, 0xD4D0C600}}));
    p.stroke(Path().moveTo({30, 70}).cubicTo({70, 60}, {110, 76}, {150, 64}), 2.f, 0xBDB8AE30);
}

}  // namespace

void addEffectSprites(std::vector<SpriteRecipe>& out) {
    out.push_back({"effect.shadow", 64, 22, {32, 11}, 0.f, drawShadow});
    for (int i = 0; i < 2; ++i)
        out.push_back({"effect.spark." + std::to_string(i), 56, 56, {28, 28}, 0.f, [i](Painter& p) {
                           drawSpark(p, i);
                       }});
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"effect.smoke." + std::to_string(i), 180, 100, {90, 60}, 0.f, [i](Painter& p) {
                 drawSmoke(p, i);
             }});
}

}  // namespace lf::art
