// The undead: the hopping zombie in Qing official's dress, the stone golem, the ghost wisp,
// the witch with fire in her hand, and her fire. All face right; feet at the pivot.
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

// ---- Zombie ---------------------------------------------------------------------------

constexpr std::uint32_t kZombieSkin = 0xA9BA94FF;
constexpr std::uint32_t kZombieSkinShade = 0x7D8F6EFF;
constexpr std::uint32_t kZombieRobe = 0x2D4A5EFF;
constexpr std::uint32_t kZombieTrim = 0x93ABA3FF;
constexpr std::uint32_t kHatRed = 0xB8322CFF;

struct HopPose {
    float crouch = 0.f;   // 0..1: knees bent, body lowered
    float tuck = 0.f;     // 0..1: feet drawn up (in the air)
    float flutter = 0.f;  // -1..1: sleeves and hem lift (+) or hang (-)
};

// A stiff arm held straight forward: sleeve, cuff and a clawed hand.
void zombieArm(Painter& p, Vec2 shoulder, Vec2 hand, std::uint32_t sleeve, std::uint32_t cuff,
               std::uint32_t skin) {
    Vec2 dir = (hand - shoulder).normalized();
    Vec2 wrist = hand - dir * 6.f;
    p.strokeLine(shoulder, wrist, 12.f, sleeve);
    p.strokeLine(wrist - dir * 3.f, wrist, 14.f, cuff);
    p.fillEllipse(hand - dir * 1.5f, 5.5f, 4.5f, skin);
    Vec2 n{-dir.y, dir.x};
    for (int i = -1; i <= 1; ++i) {
        Vec2 base = hand + n * (2.6f * float(i));
        Vec2 tip = base + dir * 6.f + n * (0.6f * float(i));
        p.strokeLine(base, tip, 2.4f, skin);
        p.strokeLine(tip - dir * 1.2f, tip + dir * 0.6f, 1.6f, 0x3A3530FF);  // nails
    }
}

