// The head-up display's pictures: the time compass (day half and night half) with its
// needle, the level medallion, and the small icons of the HUD and the run's overlays.
#include <cmath>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// A point at angle a (radians clockwise from 12 o'clock) and radius r around c, y down.
Vec2 clockPoint(Vec2 c, float a, float r) {
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

// A filled sector from angle a0 to a1 (clockwise from 12 o'clock) between radii r0 and r1.
Path sector(Vec2 c, float a0, float a1, float r0, float r1) {
    Path s;
    const int steps = 48;
    s.moveTo(clockPoint(c, a0, r1));
    for (int i = 1; i <= steps; ++i) s.lineTo(clockPoint(c, a0 + (a1 - a0) * float(i) / steps, r1));
    for (int i = steps; i >= 0; --i) s.lineTo(clockPoint(c, a0 + (a1 - a0) * float(i) / steps, r0));
    s.close();
    return s;
}

void sun(Painter& p, Vec2 c, float r) {
    kit::glow(p, c, r * 2.1f, 0xFFD77A90);
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4.f;
        p.strokeLine(clockPoint(c, a, r * 1.3f), clockPoint(c, a, r * 1.75f), r * 0.28f,
                     0xE0742CFF);
    }
    p.fillCircle(c, r,
                 Paint::radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.3f,
                               {{0.f, 0xFFE9A0FF}, {0.6f, 0xF0A640FF}, {1.f, kCinnabar}}));
}

void moon(Painter& p, Vec2 c, float r) {
    kit::glow(p, c, r * 2.f, 0xC8D4FF60);
    Path m;
    m.addCircle(c, r);
    m.addCircle({c.x + r * 0.45f, c.y - r * 0.3f}, r * 0.85f, true);
    p.fill(m,
           Paint::radial({c.x - r * 0.4f, c.y}, r * 1.2f, {{0.f, 0xFFFBEAFF}, {1.f, 0xD8D6C4FF}}));
}

void star(Painter& p, Vec2 c, float r) {
    p.fillPolygon({{c.x, c.y - r},
                   {c.x + r * 0.28f, c.y - r * 0.28f},
                   {c.x + r, c.y},
                   {c.x + r * 0.28f, c.y + r * 0.28f},
                   {c.x, c.y + r},
                   {c.x - r * 0.28f, c.y + r * 0.28f},
                   {c.x - r, c.y},
                   {c.x - r * 0.28f, c.y - r * 0.28f}},
                  0xF4EEDCE0);
}

