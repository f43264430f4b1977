// The four Taoist roles: one robe colour each, a hat, wide sleeves and a weapon; facing right.
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

// Draws the four role figures from one set of shapes, varied by a row of kRoles and a Pose.
// addRoleSprites walks the table, addRole queues eight frames and a portrait for a row, and
// painting waits until a recipe's lambda calls drawRole. That works from back to front, with
// drawHat after the head and drawWeapon before or after the near arm, so the order of calls
// decides what covers what. Coordinates are fixed for a 144 by 128 canvas with y growing
// downwards, so hats and weapons must fit the same head and hands.
enum class Hat { Crown, Lotus, Hood, Bamboo };
enum class Weapon { Sword, Fan, Talisman, StoneSword };

// Filled by position, so the colours must stay in the order robe, trim, sash; they share a type
// and a swap would still compile.
struct RoleLook {
    const char* id;
    std::uint32_t robe, trim, sash;
    Hat hat;
    Weapon weapon;
};

// The recipes keep references to these rows after addRoleSprites returns. That holds because a
// namespace-scope array lives as long as the program; a row in a local variable would dangle
// before it is painted.
constexpr RoleLook kRoles[] = {
    {"zhengyi", 0x62789AFF, 0xECE4D0FF, 0x2E3A4CFF, Hat::Crown, Weapon::Sword},
    {"qianhe", 0xB02A3EFF, 0xE9C46CFF, 0x4A1420FF, Hat::Lotus, Weapon::Fan},
    {"simu", 0x3F9C7AFF, 0xEDE7D2FF, 0x1F4D3DFF, Hat::Hood, Weapon::Talisman},
    {"shijian", 0x5C636CFF, 0xC4C9CEFF, 0x2B2F35FF, Hat::Bamboo, Weapon::StoneSword},
};

// Also filled by position: {3.f, 0.f, 1.02f, 0, 0.f} is a lift of 3, no stride, a slight stretch,
// a hanging arm and no sway.
struct Pose {
    float bob = 0.f;     // body lift, pixels up
    float stride = 0.f;  // -1..1: which foot is forward
    float squash = 1.f;  // vertical scale of the body (breathing)
    int arm = 0;         // 0 hanging, 1 wind-up, 2 strike
    float sway = 0.f;    // sleeve swing in radians
};

// Works in the weapon's own frame, with the grip at the origin and the blade along +x, so hand and
// angle alone place it. striking widens the fan and lights the talisman; the two swords ignore it.
void drawWeapon(Painter& p, Weapon w, Vec2 hand, float angle, bool striking) {
    p.save();
    p.translate(hand);
    p.rotate(angle);
    switch (w) {
        case Weapon::Sword:
            p.strokeLine({-11, 0}, {-1, 0}, 4.f, kWoodDark);
            p.strokePolyline({{-11, 0}, {-16, 5}, {-14, 12}}, 2.f, kCinnabar);  // tassel
            p.fillRoundRect({-1, -6, 4, 12}, 1.5f, kGold);
            p.fillPolygon({{3, -2.6f}, {40, -2.2f}, {47, 0}, {40, 2.2f}, {3, 2.6f}},
                          Paint::linear({0, -3}, {0, 3},
                                        {{0.f, 0xFFFFFFFF}, {0.5f, kSteel}, {1.f, kSteelShade}}));
            p.strokeLine({5, 0}, {40, 0}, 0.8f, withAlpha(kSteelShade, 200));
            break;
        case Weapon::Fan: {
            float r = striking ? 30.f : 24.f;
            Path paper;
            paper.moveTo({0, 0});
            for (int i = 0; i <= 12; ++i) {
                float a = -1.0f + 2.0f * i / 12.f;
                paper.lineTo({std::cos(a) * r, std::sin(a) * r});
            }
            paper.close();
            p.fill(paper, Paint::radial({0, 0}, r,
                                        {{0.f, 0xFFF8E8FF}, {0.7f, kPaper}, {1.f, 0xE7D2B0FF}}));
            // Seven ribs, one on every second point of the leaf's edge: rib 1 and edge point 2
            // both fall at -0.667 radians.
            for (int i = 0; i <= 6; ++i) {
                float a = -1.0f + 2.0f * i / 6.f;
                p.strokeLine({0, 0}, {std::cos(a) * r * 0.96f, std::sin(a) * r * 0.96f}, 1.f,
                             withAlpha(kWoodDark, 170));
            }
            // An ink mountain on the leaf and a red rim.
            p.fillPolygon({{r * 0.45f, r * 0.3f},
                           {r * 0.62f, -r * 0.05f},
                           {r * 0.72f, r * 0.12f},
                           {r * 0.82f, -r * 0.2f},
                           {r * 0.92f, r * 0.3f}},
                          withAlpha(kInk, 120));
            // The arc is built again as an open path, since stroking the closed leaf would also
            // redden its straight sides.
            Path rim;
            for (int i = 0; i <= 12; ++i) {
                float a = -1.0f + 2.0f * i / 12.f;
                if (i == 0)
                    rim.moveTo({std::cos(a) * r, std::sin(a) * r});
                else
                    rim.lineTo({std::cos(a) * r, std::sin(a) * r});
            }
            p.stroke(rim, 2.2f, kCinnabar);
            p.fillCircle({0, 0}, 2.5f, kGoldDark);
            break;
        }
        case Weapon::Talisman:
            // The charm is drawn towards -y, so a quarter turn lays it along +x like the other
            // weapons: {0, -14} lands 14 in front of the hand.
            p.rotate(1.5707963f);
            if (striking) kit::glow(p, {0, -14}, 22.f, 0xFFE9808C);
            kit::talisman(p, {0, -14}, 12.f, 28.f, 0);
            break;
        case Weapon::StoneSword:
            p.strokeLine({-12, 0}, {-1, 0}, 5.f, kWoodDark);
            p.fillRoundRect({-2, -8, 5, 16}, 2.f, kStoneDark);
            p.fillPolygon({{3, -5.5f}, {30, -6.5f}, {43, -4}, {47, 1}, {41, 5.5f}, {3, 5.5f}},
                          Paint::linear({0, -6}, {0, 6},
                                        {{0.f, kStoneLight}, {0.55f, kStone}, {1.f, kStoneDark}}));
            p.strokePolyline({{14, -4}, {18, 0}, {15, 3}}, 1.1f, kStoneDark);
            p.strokePolyline({{30, -5}, {27, -1}, {32, 2}}, 1.1f, kStoneDark);
            break;
    }
    p.restore();
}

