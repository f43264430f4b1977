// What the player is offered and carries: the level-up cards' frames (stat cards warm
// bronze, skill cards night indigo) and the eight stat icons, the refresh mark, the five
// treasures' pictures, and the golden shock ring of the counter-attack burst.
#include <cmath>
#include <string>
#include <vector>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;
constexpr std::uint32_t kRed = 0xB02A2AFF;
constexpr std::uint32_t kPeach = 0xF08A7AFF;
constexpr std::uint32_t kLeaf = 0x4E9A5AFF;
constexpr std::uint32_t kIndigo = 0x9C8CF0FF;
constexpr std::uint32_t kGoldLight = 0xF6D482FF;

// Screen y grows downwards, so increasing angles turn clockwise: 0 points right, kPi / 2 down and
// -kPi / 2 up. The angles in the drawings below rely on this.
Vec2 polar(Vec2 c, float a, float r) {
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

void strokePath(Painter& p, const std::vector<Vec2>& pts, float w, std::uint32_t color) {
    Path path;
    path.addPolyline(std::span<const Vec2>(pts.data(), pts.size()));
    p.stroke(path, w, color);
}

// A curl of cloud scroll (祥云) turning from angle a0, r shrinking to the centre c.
void cloudCurl(Painter& p, Vec2 c, float r, float a0, float turn, float w, std::uint32_t color) {
    std::vector<Vec2> pts;
    // 28 segments need 29 points, hence the <= in the loop, which also makes t reach exactly 1.
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / n;
        // turn counts whole turns and its sign sets the direction. The radius ends at 28% of r,
        // not at zero, so a curl of r = 11 stops about 3.1 from c and leaves an open eye.
        pts.push_back(polar(c, a0 + turn * t * 2.f * kPi, r * (1.f - 0.72f * t)));
    }
    strokePath(p, pts, w, color);
}

// ---- Card frames --------------------------------------------------------------------

constexpr int kCardW = 320;
constexpr int kCardH = 460;
// x is half of kCardW. Much of cardFrame is laid out in plain numbers round this point, so
// changing the card's size means moving those as well.
constexpr Vec2 kMedallion{160, 112};

