// The seven magic skills in the world and on the skill bar: the copper-coin sword (coins
// strung into a blade), the bagua mirror (an octagon of trigrams), the fire talisman with its
// burst and flames, the jade pendant (a green bi ring), the soul bell with its sound wave, the
// jointed wooden puppet and the thunder token with its white-violet bolt; then one icon each.
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;
constexpr std::uint32_t kFireOuter = 0xE2401CD8;
constexpr std::uint32_t kFireMiddle = 0xF8901EF0;
constexpr std::uint32_t kFireCore = 0xFFE27AFF;
constexpr std::uint32_t kCord = 0xB02A2AFF;

// ---- Sword ------------------------------------------------------------------------------

// Coins on a red cord, overlapping from the tassel at the back to a coin-edged point: the
// blade faces right; `shine` moves the glint along it between the two frames.
void drawSwordBlade(Painter& p, float shine) {
    const float y = 22.f;
    kit::glow(p, {70, y}, 46.f, 0xFFD98A40);
    // The cord that holds the coins together, and the tassel at the hilt.
    p.strokeLine({14, y}, {112, y}, 3.f, kCord);
    p.strokePolyline({{14, y}, {6, y + 7}, {3, y + 16}}, 2.4f, kCord);
    p.strokePolyline({{14, y}, {9, y + 9}, {9, y + 18}}, 2.f, kit::darker(kCord, 0.2f));
    p.fillCircle({14, y}, 3.5f, kGold);
    // Hilt: a cross-guard of two coins.
    kit::coin(p, {24, y - 8}, 6.f, kCopper, kCopperDark);
    kit::coin(p, {24, y + 8}, 6.f, kCopper, kCopperDark);
    // The blade: coins shrinking toward the point.
    for (int i = 0; i < 8; ++i) {
        float x = 30.f + i * 10.5f;
        float r = 8.5f - i * 0.55f;
        kit::coin(p, {x, y}, r, i % 2 ? kCopper : kit::lighter(kCopper, 0.08f), kCopperDark);
    }
    p.fillPolygon({{110, y - 4}, {124, y}, {110, y + 4}}, kit::darker(kCopper, 0.1f));
    // A glint running along the blade.
    float gx = 36.f + shine * 70.f;
    p.fillEllipse({gx, y - 3}, 9.f, 2.2f, 0xFFF6D8C0);
}

// ---- Bagua mirror -----------------------------------------------------------------------