// Fitted to the hair circle in drawRole, whose top is at y 22. Only the hood reads robe and only
// the lotus reads trim. With no default case, a new Hat value without a case leaves the head bare.
void drawHat(Painter& p, Hat h, std::uint32_t robe, std::uint32_t trim) {
    switch (h) {
        case Hat::Crown:  // a black crown on the top-knot, held by a hairpin
            p.fillRoundRect({52, 14, 18, 12}, 3.f, 0x1C1C22FF);
            p.fillRoundRect({54, 10, 14, 6}, 2.f, 0x2A2A33FF);
            p.strokeLine({46, 18}, {76, 15}, 2.4f, kJadeLight);
            p.fillCircle({76, 15}, 2.2f, kJade);
            break;
        case Hat::Lotus:  // a gold lotus crown
            p.fillEllipse({61, 22}, 9, 6, 0x1C1C22FF);
            for (int i = -1; i <= 1; ++i) {
                float x = 61.f + i * 6.f;
                p.fillPolygon(
                    {{x - 4, 22}, {x, 10.f + std::abs(i) * 3.f}, {x + 4, 22}},
                    Paint::linear({0, 10}, {0, 22}, {{0.f, 0xFFE69AFF}, {1.f, kGoldDark}}));
            }
            p.strokeLine({47, 20}, {75, 18}, 2.f, trim);
            break;
        case Hat::Hood:  // a soft cloth scholar's hood with ribbons at the back
            p.fill(Path()
                       .moveTo({42, 36})
                       .cubicTo({40, 14}, {70, 6}, {79, 30})
                       .lineTo({72, 28})
                       .cubicTo({66, 20}, {52, 20}, {48, 34})
                       .close(),
                   kit::darker(robe, 0.35f));
            p.strokePolyline({{44, 32}, {36, 44}, {34, 56}}, 3.f, kit::darker(robe, 0.45f));
            p.strokePolyline({{46, 34}, {40, 48}, {41, 58}}, 2.6f, kit::darker(robe, 0.25f));
            p.fillCircle({61, 14}, 3.f, kJadeLight);
            break;
        case Hat::Bamboo: {  // a wide conical straw hat
            Path cone;
            cone.moveTo({30, 33})
                .quadTo({50, 22}, {61, 9})
                .quadTo({72, 22}, {94, 33})
                .quadTo({62, 39}, {30, 33})
                .close();
            p.fill(cone, Paint::linear({0, 10}, {0, 36}, {{0.f, 0xE0C488FF}, {1.f, 0xA8844EFF}}));
            for (int i = 0; i < 7; ++i) {
                float t = (i + 1) / 8.f;
                // The sine follows the sag of the brim: at t = 0.5 the rib ends at {62, 36}, the
                // midpoint of the cone's lower curve.
                p.strokeLine({61, 11}, {30 + 64 * t, 33 + 3.f * std::sin(t * 3.14f)}, 0.9f,
                             withAlpha(0x7A5A30FF, 150));
            }
            p.strokeLine({34, 34}, {90, 34}, 1.6f, 0x7A5A30FF);
            break;
        }
    }
}