// Both kinds of card share one geometry; skill changes nothing but colours. The layers go down
// from back to front: body, peaks, glow, rims, scrolls, medallion, title line.
void cardFrame(Painter& p, bool skill) {
    const std::uint32_t rim = skill ? kGold : 0xC9955AFF;
    const std::uint32_t top = skill ? 0x2E2850FF : 0x3E3127FF;
    const std::uint32_t bottom = skill ? 0x14111FFF : 0x1B1511FF;
    // The dark plate is inset by 1 and the body by 5, so a 4 px outline remains visible round the
    // card.
    p.fillRoundRect({1, 1, kCardW - 2.f, kCardH - 2.f}, 24, kOutline);
    p.fillRoundRect({5, 5, kCardW - 10.f, kCardH - 10.f}, 20,
                    Paint::linear({0, 5}, {0, kCardH - 5.f}, {{0.f, top}, {1.f, bottom}}));
    // Distant ink-wash peaks along the foot of the card.
    p.save();
    // The save and restore around the peaks confine this opacity; without them the rims and
    // medallion would be drawn just as faint.
    p.setOpacity(0.32f);
    p.fillPolygon({{6, 454},
                   {6, 392},
                   {44, 366},
                   {78, 388},
                   {118, 340},
                   {160, 384},
                   {196, 360},
                   {236, 398},
                   {270, 372},
                   {314, 396},
                   {314, 454}},
                  skill ? 0x4A4378FF : 0x5A4838FF);
    // The nearer range is lower and darker than the one behind it: its highest peak is at y = 398,
    // against 340.
    p.fillPolygon({{6, 454},
                   {6, 418},
                   {58, 400},
                   {104, 424},
                   {150, 398},
                   {208, 428},
                   {262, 406},
                   {314, 424},
                   {314, 454}},
                  skill ? 0x2A2550FF : 0x3A2D22FF);
    p.restore();
    // Light behind the picture.
    kit::glow(p, kMedallion, 132.f, skill ? withAlpha(kIndigo, 70) : 0xE8B84A48);
    // The gold double rim.
    Path outer;
    outer.addRoundRect({13, 13, kCardW - 26.f, kCardH - 26.f}, 14);
    p.stroke(outer, 2.6f, rim);
    Path inner;
    inner.addRoundRect({20, 20, kCardW - 40.f, kCardH - 40.f}, 9);
    p.stroke(inner, 1.2f, withAlpha(rim, 140));
    // Cloud scrolls in the four corners.
    const Vec2 corners[4] = {
        {36, 36}, {kCardW - 36.f, 36}, {36, kCardH - 36.f}, {kCardW - 36.f, kCardH - 36.f}};
    // Matched by index to corners. The angles mirror one another across the card's middle lines:
    // 0.75 pi at top left becomes 0.25 pi at top right and 1.25 pi at bottom left.
    const float starts[4] = {kPi * 0.75f, kPi * 0.25f, kPi * 1.25f, kPi * 1.75f};
    for (int i = 0; i < 4; ++i) {
        // A single mirroring reverses the sense of turning, so the top right and bottom left curls
        // run backwards. The bottom right one is mirrored twice and turns like the first.
        float dir = (i == 1 || i == 2) ? -1.f : 1.f;
        cloudCurl(p, corners[i], 11.f, starts[i], 1.1f * dir, 2.2f, rim);
    }
    // The medallion the picture sits in.
    p.fillCircle(kMedallion, 74, withAlpha(kOutline, 230));
    // The gradient's centre lies up and to the left of the medallion's, as if lit from there. The
    // u suffixes matter: without them both literals are int, and a value chosen at run time would
    // be a narrowing conversion inside the braces.
    p.fillCircle(kMedallion, 70,
                 Paint::radial({150, 98}, 80,
                               {{0.f, skill ? 0x2A2448FFu : 0x362A20FFu}, {1.f, 0x110D0BFF}}));
    p.strokeCircle(kMedallion, 71, 3.f, rim);
    p.strokeCircle(kMedallion, 63, 1.2f, withAlpha(rim, 120));
    for (int i = 0; i < 8; ++i) {
        // The half step of pi / 8 keeps the studs off the top, bottom and sides; radius 71 puts
        // them on the middle of the rim stroke.
        Vec2 d = polar(kMedallion, kPi / 8.f + float(i) * kPi / 4.f, 71);
        p.fillCircle(d, 3.2f, rim);
    }
    // The line under the title, with a lozenge in the middle.
    const float y = 262;
    // The two halves mirror about x = 160. They stop at 146 and resume at 174, leaving 6 px on
    // either side of the lozenge, which spans 152 to 168.
    p.strokeLine({58, y}, {146, y}, 1.6f, withAlpha(rim, 200));
    p.strokeLine({174, y}, {262, y}, 1.6f, withAlpha(rim, 200));
    p.fillPolygon({{160, y - 7}, {168, y}, {160, y + 7}, {152, y}}, rim);
}

// ---- Stat icons -----------------------------------------------------------------------

void iconGround(Painter& p, std::uint32_t tint) {
    // Shared backdrop of the eight stat icons. The disc is opaque, so an icon has to call this
    // before drawing anything of its own.
    const Vec2 c{48, 48};
    p.fillCircle(c, 44.f,
                 Paint::radial({40, 38}, 52.f,
                               {{0.f, kit::mix(0x3A2E26FF, tint, 0.3f)}, {1.f, 0x1A1410FF}}));
    p.strokeCircle(c, 43.f, 2.f, withAlpha(tint, 170));
}