// An octagonal frame of the eight trigrams around a faint mirror, centred in its image.
void drawBaguaMirror(Painter& p, Vec2 c, float r, bool solidFace) {
    auto corner = [&](float rr, int i) {
        float a = kPi / 8.f + i * kPi / 4.f;
        return Vec2{c.x + rr * std::cos(a), c.y + rr * std::sin(a)};
    };
    kit::glow(p, c, r * 1.08f, 0xFFE7A050);
    Path outer;
    Path inner;
    for (int i = 0; i < 8; ++i) {
        if (i == 0) {
            outer.moveTo(corner(r, i));
        } else {
            outer.lineTo(corner(r, i));
        }
    }
    outer.close();
    for (int i = 8; i-- > 0;) {
        if (i == 7) {
            inner.moveTo(corner(r * 0.68f, i));
        } else {
            inner.lineTo(corner(r * 0.68f, i));
        }
    }
    inner.close();
    // The frame: the outer octagon with the inner one cut out (opposite winding).
    {
        Path ring;
        for (int i = 0; i < 8; ++i) {
            if (i == 0)
                ring.moveTo(corner(r, i));
            else
                ring.lineTo(corner(r, i));
        }
        ring.close();
        for (int i = 8; i-- > 0;) {
            if (i == 7)
                ring.moveTo(corner(r * 0.68f, i));
            else
                ring.lineTo(corner(r * 0.68f, i));
        }
        ring.close();
        p.fill(ring, Paint::radial(c, r, {{0.6f, 0xD8A444E0}, {0.85f, kGold}, {1.f, kGoldDark}}));
    }
    p.stroke(outer, 2.5f, kGoldDark);
    p.stroke(inner, 2.f, kGoldDark);
    // The trigrams: three bars each, broken (yin) or whole (yang), on each side.
    static const int kTrigrams[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    for (int side = 0; side < 8; ++side) {
        float a = side * kPi / 4.f;
        p.save();
        p.translate(c);
        p.rotate(a + kPi / 2.f);
        for (int bar = 0; bar < 3; ++bar) {
            float y = -(r * 0.76f + bar * r * 0.085f);
            float half = r * (0.16f + bar * 0.02f);
            bool yang = (kTrigrams[side] >> bar) & 1;
            if (yang) {
                p.strokeLine({-half, y}, {half, y}, r * 0.045f, kInk);
            } else {
                p.strokeLine({-half, y}, {-half * 0.22f, y}, r * 0.045f, kInk);
                p.strokeLine({half * 0.22f, y}, {half, y}, r * 0.045f, kInk);
            }
        }
        p.restore();
    }
    // The mirror inside: faint on the world's shield (the player shows through it), solid
    // on the icon; a small yin-yang at its heart.
    std::uint32_t face = solidFace ? 0xE9F2F4FF : 0xDDEBF040;
    p.fillCircle(c, r * 0.6f,
                 Paint::radial({c.x - r * 0.2f, c.y - r * 0.2f}, r * 0.7f,
                               {{0.f, kit::lighter(face, 0.5f)}, {1.f, face}}));
    if (solidFace) {
        float yr = r * 0.28f;
        p.fillCircle(c, yr, kPaper);
        Path dark;
        dark.moveTo({c.x, c.y - yr});
        for (int i = 0; i <= 16; ++i) {
            float a = -kPi / 2.f + kPi * i / 16.f;
            dark.lineTo({c.x + yr * std::cos(a), c.y + yr * std::sin(a)});
        }
        dark.close();
        p.fill(dark, kInk);
        p.fillCircle({c.x, c.y - yr * 0.5f}, yr * 0.5f, kInk);
        p.fillCircle({c.x, c.y + yr * 0.5f}, yr * 0.5f, kPaper);
        p.fillCircle({c.x, c.y - yr * 0.5f}, yr * 0.14f, kPaper);
        p.fillCircle({c.x, c.y + yr * 0.5f}, yr * 0.14f, kInk);
    }
}

// ---- Fire -------------------------------------------------------------------------------

void drawFlyingTalisman(Painter& p, int frame) {
    Vec2 c{24, 38};
    kit::glow(p, c, 24.f, 0xFFB04060);
    p.save();
    p.translate(c);
    p.rotate(frame == 0 ? -0.12f : 0.12f);
    kit::talisman(p, {0, 0}, 18.f, 40.f, frame);
    // Sparks trailing off its lower edge.
    p.fillCircle({frame == 0 ? -5.f : 5.f, 25.f}, 2.2f, kFireCore);
    p.fillCircle({frame == 0 ? 3.f : -2.f, 30.f}, 1.5f, kFireMiddle);
    p.restore();
}

void drawBurst(Painter& p, int frame) {
    Vec2 c{90, 90};
    float r = 40.f + frame * 22.f;
    kit::glow(p, c, r * 1.25f, frame == 2 ? 0xFF8C3070 : 0xFFC060B0);
    for (int i = 0; i < 10; ++i) {
        float a = i * kPi / 5.f + frame * 0.3f;
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 n{-d.y, d.x};
        float len = r * (i % 2 ? 0.8f : 1.f);
        p.fillPolygon({c + n * 7.f, c + d * len, c - n * 7.f}, i % 2 ? kFireMiddle : kFireOuter);
    }
    p.fillCircle(
        c, r * 0.45f,
        Paint::radial(c, r * 0.45f, {{0.f, 0xFFFFFFFF}, {0.5f, kFireCore}, {1.f, kFireMiddle}}));
    // Torn scraps of the paper flying out.
    for (int i = 0; i < 4; ++i) {
        float a = i * kPi / 2.f + 0.5f + frame * 0.4f;
        Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * (r * 0.9f);
        p.save();
        p.translate(at);
        p.rotate(a);
        p.fillRoundRect({-5, -3, 10, 6}, 1.f, kTalismanYellow);
        p.restore();
    }
}

// The burning ground: tongues of flame over an ellipse as wide as the burn area.
void drawFlames(Painter& p, int frame) {
    const Vec2 c{125, 140};
    p.fillEllipse(c, 118.f, 62.f,
                  Paint::radialEllipse(c, 118.f, 62.f,
                                       {{0.f, 0xFF8A2A90}, {0.6f, 0xE8501C50}, {1.f, 0xB0301000}}));
    p.fillEllipse(c, 80.f, 38.f,
                  Paint::radialEllipse(c, 80.f, 38.f, {{0.f, 0x4A1A0C80}, {1.f, 0x4A1A0C00}}));
    struct Tongue {
        float x, y, w, h;
    };
    static const Tongue kTongues[] = {
        {-70, 0, 30, 58},  {-38, -22, 34, 70}, {0, -30, 40, 88}, {40, -20, 34, 72}, {74, 2, 28, 56},
        {-52, 26, 30, 54}, {-12, 30, 36, 66},  {28, 28, 32, 60}, {62, 32, 24, 46},
    };
    int i = 0;
    for (const Tongue& t : kTongues) {
        float k = 0.82f + 0.18f * std::sin(frame * 2.1f + i * 1.7f);
        float lean = 4.f * std::sin(frame * 1.3f + i);
        p.save();
        p.translate(c.x + t.x, c.y + t.y);
        p.rotate(lean * 0.02f);
        kit::flame(p, {0, 0}, t.w, t.h * k, kFireOuter, kFireMiddle, kFireCore);
        p.restore();
        ++i;
    }
    for (int e = 0; e < 6; ++e) {
        float x = c.x - 80 + e * 32 + frame * 5.f;
        float y = c.y - 70 - ((e * 37 + frame * 19) % 40);
        p.fillCircle({x, y}, 2.f, 0xFFE08AD0);
    }
}

// ---- Jade -------------------------------------------------------------------------------

// A green bi disc (a ring of jade) with a red knot and tassel.
void drawJadePendant(Painter& p, Vec2 c, float r) {
    kit::glow(p, c, r * 1.6f, 0x7CF2B870);
    Path ring;
    ring.addCircle(c, r);
    ring.addCircle(c, r * 0.42f, true);
    p.fill(ring,
           Paint::radial({c.x - r * 0.35f, c.y - r * 0.35f}, r * 1.4f,
                         {{0.f, kJadeLight}, {0.5f, kJade}, {1.f, kit::darker(kJade, 0.35f)}}));
    p.strokeCircle(c, r * 0.72f, 1.2f, withAlpha(0xE8FFF2FF, 120));
    // Cloud carvings: small arcs around the ring.
    for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3.f;
        Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * (r * 0.72f);
        p.strokeCircle(at, r * 0.1f, 1.f, withAlpha(kit::darker(kJade, 0.4f), 160));
    }
    p.fillEllipse({c.x - r * 0.45f, c.y - r * 0.5f}, r * 0.22f, r * 0.1f, 0xFFFFFFA0);
}

