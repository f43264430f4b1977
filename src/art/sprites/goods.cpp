// The hub's pictures: the shop's goods (the fleet-foot talisman, the meat bun, three potion
// bottles), the wallet's gold ingot at card size, and the hall's backdrop of ink-wash
// mountains under a dusk sky.
#include <cmath>
#include <vector>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

// The talisman is drawn around the origin, so the translate sets its centre at (64, 66) and the
// rotate tilts it about that point. The restore puts the streaks back in plain canvas coordinates.
void godSpeed(Painter& p) {
    kit::glow(p, {64, 64}, 60, 0x8FD0FF70);
    p.save();
    p.translate(64, 66);
    p.rotate(0.18f);
    kit::talisman(p, {0, 0}, 44, 96, 2);
    p.restore();
    // Wind streaks behind it.
    for (int i = 0; i < 3; ++i) {
        float y = 38.f + 22.f * float(i);
        p.strokeLine({8, y}, {30, y + 4}, 3.f, 0xBFE6FFC0);
    }
}

void bread(Painter& p) {
    p.fillEllipse({64, 96}, 46, 10, 0x00000040);
    Path bun;
    bun.moveTo({18, 88});
    bun.quadTo({16, 40}, {64, 34});
    bun.quadTo({112, 40}, {110, 88});
    bun.quadTo({64, 100}, {18, 88});
    p.fill(bun, kOutline);
    // Scaling about (64, 66) instead of the canvas corner shrinks the bun in place, so the outline
    // filled first shows as a rim. The left edge at x = 18 moves to 64 - 46 * 0.93 = 21.2, which
    // leaves about 3 units of it.
    p.save();
    p.translate(64, 66);
    p.scale(0.93f);
    p.translate(-64, -66);
    p.fill(bun, Paint::linear({64, 36}, {64, 96}, {{0.f, 0xFFFDF4FF}, {1.f, 0xE8DCC4FF}}));
    p.restore();
    // The pleats gathered at the top.
    for (int i = -2; i <= 2; ++i)
        p.stroke(
            Path().moveTo({64, 42}).quadTo({64 + 9.f * float(i), 54}, {64 + 16.f * float(i), 70}),
            2.f, 0xC9B894FF);
    p.fillCircle({64, 42}, 5, 0xD8C7A2FF);
}

void potion(Painter& p, std::uint32_t liquid, std::uint32_t light) {
    // Colours are RRGGBBAA: the mask drops the liquid's alpha byte and the OR sets 0x50, so
    // 0xB4202AFF glows as 0xB4202A50.
    kit::glow(p, {64, 78}, 56, (liquid & 0xFFFFFF00u) | 0x50u);
    Path bottle;
    bottle.moveTo({54, 22});
    bottle.lineTo({74, 22});
    bottle.lineTo({74, 46});
    bottle.quadTo({104, 58}, {104, 84});
    bottle.quadTo({104, 112}, {64, 112});
    bottle.quadTo({24, 112}, {24, 84});
    bottle.quadTo({24, 58}, {54, 46});
    bottle.lineTo({54, 22});
    p.fill(bottle, kOutline);
    // The same shrink in place, about (64, 70). The rim follows the distance from that point: 4
    // units at the belly (x = 24 to 28) but 1 at the neck (54 to 55). The glass is translucent, so
    // the outline fill beneath tints it.
    p.save();
    p.translate(64, 70);
    p.scale(0.9f);
    p.translate(-64, -70);
    p.fill(bottle, 0xDDEEF2B0);
    p.restore();
    p.fillEllipse({64, 88}, 34, 20,
                  Paint::linear({64, 70}, {64, 108}, {{0.f, light}, {1.f, liquid}}));
    p.fillEllipse({50, 74}, 6, 10, 0xFFFFFF90);
    p.fillRoundRect({50, 12, 28, 14}, 4, kWood);
    p.strokeLine({52, 40}, {76, 40}, 3.f, kCinnabar);
}

// The recipes take a function of the painter alone, so each potion gets a small wrapper that fixes
// its two colours.
void violent(Painter& p) {
    potion(p, 0xB4202AFF, 0xF0646AFF);
}
void solid(Painter& p) {
    potion(p, 0x7A6A4EFF, 0xC9B78FFF);
}
void life(Painter& p) {
    potion(p, 0x2E9C64FF, 0x8CE6B4FF);
}