void drawZombie(Painter& p, const HopPose& pose) {
    const std::uint32_t robeShade = kit::darker(kZombieRobe, 0.35f);
    const std::uint32_t robeDeep = kit::darker(kZombieRobe, 0.55f);
    const float lift = pose.tuck * 5.f;
    const float drop = pose.crouch * 6.f;
    const float f = pose.flutter;

    // Court boots with thick white soles, together: a zombie hops with both feet.
    p.fillRoundRect({49, 110 - lift, 15, 9}, 3.f, 0x151418FF);
    p.fillRoundRect({61, 110 - lift, 17, 9}, 3.f, 0x211F25FF);
    p.fillRoundRect({49, 116 - lift, 15, 3.5f}, 1.5f, 0xD8D2C4FF);
    p.fillRoundRect({61, 116 - lift, 17, 3.5f}, 1.5f, 0xE4DED0FF);

    const float sy = 57.f + drop;           // shoulder line
    const float hem = 111.f - lift * 0.8f;  // hem line
    const float flare = 3.f + f * 4.f;      // the hem lifts and spreads in the air

    // The far arm, behind the body.
    zombieArm(p, {60, sy + 6}, {99, sy + 2 - f * 2.f}, robeDeep, kit::darker(kZombieTrim, 0.3f),
              kZombieSkinShade);

    // The queue hangs down the back.
    p.strokePolyline({{54, 40 + drop}, {45, 56 + drop}, {46, 72 + drop}}, 3.2f, kHair);

    // The gown.
    Path robe;
    robe.moveTo({49, sy + 1})
        .cubicTo({45, sy + 20}, {41, hem - 20}, {38 - flare, hem})
        .quadTo({64, hem + 6}, {90 + flare, hem})
        .cubicTo({87, hem - 20}, {83, sy + 20}, {79, sy + 1})
        .quadTo({64, sy - 5}, {49, sy + 1})
        .close();
    p.fill(robe,
           Paint::linear(
               {0, sy}, {0, hem + 4},
               {{0.f, kit::lighter(kZombieRobe, 0.1f)}, {0.6f, kZombieRobe}, {1.f, robeShade}}));
    // Hem band, the front edge and the ink-wash wear.
    p.stroke(Path().moveTo({40 - flare, hem - 3}).quadTo({64, hem + 3}, {88 + flare, hem - 3}), 4.f,
             kZombieTrim);
    p.strokeLine({67, sy + 6}, {70, hem - 1}, 3.f, kZombieTrim);
    p.fill(Path()
               .moveTo({42, hem - 12})
               .quadTo({52, hem - 16}, {58, hem - 8})
               .quadTo({50, hem - 3}, {41, hem - 5})
               .close(),
           withAlpha(robeDeep, 110));
    // The rank badge on the chest: a crane under a red sun.
    Rect badge{54, sy + 16, 20, 19};
    p.fillRoundRect(badge, 2.f, kGoldDark);
    p.fillRoundRect({badge.x + 2, badge.y + 2, badge.w - 4, badge.h - 4}, 1.5f, 0x27405AFF);
    p.fillCircle({badge.x + 14, badge.y + 6}, 2.4f, kCinnabar);
    p.fillEllipse({badge.x + 8, badge.y + 11}, 4.f, 2.4f, 0xF2EEE4FF);
    p.strokeLine({badge.x + 11, badge.y + 10}, {badge.x + 15, badge.y + 13}, 1.2f, 0xF2EEE4FF);
    p.strokeLine({badge.x + 6, badge.y + 13}, {badge.x + 4, badge.y + 16}, 0.9f, kInk);
    // Court beads round the neck.
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8.f;
        float a = 0.35f + t * 2.4f;
        Vec2 c{64 + std::cos(a) * 11.f, sy + 4 + std::sin(a) * 13.f};
        p.fillCircle(c, 1.7f, i % 4 == 0 ? kCinnabar : 0x2B2220FF);
    }

    // Head: a dead, green-grey face.
    Vec2 head{67, 41 + drop};
    p.fillEllipse(
        head, 13.5f, 14.5f,
        Paint::radial({head.x + 4, head.y - 2}, 17.f,
                      {{0.f, kZombieSkin}, {0.75f, kZombieSkin}, {1.f, kZombieSkinShade}}));
    p.fillEllipse({head.x - 11, head.y + 2}, 2.6f, 3.6f, kZombieSkinShade);  // ear
    p.fillEllipse({head.x + 3, head.y + 1}, 3.f, 2.2f, 0x4E5A48FF);          // sunken eyes
    p.fillEllipse({head.x + 10, head.y + 1}, 2.4f, 2.f, 0x4E5A48FF);
    p.fillCircle({head.x + 3.6f, head.y + 1}, 0.9f, 0xF4F1E0FF);
    p.fillCircle({head.x + 10.4f, head.y + 1}, 0.8f, 0xF4F1E0FF);
    p.strokeLine({head.x + 2, head.y + 8}, {head.x + 10, head.y + 8.5f}, 1.3f, 0x3C4438FF);
    p.fillPolygon(
        {{head.x + 8, head.y + 8.4f}, {head.x + 9.4f, head.y + 11}, {head.x + 10, head.y + 8.5f}},
        0xF4F1E0FF);  // a fang

    // The Qing court hat: an upturned black brim, a dome of red tassels, a coral knob and a
    // peacock feather trailing back.
    float hy = 30.f + drop;
    p.strokePolyline({{58, hy - 8}, {46, hy - 6 + f}, {36, hy + 2 + f * 2}}, 2.2f, 0x2F7F7AFF);
    p.fillCircle({37, hy + 2 + f * 2}, 2.6f, 0x2F7F7AFF);
    p.fillCircle({37, hy + 2 + f * 2}, 1.2f, kGold);
    p.fill(Path()
               .moveTo({50, hy})
               .quadTo({51, hy - 15}, {67, hy - 16})
               .quadTo({83, hy - 15}, {84, hy})
               .close(),
           Paint::linear({0, hy - 16}, {0, hy}, {{0.f, 0xD9463CFF}, {1.f, 0x8E2420FF}}));
    for (int i = 0; i < 7; ++i) {
        float x = 53.f + float(i) * 4.6f;
        p.strokeLine({67, hy - 15}, {x, hy - 1}, 1.f, withAlpha(0x6E1A18FF, 170));
    }
    p.fillRoundRect({47, hy - 2, 40, 7}, 3.f, 0x1B1A20FF);
    p.strokeLine({49, hy - 1.5f}, {85, hy - 1.5f}, 1.f, 0x3A3A44FF);
    p.fillCircle({67, hy - 17}, 3.2f,
                 Paint::radial({66, hy - 18}, 3.2f, {{0.f, 0xFF8A70FF}, {1.f, kHatRed}}));

    // The talisman that keeps it bound, hanging from the brim over the face.
    p.save();
    p.translate(76, hy + 4);
    p.rotate(-0.12f + f * 0.18f);
    kit::talisman(p, {0, 11}, 9.f, 23.f, 1);
    p.restore();

    // The near arm, straight out.
    zombieArm(p, {72, sy + 7}, {106, sy + 5 - f * 3.f}, kZombieRobe, kZombieTrim, kZombieSkin);
}