void drawJadeWorld(Painter& p) {
    const Vec2 c{28, 24};
    p.strokeLine({c.x, c.y + 12}, {c.x, c.y + 26}, 2.2f, kCord);
    p.strokePolyline({{c.x, c.y + 26}, {c.x - 3, c.y + 31}}, 1.6f, kCord);
    p.strokePolyline({{c.x, c.y + 26}, {c.x + 3, c.y + 31}}, 1.6f, kCord);
    drawJadePendant(p, c, 14.f);
}

// ---- Bell -------------------------------------------------------------------------------

// A bronze bell hanging from its ring at the top (the pivot), rim at the bottom.
void drawBell(Painter& p, Vec2 top, float s) {
    p.save();
    p.translate(top);
    p.scale(s);
    kit::glow(p, {0, 34}, 34.f, 0xF2C47A50);
    p.strokeCircle({0, 4}, 5.f, 2.6f, kBronze);
    Path body;
    body.moveTo({-9, 10})
        .cubicTo({-13, 16}, {-16, 32}, {-22, 50})
        .quadTo({0, 56}, {22, 50})
        .cubicTo({16, 32}, {13, 16}, {9, 10})
        .close();
    p.fill(body, Paint::linear({-22, 0}, {22, 0},
                               {{0.f, kit::darker(kBronze, 0.35f)},
                                {0.35f, kit::lighter(kBronze, 0.35f)},
                                {0.6f, kBronze},
                                {1.f, kit::darker(kBronze, 0.45f)}}));
    p.fillEllipse({0, 50}, 22.f, 4.f, kit::darker(kBronze, 0.5f));
    p.strokeLine({-17, 38}, {17, 38}, 1.6f, kit::darker(kBronze, 0.4f));
    p.strokeLine({-12, 22}, {12, 22}, 1.4f, kit::darker(kBronze, 0.4f));
    // Knobs of the casting, and the clapper peeking out.
    for (int i = -1; i <= 1; ++i) p.fillCircle({i * 7.f, 30}, 1.8f, kit::lighter(kBronze, 0.2f));
    p.fillCircle({0, 56}, 4.f, kit::darker(kBronze, 0.6f));
    // A red cord tied through the ring.
    p.strokePolyline({{-4, 2}, {-9, 10}, {-11, 20}}, 1.6f, kCord);
    p.restore();
}

