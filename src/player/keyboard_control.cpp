#include "player/keyboard_control.hpp"

#include <cmath>
#include <cstdio>

#include "core/globalmanager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/input/input_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "player/player_controller.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {

// "0.0": one decimal, halves away from zero.
void writeTenths(ui::Label* label, float value, float& shown) {
    float tenths = std::round(value * 10.f) / 10.f;
    if (tenths == 0.f) tenths = 0.f;  // "0.0", never "-0.0", as the whole-number read-outs
    if (!label || tenths == shown) return;
    shown = tenths;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(tenths));
    label->text = buf;
}

}  // namespace

void KeyboardControl::onCreate() {
    claimInstance();
}

void KeyboardControl::onFirstFrame() {
    startPending_ = true;
}

void KeyboardControl::startCountdowns() {
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    startPending_ = false;
    // The role's own reload, which its attack sequence reloads the countdown with: a fixed
    // offset would count past zero or stop short of it before the first attack.
    attackTime = p->AttackReload();
    skillTime = p->noSkillTime + p->skillingTime;
}

void KeyboardControl::onFrame() {
    // The player is created by the role point after this object, so its start values are
    // only certain once every first-frame step of the frame has run.
    if (startPending_) startCountdowns();
    // The keys and the gamepad press the same buttons as a finger does.
    if (InputState* in = services().input) {
        if (in->keyPressed(Key::Attack)) AttackBtn();
        if (in->keyPressed(Key::Skill)) SkillBtn();
    }
    Timer();
    NumDisplay();
}

void KeyboardControl::Timer() {
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    float dt = time().deltaTime();
    if (attackTimeImage) attackTimeImage->setFillAmount(attackTime / (p->afterAttackTime + 0.2f));
    show(timer1, p->startAttackTime);
    show(condition1, p->startAttackTime);
    if (p->startAttackTime) attackTime -= dt;
    if (skillTimeImage)
        skillTimeImage->setFillAmount(skillTime / (p->skillingTime + p->noSkillTime));
    show(timer2, p->startSkillTime);
    show(condition2, p->startSkillTime);
    if (p->startSkillTime) skillTime -= dt;
}

void KeyboardControl::NumDisplay() {
    writeTenths(noAttackTimeNum, attackTime, shownAttack_);
    writeTenths(noSkillTimeNum, skillTime, shownSkill_);
}

void KeyboardControl::AttackBtn() {
    if (PlayerController* p = Globalmanager::player) p->attackBtn = true;
    if (attack_btn) attack_btn->setTrigger("attack_down");
}

void KeyboardControl::SkillBtn() {
    if (PlayerController* p = Globalmanager::player) p->skillBtn = true;
    if (skill_btn) skill_btn->setTrigger("skill_down");
}

}  // namespace lf
