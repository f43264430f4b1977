/*
 * Checks the floating number that shows a hit's amount: its text and colour for each style, its
 * rise and end, its reuse through a pool and its drawing as world text. The tests make numbers
 * from the enemy templates' damageNum, either by instantiating it directly or through
 * DamageNum::Spawn. That choice decides the ending: a number instantiated directly destroys itself
 * when its life runs out, while a spawned one is switched off and kept for a later Spawn.
 * ShowUIDamage fills in the text, and until it has run there is nothing to draw.
 */
#include "core/damage_num.hpp"

#include <gtest/gtest.h>

#include "content/enemy_templates.hpp"
#include "harness/scene_harness.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/text_renderer.hpp"

namespace lf {
namespace {

struct StyleCase {
    float amount;
    int style;
    const char* text;
    Color colour;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StyleCase; without it a failing case would be listed as raw bytes.
void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << "style " << c.style << " of " << c.amount;
}

class DamageNumStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(DamageNumStyles, WritesTextAndColour) {
    const StyleCase& c = GetParam();
    test::SceneHarness h;
    DamageNum* num = nullptr;
    h.build([&](Scene& s) {
        num = s.instantiate(enemyTemplates().damageNum, {}).getComponent<DamageNum>();
    });
    ASSERT_NE(num, nullptr);
    ASSERT_NE(num->damageText, nullptr);
    num->ShowUIDamage(c.amount, c.style);
    EXPECT_EQ(num->damageText->text, c.text);
    EXPECT_EQ(num->damageText->color, c.colour);
}

// Styles 3 to 6 put a word before the amount, the rest show the number alone. Amounts round to the
// nearest whole number, so 120.4 reads 120 and 12.7 reads 13; -0.3 has to come out as 0, with no
// minus sign left over.
INSTANTIATE_TEST_SUITE_P(
    AllStyles, DamageNumStyles,
    ::testing::Values(StyleCase{12.7f, 0, "13", {255, 255, 255, 255}},
                      StyleCase{18.f, 1, "18", {253, 99, 115, 255}},
                      StyleCase{2.5f, 2, "3", {251, 139, 65, 255}},  // halves away from zero
                      StyleCase{40.f, 3, "生命+40", {100, 243, 109, 255}},
                      StyleCase{5.f, 4, "攻击+5", {250, 217, 105, 255}},
                      StyleCase{3.f, 5, "护甲+3", {105, 220, 250, 255}},
                      StyleCase{120.4f, 6, "经验+120", {131, 147, 250, 255}},
                      StyleCase{25.f, 7, "25", {248, 96, 255, 255}},
                      StyleCase{-3.6f, 2, "-4", {251, 139, 65, 255}},  // a heal shows as such
                      StyleCase{-0.3f, 0, "0", {255, 255, 255, 255}}));

TEST(DamageNum, OtherStylesLeaveTheTemplatesTextAndColour) {
    test::SceneHarness h;
    DamageNum* num = nullptr;
    h.build([&](Scene& s) {
        num = s.instantiate(enemyTemplates().damageNum, {}).getComponent<DamageNum>();
    });
    num->ShowUIDamage(7.f, 1);
    // Style 8 is the first past the range 0 to 7. The call with style 1 comes before, so that
    // there is a known text and colour to be left alone.
    for (int style : {-1, 8, 42}) num->ShowUIDamage(99.f, style);
    EXPECT_EQ(num->damageText->text, "7");
    EXPECT_EQ(num->damageText->color, (Color{253, 99, 115, 255}));
}

TEST(DamageNum, RisesStraightUpAndRemovesItselfAfterItsLife) {
    test::SceneHarness h;
    GameObject* obj = nullptr;
    h.build([&](Scene& s) { obj = &s.instantiate(enemyTemplates().damageNum, {1.5f, -2.f}); });
    auto* num = obj->getComponent<DamageNum>();
    num->lifeTimer = 0.5f;
    num->upSpeed = 2.f;
    // obj dangles once the number has destroyed itself, so its end is read through the ref, which
    // then gives null.
    ObjectRef ref = obj->ref();
    h.step(15, 0.02f);  // 0.3 s: the first frame starts the clock, then 14 frames rise
    ASSERT_TRUE(ref.get());
    Vec2 p = obj->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_NEAR(p.y, -2.f + 2.f * 0.3f, 0.05f);
    // 27 frames in all; the first doesn't count, so 26 times 0.02 = 0.52 s have passed, just over
    // the life of 0.5 s.
    h.step(12, 0.02f);
    EXPECT_FALSE(ref.get());
}

int poolsIn(const Scene& s) {
    int n = 0;
    for (const GameObject* o : s.roots()) n += o->name() == "DamageNumPool";
    return n;
}

// Hits come many per second: spent numbers go back to their scene's pool and are taken again.
TEST(DamageNum, SpentNumbersAreTakenAgainFromTheScenesOwnPool) {
    test::SceneHarness h;
    const Template& t = enemyTemplates().damageNum;
    DamageNum* first = nullptr;
    DamageNum* second = nullptr;
    h.build([&](Scene& s) {  // asked for while the scene is being built: still one pool
        first = DamageNum::Spawn(s, t, {1.f, 2.f});
        second = DamageNum::Spawn(s, t, {});
    });
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(poolsIn(h.scene()), 1);
    EXPECT_EQ(first->transform().position(), (Vec2{1.f, 2.f}));

    // Counted while both numbers are out, so the same count after the next Spawn means that
    // nothing was destroyed and nothing new was made.
    const std::size_t objects = h.scene().objectCount();
    h.stepSeconds(first->lifeTimer + 0.1f);
    EXPECT_FALSE(first->gameObject().activeSelf());  // idle in the pool, not destroyed
    DamageNum* again = DamageNum::Spawn(h.scene(), t, {});
    EXPECT_TRUE(again == first || again == second);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(h.scene().objectCount(), objects);

    // A number that outlives its pool removes itself instead of going back to it.
    ObjectRef ref = again->gameObject().ref();
    h.scene().find("DamageNumPool")->destroy();
    h.stepSeconds(again->lifeTimer + 0.1f);
    EXPECT_FALSE(ref.get());
    // Its end must not bring a new pool into being either.
    EXPECT_EQ(poolsIn(h.scene()), 0);
}

TEST(DamageNum, IsDrawnAsWorldTextOnceItHasSomethingToShow) {
    test::SceneHarness h;
    DamageNum* num = nullptr;
    h.build([&](Scene& s) {
        num = s.instantiate(enemyTemplates().damageNum, {}).getComponent<DamageNum>();
    });
    SceneRenderer renderer(h.render);
    EXPECT_EQ(renderer.render(h.scene()).texts, 0);  // no text yet
    num->ShowUIDamage(9.f, 0);
    EXPECT_EQ(renderer.render(h.scene()).texts, 1);
    num->damageText->alpha = 0.f;  // faded out
    EXPECT_EQ(renderer.render(h.scene()).texts, 0);
    num->damageText->alpha = 1.f;
    // Alpha is back at 1, so only the position can keep it from being drawn.
    num->transform().setPosition({500.f, 0.f});  // far off screen
    EXPECT_EQ(renderer.render(h.scene()).texts, 0);
}

}  // namespace
}  // namespace lf
