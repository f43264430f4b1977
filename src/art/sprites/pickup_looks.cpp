// What lies on the map to be picked up: a steamed meat bun (health), a red-glyph paper charm
// (attack), a bronze gourd (armour) and a violet gourd of spirit (experience); the bag also
// shows the gourds in the colours of its potions.
#include <cstdint>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr int kSize = 96;
constexpr Vec2 kFoot{48, 90};

void shadow(Painter& p) {
    p.fillEllipse({48, 88}, 26, 6, 0x00000048);
}

void meatBun(Painter& p) {
    shadow(p);
    kit::glow(p, {48, 58}, 44, 0xFFE6B048);
    Path bun;
    bun.moveTo({14, 80});
    bun.quadTo({12, 36}, {48, 30});
    bun.quadTo({84, 36}, {82, 80});
    bun.quadTo({48, 90}, {14, 80});
    p.fill(bun, Paint::linear({48, 32}, {48, 86}, {{0.f, 0xFFFDF4FF}, {1.f, 0xE2D2B0FF}}));
    // The pleats gathered into the twist at the top.
    for (int i = -2; i <= 2; ++i)
        p.stroke(
            Path().moveTo({48, 36}).quadTo({48 + 7.f * float(i), 46}, {48 + 13.f * float(i), 60}),
            1.8f, 0xC4B08AFF);
    p.fillCircle({48, 36}, 4.5f, 0xD4C09AFF);
    // A red dot of the steamer's stamp, and steam curling up.
    p.fillCircle({48, 70}, 3.f, withAlpha(kCinnabar, 200));
    p.stroke(Path().moveTo({34, 24}).quadTo({28, 16}, {36, 8}), 2.f, 0xFFFFFF90);
    p.stroke(Path().moveTo({60, 22}).quadTo({66, 14}, {58, 6}), 2.f, 0xFFFFFF80);
}

void paperCharm(Painter& p) {
    shadow(p);
    kit::glow(p, {48, 50}, 44, 0xF05A3C50);
    p.save();
    p.translate(48, 50);
    p.rotate(-0.12f);
    kit::talisman(p, {0, 0}, 34, 70, 1);
    p.restore();
    // A red cord tied at the top.
    p.strokePolyline({{44, 14}, {40, 6}, {46, 2}}, 2.2f, kCinnabar);
}

// A calabash gourd with a wooden stopper and a red cord: the potions' bottle.
void gourd(Painter& p, std::uint32_t skin, std::uint32_t light) {
    shadow(p);
    kit::glow(p, {48, 60}, 44, (skin & 0xFFFFFF00u) | 0x50u);
    p.fillRoundRect({44, 8, 8, 12}, 3, kWoodDark);
    Paint body =
        Paint::radial({40, 50}, 56, {{0.f, light}, {0.65f, skin}, {1.f, kit::darker(skin, 0.35f)}});
    p.fillCircle({48, 34}, 15, body);
    p.fillCircle({48, 64}, 24, body);
    p.fillRoundRect({37, 45, 22, 6}, 3, kCinnabar);
    p.strokePolyline({{48, 50}, {42, 62}, {44, 72}}, 2.f, kCinnabar);
    p.fillEllipse({41, 30}, 4.5f, 3, 0xFFFFFF90);
    p.fillEllipse({39, 58}, 7, 5, 0xFFFFFF60);
}

}  // namespace

void addPickupLookSprites(std::vector<SpriteRecipe>& out) {
    out.push_back({"pickup.health", kSize, kSize, kFoot, 2.f, meatBun});
    out.push_back({"pickup.attack", kSize, kSize, kFoot, 2.f, paperCharm});
    out.push_back({"pickup.defend", kSize, kSize, kFoot, 2.f,
                   [](Painter& p) { gourd(p, 0xB07A3AFF, 0xF2D08AFF); }});
    out.push_back({"pickup.exp", kSize, kSize, kFoot, 2.f,
                   [](Painter& p) { gourd(p, 0x7A5AD0FF, 0xD8C8FFFF); }});
    // The bag's potions: frenzy red, sturdiness bronze, revival jade.
    out.push_back({"pickup.gourd.red", kSize, kSize, kFoot, 2.f,
                   [](Painter& p) { gourd(p, 0xB4202AFF, 0xF58A80FF); }});
    out.push_back({"pickup.gourd.jade", kSize, kSize, kFoot, 2.f,
                   [](Painter& p) { gourd(p, 0x2E9C64FF, 0x9CEBC0FF); }});
}

}  // namespace lf::art