void addZombie(std::vector<SpriteRecipe>& out) {
    const HopPose poses[] = {
        {1.f, 0.f, -0.5f},   // landed, knees bent
        {0.1f, 0.3f, 0.3f},  // pushing off
        {0.f, 1.f, 0.8f},    // in the air, feet drawn up
        {0.f, 0.5f, 1.f},    // coming down, hem flared
    };
    for (int i = 0; i < 4; ++i) {
        HopPose pose = poses[i];
        out.push_back(
            {"enemy.zombie.hop" + std::to_string(i), 128, 128, {64, 120}, 2.5f, [pose](Painter& p) {
                 drawZombie(p, pose);
             }});
    }
}

// ---- Stone golem ----------------------------------------------------------------------

struct StonePose {
    float stride = 0.f;  // -1..1: which foot is forward
    float swing = 0.f;   // -1..1: fists swinging
};

void drawStone(Painter& p, const StonePose& pose) {
    const float s = pose.stride, w = pose.swing;
    const std::uint32_t glow = 0xFFB43CFF;
    const float rise = std::fabs(s) < 0.5f ? 2.f : 0.f;  // body up on the passing step

    // Feet.
    p.fillRoundRect({46 - 8 * s, 114 - (s < 0 ? -s * 3 : 0), 26, 14}, 6.f, kStoneDark);
    p.fillRoundRect({78 + 8 * s, 114 - (s > 0 ? s * 3 : 0), 28, 14}, 6.f,
                    kit::darker(kStone, 0.15f));

    p.save();
    p.translate(0, -rise);
    // The far fist behind the body.
    p.fillEllipse({44 - w * 6, 90}, 13.f, 12.f, kStoneDark);

    // The boulder body.
    Path body;
    body.moveTo({40, 102})
        .cubicTo({30, 88}, {32, 64}, {46, 50})
        .cubicTo({56, 38}, {82, 34}, {98, 44})
        .cubicTo({112, 54}, {114, 84}, {104, 102})
        .quadTo({74, 114}, {40, 102})
        .close();
    p.fill(body, Paint::linear({0, 38}, {0, 112},
                               {{0.f, kStoneLight}, {0.5f, kStone}, {1.f, kStoneDark}}));
    // Facets and cracks.
    p.fill(Path().moveTo({46, 56}).lineTo({62, 46}).lineTo({60, 64}).close(),
           withAlpha(0xFFFFFFFF, 40));
    p.fill(Path().moveTo({88, 90}).lineTo({104, 84}).lineTo({100, 100}).close(),
           withAlpha(0x000000FF, 45));
    p.strokePolyline({{58, 96}, {63, 86}, {59, 78}, {66, 70}}, 1.6f, kit::darker(kStoneDark, 0.3f));
    p.strokePolyline({{92, 58}, {86, 66}, {90, 74}}, 1.4f, kit::darker(kStoneDark, 0.3f));
    // Moss in the hollows.
    p.fillEllipse({50, 98}, 9.f, 4.f, withAlpha(0x5E8A4AFF, 170));
    p.fillEllipse({84, 40}, 7.f, 3.f, withAlpha(0x6E9A54FF, 160));
    p.fillCircle({98, 96}, 3.f, withAlpha(0x5E8A4AFF, 150));
    // The rune in its chest.
    kit::glow(p, {72, 76}, 14.f, withAlpha(glow, 120));
    p.strokeCircle({72, 76}, 6.5f, 1.8f, withAlpha(glow, 230));
    p.strokeLine({72, 68}, {72, 84}, 1.8f, withAlpha(glow, 230));
    p.strokeLine({66, 73}, {78, 79}, 1.6f, withAlpha(glow, 200));

    // Head, sunk into the shoulders, with burning eyes.
    p.fillEllipse({82, 40}, 18.f, 14.f,
                  Paint::radial({78, 34}, 20.f, {{0.f, kStoneLight}, {1.f, kStone}}));
    p.strokeLine({68, 34}, {92, 32}, 3.f, kStoneDark);  // brow ridge
    kit::glow(p, {84, 40}, 9.f, withAlpha(glow, 150));
    p.fillEllipse({80, 40}, 2.8f, 2.f, glow);
    p.fillEllipse({91, 40}, 2.4f, 1.8f, glow);
    p.fillCircle({80, 40}, 0.9f, 0xFFF3D0FF);
    p.fillCircle({91, 40}, 0.8f, 0xFFF3D0FF);

    // The near arm: a shoulder stone and a big fist.
    p.fillEllipse({100, 62}, 12.f, 11.f, kit::darker(kStone, 0.05f));
    p.strokeLine({102, 66}, {108 + w * 6, 84}, 13.f, kStone);
    p.fill(Path().addRoundRect({96 + w * 6, 80, 24, 20}, 7.f),
           Paint::linear({0, 80}, {0, 100}, {{0.f, kStoneLight}, {1.f, kStoneDark}}));
    p.strokeLine({102 + w * 6, 86}, {116 + w * 6, 86}, 1.2f, kStoneDark);
    p.restore();
}

