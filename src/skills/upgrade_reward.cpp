/*
 * Turns a tap on a level-up card into its effect. Each card holds the name of an operation;
 * onCreate binds the names to methods, and Take looks the name up and runs it, with Press adding
 * the tap delay check and the menu sound in front. Stat methods change the player directly, while
 * skill methods go through SkillCard, which keeps the skill record, the skill icons and the pool
 * of offered cards in step. Both kinds finish in EndUpgrade, which clears the offer and closes the
 * panel.
 */
#include "skills/upgrade_reward.hpp"

#include "content/values/card_values.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/skill_icon_control.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {

namespace cv = card_values;

namespace {

// The index is the skill number used by Step's cases and by LevelField, so the order must not
// change. RemoveSkillCard finds cards by these strings, so they have to equal the names the cards
// carry.
constexpr const char* kCardNames[7] = {"铜钱飞剑", "八卦镜", "火符",  "护体玉佩",
                                       "摄魂铃",   "傀儡术", "五雷令"};

// The values that taking skill k's card changes when the skill stands at `level` (1 to 4);
// false at any other level, where nothing changes. Steps that only raise the level (the
// skill objects read the level themselves) change nothing here and return true.
bool Step(SkillUseControl& s, SkillIconControl& i, int k, int level) {
    // Level 0 is left to SkillCard, which teaches the skill without a step, and level 5 is the
    // top.
    if (level < 1 || level > 4) return false;
    switch (k) {
        case 0:  // sword
            if (level <= 3) s.swordAttackPower += 10.f;
            // A shorter wait is taken off the skill and its icon together, so the two stay equal
            // in change. Icon fields count from 1 and skills from 0: skillTime1 belongs to skill
            // 0.
            if (level == 2) s.noSwordTime -= 2.f, i.skillTime1 -= 2.f;
            if (level == 3) s.swordNum += 1;
            if (level == 4) s.swordRange += 1.f;
            return true;
        case 1:  // shield
            if (level <= 3)
                s.noShieldTime -= 10.f, i.skillTime2 -= 10.f;
            else
                s.shieldMaxNum += 1;
            return true;
        case 2:  // fire
            if (level <= 3) s.fireAttackPower += 10.f;
            if (level == 2) s.noFireTime -= 2.f, i.skillTime3 -= 2.f;
            if (level == 4) s.fireNum += 2.f;
            return true;
        case 3:  // jade
            if (level == 1 || level == 3) s.jadeAttackPower += 5.f;
            if (level == 2) s.noJadeTime -= 2.f, i.skillTime4 -= 2.f;
            // Runs at every step, so going from level 1 to 5 adds 4 jades, along with 10 attack
            // power from levels 1 and 3.
            s.jadeNum += 1;
            return true;
        case 4:  // bell
            if (level == 1) s.belling += 1.f;
            if (level == 2) s.bellRange *= 1.5f;
            if (level == 3) s.bellEffectTime += 1.f;
            // Assigned rather than added, unlike the neighbouring steps.
            if (level == 4) s.bellEffectPower = 0.99f;
            return true;
        case 5:  // puppet
            if (level == 1) s.puppetAttack += 15.f;
            if (level == 2) s.puppetAttackTiming *= 0.5f;
            if (level == 4) s.puppetNum += 1;
            return true;
        case 6:  // thunder token
            // The other levels change no value here but still return true, which lets SkillCard
            // raise the level.
            if (level == 2) s.noLightningTime -= 5.f, i.skillTime7 -= 5.f;
            return true;
        default:
            return false;
    }
}

}  // namespace

const char* UpgradeReward::SkillCardName(int skillNum) {
    return skillNum >= 0 && skillNum < 7 ? kCardNames[skillNum] : "";
}

void UpgradeReward::onCreate() {
    // These strings are the keys that a card's operation must match exactly, so renaming one means
    // changing the cards that use it.
    registerOperation("AddAttack", [this] { AddAttack(); });
    registerOperation("AddHealth", [this] { AddHealth(); });
    registerOperation("AddSpeed", [this] { AddSpeed(); });
    registerOperation("AddDefend", [this] { AddDefend(); });
    registerOperation("AddExp", [this] { AddExp(); });
    registerOperation("AddAtackRange", [this] { AddAtackRange(); });
    registerOperation("AddMagicPower", [this] { AddMagicPower(); });
    registerOperation("AddPetAttackSpeed", [this] { AddPetAttackSpeed(); });
    registerOperation("AddCopperSword", [this] { AddCopperSword(); });
    registerOperation("AddShield", [this] { AddShield(); });
    registerOperation("AddFire", [this] { AddFire(); });
    registerOperation("AddJade", [this] { AddJade(); });
    registerOperation("AddBell", [this] { AddBell(); });
    registerOperation("AddPuppet", [this] { AddPuppet(); });
    registerOperation("AddLightning", [this] { AddLightning(); });
    registerOperation("EndUpgrade", [this] { EndUpgrade(); });
}

