#include "skills/card_description.hpp"

#include "platform/ui/label.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {

// The two halves around the level number. Spaces and line breaks are part of the strings, since
// TextFor adds none.
struct Line {
    const char* prefix;
    const char* suffix;
};

// By skill number, then by the level the skill has now (the card shows that level + 1).
// The learn prefixes and the upgrade prefixes other than the sword's end with a space after
// the line break.
constexpr Line kText[7][5] = {
    {
        {"习得铜钱飞剑\r\n ", "级基础伤害20"},
        {"升级铜钱飞剑\r\n", "级伤害加+10"},
        {"升级铜钱飞剑\r\n", "级伤害+10\r\n冷却时间-2秒"},
        {"升级铜钱飞剑\r\n", "级伤害+10\r\n飞剑数量+1"},
        {"升级铜钱飞剑\r\n", "级使飞剑巨大化\r\n"},
    },
    {
        {"习得八卦镜\r\n ", "级免疫一次伤害"},
        {"升级八卦镜\r\n ", "级冷却时间-10秒"},
        {"升级八卦镜\r\n ", "级冷却时间-10秒"},
        {"升级八卦镜\r\n ", "级冷却时间-10秒"},
        {"升级八卦镜\r\n ", "级可以储存两个护盾"},
    },
    {
        {"习得火符\r\n ", "级每0.5秒伤害10\r\n 持续3秒"},
        {"升级火符\r\n ", "级伤害+10"},
        {"升级火符\r\n ", "级伤害+10\r\n冷却时间-2秒"},
        {"升级火符\r\n ", "级伤害+10"},
        {"升级火符\r\n ", "级连续释放三张火符\r\n"},
    },
    {
        {"习得护体玉佩\r\n ", "级生成1个玉佩\r\n每次伤害10"},
        {"升级护体玉佩\r\n ", "级玉佩+1\r\n伤害+5"},
        {"升级护体玉佩\r\n ", "级玉佩+1\r\n冷却时间-2秒"},
        {"升级护体玉佩\r\n ", "级玉佩+1\r\n伤害+5"},
        {"升级护体玉佩\r\n ", "级玉佩+1\r\n转速随着移速提升而提升"},
    },
    {
        {"习得摄魂铃\r\n ", "级发出两道声波\r\n减速敌人50%，持续1秒"},
        {"升级摄魂铃\r\n ", "级声波+1\r\n"},
        {"升级摄魂铃\r\n ", "级提升\r\n50%减速范围"},
        {"升级摄魂铃\r\n ", "级减速\r\n持续时间+1秒"},
        {"升级摄魂铃\r\n ", "级减速效果\r\n提升至99%"},
    },
    {
        {"习得傀儡术\r\n ", "级生成一个木傀儡\r\n"},
        {"升级傀儡术\r\n ", "级木傀儡攻击伤害+15\r\n"},
        {"升级傀儡术\r\n ", "级木傀儡攻速+100%\r\n"},
        {"升级傀儡术\r\n ", "级木傀儡获得\r\n额外伤害（基于玩家等级）"},
        {"升级傀儡术\r\n ", "级双生傀儡\r\n再生成一个木傀儡"},
    },
    {
        {"习得五雷令\r\n ", "级造成范围伤害100\r\n"},
        {"升级五雷令\r\n ", "级额外造成敌人最大生命25%伤害\r\n"},
        {"升级五雷令\r\n ", "级冷却时间减少5秒\r\n"},
        {"升级五雷令\r\n ", "级被雷电击中\r\n两秒内死亡雷电伤害+5"},
        {"升级五雷令\r\n ", "级每次攻击敌人冷却时间-1.5秒\r\n"},
    },
};

}  // namespace

std::optional<std::string> CardDescription::TextFor(int skill, int level) {
    // The limits mirror the table's 7 by 5 size and must change with it. A skill at level 5 has no
    // row, as there is no next level to describe.
    if (skill < 0 || skill > 6 || level < 0 || level > 4) return std::nullopt;
    const Line& l = kText[skill][level];
    // Skill 0 at level 2 takes the third row and reads "升级铜钱飞剑\r\n3级伤害+10\r\n冷却时间-2秒".
    return std::string(l.prefix) + std::to_string(level + 1) + l.suffix;
}

void CardDescription::onCreate() {
    SkillDescription();
}

void CardDescription::SkillDescription() {
    // A card shown without the run's skills (a bare scene) keeps its text.
    SkillUseControl* skills = SkillUseControl::instance;
    // Without the skill control or the label nothing is written, so SkillUseControl must have its
    // instance before this card is created.
    if (!skills || !skillDescription) return;
    // When TextFor has no text, the label keeps what it showed before.
    if (auto text = TextFor(skillNum, skills->LevelOf(skillNum))) skillDescription->text = *text;
}

}  // namespace lf