void addStone(std::vector<SpriteRecipe>& out) {
    const StonePose poses[] = {{1.f, 1.f}, {0.f, 0.f}, {-1.f, -1.f}, {0.f, 0.f}};
    for (int i = 0; i < 4; ++i) {
        StonePose pose = poses[i];
        out.push_back(
            {"enemy.stone.walk" + std::to_string(i), 144, 136, {72, 128}, 2.5f, [pose](Painter& p) {
                 drawStone(p, pose);
             }});
    }
}

// ---- Ghost ----------------------------------------------------------------------------

void drawGhost(Painter& p, float wave) {
    const float tw = std::sin(wave) * 6.f, tw2 = std::cos(wave) * 4.f;
    kit::glow(p, {58, 62}, 50.f, 0xBFE6FF50);

    // The wisp: a hooded white shape thinning into a tail that trails behind.
    Path body;
    body.moveTo({50, 40})
        .cubicTo({46, 66}, {38, 84}, {16 + tw2, 106 + tw})
        .cubicTo({40, 100 + tw * 0.4f}, {64, 96}, {80, 72})
        .cubicTo({88, 56}, {84, 28}, {66, 22})
        .cubicTo({56, 19}, {50, 28}, {50, 40})
        .close();
    p.fill(body, Paint::radial({66, 46}, 56.f,
                               {{0.f, 0xF6FBFFF2}, {0.55f, 0xE2F0FAD8}, {1.f, 0xB8D6EE70}}));
    // Streaks along the tail.
    p.stroke(Path().moveTo({58, 80}).cubicTo({46, 90}, {34, 98}, {22 + tw2, 104 + tw}), 2.f,
             0xFFFFFF90);
    p.stroke(
        Path().moveTo({70, 82}).cubicTo({60, 94}, {44, 102}, {30 + tw2 * 0.5f, 110 + tw * 0.6f}),
        1.4f, 0xD8ECFA80);
    // Long black hair down the back.
    p.fill(Path()
               .moveTo({54, 26})
               .cubicTo({44, 34}, {44, 58}, {40, 72 + tw * 0.3f})
               .cubicTo({48, 64}, {54, 50}, {58, 40})
               .close(),
           0x1C1B26E6);
    // The pale face with hollow eyes and an open mouth.
    p.fillEllipse({71, 42}, 11.f, 13.f,
                  Paint::radial({74, 40}, 14.f, {{0.f, 0xFFFFFFFF}, {1.f, 0xDDEBF5FF}}));
    p.fill(Path().moveTo({58, 28}).quadTo({72, 20}, {82, 34}).quadTo({70, 30}, {60, 40}).close(),
           0x1C1B26F0);  // fringe
    p.fillEllipse({70, 42}, 2.6f, 3.4f, 0x23303DFF);
    p.fillEllipse({78, 42}, 2.2f, 3.f, 0x23303DFF);
    p.fillEllipse({75, 51}, 2.f, 3.f, 0x3A2A3AE0);
    // A limp sleeve reaching forward.
    p.stroke(Path().moveTo({72, 60}).quadTo({86, 62}, {94, 72 + tw * 0.3f}), 9.f, 0xEEF6FCD8);
    p.fillEllipse({95, 75 + tw * 0.3f}, 3.5f, 4.f, 0xF8FCFFFF);
}