// The time compass: ten game minutes to a turn, the right half the day, the left the night.
void compass(Painter& p) {
    const Vec2 c{128, 128};
    // Bronze rim with a darker lip.
    p.fillCircle(c, 126, kOutline);
    p.fillCircle(
        c, 122,
        Paint::linear({0, 6}, {0, 250}, {{0.f, 0xE9BE72FF}, {0.5f, kBronze}, {1.f, 0x6E4A22FF}}));
    p.fillCircle(c, 106, 0x3A2A1CFF);
    // The day half: warm paper lit from the sun; the night half: indigo with stars.
    p.fill(
        sector(c, 0.f, kPi, 0.f, 102.f),
        Paint::radial({190, 128}, 130, {{0.f, 0xFBEBC4FF}, {0.7f, 0xE9CF96FF}, {1.f, 0xC9A468FF}}));
    p.fill(
        sector(c, kPi, 2.f * kPi, 0.f, 102.f),
        Paint::radial({66, 128}, 130, {{0.f, 0x3C4A86FF}, {0.7f, 0x232A58FF}, {1.f, 0x151A3AFF}}));
    // Ink wash clouds over the day, mist over the night.
    p.fillEllipse({176, 72}, 26, 8, 0xFFFFFF70);
    p.fillEllipse({160, 190}, 30, 8, 0xB48C5040);
    for (Vec2 s : {Vec2{62, 70}, Vec2{44, 112}, Vec2{86, 186}, Vec2{58, 160}}) star(p, s, 5.f);
    sun(p, {186, 128}, 17.f);
    moon(p, {70, 128}, 18.f);
    // The dividing line of dusk and dawn.
    p.strokeLine({128, 24}, {128, 232}, 3.f, withAlpha(kGoldDark, 230));
    // Ten minute ticks, longer at dusk and dawn, and small ones between.
    for (int i = 0; i < 10; ++i) {
        float a = float(i) * kPi / 5.f;
        bool major = i % 5 == 0;
        p.strokeLine(clockPoint(c, a, major ? 86.f : 92.f), clockPoint(c, a, 104.f),
                     major ? 5.f : 3.f, major ? kCinnabar : 0x2B1E14FF);
        float b = a + kPi / 10.f;
        p.strokeLine(clockPoint(c, b, 98.f), clockPoint(c, b, 104.f), 1.6f, 0x2B1E14C0);
    }
    // Eight trigram marks on the rim.
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4.f + kPi / 8.f;
        for (int bar = 0; bar < 3; ++bar) {
            float r = 109.f + float(bar) * 4.f;
            bool broken = ((i >> bar) & 1) != 0;
            float half = 0.07f;
            if (broken) {
                p.strokeLine(clockPoint(c, a - half, r), clockPoint(c, a - 0.015f, r), 2.f,
                             0x3A2814FF);
                p.strokeLine(clockPoint(c, a + 0.015f, r), clockPoint(c, a + half, r), 2.f,
                             0x3A2814FF);
            } else {
                p.strokeLine(clockPoint(c, a - half, r), clockPoint(c, a + half, r), 2.f,
                             0x3A2814FF);
            }
        }
    }
    p.strokeCircle(c, 102, 2.f, withAlpha(kGoldDark, 200));
}

// The needle, its pivot at the compass centre: a cinnabar pointer up, a dark tail down.
void needle(Painter& p) {
    const Vec2 c{24, 110};
    p.fillPolygon(
        {{c.x, 6}, {c.x + 10, c.y - 8}, {c.x + 6, c.y}, {c.x - 6, c.y}, {c.x - 10, c.y - 8}},
        kOutline);
    p.fillPolygon(
        {{c.x, 11}, {c.x + 7, c.y - 9}, {c.x + 3.5f, c.y}, {c.x - 3.5f, c.y}, {c.x - 7, c.y - 9}},
        Paint::linear({c.x - 7, 0}, {c.x + 7, 0},
                      {{0.f, 0xE2493CFF}, {0.5f, 0xF47A5EFF}, {1.f, 0x9C2620FF}}));
    p.fillPolygon(
        {{c.x - 7, c.y}, {c.x + 7, c.y}, {c.x + 4, c.y + 52}, {c.x, c.y + 58}, {c.x - 4, c.y + 52}},
        kOutline);
    p.fillPolygon({{c.x - 4, c.y}, {c.x + 4, c.y}, {c.x + 2, c.y + 50}, {c.x - 2, c.y + 50}},
                  0x3A3A44FF);
    p.fillCircle(c, 11, kOutline);
    p.fillCircle(c, 8.5f,
                 Paint::radial({c.x - 3, c.y - 3}, 11, {{0.f, 0xFFE9A0FF}, {1.f, kGoldDark}}));
    p.fillCircle(c, 3, 0x5A3A18FF);
}

