// The map's pictures: a seamless ground tile of packed earth and moss, the trees in a day
// and a night look, grave stones and grass for the village edge, and the mark a pickup
// point leaves on the ground.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/noise.hpp"
#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

// Paints the map's pictures and queues them as recipes. The ground is computed from noise and
// written pixel by pixel into the image, while the rest are layered shapes painted from back to
// front. Both tree painters take a TreeLook, so the same shapes serve day and night. kTile sets
// the loops in ground as well as the size of its recipe, which keeps the two in step.
constexpr int kTile = 256;

// Paper-and-moss ground: warm earth with patches of moss and ink-wash speckles, repeating
// seamlessly so the map can be paved with it.
void ground(Painter& p, std::uint32_t seed) {
    Image& img = p.target();
    const std::uint32_t earth = 0xB9A982FF, earthDark = 0x9C8C66FF, moss = 0x7E8F5AFF,
                        mossDark = 0x5F7044FF;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // fx and fy stop at 255/256, so pixel 256 would repeat pixel 0. In each noise call the
            // scale equals the third argument (4, 16, 3 and 64); change the two together or the
            // tile's edges stop meeting.
            float fx = float(x) / kTile, fy = float(y) / kTile;
            float broad = tileFbm(fx * 4.f, fy * 4.f, 4, 4, seed);
            float fine = tileFbm(fx * 16.f, fy * 16.f, 16, 2, seed + 7);
            // Noise up to 0.45 gives no moss and 0.7 gives full moss. A value of 0.55 becomes 0.4,
            // then 0.34 after the factor 0.85 below, which lets earth show through even the
            // thickest patch.
            float mossy =
                std::clamp((tileFbm(fx * 3.f, fy * 3.f, 3, 3, seed + 13) - 0.45f) * 4.f, 0.f, 1.f);
            std::uint32_t c = kit::mix(earth, earthDark, std::clamp(broad * 1.2f - 0.2f, 0.f, 1.f));
            c = kit::mix(c, kit::mix(moss, mossDark, fine), mossy * 0.85f);
            float speck = tileNoise(fx * 64.f, fy * 64.f, 64, seed + 29);
            // Measuring from the threshold lets a speck fade in: 0.86 adds nothing and 0.96 mixes
            // in 0.3 of the dark colour.
            if (speck > 0.86f) c = kit::mix(c, 0x4A4032FF, (speck - 0.86f) * 3.f);
            if (speck < 0.08f) c = kit::mix(c, 0xE8DDBFFF, (0.08f - speck) * 4.f);
            img.set(x, y, c);
        }
}

// night adds the rim in cluster and the glows in broadTree; pineTree changes by its colours alone.
struct TreeLook {
    std::uint32_t trunk, trunkDark, leaf, leafDark, leafLight;
    bool night;
};

constexpr TreeLook kDay{kWood, kWoodDark, 0x4F7A48FF, 0x2F5030FF, 0x8DB070FF, false};
// Night: the leaves go blue-black and a pale moonlit rim catches the top of each cluster.
constexpr TreeLook kNight{0x5E4A3AFF, 0x3A2C22FF, 0x2E4650FF, 0x18262EFF, 0x9FC4D8FF, true};

// w is half the width at the base: 15 gives 30 across at the foot and 10.5 at the top. The curve
// handles sit 30 above the base and 20 below the top, so they would cross in a trunk under 50
// high.
void trunk(Painter& p, const TreeLook& l, float x, float top, float base, float w) {
    p.fill(Path()
               .moveTo({x - w, base})
               .cubicTo({x - w * 0.5f, base - 30}, {x - w * 0.55f, top + 20}, {x - w * 0.35f, top})
               .lineTo({x + w * 0.35f, top})
               .cubicTo({x + w * 0.55f, top + 20}, {x + w * 0.5f, base - 30}, {x + w, base})
               .quadTo({x, base + 6}, {x - w, base})
               .close(),
           Paint::linear({x - w, 0}, {x + w, 0},
                         {{0.f, l.trunkDark}, {0.45f, l.trunk}, {1.f, l.trunkDark}}));
    p.strokeLine({x - w * 0.1f, base - 10}, {x - w * 0.05f, top + 30}, 1.5f,
                 withAlpha(l.trunkDark, 160));
}