// The sound wave: a ring brightest at its rim, with a second faint echo inside.
void drawBellWave(Painter& p) {
    const Vec2 c{130, 130};
    p.fillCircle(c, 128.f,
                 Paint::radial(c, 128.f,
                               {{0.f, 0xF2D49A00},
                                {0.6f, 0xF2D49A20},
                                {0.86f, 0xFBE3A070},
                                {0.95f, 0xFFF2C8E8},
                                {1.f, 0xFFF4D000}}));
    p.strokeCircle(c, 121.f, 3.f, 0xB07A3AB0);
    p.strokeCircle(c, 100.f, 3.f, 0xFBE7B070);
    p.strokeCircle(c, 70.f, 2.5f, 0xFBE7B040);
}

// ---- Puppet -----------------------------------------------------------------------------

struct PuppetPose {
    float stride;  // -1..1 which foot leads
    float arm;     // club arm angle, radians (0 raised back, larger is a swing down)
    float lean;
};

// A jointed wooden figure facing right: ball joints, peg limbs, a round head with painted
// eyes and a red sash, and a short club.
void drawPuppet(Painter& p, const PuppetPose& pose) {
    const std::uint32_t wood = kWood, dark = kWoodDark, light = kit::lighter(kWood, 0.25f);
    auto limb = [&](Vec2 a, Vec2 b, float w) {
        p.strokeLine(a, b, w, Paint::linear(a, b, {{0.f, light}, {1.f, wood}}));
        p.fillCircle(a, w * 0.55f, dark);
        p.fillCircle(b, w * 0.55f, dark);
    };
    p.save();
    p.translate(48, 0);
    p.rotate(pose.lean);
    p.translate(-48, 0);
    // Legs: hip, knee, foot.
    const Vec2 hip{48, 74};
    float s = pose.stride;
    limb({44, 74}, {42 - 6 * s, 90}, 7.f);
    limb({42 - 6 * s, 90}, {40 - 9 * s, 106}, 6.f);
    limb({52, 74}, {54 + 6 * s, 90}, 7.f);
    limb({54 + 6 * s, 90}, {56 + 9 * s, 106}, 6.f);
    p.fillRoundRect({33 - 9 * s, 103, 12, 5}, 2.f, dark);
    p.fillRoundRect({51 + 9 * s, 103, 12, 5}, 2.f, dark);
    // Far arm behind the body.
    limb({40, 48}, {36, 62}, 6.f);
    limb({36, 62}, {38, 74}, 5.f);
    // Body: a carved block with a red sash.
    p.fillRoundRect({36, 44, 24, 32}, 6.f,
                    Paint::linear({36, 0}, {60, 0}, {{0.f, light}, {1.f, dark}}));
    p.strokeLine({37, 52}, {59, 60}, 4.f, kCord);
    p.strokeLine({40, 70}, {56, 70}, 1.2f, withAlpha(dark, 180));
    (void)hip;
    // Neck peg and the round head.
    p.fillRoundRect({45, 36, 6, 8}, 2.f, dark);
    p.fillCircle({48, 26}, 12.f, Paint::radial({44, 21}, 15.f, {{0.f, light}, {1.f, wood}}));
    p.strokeCircle({48, 26}, 12.f, 1.2f, dark);
    p.fillCircle({53, 24}, 1.8f, kInk);
    p.fillCircle({45, 24}, 1.6f, kInk);
    p.strokeLine({47, 30}, {54, 30}, 1.2f, kCinnabar);
    p.fillEllipse({56, 28}, 2.6f, 1.6f, kBlush);
    // A talisman stuck on its forehead (what animates it).
    kit::talisman(p, {48, 15}, 6.f, 12.f, 1);
    // Near arm with the club, turning at the shoulder.
    const Vec2 shoulder{56, 48};
    Vec2 elbow = shoulder + Vec2{std::cos(pose.arm - 1.2f), std::sin(pose.arm - 1.2f)} * 13.f;
    Vec2 hand = elbow + Vec2{std::cos(pose.arm - 0.6f), std::sin(pose.arm - 0.6f)} * 12.f;
    limb(shoulder, elbow, 6.f);
    limb(elbow, hand, 5.f);
    Vec2 dir{std::cos(pose.arm - 0.9f), std::sin(pose.arm - 0.9f)};
    p.strokeLine(hand, hand + dir * 20.f, 6.5f,
                 Paint::linear(hand, hand + dir * 20.f, {{0.f, dark}, {1.f, wood}}));
    p.fillCircle(hand + dir * 20.f, 4.5f, dark);
    p.restore();
}