// A straight sword from its pommel at (0,0) up the y axis to the point at -len.
void jian(Painter& p, float len, std::uint32_t blade, std::uint32_t edge) {
    // Drawn in local coordinates, so callers place it by transforming the painter first. The guard
    // straddles the origin, with the grip and pommel reaching down to y = 21 and the blade going
    // up.
    p.fillRoundRect({-3.5f, 0, 7, 16}, 3, kWoodDark);
    p.fillCircle({0, 17}, 4.f, kGold);
    p.fillRoundRect({-12, -4, 24, 6}, 3, kGold);
    // The blade tapers over its last 12 units, so len has to exceed 16 for the shoulders to stay
    // above the guard; callers pass 58 and 70.
    p.fillPolygon({{-5, -4}, {5, -4}, {4.5f, -len + 12}, {0, -len}, {-4.5f, -len + 12}}, blade);
    p.strokeLine({0, -6}, {0, -len + 10}, 1.3f, edge);
}

void iconAttack(Painter& p) {
    iconGround(p, kCinnabar);
    kit::glow(p, {48, 44}, 34, 0xF05A3C50);
    p.save();
    // Translate comes before rotate so that the sword turns about its guard at (36, 66). The point
    // then lands near (70, 19), inside the disc.
    p.translate(36, 66);
    p.rotate(kPi / 5.f);
    jian(p, 58, kSteel, kSteelShade);
    p.restore();
    // The tassel.
    p.strokePolyline({{30, 78}, {24, 86}, {26, 92}}, 2.4f, kRed);
    p.strokePolyline({{30, 78}, {30, 88}}, 2.f, kit::darker(kRed, 0.2f));
}

void iconHealth(Painter& p) {
    iconGround(p, kPeach);
    kit::glow(p, {48, 50}, 36, 0xF8A08A50);
    // A longevity peach: round with a pointed tip, the blush on one side, two leaves.
    Path peach;
    // The outline starts and ends at the tip, and its control points mirror about x = 48. Move one
    // side and its partner has to follow, such as 76 with 20.
    peach.moveTo({48, 22})
        .cubicTo({60, 30}, {76, 40}, {72, 58})
        .cubicTo({68, 76}, {28, 76}, {24, 58})
        .cubicTo({20, 40}, {36, 30}, {48, 22})
        .close();
    p.fill(peach,
           Paint::radial({56, 44}, 40, {{0.f, 0xFFD0B8FF}, {0.6f, kPeach}, {1.f, 0xC8504AFF}}));
    p.strokeLine({48, 26}, {46, 66}, 1.2f, 0xC8504A90);
    // The leaves come after the fruit so that they overlap its lower edge, which reaches about y =
    // 71.5.
    p.fillEllipse({34, 76}, 12, 6, kLeaf);
    p.fillEllipse({60, 77}, 11, 5.5f, kit::darker(kLeaf, 0.15f));
    p.fillEllipse({58, 40}, 5, 3, 0xFFF0E890);
}

void iconSpeed(Painter& p) {
    iconGround(p, kJadeLight);
    // Gusts streaming left behind a running cloud.
    for (int i = 0; i < 3; ++i) {
        float y = 34.f + float(i) * 13.f;
        // Lower gusts start further right and are fainter: x = 16, 20, 24 with alpha 200, 160,
        // 120.
        p.strokeLine({16.f + float(i) * 4.f, y}, {50, y}, 3.f, withAlpha(kJadeLight, 200 - i * 40));
    }
    p.fillCircle({58, 46}, 13, kPaper);
    p.fillCircle({70, 52}, 10, kPaper);
    p.fillCircle({48, 54}, 9, kPaper);
    p.fillRoundRect({44, 52, 34, 12}, 6, kPaper);
    cloudCurl(p, {58, 47}, 7, kPi, 0.9f, 1.8f, kPaperShade);
}