void drawRole(Painter& p, const RoleLook& look, const Pose& pose) {
    const std::uint32_t shade = kit::darker(look.robe, 0.3f);
    const std::uint32_t deep = kit::darker(look.robe, 0.5f);

    // Feet move with the stride; the body rides on the bob.
    float s = pose.stride;
    // At stride 1 the feet stand at x 47 and 75 with the front one raised by 4; at -1 both centre
    // on x 61 with the back one raised.
    float backLift = s < 0.f ? -s * 4.f : 0.f, frontLift = s > 0.f ? s * 4.f : 0.f;
    p.fillEllipse({54 - 7 * s, 118 - backLift}, 7.5f, 4.f, 0x201C1CFF);
    p.fillEllipse({68 + 7 * s, 118 - frontLift}, 7.5f, 4.f, 0x2A2524FF);

    p.save();
    p.translate(0, -pose.bob);
    // Breathing squashes around the feet line.
    p.translate(60, 116);
    // The translates around the scale hold {60, 116} still, and half the height change goes into
    // the width the other way. At squash 0.975 a point at y 10 sinks to about 12.7 and the width
    // grows by 1.25%.
    p.scale(1.f + (1.f - pose.squash) * 0.5f, pose.squash);
    p.translate(-60, -116);

    // The far sleeve, behind the body.
    p.save();
    p.translate(50, 64);
    // Sway is subtracted because the sleeve hangs towards +y: a smaller angle carries its end to
    // the right, the same way the near hand moves.
    p.rotate(0.25f - pose.sway);
    p.fill(Path()
               .moveTo({-4, -2})
               .cubicTo({-12, 10}, {-14, 24}, {-10, 30})
               .lineTo({4, 30})
               .cubicTo({6, 18}, {6, 8}, {6, -2})
               .close(),
           deep);
    p.restore();

    // Robe: shoulders to a flared hem.
    Path robe;
    robe.moveTo({47, 58})
        .cubicTo({42, 78}, {36, 96}, {33, 114})
        .quadTo({60, 121}, {87, 114})
        .cubicTo({84, 96}, {78, 78}, {74, 58})
        .quadTo({60, 53}, {47, 58})
        .close();
    p.fill(robe, Paint::linear(
                     {0, 56}, {0, 118},
                     {{0.f, kit::lighter(look.robe, 0.12f)}, {0.55f, look.robe}, {1.f, shade}}));
    // Hem band and the front edge of the robe.
    p.stroke(Path().moveTo({35, 111}).quadTo({60, 118}, {86, 111}), 3.5f, look.trim);
    p.strokeLine({62, 64}, {67, 114}, 3.f, look.trim);
    p.strokeLine({63.5f, 66}, {68.5f, 114}, 1.f, withAlpha(shade, 160));
    // Ink-wash wear at the hem.
    p.fill(
        Path().moveTo({36, 104}).quadTo({48, 100}, {56, 107}).quadTo({46, 112}, {35, 110}).close(),
        withAlpha(deep, 90));
    // Collar and sash.
    p.fillPolygon({{50, 57}, {61, 72}, {71, 57}, {66, 56}, {61, 64}, {55, 56}}, look.trim);
    p.fillRoundRect({44, 79, 35, 7}, 3.f, look.sash);
    p.strokePolyline({{70, 85}, {72, 96}, {70, 104}}, 2.2f, look.sash);
    p.fillCircle({70, 83}, 2.4f, kGold);

    // Head.
    p.fillCircle({58, 40}, 18.f, kHair);
    p.fillEllipse({62, 43}, 14.5f, 15.f,
                  Paint::radial({66, 40}, 17.f, {{0.f, kSkin}, {0.8f, kSkin}, {1.f, kSkinShade}}));
    p.fill(Path()
               .moveTo({45, 40})
               .cubicTo({46, 26}, {62, 22}, {77, 33})
               .cubicTo({70, 32}, {64, 34}, {58, 30})
               .cubicTo({54, 34}, {50, 38}, {48, 48})
               .close(),
           kHair);
    p.fillEllipse({52, 44}, 3.f, 4.f, kSkinShade);  // ear
    p.fillEllipse({66, 44}, 1.9f, 2.7f, kInk);
    p.fillEllipse({74, 44}, 1.7f, 2.6f, kInk);
    p.fillCircle({66.6f, 43}, 0.7f, 0xFFFFFFFF);
    p.fillCircle({74.5f, 43}, 0.6f, 0xFFFFFFFF);
    p.strokeLine({63.5f, 39}, {68, 38.5f}, 1.3f, kHair);
    p.strokeLine({72, 38.5f}, {76, 39}, 1.3f, kHair);
    p.fillEllipse({63, 50}, 3.2f, 2.f, kBlush);
    p.fillEllipse({76, 50}, 2.4f, 1.8f, kBlush);
    p.strokeLine({69, 52}, {72, 52}, 1.2f, 0xB0706AFF);
    drawHat(p, look.hat, look.robe, look.trim);

    // The near arm: a wide sleeve ending in the hand that holds the weapon.
    Vec2 shoulder{66, 63};
    Vec2 hand;
    float weaponAngle;
    // Sleeve and cuff are worked out from hand, so moving it moves the whole arm. In the strike a
    // sword 47 long reaches about x 137, inside the 144 wide canvas.
    switch (pose.arm) {
        case 1:
            hand = {52, 48};
            weaponAngle = -2.3f;
            break;
        case 2:
            hand = {90, 68};
            weaponAngle = 0.08f;
            break;
        default:
            hand = {76 + 3 * std::sin(pose.sway), 91};
            weaponAngle = -1.2f + pose.sway;
            break;
    }
    bool striking = pose.arm == 2;
    // In the wind-up the weapon goes in first, so sleeve and hand cover the grip; in the other
    // poses it is painted after them and lies over the hand.
    if (pose.arm == 1) drawWeapon(p, look.weapon, hand, weaponAngle, false);
    Vec2 dir = (hand - shoulder).normalized();
    // The sleeve stops 5 short so the fist shows beyond it; in the strike the cuff lands near
    // {85.1, 67}. None of the three hands falls on the shoulder, so dir has a length to normalise.
    Vec2 cuff = hand - dir * 5.f;
    p.stroke(Path().moveTo(shoulder).quadTo((shoulder + cuff) * 0.5f + Vec2{-4, 4}, cuff), 13.f,
             Paint::linear(shoulder, cuff, {{0.f, look.robe}, {1.f, shade}}));
    p.strokeLine(cuff - dir * 1.5f, cuff, 13.f, look.trim);
    p.fillCircle(hand, 4.5f, kSkin);
    if (pose.arm != 1) drawWeapon(p, look.weapon, hand, weaponAngle, striking);
    p.restore();
}