// ---- Thunder token ----------------------------------------------------------------------

// A tablet with a rounded top carrying the glyph for "order" (令), in a violet glow.
void drawToken(Painter& p, Vec2 c, float s) {
    p.save();
    p.translate(c);
    p.scale(s);
    kit::glow(p, {0, 0}, 34.f, 0xB890FF90);
    Path tablet;
    tablet.moveTo({-14, 24})
        .lineTo({-14, -12})
        .quadTo({-14, -26}, {0, -28})
        .quadTo({14, -26}, {14, -12})
        .lineTo({14, 24})
        .close();
    p.fill(tablet, Paint::linear({0, -28}, {0, 24}, {{0.f, 0xFFE7A6FF}, {1.f, kGoldDark}}));
    p.stroke(tablet, 2.f, kit::darker(kGoldDark, 0.3f));
    // 令: a roof, a short bar, and a hooked stroke.
    const std::uint32_t ink = 0x5A2A9AFF;
    p.strokePolyline({{-9, -10}, {0, -19}, {9, -10}}, 2.6f, ink);
    p.strokeLine({-4, -7}, {4, -7}, 2.2f, ink);
    p.strokePolyline({{-7, 0}, {6, 0}, {2, 8}}, 2.4f, ink);
    p.strokeLine({0, 2}, {0, 18}, 2.6f, ink);
    // Small sparks leaping off its edges.
    p.strokePolyline({{16, -14}, {22, -18}, {19, -10}, {26, -12}}, 1.4f, kThunder);
    p.strokePolyline({{-16, 6}, {-23, 2}, {-19, 12}, {-26, 10}}, 1.4f, kThunder);
    p.restore();
}