void iconDefend(Painter& p) {
    iconGround(p, kBronze);
    // A turtle-shell shield: a bronze hexagon with the shell's plates.
    auto hexagon = [](Vec2 c, float r) {
        Path h;
        for (int i = 0; i < 6; ++i) {
            // Starting at pi / 6 puts corners at the very top and bottom and leaves the left and
            // right sides upright.
            Vec2 v = polar(c, kPi / 6.f + float(i) * kPi / 3.f, r);
            if (i == 0)
                h.moveTo(v);
            else
                h.lineTo(v);
        }
        h.close();
        return h;
    };
    const Vec2 c{48, 48};
    // The same shape at radius 32 and then 29 leaves the darker one showing as an outline.
    p.fill(hexagon(c, 32), kOutline);
    p.fill(hexagon(c, 29), Paint::linear({0, 18}, {0, 78}, {{0.f, 0xE8C07AFF}, {1.f, 0x8A5A28FF}}));
    p.stroke(hexagon(c, 14), 2.f, 0x5A3A18FF);
    // The same angles as the hexagon's corners, so each seam joins a corner of the inner plate to
    // one of the bronze face.
    for (int i = 0; i < 6; ++i)
        p.strokeLine(polar(c, kPi / 6.f + float(i) * kPi / 3.f, 14),
                     polar(c, kPi / 6.f + float(i) * kPi / 3.f, 29), 2.f, 0x5A3A18FF);
    p.fillEllipse({42, 38}, 6, 3, 0xFFF2D060);
}

void iconExp(Painter& p) {
    iconGround(p, kPaper);
    // An open scroll of scripture between its two rods.
    p.fillRoundRect({24, 30, 48, 38}, 2, kPaper);
    p.fillRoundRect(
        {24, 30, 48, 38}, 2,
        Paint::linear({24, 0}, {72, 0}, {{0.f, 0xD9C9A6FF}, {0.5f, kPaper}, {1.f, 0xD9C9A6FF}}));
    for (int i = 0; i < 4; ++i) {
        float x = 34.f + float(i) * 9.f;
        p.strokeLine({x, 36}, {x, 62}, 2.f, withAlpha(kInk, 170));
    }
    // The rods are painted after the sheet and overlap it by 2 px at each side, which hides its
    // cut ends.
    p.fillRoundRect({18, 26, 8, 46}, 3, kWood);
    p.fillRoundRect({70, 26, 8, 46}, 3, kWood);
    p.fillCircle({22, 26}, 3, kGold);
    p.fillCircle({74, 26}, 3, kGold);
    p.fillCircle({22, 72}, 3, kGold);
    p.fillCircle({74, 72}, 3, kGold);
}

void iconRange(Painter& p) {
    iconGround(p, kGold);
    const Vec2 c{48, 48};
    kit::glow(p, c, 30, 0xFFD98A60);
    p.strokeCircle(c, 10, 3.f, kGold);
    p.strokeCircle(c, 20, 2.2f, withAlpha(kGold, 190));
    p.strokeCircle(c, 29, 1.6f, withAlpha(kGold, 130));
    for (int i = 0; i < 4; ++i) {
        // The quarter-pi offset sets the arrowheads on the diagonals. They run from radius 31 to
        // 40, in the gap between the outermost ring at 29 and the icon's border at 43.
        float a = float(i) * kPi / 2.f + kPi / 4.f;
        Vec2 tip = polar(c, a, 40);
        Vec2 l = polar(c, a - 0.18f, 31);
        Vec2 r = polar(c, a + 0.18f, 31);
        p.fillPolygon({tip, l, r}, kGoldDark);
    }
    p.fillCircle(c, 4, kPaper);
}

