// The bride: a ghost in a red wedding dress with a veil and a gold phoenix crown, larger
// than any walker, gliding with her hem trailing; her wind-up pose, her red after-image, the
// dark-red aura of her berserk, and her fire, red-orange petals of flame. Faces right.
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr std::uint32_t kDress = 0xC0182AFF;
constexpr std::uint32_t kDressLight = 0xE0404AFF;
constexpr std::uint32_t kDressDeep = 0x6A0A18FF;
constexpr std::uint32_t kVeil = 0xD81E34B8;
constexpr std::uint32_t kFace = 0xF2ECEAFF;
constexpr std::uint32_t kFaceShade = 0xCFC4C8FF;

struct BridePose {
    float sway = 0.f;  // -1..1: the hem and the veil swing
    float lift = 0.f;  // 0..1: the wind-up: she crouches, sleeves thrown back, veil lifted
};

void sleeve(Painter& p, Vec2 shoulder, Vec2 hand, float width) {
    Vec2 dir = (hand - shoulder).normalized();
    Vec2 cuff = hand - dir * 6.f;
    p.stroke(Path().moveTo(shoulder).quadTo((shoulder + cuff) * 0.5f + Vec2{-4, 6}, cuff), width,
             Paint::linear(shoulder, cuff, {{0.f, kDress}, {1.f, kDressDeep}}));
    // A wide gold-trimmed cuff hanging below the arm, and a pale hand.
    p.fill(Path()
               .moveTo(cuff + Vec2{-6, -4})
               .quadTo(cuff + Vec2{-2, 14}, cuff + Vec2{6, 18})
               .lineTo(cuff + Vec2{7, 2})
               .close(),
           kDressDeep);
    p.strokeLine(cuff + Vec2{-5, -4}, cuff + Vec2{6, 3}, 3.f, kGold);
    p.fillEllipse(hand, 4.5f, 3.8f, kFace);
}

void drawBride(Painter& p, const BridePose& pose) {
    const float s = pose.sway;
    const float crouch = pose.lift * 8.f;
    kit::glow(p, {88, 118}, 84.f, 0xFF30403A);

    p.save();
    p.translate(0, crouch);
    // The far sleeve, behind the body.
    sleeve(p, {80, 82}, pose.lift > 0.f ? Vec2{52, 70} : Vec2{112 + s * 2, 104}, 16.f);

    // The dress: narrow at the waist, a long flared skirt whose hem trails into ragged tails
    // behind her (she floats; no feet).
    Path dress;
    dress.moveTo({76, 78})
        .cubicTo({66, 110}, {52, 150}, {30 - s * 6, 186})
        .lineTo({44 - s * 4, 178})
        .lineTo({54, 190})
        .lineTo({66 + s * 3, 180})
        .lineTo({82, 192})
        .lineTo({98 + s * 3, 182})
        .lineTo({114, 190})
        .cubicTo({120, 160}, {112, 116}, {104, 78})
        .quadTo({90, 72}, {76, 78})
        .close();
    p.fill(dress, Paint::linear({0, 76}, {0, 192},
                                {{0.f, kDressLight}, {0.45f, kDress}, {1.f, kDressDeep}}));
    // Gold embroidery: a hem band and a cloud scroll on the skirt.
    p.stroke(Path().moveTo({40 - s * 4, 174}).quadTo({80, 184}, {114, 176}), 3.5f, kGold);
    p.stroke(Path()
                 .moveTo({66, 140})
                 .cubicTo({72, 130}, {86, 132}, {84, 142})
                 .cubicTo({82, 150}, {72, 148}, {74, 142}),
             2.2f, withAlpha(kGold, 220));
    p.stroke(Path().moveTo({88, 158}).cubicTo({94, 150}, {104, 152}, {102, 160}), 2.f,
             withAlpha(kGold, 200));
    // The front panel and the sash.
    p.strokeLine({90, 86}, {96, 176}, 4.f, kGoldDark);
    p.fillRoundRect({72, 96, 38, 9}, 4.f, kDressDeep);
    p.fillCircle({96, 100}, 3.f, kGold);
    p.strokePolyline({{96, 104}, {100, 120}, {97, 132}}, 2.4f, kGold);

    // Head: a pale face under the veil, black hair, red lips.
    Vec2 head{92, 56};
    p.fillEllipse(head, 14.f, 16.f,
                  Paint::radial({96, 52}, 18.f, {{0.f, kFace}, {0.8f, kFace}, {1.f, kFaceShade}}));
    p.fill(Path()
               .moveTo({78, 58})
               .cubicTo({76, 38}, {98, 32}, {108, 46})
               .cubicTo({100, 42}, {92, 44}, {86, 42})
               .cubicTo({82, 50}, {80, 58}, {80, 70})
               .close(),
           kHair);
    p.strokeLine({95, 56}, {100, 55.5f}, 1.6f, kInk);  // downcast eyes
    p.strokeLine({103, 55.5f}, {106, 56}, 1.4f, kInk);
    p.fillEllipse({101, 66}, 2.6f, 1.5f, 0xA0101CFF);

    // The phoenix crown: a gold arc with beads and two wings.
    p.fill(Path()
               .moveTo({76, 40})
               .quadTo({92, 20}, {110, 38})
               .lineTo({106, 42})
               .quadTo({92, 30}, {80, 44})
               .close(),
           Paint::linear({0, 22}, {0, 44}, {{0.f, 0xFFE9A0FF}, {1.f, kGoldDark}}));
    for (int i = 0; i < 5; ++i) {
        float t = float(i) / 4.f;
        Vec2 c{80.f + 28.f * t, 34.f - 10.f * std::sin(t * 3.14159f)};
        p.fillPolygon({{c.x - 3, c.y}, {c.x, c.y - 7}, {c.x + 3, c.y}}, kGold);
        p.fillCircle({c.x, c.y + 2}, 1.8f, i % 2 ? kJadeLight : 0xFF5A5AFF);
    }
    p.fill(Path().moveTo({78, 38}).quadTo({64, 28}, {62, 40}).quadTo({70, 38}, {78, 42}).close(),
           kGold);
    // Beaded strings hanging from the crown.
    for (int i = 0; i < 3; ++i) {
        float x = 84.f + float(i) * 9.f;
        p.strokeLine({x, 40}, {x + 1, 48 + float(i % 2) * 3}, 0.9f, kGold);
        p.fillCircle({x + 1, 49 + float(i % 2) * 3}, 1.4f, 0xFFE0A0FF);
    }

    // The veil: red gauze from the crown over the face and down the back, lifted in the
    // wind-up; gold fringe at its edge.
    const float up = pose.lift * 16.f;
    Path veil;
    veil.moveTo({74, 40})
        .cubicTo({96, 30 - up}, {114, 40 - up}, {116, 62 - up})
        .cubicTo({112, 76 - up}, {104, 80 - up * 0.5f}, {100, 82 - up * 0.5f})
        .cubicTo({88, 84}, {72, 90}, {58 - s * 6, 112})
        .cubicTo({54, 90}, {60, 58}, {74, 40})
        .close();
    p.fill(veil, Paint::linear({70, 36}, {100, 100}, {{0.f, kVeil}, {1.f, 0xA00E22C8}}));
    p.stroke(Path()
                 .moveTo({116, 62 - up})
                 .cubicTo({112, 76 - up}, {104, 80 - up * 0.5f}, {100, 82 - up * 0.5f}),
             2.f, kGold);

    // The near sleeve: reaching at the player, or thrown back for the dash.
    sleeve(p, {96, 84}, pose.lift > 0.f ? Vec2{66, 92} : Vec2{128 + s * 3, 96}, 18.f);
    p.restore();
}