// The level medallion: an octagon of bronze around a dark face.
void medallion(Painter& p) {
    const Vec2 c{64, 64};
    auto octagon = [&](float r) {
        Path o;
        for (int i = 0; i < 8; ++i) {
            Vec2 v = clockPoint(c, float(i) * kPi / 4.f + kPi / 8.f, r);
            i == 0 ? o.moveTo(v) : o.lineTo(v);
        }
        o.close();
        return o;
    };
    p.fill(octagon(62), kOutline);
    p.fill(octagon(58), Paint::linear({0, 6}, {0, 122},
                                      {{0.f, 0xF0C97EFF}, {0.5f, kBronze}, {1.f, 0x6A4620FF}}));
    p.fill(octagon(47), 0x1E1812FF);
    p.fill(octagon(44), Paint::radial({64, 50}, 60, {{0.f, 0x3B2E22FF}, {1.f, 0x17110CFF}}));
    for (int i = 0; i < 8; ++i)
        p.fillCircle(clockPoint(c, float(i) * kPi / 4.f + kPi / 8.f, 53), 2.2f, 0x4A3016FF);
}

void skull(Painter& p) {
    const Vec2 c{32, 30};
    p.fillEllipse(c, 20, 18, kOutline);
    p.fillRoundRect({20, 36, 24, 16}, 5, kOutline);
    p.fillEllipse(c, 17.5f, 15.5f, 0xF1E6CFFF);
    p.fillRoundRect({22.5f, 36, 19, 13.5f}, 4, 0xE2D3B6FF);
    p.fillEllipse({25, 31}, 5, 5.5f, 0x2A1E18FF);
    p.fillEllipse({39, 31}, 5, 5.5f, 0x2A1E18FF);
    p.fillPolygon({{32, 37}, {34.5f, 42}, {29.5f, 42}}, 0x2A1E18FF);
    for (float x : {26.f, 30.5f, 35.f})
        p.strokeLine({x + 1.5f, 45}, {x + 1.5f, 50}, 1.4f, 0x6A5A48FF);
    kit::glow(p, {25, 31}, 4, 0xE0402C90);
    kit::glow(p, {39, 31}, 4, 0xE0402C90);
}

void pauseIcon(Painter& p) {
    p.fillRoundRect({17, 14, 11, 36}, 3, kOutline);
    p.fillRoundRect({36, 14, 11, 36}, 3, kOutline);
    p.fillRoundRect({19, 16, 7, 32}, 2, kPaper);
    p.fillRoundRect({38, 16, 7, 32}, 2, kPaper);
}

void copperCoin(Painter& p) {
    p.fillCircle({32, 32}, 27, kOutline);
    kit::coin(p, {32, 32}, 25, kCopper, kCopperDark);
    p.strokeCircle({32, 32}, 19, 1.5f, withAlpha(kCopperDark, 180));
}

void reviveCharm(Painter& p) {
    kit::glow(p, {48, 48}, 46, 0xFFD86A80);
    kit::talisman(p, {48, 50}, 34, 74, 1);
}

void sunIcon(Painter& p) {
    sun(p, {32, 32}, 13.f);
}
void moonIcon(Painter& p) {
    moon(p, {32, 32}, 16.f);
    star(p, {50, 14}, 4.f);
    star(p, {12, 50}, 3.f);
}

}  // namespace

void addHudSprites(std::vector<SpriteRecipe>& out) {
    out.push_back({"hud.compass", 256, 256, {128, 128}, 0.f, compass});
    out.push_back({"hud.needle", 48, 176, {24, 110}, 0.f, needle});
    out.push_back({"hud.medallion", 128, 128, {64, 64}, 0.f, medallion});
    out.push_back({"hud.icon.kill", 64, 64, {32, 32}, 0.f, skull});
    out.push_back({"hud.icon.pause", 64, 64, {32, 32}, 0.f, pauseIcon});
    out.push_back({"hud.icon.coin", 64, 64, {32, 32}, 0.f, copperCoin});
    out.push_back({"hud.icon.revive", 96, 96, {48, 48}, 0.f, reviveCharm});
    out.push_back({"hud.icon.sun", 64, 64, {32, 32}, 0.f, sunIcon});
    out.push_back({"hud.icon.moon", 64, 64, {32, 32}, 0.f, moonIcon});
}

}  // namespace lf::art