void iconMagic(Painter& p) {
    iconGround(p, kIndigo);
    const Vec2 c{48, 48};
    kit::glow(p, c, 40, withAlpha(kIndigo, 90));
    const float r = 28;
    p.fillCircle(c, r + 2, kOutline);
    p.fillCircle(c, r, kPaper);
    // The dark half of the taiji, with the two small dots.
    Path yin;
    // Traces the S shape in one closed outline: down the right half of the big circle, up the left
    // side of the lower small circle to the centre, then up the right side of the upper one. With
    // r = 28 the small circles have radius 14, and the dark head ends up at the bottom.
    yin.moveTo({c.x, c.y - r});
    for (int i = 0; i <= 24; ++i) yin.lineTo(polar(c, -kPi / 2.f + kPi * float(i) / 24.f, r));
    for (int i = 0; i <= 12; ++i)
        yin.lineTo(polar({c.x, c.y + r * 0.5f}, kPi / 2.f + kPi * float(i) / 12.f, r * 0.5f));
    for (int i = 0; i <= 12; ++i)
        yin.lineTo(polar({c.x, c.y - r * 0.5f}, kPi / 2.f - kPi * float(i) / 12.f, r * 0.5f));
    yin.close();
    p.fill(yin, 0x221C30FF);
    // Each dot takes the other half's colour: dark in the pale upper head, pale in the dark lower
    // one.
    p.fillCircle({c.x, c.y - r * 0.5f}, 4.5f, 0x221C30FF);
    p.fillCircle({c.x, c.y + r * 0.5f}, 4.5f, kPaper);
}

void iconPet(Painter& p) {
    iconGround(p, kTalismanYellow);
    kit::glow(p, {48, 50}, 34, 0xF1D25E50);
    // A paper servant cut from talisman paper, with a red mark on its chest.
    Path doll;
    doll.addCircle({48, 28}, 9);
    p.fill(doll, kTalismanYellow);
    // The points mirror about x = 48, so a change to one arm or leg needs its twin at 96 - x.
    p.fillPolygon({{38, 38},
                   {58, 38},
                   {74, 50},
                   {70, 55},
                   {58, 48},
                   {60, 72},
                   {54, 78},
                   {48, 64},
                   {42, 78},
                   {36, 72},
                   {38, 48},
                   {26, 55},
                   {22, 50}},
                  kTalismanYellow);
    p.strokeLine({48, 44}, {48, 60}, 2.4f, kCinnabar);
    p.strokeLine({42, 50}, {54, 50}, 2.4f, kCinnabar);
    p.fillCircle({44, 27}, 1.6f, kInk);
    p.fillCircle({52, 27}, 1.6f, kInk);
}

void iconRefresh(Painter& p) {
    const Vec2 c{32, 32};
    // Each arc is drawn twice, wide and dark, then narrow and gold, which leaves 1.5 px of outline
    // on either side. The arrowhead is built the same way and points towards growing angle, past
    // a1.
    auto arc = [&](float a0, float a1) {
        std::vector<Vec2> pts;
        for (int i = 0; i <= 16; ++i) pts.push_back(polar(c, a0 + (a1 - a0) * float(i) / 16.f, 19));
        strokePath(p, pts, 7.f, kOutline);
        strokePath(p, pts, 4.f, kGoldLight);
        Vec2 end = polar(c, a1, 19);
        Vec2 out = polar(c, a1, 27), in = polar(c, a1, 11);
        Vec2 ahead = polar(c, a1 + 0.55f, 19);
        p.fillPolygon({out, ahead, in}, kOutline);
        p.fillPolygon({polar(c, a1, 24.5f), polar(c, a1 + 0.42f, 19), polar(c, a1, 13.5f)},
                      kGoldLight);
        (void)end;
    };
    // Two arcs of 0.7 pi set half a turn apart. The gaps of 0.3 pi, about 0.94 radians, leave room
    // for arrowheads that reach 0.55 beyond each end.
    arc(kPi * 0.15f, kPi * 0.85f);
    arc(kPi * 1.15f, kPi * 1.85f);
}

// ---- Treasures --------------------------------------------------------------------------

void treasureGround(Painter& p, std::uint32_t tint) {
    // The tint's own alpha is replaced, so callers may pass opaque colours. Unlike the stat icons
    // there is no disc, just this fading light behind the treasure.
    kit::glow(p, {64, 64}, 62, withAlpha(tint, 90));
}