void ingot(Painter& p) {
    kit::glow(p, {32, 34}, 30, 0xFFD86A60);
    Path body;
    body.moveTo({6, 30});
    body.quadTo({14, 52}, {32, 52});
    body.quadTo({50, 52}, {58, 30});
    body.quadTo({46, 36}, {32, 36});
    body.quadTo({18, 36}, {6, 30});
    p.fill(body, kOutline);
    p.fill(body, Paint::linear({32, 30}, {32, 52}, {{0.f, 0xFFE7A0FF}, {1.f, kGoldDark}}));
    // The larger ellipse stays visible around the next one as a rim, 2 units wide at the sides and
    // 1.5 at top and bottom.
    p.fillEllipse({32, 30}, 14, 9, kOutline);
    p.fillEllipse({32, 30}, 12, 7.5f,
                  Paint::linear({32, 22}, {32, 38}, {{0.f, 0xFFF2C4FF}, {1.f, kGold}}));
    p.strokeLine({14, 40}, {22, 44}, 2.f, 0xFFF6D8C0);
}

// One ridge of mountains across the picture: peaks from a fixed sine mix, filled down to the
// bottom edge with a vertical wash of its colour.
void ridge(Painter& p, float w, float h, float base, float height, float phase, std::uint32_t top,
           std::uint32_t bottom) {
    Path r;
    r.moveTo({0, h});
    const int steps = 48;
    // The inclusive bound gives 49 points, so the crest reaches both x = 0 and x = w and no gap
    // opens at the right edge.
    for (int i = 0; i <= steps; ++i) {
        float x = w * float(i) / float(steps);
        float t = x / w * 6.2831853f;
        // The bracket stays between 0.1 and 1, so the crest lies between base - height and base -
        // 0.1 * height. For base 230 and height 120 that is y 110 to 218, and the wash below
        // starts at the highest possible peak.
        float y = base - height * (0.55f + 0.3f * std::sin(t * 1.7f + phase) +
                                   0.15f * std::sin(t * 4.3f + phase * 2.f));
        r.lineTo({x, y});
    }
    r.lineTo({w, h});
    r.close();
    p.fill(r, Paint::linear({0, base - height}, {0, h}, {{0.f, top}, {1.f, bottom}}));
}

// Painted from far to near: each ridge fills down to the bottom edge, so a later one covers the
// lower part of those before it, and each mist band must come before the ridge that stands in
// front of it.
void hubBackdrop(Painter& p) {
    const float w = 640, h = 360;
    p.fillRoundRect(
        {0, 0, w, h}, 0,
        Paint::linear({0, 0}, {0, h}, {{0.f, 0x2A2230FF}, {0.55f, 0x4A3A36FF}, {1.f, 0x231C18FF}}));
    kit::glow(p, {470, 96}, 120, 0xF2D6A050);
    p.fillCircle({470, 96}, 30, 0xEEDDB8D0);
    ridge(p, w, h, 230, 120, 0.4f, 0x5A4C4CFF, 0x3A302EFF);
    p.fillRoundRect({0, 200, w, 30}, 15, 0xE8D8C018);  // mist between the ridges
    ridge(p, w, h, 285, 110, 2.1f, 0x3E3432FF, 0x2A2220FF);
    p.fillRoundRect({0, 262, w, 26}, 13, 0xE8D8C014);
    ridge(p, w, h, 350, 90, 4.0f, 0x241D1AFF, 0x17120FFF);
}

}  // namespace

// The drawings use fixed coordinates, so a size changed here needs the matching drawing changed
// too. Each pivot is the centre of its canvas.
void addGoodsSprites(std::vector<SpriteRecipe>& out) {
    out.push_back({"goods.godspeed", 128, 128, {64, 64}, 0.f, godSpeed});
    out.push_back({"goods.bread", 128, 128, {64, 64}, 0.f, bread});
    out.push_back({"goods.potion.violent", 128, 128, {64, 64}, 0.f, violent});
    out.push_back({"goods.potion.solid", 128, 128, {64, 64}, 0.f, solid});
    out.push_back({"goods.potion.life", 128, 128, {64, 64}, 0.f, life});
    out.push_back({"hud.icon.ingot", 64, 64, {32, 32}, 0.f, ingot});
    out.push_back({"scene.hub.backdrop", 640, 360, {320, 180}, 0.f, hubBackdrop});
}

}  // namespace lf::art
