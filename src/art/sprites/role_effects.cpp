// What the roles call up beyond their figures: role 4's lightning burst, role 3's homing
// shots with their burst of jade fire, and its small and big ghosts (friendly spirits in
// the role's jade green, so they never read as the enemy ghost's white).
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr float kTau = 6.2831853f;

// A jagged bolt from a to b, white core on a violet stroke.
void bolt(Painter& p, Vec2 a, Vec2 b, int seed, float width) {
    Vec2 d = b - a;
    Vec2 n{-d.y, d.x};
    n = n.normalized();
    Vec2 pts[7];
    for (int i = 0; i < 7; ++i) {
        float t = float(i) / 6.f;
        float j = (i == 0 || i == 6) ? 0.f : std::sin(float(seed * 7 + i * 13)) * 9.f;
        pts[i] = a + d * t + n * j;
    }
    for (int pass = 0; pass < 2; ++pass) {
        float w = pass == 0 ? width * 2.4f : width;
        std::uint32_t c = pass == 0 ? withAlpha(kThunderGlow, 200) : kThunder;
        for (int i = 0; i < 6; ++i) p.strokeLine(pts[i], pts[i + 1], w, c);
    }
}

void drawBurst(Painter& p, int frame) {
    const Vec2 c{128, 128};
    const float grow = 0.55f + 0.22f * float(frame);
    kit::glow(p, c, 120.f * grow, 0xB89CFF70);
    p.strokeCircle(c, 110.f * grow, 5.f - float(frame), withAlpha(kThunderGlow, 220));
    p.strokeCircle(c, 104.f * grow, 2.f, withAlpha(kThunder, 200));
    for (int i = 0; i < 8; ++i) {
        float a = kTau * (float(i) + 0.5f * float(frame)) / 8.f;
        Vec2 tip = c + Vec2{std::cos(a), std::sin(a)} * (112.f * grow);
        bolt(p, c + Vec2{std::cos(a), std::sin(a)} * 14.f, tip, i + frame * 3, 3.f);
    }
    kit::glow(p, c, 34.f, 0xFFFFFFE0);
}

void drawShot(Painter& p, int frame) {
    // A jade will-o'-the-wisp: a bright core with a trailing flame.
    const Vec2 c{32, 32};
    kit::glow(p, c, 28.f, 0x6CFFC080);
    p.save();
    p.translate(c.x, c.y + 4);
    p.rotate(frame ? 0.12f : -0.12f);
    kit::flame(p, {0, 0}, 16.f, 30.f, 0x2EA87AD0, 0x7CF0C0FF, 0xEFFFF6FF);
    p.restore();
    p.fillCircle(c, 8.f,
                 Paint::radial({c.x - 2, c.y - 2}, 9.f,
                               {{0.f, 0xFFFFFFFF}, {0.5f, 0xC8FFE8FF}, {1.f, 0x4FD8A0FF}}));
}

void drawShotBoom(Painter& p, int frame) {
    const Vec2 c{64, 64};
    const float r = 22.f + 18.f * float(frame);
    kit::glow(p, c, r + 20.f, 0x5CFFB890);
    for (int i = 0; i < 9; ++i) {
        float a = kTau * (float(i) + 0.3f * float(frame)) / 9.f;
        p.save();
        p.translate(c + Vec2{std::cos(a), std::sin(a)} * (r * 0.6f));
        p.rotate(a + 1.5707963f);
        kit::flame(p, {0, 0}, 12.f, 20.f + 6.f * float(frame), 0x2EA87AC0, 0x8CF5C8F0, 0xF0FFF8FF);
        p.restore();
    }
    p.strokeCircle(c, r, 3.f, withAlpha(kJadeLight, 200));
}

// A friendly spirit in jade: hooded, with a round talisman on its brow; `big` is the ghost
// general of the skill with a horned helm and a longer trailing body.
void drawSpirit(Painter& p, float wave, bool big) {
    const float tw = std::sin(wave) * 5.f;
    const float k = big ? 1.f : 0.62f;
    p.save();
    p.scale(k);
    kit::glow(p, {64, 60}, 56.f, 0x60FFC050);
    Path body;
    body.moveTo({56, 38})
        .cubicTo({50, 66}, {40, 86}, {20 + tw, 112})
        .cubicTo({44, 104}, {70, 98}, {88, 74})
        .cubicTo({96, 56}, {92, 28}, {74, 22})
        .cubicTo({62, 18}, {56, 28}, {56, 38})
        .close();
    p.fill(body, Paint::radial({74, 48}, 62.f,
                               {{0.f, 0xE8FFF4F0}, {0.5f, 0x8FE6C2E0}, {1.f, 0x2E9C78A0}}));
    p.stroke(Path().moveTo({66, 84}).cubicTo({52, 96}, {38, 104}, {26 + tw, 110}), 2.f, 0xFFFFFF90);
    // The face: two calm dark eyes and a small mouth.
    p.fillEllipse({77, 44}, 11.f, 12.f,
                  Paint::radial({80, 42}, 13.f, {{0.f, 0xFFFFFFFF}, {1.f, 0xD8F6EAFF}}));
    p.fillEllipse({76, 44}, 2.2f, 2.8f, 0x1E4A3CFF);
    p.fillEllipse({84, 44}, 1.9f, 2.5f, 0x1E4A3CFF);
    p.strokeLine({78, 51}, {82, 51}, 1.2f, 0x3E7A62FF);
    if (big) {
        // A helm with two horns and a red plume; arms folded holding a talisman sword.
        p.fill(Path()
                   .moveTo({62, 34})
                   .quadTo({78, 14}, {94, 32})
                   .lineTo({90, 36})
                   .quadTo({78, 26}, {66, 38})
                   .close(),
               0x2A6E58FF);
        p.strokePolyline({{66, 28}, {58, 14}, {62, 8}}, 3.f, kGold);
        p.strokePolyline({{90, 28}, {98, 14}, {96, 8}}, 3.f, kGold);
        p.fillCircle({78, 22}, 3.f, kCinnabar);
        p.strokeLine({84, 64}, {112, 40}, 4.f, kSteel);
        p.fillRoundRect({80, 60, 10, 6}, 2.f, kGold);
    } else {
        kit::talisman(p, {74, 28}, 8.f, 14.f, 0);
    }
    p.restore();
}

}  // namespace

void addRoleEffectSprites(std::vector<SpriteRecipe>& out) {
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"player.burst." + std::to_string(i), 256, 256, {128, 128}, 0.f, [i](Painter& p) {
                 drawBurst(p, i);
             }});
    for (int i = 0; i < 2; ++i)
        out.push_back({"player.shot." + std::to_string(i), 64, 64, {32, 32}, 0.f, [i](Painter& p) {
                           drawShot(p, i);
                       }});
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"player.shot.boom." + std::to_string(i), 128, 128, {64, 64}, 0.f, [i](Painter& p) {
                 drawShotBoom(p, i);
             }});
    for (int i = 0; i < 4; ++i) {
        float wave = float(i) * 1.5707963f;
        out.push_back(
            {"player.ghost.big." + std::to_string(i), 128, 128, {64, 118}, 2.f, [wave](Painter& p) {
                 drawSpirit(p, wave, true);
             }});
        out.push_back(
            {"player.ghost.small." + std::to_string(i), 80, 80, {40, 74}, 1.5f, [wave](Painter& p) {
                 drawSpirit(p, wave, false);
             }});
    }
}

}  // namespace lf::art