void treasureSevenStars(Painter& p) {
    treasureGround(p, 0x8CB4F0FF);
    p.save();
    p.translate(40, 102);
    // A sword of length 70 scaled by 1.35 measures 94.5 px. At 45 degrees from (40, 102) its point
    // lands near (107, 35), inside the 128 px picture.
    p.rotate(kPi / 4.f);
    p.scale(1.35f);
    jian(p, 70, 0xDDE8F4FF, kSteelShade);
    // The Dipper along the blade.
    const Vec2 stars[7] = {{0, -16},     {-1.5f, -24}, {1.5f, -32}, {0, -40},
                           {-1.5f, -48}, {1.5f, -55},  {0, -61}};
    // The stars use the sword's local coordinates, so they have to be drawn before the restore;
    // the tassel after it is placed in picture coordinates.
    for (const Vec2& s : stars) p.fillCircle(s, 1.6f, kGold);
    p.restore();
    p.strokePolyline({{36, 110}, {28, 118}, {30, 124}}, 3.f, kRed);
}

void treasureAgate(Painter& p) {
    treasureGround(p, 0xE0483CFF);
    // The cord goes down first so that the neck piece covers its lowest point.
    p.strokePolyline({{40, 22}, {64, 36}, {88, 22}}, 2.5f, kRed);
    p.fillRoundRect({54, 30, 20, 10}, 3, kGoldDark);
    const Vec2 c{64, 72};
    p.fillEllipse(c, 36, 40, kOutline);
    p.fillEllipse(
        c, 33, 37,
        Paint::radial({56, 62}, 44, {{0.f, 0xF26A4EFF}, {0.6f, 0xB8282AFF}, {1.f, 0x6A1016FF}}));
    // The agate's bands.
    for (int i = 1; i <= 3; ++i)
        p.strokeCircle({c.x + 4, c.y + 6}, 8.f * float(i), 1.5f,
                       withAlpha(0xFFB0A0FF, 70 - i * 12));
    p.fillEllipse({52, 56}, 9, 6, 0xFFFFFF90);
    p.strokeCircle(c, 34.5f, 2.f, kGold);
}

void treasureDiamond(Painter& p) {
    treasureGround(p, 0xB8E4FFFF);
    // A brilliant seen from the side: the crown above the girdle, the pavilion to the point.
    const Vec2 l{22, 54}, r{106, 54}, tl{42, 32}, tr{86, 32}, point{64, 112};
    // The whole silhouette is filled dark first, and the slightly smaller facets leave its edge as
    // an outline.
    p.fillPolygon({l, tl, tr, r, point}, kOutline);
    // This and the next fill lay a base tone for the crown and the pavilion. The triangles after
    // them cover parts of it, and what stays bare, such as the pavilion's middle wedge, reads as a
    // further facet.
    p.fillPolygon({{26, 54}, {44, 35}, {84, 35}, {102, 54}}, 0xE8F6FFFF);
    p.fillPolygon({{26, 56}, {102, 56}, {64, 106}}, 0x9CCCF0FF);
    p.fillPolygon({{44, 35}, {56, 54}, {26, 54}}, 0xC8E8FFFF);
    p.fillPolygon({{84, 35}, {72, 54}, {102, 54}}, 0xB0DAF8FF);
    p.fillPolygon({{56, 54}, {64, 35}, {72, 54}}, 0xFFFFFFFF);
    p.fillPolygon({{26, 56}, {56, 56}, {64, 106}}, 0xB8E0FCFF);
    p.fillPolygon({{72, 56}, {102, 56}, {64, 106}}, 0x7AB2E0FF);
    p.strokeLine({26, 55}, {102, 55}, 1.2f, 0x5A8AB8FF);
    // Sparkles.
    for (Vec2 s : {Vec2{96, 26}, Vec2{30, 84}}) {
        p.strokeLine({s.x - 8, s.y}, {s.x + 8, s.y}, 2.f, 0xFFFFFFE0);
        p.strokeLine({s.x, s.y - 8}, {s.x, s.y + 8}, 2.f, 0xFFFFFFE0);
    }
}