void cluster(Painter& p, const TreeLook& l, Vec2 c, float r) {
    // Set lower and to the right, so a dark crescent stays visible and parts this cluster from
    // those behind it.
    p.fillEllipse({c.x + r * 0.12f, c.y + r * 0.18f}, r, r * 0.82f, l.leafDark);
    p.fillEllipse(c, r * 0.95f, r * 0.78f,
                  Paint::radial({c.x - r * 0.3f, c.y - r * 0.4f}, r * 1.3f,
                                {{0.f, l.leafLight}, {0.45f, l.leaf}, {1.f, l.leafDark}}));
    if (l.night)
        p.stroke(Path()
                     .moveTo({c.x - r * 0.7f, c.y - r * 0.35f})
                     .quadTo({c.x - r * 0.1f, c.y - r * 0.95f}, {c.x + r * 0.6f, c.y - r * 0.5f}),
                 2.5f, withAlpha(l.leafLight, 170));
}

// A broad village tree: a short trunk under layered round leaf clusters.
void broadTree(Painter& p, const TreeLook& l) {
    p.fillEllipse({96, 244}, 54, 10, 0x1E19143C);
    trunk(p, l, 96, 150, 246, 15);
    p.strokeLine({96, 176}, {64, 150}, 6, l.trunk);
    p.strokeLine({98, 168}, {132, 140}, 5, l.trunk);
    const Vec2 spots[] = {{60, 130}, {132, 124}, {96, 96}, {54, 86}, {138, 80}, {96, 50}};
    const float sizes[] = {40, 42, 48, 34, 36, 38};
    // spots and sizes pair up by index, and the count 6 must change with them. The spots run from
    // low to high, so upper clusters overlap lower ones, and the first two hide the branch ends.
    for (int i = 0; i < 6; ++i) cluster(p, l, spots[i], sizes[i]);
    if (l.night)
        for (Vec2 f : {Vec2{40, 150}, Vec2{150, 110}, Vec2{118, 170}})
            kit::glow(p, f, 6, 0xE8F08AC0);
}

// A pine: tiers of dark needles narrowing to the top.
void pineTree(Painter& p, const TreeLook& l) {
    p.fillEllipse({96, 244}, 40, 8, 0x1E19143C);
    trunk(p, l, 96, 196, 246, 11);
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers are 66 high but 44 apart, so each covers the top 22 of the one below. Their feet
        // sit at y 206, 162, 118 and 74.
        float y = 206.f - float(tier) * 44.f;
        float w = 74.f - float(tier) * 14.f;
        Path t;
        t.moveTo({96 - w, y})
            .quadTo({96, y + 14}, {96 + w, y})
            .lineTo({96 + w * 0.2f, y - 66})
            .lineTo({96 - w * 0.2f, y - 66})
            .close();
        p.fill(t, Paint::linear({0, y - 66}, {0, y + 10},
                                {{0.f, l.leafLight}, {0.35f, l.leaf}, {1.f, l.leafDark}}));
        p.stroke(Path().moveTo({96 - w * 0.8f, y - 4}).quadTo({96, y + 8}, {96 + w * 0.8f, y - 4}),
                 2.f, withAlpha(l.leafDark, 200));
    }
    p.fillPolygon({{96, 18}, {106, 44}, {86, 44}}, l.leafLight);
}