// A zigzag bolt from the sky to the ground (the pivot), a halo around it and a flash where
// it lands. Each frame has its own zigzag.
void drawBolt(Painter& p, int frame) {
    const float w = 140.f, ground = 410.f;
    static const float kZig[3][7] = {
        {0, 16, -12, 20, -8, 12, 0},
        {0, -18, 10, -16, 14, -10, 0},
        {0, 10, -20, 8, -14, 18, 0},
    };
    std::vector<Vec2> pts;
    for (int i = 0; i < 7; ++i)
        pts.push_back({w * 0.5f + kZig[frame][i], ground - i * ground / 6.f});
    Path bolt;
    bolt.addPolyline(std::span<const Vec2>(pts.data(), pts.size()));
    p.stroke(bolt, 34.f, withAlpha(kThunderGlow, 60));
    p.stroke(bolt, 18.f, withAlpha(kThunderGlow, 170));
    p.stroke(bolt, 8.f, kThunder);
    // A forked branch.
    Vec2 at = pts[3];
    p.strokePolyline({at, at + Vec2{22, 30}, at + Vec2{18, 52}}, 9.f, withAlpha(kThunderGlow, 150));
    p.strokePolyline({at, at + Vec2{22, 30}, at + Vec2{18, 52}}, 3.5f, kThunder);
    // The landing flash.
    Vec2 foot{w * 0.5f, ground - 6.f};
    p.fillEllipse(foot, 68.f, 24.f,
                  Paint::radialEllipse(foot, 68.f, 24.f,
                                       {{0.f, 0xFFFFFFF0},
                                        {0.4f, withAlpha(kThunderGlow, 200)},
                                        {1.f, withAlpha(kThunderGlow, 0)}}));
    kit::glow(p, foot, 52.f, 0xF4EEFFD8);
}

// ---- Icons ------------------------------------------------------------------------------

// Every icon: a dark ink disc with a soft ring, the skill drawn large on it.
void iconGround(Painter& p, std::uint32_t tint) {
    const Vec2 c{48, 48};
    p.fillCircle(c, 44.f,
                 Paint::radial({40, 38}, 52.f,
                               {{0.f, kit::mix(0x3A2E26FF, tint, 0.25f)}, {1.f, 0x1A1410FF}}));
    p.strokeCircle(c, 43.f, 2.f, withAlpha(tint, 170));
}

void iconSword(Painter& p) {
    iconGround(p, kGold);
    p.save();
    p.translate(48, 48);
    p.rotate(-kPi / 4.f);
    p.scale(0.72f);
    p.translate(-66, -22);
    drawSwordBlade(p, 0.5f);
    p.restore();
}

void iconShield(Painter& p) {
    iconGround(p, 0xF2E2B0FF);
    drawBaguaMirror(p, {48, 48}, 36.f, true);
}

void iconFire(Painter& p) {
    iconGround(p, kFireOuter);
    p.save();
    p.translate(48, 78);
    kit::flame(p, {0, 0}, 52.f, 64.f, kFireOuter, kFireMiddle, kFireCore);
    p.restore();
    p.save();
    p.translate(48, 50);
    p.rotate(-0.15f);
    kit::talisman(p, {0, 0}, 22.f, 48.f, 0);
    p.restore();
}

void iconJade(Painter& p) {
    iconGround(p, kJade);
    p.strokeLine({48, 70}, {48, 88}, 3.f, kCord);
    drawJadePendant(p, {48, 44}, 27.f);
}

void iconBell(Painter& p) {
    iconGround(p, kBronze);
    p.strokeCircle({48, 50}, 36.f, 2.f, 0xFBE7B070);
    p.strokeCircle({48, 50}, 28.f, 1.5f, 0xFBE7B040);
    drawBell(p, {48, 14}, 1.15f);
}

void iconPuppet(Painter& p) {
    iconGround(p, kWood);
    p.save();
    p.translate(48, 46);
    p.scale(0.78f);
    p.translate(-48, -58);
    drawPuppet(p, {0.3f, 0.9f, 0.f});
    p.restore();
}