void treasureGourd(Painter& p) {
    treasureGround(p, kJadeLight);
    p.fillRoundRect({60, 10, 8, 14}, 3, kWoodDark);
    // Both dark circles precede both skins. Outlining one bulb at a time would draw the second
    // outline across the first bulb, since they overlap at the waist.
    p.fillCircle({64, 42}, 22, kOutline);
    p.fillCircle({64, 84}, 33, kOutline);
    // One gradient serves both bulbs, so the shading runs on across the waist instead of starting
    // afresh in the lower one.
    Paint skin =
        Paint::radial({54, 60}, 70, {{0.f, 0xF2D88AFF}, {0.7f, 0xC89A48FF}, {1.f, 0x8A6228FF}});
    p.fillCircle({64, 42}, 19, skin);
    p.fillCircle({64, 84}, 30, skin);
    p.fillRoundRect({50, 58, 28, 8}, 4, kRed);
    p.strokePolyline({{64, 64}, {56, 80}, {58, 92}}, 2.2f, kRed);
    p.fillEllipse({54, 36}, 6, 4, 0xFFF6D890);
    p.fillEllipse({52, 74}, 9, 6, 0xFFF6D870);
    // Spirit mist curling out of the mouth.
    cloudCurl(p, {80, 18}, 10, kPi, 1.f, 2.2f, withAlpha(kJadeLight, 200));
}

void treasurePeachWood(Painter& p) {
    treasureGround(p, kCinnabar);
    p.save();
    p.translate(40, 102);
    p.rotate(kPi / 4.f);
    p.scale(1.35f);
    jian(p, 70, kWood, kWoodDark);
    p.restore();
    // A talisman tied to the blade.
    p.save();
    // Set after the restore, so the paper keeps its 16 by 36 size rather than the sword's 1.35
    // scale. It shares the blade's angle and sits about 64 px up from the guard; glyph 2 is even,
    // giving the bar and circle variant.
    p.translate(78, 50);
    p.rotate(kPi / 4.f);
    kit::talisman(p, {0, 0}, 16, 36, 2);
    p.restore();
    p.strokePolyline({{36, 110}, {28, 118}, {30, 124}}, 3.f, kRed);
}

// ---- Counter-attack burst ---------------------------------------------------------------

// A golden shock ring with the eight trigrams: frame 0 is the flash, 2 the fading edge.
void counterBurst(Painter& p, int frame) {
    const Vec2 c{120, 120};
    const float r = 108.f;
    if (frame == 0)
        kit::glow(p, c, r, 0xFFE29AC0);
    else
        kit::glow(p, c, r * 0.8f, withAlpha(0xFFE29AFF, frame == 1 ? 90 : 40));
    // The ring thins from 12 to 8 to 4 as the frames advance.
    float w = frame == 0 ? 12.f : frame == 1 ? 8.f : 4.f;
    // Centring the stroke at r - w / 2 holds the bright ring's outer edge at 108 while it thins.
    // The darker stroke below is 3 wider and shows 1.5 px on either side.
    p.strokeCircle(c, r - w * 0.5f, w + 3.f, withAlpha(kGoldDark, 200));
    p.strokeCircle(c, r - w * 0.5f, w, 0xFFE7A8FF);
    p.strokeCircle(c, r * 0.72f, 1.6f, withAlpha(kGold, 160 - frame * 40));
    // The trigrams between the rings: three bars each, broken where the line is yin.
    const int lines[8] = {7, 0, 5, 2, 6, 1, 4, 3};
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4.f;
        Vec2 dir{std::cos(a), std::sin(a)};
        // dir turned by a quarter, so the bars lie across the radius and the trigrams face the
        // centre.
        Vec2 side{-dir.y, dir.x};
        for (int k = 0; k < 3; ++k) {
            // The bars step outwards at radii 86.4, 92.4 and 98.4.
            Vec2 m = c + dir * (r * 0.8f + float(k) * 6.f);
            // Bit k of the number is bar k counted from the inside; a set bit is solid. 5 is
            // binary 101: solid, broken, solid.
            bool yang = (lines[i] >> k) & 1;
            std::uint32_t col = withAlpha(kGoldLight, 230 - frame * 50);
            if (yang) {
                p.strokeLine(m - side * 9.f, m + side * 9.f, 2.6f, col);
            } else {
                // A broken bar keeps the same overall length of 18, with a gap of 4 in the middle.
                p.strokeLine(m - side * 9.f, m - side * 2.f, 2.6f, col);
                p.strokeLine(m + side * 2.f, m + side * 9.f, 2.6f, col);
            }
        }
    }
    // Sparks appear in the last frame alone: twelve of them, 30 degrees apart, centred at radius
    // 104 on the thinned ring's inner edge.
    if (frame == 2)
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * kPi / 6.f + 0.2f;
            p.fillCircle(polar(c, a, r - 4.f), 3.f, 0xFFF2C8D0);
        }
}

}  // namespace