bool UpgradeReward::Press() {
    // The destroyed check is repeated from Take so that a card already on its way out makes no
    // sound.
    if (!UpgradeOptions::required().CardsTakeTaps() || gameObject().isDestroyed()) return false;
    playCue(Cue::Menu);
    return Take();
}

bool UpgradeReward::Take() {
    // A card on its way out (already taken, or rerolled this frame) gives nothing.
    if (gameObject().isDestroyed() || operation.empty() || operation == "EndUpgrade") return false;
    // EndUpgrade is registered but refused above, so a card cannot close the panel without giving
    // anything.
    return callOperation(operation);
}

float UpgradeReward::Roll(int a, int b) {
    // The upper bound of range is exclusive, hence b + 1: Roll(3, 5) can give 3, 4 or 5.
    return static_cast<float>(random().range(a, b + 1));
}

void UpgradeReward::AddAttack() {
    // With no player the stat is skipped, but the upgrade still ends, so the panel does not stay
    // open. The other stat cards do the same.
    if (PlayerController* p = Globalmanager::player)
        p->attackPower += Roll(cv::kAttackFrom, cv::kAttackTo);
    EndUpgrade();
}

void UpgradeReward::AddHealth() {
    if (PlayerController* p = Globalmanager::player) {
        p->maxHealth += cv::kHealth;
        p->lifeRecover += cv::kLifeRecover;
    }
    EndUpgrade();
}

void UpgradeReward::AddSpeed() {
    if (PlayerController* p = Globalmanager::player) {
        p->speed *= cv::kSpeedFactor;
        // The pause after an attack is divided by the same factor that multiplies the attack
        // speed, so the two keep pace.
        p->afterAttackTime /= cv::kAttackRateFactor;
        p->attackSpeed *= cv::kAttackRateFactor;
    }
    EndUpgrade();
}

void UpgradeReward::AddDefend() {
    if (PlayerController* p = Globalmanager::player)
        p->defend += Roll(cv::kDefendFrom, cv::kDefendTo);
    EndUpgrade();
}

void UpgradeReward::AddExp() {
    if (PlayerController* p = Globalmanager::player) p->addExp += cv::kAddExp;
    EndUpgrade();
}

void UpgradeReward::AddAtackRange() {
    if (PlayerController* p = Globalmanager::player) p->attackRange += cv::kAttackRange;
    EndUpgrade();
}

void UpgradeReward::AddMagicPower() {
    if (PlayerController* p = Globalmanager::player)
        p->magicPower += Roll(cv::kMagicFrom, cv::kMagicTo);
    EndUpgrade();
}

void UpgradeReward::AddPetAttackSpeed() {
    if (PlayerController* p = Globalmanager::player) p->petAttackSpeed += cv::kPetAttackSpeed;
    EndUpgrade();
}

// Leaves the offer and panel open, which lets a continued run call it repeatedly; the card methods
// call EndUpgrade themselves.
void UpgradeReward::SkillCard(int k) {
    // A card tested on its own deals into no skill bar: it changes nothing.
    SkillUseControl* skills = SkillUseControl::instance;
    SkillIconControl* icons = SkillIconControl::instance;
    int* level = skills ? skills->LevelField(k) : nullptr;
    if (!skills || !icons || !level) return;
    // An icon in the bar is what marks a skill as learned. The first card adds it and raises the
    // level by one, with no Step; the pool is trimmed last, when the new skill already counts.
    if (!icons->Has(k)) {
        icons->AddIcon(k);
        *level += 1;
        UpgradeOptions::required().DeleteOtherSkill();
        return;
    }
    // Step gets the level before the raise: a skill at 4 receives its level 4 changes, then
    // becomes 5 and its card leaves the pool. At 5 Step returns false and nothing moves.
    if (!Step(*skills, *icons, k, *level)) return;
    *level += 1;
    if (*level == 5) UpgradeOptions::required().RemoveSkillCard(SkillCardName(k));
}

void UpgradeReward::AddCopperSword() {
    SkillCard(0);
    EndUpgrade();
}

void UpgradeReward::AddShield() {
    SkillCard(1);
    EndUpgrade();
}

void UpgradeReward::AddFire() {
    SkillCard(2);
    EndUpgrade();
}

void UpgradeReward::AddJade() {
    SkillCard(3);
    EndUpgrade();
}

void UpgradeReward::AddBell() {
    SkillCard(4);
    EndUpgrade();
}

void UpgradeReward::AddPuppet() {
    SkillCard(5);
    EndUpgrade();
}

void UpgradeReward::AddLightning() {
    SkillCard(6);
    EndUpgrade();
}

void UpgradeReward::EndUpgrade() {
    // Clearing the row also removes the card that was just taken, so a second tap on it is refused
    // by the destroyed checks in Press and Take.
    UpgradeOptions::required().DestroyReward();
    MenuControl2::required().ClosePlayerUpgradeMenu();
}

}  // namespace lf