void iconLightning(Painter& p) {
    iconGround(p, kThunderGlow);
    p.strokePolyline({{58, 8}, {42, 40}, {56, 44}, {36, 88}}, 12.f, withAlpha(kThunderGlow, 120));
    p.strokePolyline({{58, 8}, {42, 40}, {56, 44}, {36, 88}}, 4.f, kThunder);
    drawToken(p, {48, 50}, 0.9f);
}

}  // namespace

void addSkillSprites(std::vector<SpriteRecipe>& out) {
    // In the world (100 pixels to a unit).
    for (int i = 0; i < 2; ++i)
        out.push_back(
            {"skill.sword.blade" + std::to_string(i), 132, 44, {66, 22}, 2.f, [i](Painter& p) {
                 drawSwordBlade(p, i == 0 ? 0.15f : 0.75f);
             }});
    out.push_back({"skill.shield.mirror", 200, 200, {100, 100}, 0.f, [](Painter& p) {
                       drawBaguaMirror(p, {100, 100}, 92.f, false);
                   }});
    for (int i = 0; i < 2; ++i)
        out.push_back(
            {"skill.fire.talisman" + std::to_string(i), 48, 76, {24, 38}, 2.f, [i](Painter& p) {
                 drawFlyingTalisman(p, i);
             }});
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"skill.fire.burst" + std::to_string(i), 180, 180, {90, 90}, 0.f, [i](Painter& p) {
                 drawBurst(p, i);
             }});
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"skill.fire.flame" + std::to_string(i), 250, 210, {125, 140}, 0.f, [i](Painter& p) {
                 drawFlames(p, i);
             }});
    out.push_back({"skill.jade.pendant", 56, 64, {28, 24}, 2.f, drawJadeWorld});
    out.push_back({"skill.bell.bell", 64, 72, {32, 6}, 2.f, [](Painter& p) {
                       drawBell(p, {32, 4}, 1.f);
                   }});
    out.push_back({"skill.bell.wave", 260, 260, {130, 130}, 0.f, drawBellWave});
    const PuppetPose walk[2] = {{1.f, 0.2f, 0.f}, {-1.f, 0.35f, 0.02f}};
    const PuppetPose strike[2] = {{0.4f, -0.5f, -0.06f}, {0.6f, 1.9f, 0.1f}};
    for (int i = 0; i < 2; ++i) {
        out.push_back({"skill.puppet.walk" + std::to_string(i),
                       96,
                       112,
                       {48, 108},
                       2.5f,
                       [pose = walk[i]](Painter& p) { drawPuppet(p, pose); }});
        out.push_back({"skill.puppet.strike" + std::to_string(i),
                       96,
                       112,
                       {48, 108},
                       2.5f,
                       [pose = strike[i]](Painter& p) { drawPuppet(p, pose); }});
    }
    out.push_back({"skill.lightning.token", 72, 80, {36, 40}, 2.f, [](Painter& p) {
                       drawToken(p, {36, 42}, 1.f);
                   }});
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"skill.lightning.bolt" + std::to_string(i), 140, 420, {70, 410}, 0.f, [i](Painter& p) {
                 drawBolt(p, i);
             }});

    // The skill bar's icons, in skill-number order.
    out.push_back({"icon.sword", 96, 96, {48, 48}, 0.f, iconSword});
    out.push_back({"icon.shield", 96, 96, {48, 48}, 0.f, iconShield});
    out.push_back({"icon.fire", 96, 96, {48, 48}, 0.f, iconFire});
    out.push_back({"icon.jade", 96, 96, {48, 48}, 0.f, iconJade});
    out.push_back({"icon.bell", 96, 96, {48, 48}, 0.f, iconBell});
    out.push_back({"icon.puppet", 96, 96, {48, 48}, 0.f, iconPuppet});
    out.push_back({"icon.lightning", 96, 96, {48, 48}, 0.f, iconLightning});
}

}  // namespace lf::art
