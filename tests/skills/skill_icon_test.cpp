// The skill bar: icons in learning order with their level, the cool-down sweep and the
// countdown seconds, counted by the icon itself under the skill's counting flag.
#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "skill_world.hpp"
#include "skills/icon_description.hpp"

namespace lf::test {
namespace {

IconDescription* iconAt(SkillWorld& w, std::size_t slot) {
    Transform* bar = w.icons->skill_parent;
    if (!bar || slot >= bar->childCount()) return nullptr;
    return bar->child(slot)->gameObject().getComponent<IconDescription>();
}

TEST(SkillIcons, OneIconPerSkillInLearningOrder) {
    SkillWorld w;
    w.learn(6);
    w.learn(2);
    w.learn(5);
    EXPECT_EQ(w.icons->skillNums, (std::vector<int>{6, 2, 5}));
    ASSERT_EQ(w.icons->skill_parent->childCount(), 3u);
    EXPECT_EQ(iconAt(w, 0)->iconNum, 6);
    EXPECT_EQ(iconAt(w, 1)->iconNum, 2);
    EXPECT_EQ(iconAt(w, 2)->iconNum, 5);
    w.h.step(2);  // placed by the bar, then laid out
    // Laid out left to right on the bar.
    Rect a = iconAt(w, 0)->gameObject().getComponent<ui::RectTransform>()->canvasRect();
    Rect b = iconAt(w, 1)->gameObject().getComponent<ui::RectTransform>()->canvasRect();
    EXPECT_LT(a.x + a.w, b.x + 0.5f);
    EXPECT_FLOAT_EQ(a.y, b.y);
}

TEST(SkillIcons, LevelTextFollowsTheRecord) {
    SkillWorld w;
    w.learn(0);
    w.h.step();
    IconDescription* icon = iconAt(w, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->iconLevelDescription->text, "LV:1");
    w.skills->swordLevel = 4;
    w.h.step();
    EXPECT_EQ(icon->iconLevelDescription->text, "LV:4");
}

TEST(SkillIcons, SweepAndSecondsWhileCoolingHiddenWhenReady) {
    SkillWorld w;
    w.skills->noBellTime = 4.f;
    w.icons->skillTime5 = 4.f;
    w.learn(4);
    w.h.step();  // cast: counting starts
    IconDescription* icon = iconAt(w, 0);
    ASSERT_NE(icon, nullptr);
    w.stepSeconds(0.4f);
    EXPECT_TRUE(icon->timer->activeSelf());
    float left = w.icons->skillTime5;
    EXPECT_NEAR(left, 3.6f, 0.05f) << "the icon counts its own time down";
    EXPECT_EQ(icon->skillTimeTmp->text, "4");
    w.h.step();
    // The sweep shows the part left as of the frame's start.
    EXPECT_NEAR(icon->skillTimeImage->fillAmount(), left / 4.f, 1e-5f);
    w.stepSeconds(3.f);
    EXPECT_EQ(icon->skillTimeTmp->text, "1");
    w.stepSeconds(0.7f);  // the cool-down ended: the next bell rang, the icon refilled
    EXPECT_NEAR(w.icons->skillTime5, 4.f, 0.2f);
}

TEST(SkillIcons, CountdownShowsTruncatedSecondsPlusOne) {
    struct Case {
        float left;
        const char* shown;
    };
    SkillWorld w;
    w.learn(0);
    w.h.step();
    IconDescription* icon = iconAt(w, 0);
    ASSERT_NE(icon, nullptr);
    w.skills->startTimer1 = false;  // hold the icon time still
    for (Case c :
         {Case{2.3f, "3"}, Case{0.4f, "1"}, Case{-0.6f, "1"}, Case{-1.2f, "0"}, Case{6.f, "7"}}) {
        w.icons->skillTime1 = c.left;
        icon->SkillNumDisplay();
        EXPECT_EQ(icon->skillTimeTmp->text, c.shown) << c.left;
    }
}

TEST(SkillIcons, ThunderIconShowsNoCoolDownWhileItsBoltWaits) {
    SkillWorld w;
    w.learn(6);
    w.stepSeconds(2.f);
    IconDescription* icon = iconAt(w, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->timer->activeSelf());
    EXPECT_FLOAT_EQ(w.icons->skillTime7, skill_values::kNoLightningTime) << "nothing counted down";
}

TEST(SkillIcons, PuppetIconShowsItsLevelButNoCoolDown) {
    SkillWorld w;
    w.learn(5);
    w.stepSeconds(1.f);
    IconDescription* icon = iconAt(w, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->iconLevelDescription->text, "LV:1");
    EXPECT_FALSE(icon->timer->activeSelf());
}

}  // namespace
}  // namespace lf::test