void grave(Painter& p) {
    p.fillEllipse({40, 88}, 30, 6, 0x1E19143C);
    p.fill(
        Path().moveTo({16, 88}).lineTo({16, 30}).quadTo({40, 4}, {64, 30}).lineTo({64, 88}).close(),
        Paint::linear({16, 0}, {64, 0}, {{0.f, kStoneLight}, {0.6f, kStone}, {1.f, kStoneDark}}));
    // An inscription brushed down the middle, a cinnabar seal at its foot.
    p.fillRoundRect({30, 30, 20, 46}, 3, withAlpha(kStoneDark, 120));
    // The last downstroke ends at y 71, just above the seal at 72.
    for (int i = 0; i < 5; ++i) {
        float y = 35.f + float(i) * 8.f;
        p.strokeLine({35, y}, {45, y + (i % 2 ? 1.5f : -1.f)}, 2.f, withAlpha(kInk, 170));
        if (i % 2 == 0) p.strokeLine({40, y - 2}, {39, y + 4}, 1.6f, withAlpha(kInk, 150));
    }
    p.fillRoundRect({36, 72, 8, 6}, 1, withAlpha(kCinnabar, 200));
    p.fillEllipse({28, 84}, 12, 5, 0x6E8A4ACC);
    p.fillEllipse({54, 86}, 9, 4, 0x5F7044CC);
}

void grass(Painter& p, int variant) {
    // Seeded by the variant alone, so a tuft repeats on each paint. Adding or moving a draw in the
    // loop reshapes the blades after it.
    Dice d(std::uint64_t(variant) * 977 + 3);
    for (int i = 0; i < 9; ++i) {
        float x = 14.f + d.range(0.f, 36.f);
        float h = d.range(14.f, 30.f);
        float lean = d.range(-8.f, 8.f);
        std::uint32_t c = kit::mix(0x6E8A4AFF, 0x9DB06AFF, d.unit());
        p.stroke(
            Path().moveTo({x, 46}).quadTo({x + lean * 0.3f, 46 - h * 0.6f}, {x + lean, 46 - h}),
            2.2f, c);
    }
}

// Where a pickup waits: a faint ring of cinnabar brushed onto the ground around a bagua mark.
void pickupMark(Painter& p) {
    const Vec2 c{64, 32};
    p.fillEllipse(c, 60, 28,
                  Paint::radialEllipse(c, 60, 28, {{0.f, 0xF6D77A50}, {1.f, 0xF6D77A00}}));
    Path ring;
    ring.addEllipse(c, 50, 22);
    ring.addEllipse(c, 44, 18.5f, true);
    p.fill(ring, withAlpha(kCinnabar, 170));
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 3.14159265f / 4.f;
        // Radii of 34 and 13 keep the eight dashes inside the ring: the widest ends 38 from the
        // centre, short of the inner edge at 44.
        Vec2 at{c.x + 34.f * std::cos(a), c.y + 13.f * std::sin(a)};
        p.strokeLine({at.x - 4, at.y}, {at.x + 4, at.y}, 2.f, withAlpha(kInk, 150));
    }
}

}  // namespace

// The four tree recipes share one size and the point {96, 244}, the centre of the tree's shadow,
// so the day and night pictures line up.
void addSceneSprites(std::vector<SpriteRecipe>& out) {
    out.push_back(
        {"scene.ground", kTile, kTile, {128, 128}, 0.f, [](Painter& p) { ground(p, 118); }});
    out.push_back(
        {"scene.tree.broad.day", 192, 256, {96, 244}, 2.f, [](Painter& p) { broadTree(p, kDay); }});
    out.push_back({"scene.tree.broad.night", 192, 256, {96, 244}, 2.f, [](Painter& p) {
                       broadTree(p, kNight);
                   }});
    out.push_back(
        {"scene.tree.pine.day", 192, 256, {96, 244}, 2.f, [](Painter& p) { pineTree(p, kDay); }});
    out.push_back({"scene.tree.pine.night", 192, 256, {96, 244}, 2.f, [](Painter& p) {
                       pineTree(p, kNight);
                   }});
    out.push_back({"scene.grave", 80, 96, {40, 88}, 2.f, grave});
    for (int i = 0; i < 2; ++i)
        out.push_back({"scene.grass." + std::to_string(i), 64, 48, {32, 46}, 0.f, [i](Painter& p) {
                           // i is copied into the lambda because the loop is over before the
                           // recipe paints.
                           grass(p, i);
                       }});
    out.push_back({"scene.pickup.point", 128, 64, {64, 32}, 0.f, pickupMark});
}

}  // namespace lf::art