void addGhost(std::vector<SpriteRecipe>& out) {
    for (int i = 0; i < 4; ++i) {
        float wave = float(i) * 1.5707963f;
        out.push_back(
            {"enemy.ghost.float" + std::to_string(i), 112, 128, {56, 118}, 2.f, [wave](Painter& p) {
                 drawGhost(p, wave);
             }});
    }
}

// ---- Witch ----------------------------------------------------------------------------

constexpr std::uint32_t kWitchRobe = 0x6C3B8EFF;
constexpr std::uint32_t kWitchShawl = 0x3B1D52FF;
constexpr std::uint32_t kWitchSkin = 0xE9D5CCFF;
constexpr std::uint32_t kFireOuter = 0x9B4DFFD8;
constexpr std::uint32_t kFireMiddle = 0xE07BFFFF;
constexpr std::uint32_t kFireCore = 0xFFEAFFFF;

struct WitchPose {
    float stride = 0.f;  // -1..1
    int cast = 0;        // 0 walking, 1 fire raised, 2 throwing
};

void handFire(Painter& p, Vec2 at, float size) {
    kit::glow(p, {at.x, at.y - size * 0.5f}, size * 1.6f, 0xF07BFF70);
    kit::flame(p, at, size * 0.9f, size * 1.5f, kFireOuter, kFireMiddle, kFireCore);
}

void drawWitch(Painter& p, const WitchPose& pose) {
    const float s = pose.stride;
    const std::uint32_t shade = kit::darker(kWitchRobe, 0.3f);
    const std::uint32_t deep = kit::darker(kWitchRobe, 0.55f);

    // Slippers.
    p.fillEllipse({56 - 6 * s, 125 - (s < 0 ? -s * 3 : 0)}, 7.f, 3.5f, 0x1E1424FF);
    p.fillEllipse({70 + 6 * s, 125 - (s > 0 ? s * 3 : 0)}, 7.f, 3.5f, 0x2A1C32FF);

    // Hair down her back.
    p.fill(Path()
               .moveTo({52, 34})
               .cubicTo({40, 50}, {40, 80}, {44, 96})
               .lineTo({58, 90})
               .lineTo({60, 40})
               .close(),
           0x18121EFF);

    // Robe, flared, with a dark shawl over the shoulders.
    Path robe;
    robe.moveTo({50, 58})
        .cubicTo({44, 80}, {36, 104}, {34 - s * 2, 122})
        .quadTo({62, 128}, {92 + s * 2, 122})
        .cubicTo({88, 104}, {80, 80}, {76, 58})
        .quadTo({63, 53}, {50, 58})
        .close();
    p.fill(robe, Paint::linear(
                     {0, 56}, {0, 126},
                     {{0.f, kit::lighter(kWitchRobe, 0.1f)}, {0.6f, kWitchRobe}, {1.f, shade}}));
    p.stroke(Path().moveTo({36, 119}).quadTo({62, 125}, {90, 119}), 3.f, 0xB99AD0FF);
    for (int i = 0; i < 3; ++i) {  // silver stars on the skirt
        Vec2 c{48.f + float(i) * 14.f, 104.f + float(i % 2) * 6.f};
        p.fillPolygon({{c.x, c.y - 3},
                       {c.x + 1, c.y - 1},
                       {c.x + 3, c.y},
                       {c.x + 1, c.y + 1},
                       {c.x, c.y + 3},
                       {c.x - 1, c.y + 1},
                       {c.x - 3, c.y},
                       {c.x - 1, c.y - 1}},
                      0xD9CCE8D0);
    }
    p.fillRoundRect({47, 80, 33, 6}, 3.f, 0x21142AFF);
    p.fillCircle({72, 83}, 2.4f, kSteel);
    p.fill(Path()
               .moveTo({46, 60})
               .quadTo({63, 50}, {80, 60})
               .lineTo({76, 76})
               .quadTo({63, 82}, {48, 76})
               .close(),
           kWitchShawl);
    p.strokePolyline({{50, 74}, {63, 79}, {76, 74}}, 1.2f, withAlpha(0xB99AD0FF, 170));

    // Head: pale, narrow eyes under purple lids, dark lips; a high bun with a silver pin and
    // a crescent.
    Vec2 head{64, 42};
    p.fillEllipse(
        head, 12.5f, 14.f,
        Paint::radial({68, 40}, 16.f, {{0.f, kWitchSkin}, {0.8f, kWitchSkin}, {1.f, 0xCDB2A8FF}}));
    p.fill(Path()
               .moveTo({51, 44})
               .cubicTo({50, 26}, {70, 22}, {78, 36})
               .cubicTo({70, 32}, {62, 34}, {56, 32})
               .cubicTo({54, 38}, {53, 44}, {53, 52})
               .close(),
           0x18121EFF);
    p.fillEllipse({64, 22}, 8.f, 7.f, 0x18121EFF);  // bun
    p.strokeLine({52, 24}, {78, 19}, 1.8f, kSteel);
    p.fill(Path().moveTo({58, 15}).quadTo({64, 8}, {71, 14}).quadTo({64, 11}, {58, 15}).close(),
           0xE6E0F0FF);
    p.fillEllipse({68, 44}, 3.2f, 1.6f, 0x8A5AB0C0);
    p.fillEllipse({75, 44}, 2.6f, 1.4f, 0x8A5AB0C0);
    p.strokeLine({66, 44.6f}, {70, 44.2f}, 1.3f, kInk);
    p.strokeLine({73.6f, 44.4f}, {76.6f, 44.2f}, 1.2f, kInk);
    p.fillEllipse({72, 52}, 2.4f, 1.2f, 0x5C2048FF);

    // The near arm holds the fire; casting lifts it, throwing thrusts it forward.
    Vec2 shoulder{70, 62};
    Vec2 hand = pose.cast == 1 ? Vec2{82, 36} : pose.cast == 2 ? Vec2{102, 56} : Vec2{88, 78};
    float fire = pose.cast == 0 ? 9.f : pose.cast == 1 ? 13.f : 11.f;
    Vec2 dir = (hand - shoulder).normalized();
    Vec2 cuff = hand - dir * 5.f;
    p.stroke(Path().moveTo(shoulder).quadTo((shoulder + cuff) * 0.5f + Vec2{-3, 4}, cuff), 11.f,
             Paint::linear(shoulder, cuff, {{0.f, kWitchRobe}, {1.f, deep}}));
    p.strokeLine(cuff - dir * 2.f, cuff, 12.f, kWitchShawl);
    p.fillCircle(hand, 4.f, kWitchSkin);
    handFire(p, {hand.x, hand.y - 3.f}, fire);
}