void addRole(std::vector<SpriteRecipe>& out, const RoleLook& look) {
    const std::string base = std::string("role.") + look.id + ".";
    auto add = [&](const std::string& frame, Pose pose) {
        // look stays a reference, but pose must be copied, as it is gone once add returns.
        out.push_back({base + frame, 144, 128, {60, 120}, 2.5f, [&look, pose](Painter& p) {
                           drawRole(p, look, pose);
                       }});
    };
    // walk1 and walk3 are the same pose, the body raised by 3 between two opposite steps, so the
    // walk needs all four frames in turn.
    add("idle0", {0.f, 0.f, 1.f, 0, 0.f});
    add("idle1", {0.f, 0.f, 0.975f, 0, 0.06f});
    add("walk0", {0.f, 1.f, 1.f, 0, 0.15f});
    add("walk1", {3.f, 0.f, 1.02f, 0, 0.f});
    add("walk2", {0.f, -1.f, 1.f, 0, -0.15f});
    add("walk3", {3.f, 0.f, 1.02f, 0, 0.f});
    add("attack0", {1.f, 0.3f, 0.98f, 1, 0.f});
    add("attack1", {0.f, 0.8f, 1.f, 2, 0.f});
    // The portrait of the menus: the same figure painted at card size.
    out.push_back({base + "portrait", 330, 300, {150, 282}, 5.f, [&look](Painter& p) {
                       // Points are scaled first and shifted after: the crown's top at {61, 10}
                       // lands at {167.5, 13} and the feet at y 118 land at 283, within the height
                       // of 300.
                       p.translate(15, -12);
                       p.scale(2.5f);
                       drawRole(p, look, {0.f, 0.f, 1.f, 0, 0.f});
                   }});
}

}  // namespace

void addRoleSprites(std::vector<SpriteRecipe>& out) {
    for (const RoleLook& look : kRoles) addRole(out, look);
}

}  // namespace lf::art