void drawAfterImage(Painter& p) {
    p.setOpacity(0.55f);
    drawBride(p, {0.f, 0.f});
}

void drawAura(Painter& p) {
    // A dark-red ring of heat round her feet with flickering tongues.
    kit::glow(p, {80, 80}, 80.f, 0x6A000CD0);
    kit::glow(p, {80, 80}, 50.f, 0xA00818B0);
    for (int i = 0; i < 10; ++i) {
        float a = float(i) * 0.6283f;
        Vec2 c{80.f + std::cos(a) * 52.f, 80.f + std::sin(a) * 26.f};
        p.save();
        p.translate(c);
        kit::flame(p, {0, 0}, 10.f, 22.f, 0x7A0010C0, 0xC8202CE0, 0xFF7050F0);
        p.restore();
    }
}

void drawPetal(Painter& p, int frame) {
    // A petal of fire: a red-orange teardrop with a hot core; the tail streams up.
    const float lean = frame == 0 ? 0.f : frame == 1 ? 3.f : -3.f;
    const float tall = frame == 1 ? 1.1f : frame == 2 ? 0.92f : 1.f;
    Vec2 c{24, 44};
    kit::glow(p, c, 24.f, 0xFF602A90);
    p.save();
    p.translate(c.x, c.y + 6);
    p.rotate(lean * 0.02f);
    kit::flame(p, {0, 0}, 22.f, 40.f * tall, 0xC8201CE0, 0xFF7A2AFF, 0xFFE8A0FF);
    p.restore();
    p.fill(Path()
               .moveTo({c.x, c.y - 11})
               .cubicTo({c.x + 11, c.y - 4}, {c.x + 9, c.y + 9}, {c.x, c.y + 10})
               .cubicTo({c.x - 9, c.y + 9}, {c.x - 11, c.y - 4}, {c.x, c.y - 11})
               .close(),
           Paint::radial({c.x - 2, c.y}, 12.f,
                         {{0.f, 0xFFFFF0FF}, {0.45f, 0xFFC060FF}, {1.f, 0xF04020FF}}));
    p.fillCircle({c.x + lean * 0.6f, c.y - 15}, 1.7f, 0xFFD080D0);
}

}  // namespace

void addBrideSprites(std::vector<SpriteRecipe>& out) {
    const float sways[] = {0.f, 1.f, 0.f, -1.f};
    for (int i = 0; i < 4; ++i) {
        BridePose pose{sways[i], 0.f};
        out.push_back(
            {"enemy.bride.walk" + std::to_string(i), 176, 200, {88, 190}, 3.f, [pose](Painter& p) {
                 drawBride(p, pose);
             }});
    }
    out.push_back({"enemy.bride.windup0", 176, 200, {88, 190}, 3.f, [](Painter& p) {
                       drawBride(p, {0.f, 1.f});
                   }});
    out.push_back({"enemy.bride.after", 176, 200, {88, 190}, 0.f, drawAfterImage});
    out.push_back({"enemy.bride.aura", 160, 160, {80, 80}, 0.f, drawAura});
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {"enemy.bride.fire." + std::to_string(i), 48, 64, {24, 44}, 0.f, [i](Painter& p) {
                 drawPetal(p, i);
             }});
}

}  // namespace lf::art