// Appends to out and leaves existing entries alone. The drawing functions use fixed coordinates,
// so the sizes given here have to agree with them: enlarging a picture here would not enlarge the
// drawing.
void addPickupSprites(std::vector<SpriteRecipe>& out) {
    // The pivot is the middle of the card, as it is for the other pictures added here.
    const Vec2 cardPivot{kCardW * 0.5f, kCardH * 0.5f};
    // cardFrame takes a second argument, so a small lambda fixes it and gives the recipe a
    // function of the painter alone.
    out.push_back({"card.frame.stat", kCardW, kCardH, cardPivot, 0.f,
                   [](Painter& p) { cardFrame(p, false); }});
    out.push_back({"card.frame.skill", kCardW, kCardH, cardPivot, 0.f,
                   [](Painter& p) { cardFrame(p, true); }});
    out.push_back({"card.icon.attack", 96, 96, {48, 48}, 0.f, iconAttack});
    out.push_back({"card.icon.health", 96, 96, {48, 48}, 0.f, iconHealth});
    out.push_back({"card.icon.speed", 96, 96, {48, 48}, 0.f, iconSpeed});
    out.push_back({"card.icon.defend", 96, 96, {48, 48}, 0.f, iconDefend});
    out.push_back({"card.icon.exp", 96, 96, {48, 48}, 0.f, iconExp});
    out.push_back({"card.icon.range", 96, 96, {48, 48}, 0.f, iconRange});
    out.push_back({"card.icon.magic", 96, 96, {48, 48}, 0.f, iconMagic});
    out.push_back({"card.icon.pet", 96, 96, {48, 48}, 0.f, iconPet});
    out.push_back({"card.icon.refresh", 64, 64, {32, 32}, 0.f, iconRefresh});
    out.push_back({"treasure.0", 128, 128, {64, 64}, 0.f, treasureSevenStars});
    out.push_back({"treasure.1", 128, 128, {64, 64}, 0.f, treasureAgate});
    out.push_back({"treasure.2", 128, 128, {64, 64}, 0.f, treasureDiamond});
    out.push_back({"treasure.3", 128, 128, {64, 64}, 0.f, treasureGourd});
    out.push_back({"treasure.4", 128, 128, {64, 64}, 0.f, treasurePeachWood});
    // The index becomes both the name's suffix, 0 to 2, and the frame drawn. It is captured by
    // value because the stored function outlives the loop variable; a reference would dangle.
    for (int i = 0; i < 3; ++i)
        out.push_back({"player.counter.burst" + std::to_string(i),
                       240,
                       240,
                       {120, 120},
                       0.f,
                       [i](Painter& p) { counterBurst(p, i); }});
}

}  // namespace lf::art