void addWitch(std::vector<SpriteRecipe>& out) {
    const float strides[] = {1.f, 0.f, -1.f, 0.f};
    for (int i = 0; i < 4; ++i) {
        WitchPose pose{strides[i], 0};
        out.push_back(
            {"enemy.witch.walk" + std::to_string(i), 128, 136, {64, 128}, 2.5f, [pose](Painter& p) {
                 drawWitch(p, pose);
             }});
    }
    for (int i = 0; i < 2; ++i) {
        WitchPose pose{0.f, i + 1};
        out.push_back(
            {"enemy.witch.cast" + std::to_string(i), 128, 136, {64, 128}, 2.5f, [pose](Painter& p) {
                 drawWitch(p, pose);
             }});
    }
}

// ---- The witch's fire -----------------------------------------------------------------

void drawFire(Painter& p, int frame) {
    const float lean = frame == 0 ? 0.f : frame == 1 ? 3.f : -3.f;
    const float tall = frame == 1 ? 1.1f : frame == 2 ? 0.92f : 1.f;
    Vec2 c{24, 44};
    kit::glow(p, c, 22.f, 0xE27BFF90);
    // The tail streams up (the look turns it against the flight).
    p.save();
    p.translate(c.x, c.y + 6);
    p.rotate(lean * 0.02f);
    kit::flame(p, {0, 0}, 20.f, 40.f * tall, kFireOuter, kFireMiddle, kFireCore);
    p.restore();
    p.fillCircle(c, 9.f,
                 Paint::radial({c.x - 2, c.y - 2}, 10.f,
                               {{0.f, 0xFFFFFFFF}, {0.45f, kFireCore}, {1.f, kFireMiddle}}));
    p.fillCircle({c.x + lean * 0.6f, c.y - 14}, 1.6f, 0xFFE6FFD0);  // a flying ember
}

void addFire(std::vector<SpriteRecipe>& out) {
    for (int i = 0; i < 3; ++i)
        out.push_back({"enemy.fire." + std::to_string(i), 48, 64, {24, 44}, 0.f, [i](Painter& p) {
                           drawFire(p, i);
                       }});
}

}  // namespace

void addEnemySprites(std::vector<SpriteRecipe>& out) {
    addZombie(out);
    addStone(out);
    addGhost(out);
    addWitch(out);
    addFire(out);
}

}  // namespace lf::art
