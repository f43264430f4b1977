// The skill cards' texts, byte for byte (line breaks as "\r\n", and the space after the
// break that every learn and upgrade text has except the sword's upgrades), for the level
// the skill would reach; and a card made while the skill stands at a level.
#include "skills/card_description.hpp"

#include <gtest/gtest.h>

#include "level_up_world.hpp"
#include "platform/ui/label.hpp"

namespace lf {
namespace {

TEST(CardTexts, EverySkillAtEveryLevelBelowFive) {
    const char* expected[7][5] = {
        {"习得铜钱飞剑\r\n 1级基础伤害20", "升级铜钱飞剑\r\n2级伤害加+10",
         "升级铜钱飞剑\r\n3级伤害+10\r\n冷却时间-2秒", "升级铜钱飞剑\r\n4级伤害+10\r\n飞剑数量+1",
         "升级铜钱飞剑\r\n5级使飞剑巨大化\r\n"},
        {"习得八卦镜\r\n 1级免疫一次伤害", "升级八卦镜\r\n 2级冷却时间-10秒",
         "升级八卦镜\r\n 3级冷却时间-10秒", "升级八卦镜\r\n 4级冷却时间-10秒",
         "升级八卦镜\r\n 5级可以储存两个护盾"},
        {"习得火符\r\n 1级每0.5秒伤害10\r\n 持续3秒", "升级火符\r\n 2级伤害+10",
         "升级火符\r\n 3级伤害+10\r\n冷却时间-2秒", "升级火符\r\n 4级伤害+10",
         "升级火符\r\n 5级连续释放三张火符\r\n"},
        {"习得护体玉佩\r\n 1级生成1个玉佩\r\n每次伤害10", "升级护体玉佩\r\n 2级玉佩+1\r\n伤害+5",
         "升级护体玉佩\r\n 3级玉佩+1\r\n冷却时间-2秒", "升级护体玉佩\r\n 4级玉佩+1\r\n伤害+5",
         "升级护体玉佩\r\n 5级玉佩+1\r\n转速随着移速提升而提升"},
        {"习得摄魂铃\r\n 1级发出两道声波\r\n减速敌人50%，持续1秒", "升级摄魂铃\r\n 2级声波+1\r\n",
         "升级摄魂铃\r\n 3级提升\r\n50%减速范围", "升级摄魂铃\r\n 4级减速\r\n持续时间+1秒",
         "升级摄魂铃\r\n 5级减速效果\r\n提升至99%"},
        {"习得傀儡术\r\n 1级生成一个木傀儡\r\n", "升级傀儡术\r\n 2级木傀儡攻击伤害+15\r\n",
         "升级傀儡术\r\n 3级木傀儡攻速+100%\r\n",
         "升级傀儡术\r\n 4级木傀儡获得\r\n额外伤害（基于玩家等级）",
         "升级傀儡术\r\n 5级双生傀儡\r\n再生成一个木傀儡"},
        {"习得五雷令\r\n 1级造成范围伤害100\r\n",
         "升级五雷令\r\n 2级额外造成敌人最大生命25%伤害\r\n",
         "升级五雷令\r\n 3级冷却时间减少5秒\r\n",
         "升级五雷令\r\n 4级被雷电击中\r\n两秒内死亡雷电伤害+5",
         "升级五雷令\r\n 5级每次攻击敌人冷却时间-1.5秒\r\n"},
    };
    for (int k = 0; k < 7; ++k)
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE("skill " + std::to_string(k) + " level " + std::to_string(level));
            auto text = CardDescription::TextFor(k, level);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, expected[k][level]);
        }
    for (auto [k, level] : {std::pair{0, 5}, {3, -1}, {7, 0}, {-1, 2}})
        EXPECT_FALSE(CardDescription::TextFor(k, level).has_value()) << k << " " << level;
}

TEST(CardTexts, ACardShowsTheLevelItsSkillWouldReachWhenTheCardWasMade) {
    test::LevelUpWorld w;
    w.learn(0);
    w.skills->swordLevel = 2;
    GameObject& card = w.h.scene().instantiate(*w.offer->skillReward[0], {},
                                               &w.offer->upgradeOption->gameObject());
    auto* text =
        card.transform().find(level_up_panel::kCardText)->gameObject().getComponent<ui::Label>();
    EXPECT_EQ(text->text, "升级铜钱飞剑\r\n3级伤害+10\r\n冷却时间-2秒");
    w.skills->swordLevel = 3;  // fixed at creation
    w.frames(2);
    EXPECT_EQ(text->text, "升级铜钱飞剑\r\n3级伤害+10\r\n冷却时间-2秒");

    // At a level with no card text the template's text stays.
    w.skills->swordLevel = 5;
    GameObject& late = w.h.scene().instantiate(*w.offer->skillReward[0], {},
                                               &w.offer->upgradeOption->gameObject());
    EXPECT_EQ(late.transform()
                  .find(level_up_panel::kCardText)
                  ->gameObject()
                  .getComponent<ui::Label>()
                  ->text,
              "已臻化境");
}

}  // namespace
}  // namespace lf
