/*
 * Builds the attack and skill buttons and hands their changing parts to one KeyboardControl.
 * buildButton makes both from the same pieces: a disc that shrinks when pressed, a caption, a
 * hidden cool-down mask with its sweep, and a hidden countdown. Pointers to these pieces come back
 * in a BuiltButton, and buildRunButtons copies them into the control's paired fields. Clicks go
 * the other way, from the buttons to the control's two press methods.
 */
#include "content/run_buttons.hpp"

#include <memory>
#include <string>

#include "art/ui/palette.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/keyboard_control.hpp"

namespace lf {

namespace pal = art::palette;

namespace {

// Canvas units on the 1920x1080 reference, from the bottom-right corner.
constexpr float kAttackSize = 230.f;
constexpr Vec2 kAttackAt{-110.f, -110.f};
constexpr float kSkillSize = 160.f;
// Measured from the bottom-right corner, negative x goes left and negative y goes up, which keeps
// the button on the screen.
constexpr Vec2 kSkillAt{-390.f, -90.f};
constexpr float kPressTime = 0.15f;  // the squash of a pressed button

// Presses squash the button for a moment: the animator's "down" state, shown as a scale.
class ButtonSquash : public Behaviour {
public:
    Animator* anim = nullptr;
    void onFrame() override {
        float s = 1.f;
        // The scale starts at 0.9 and climbs back to 1 as the clip runs, passing 0.95 halfway, so
        // there is no jump when the state returns to idle. It is written each frame, so a scale
        // set on the button from elsewhere does not last.
        if (anim && anim->isInState("down")) s = 0.9f + 0.1f * anim->normalizedTime();
        transform().setLocalScale({s, s});
    }
};

// A new controller is made for each call because the trigger's name is part of it and differs
// between the two buttons.
std::shared_ptr<const AnimatorController> pressAnimator(const char* trigger) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {animTrigger(trigger)};
    c->states = {animState("idle", 1.f, true), animState("down", kPressTime, false)};
    c->transitions = {animTransition("", "down", {{trigger, AnimCondition::Kind::Trigger}}),
                      animTransition("down", "idle", {}, true)};
    return c;
}

// The child fills its parent, so captions, masks and countdowns take the button's size without
// being given one, and shrink with it.
GameObject& child(Scene& s, const char* name, GameObject& parent) {
    GameObject& o = s.createObject(name, &parent);
    o.addComponent<ui::RectTransform>().fill();
    return o;
}

// These pointers own nothing; they hold as long as the button's objects in the scene do.
struct BuiltButton {
    Animator* anim;
    GameObject* timer;
    GameObject* condition;
    ui::Image* fill;
    ui::Label* countdown;
    ui::Button* button;
};

BuiltButton buildButton(Scene& s, GameObject& canvas, const char* name, const char* caption,
                        Vec2 at, float size, Color face, const char* trigger) {
    GameObject& root = s.createObject(name, &canvas);
    root.addComponent<ui::RectTransform>().place(ui::Anchor::BottomRight, at, {size, size});
    auto& disc = root.addComponent<ui::Image>();
    disc.color = face;
    // Half the side turns the square into a circle: 230 gives a radius of 115. The mask and the
    // sweep use the same radius to match the disc.
    disc.cornerRadius = size * 0.5f;
    disc.borderWidth = 5.f;
    disc.borderColor = pal::kUiButtonRim;
    disc.bevel = true;
    auto& button = root.addComponent<ui::Button>();
    auto& anim = root.addComponent<Animator>();
    anim.setController(pressAnimator(trigger));
    root.addComponent<ButtonSquash>().anim = &anim;

    auto& text = child(s, "文字", root).addComponent<ui::Label>();
    text.text = caption;
    text.fontSize = size * 0.3f;
    text.align = TextAlign::Center;
    text.verticalAlign = ui::VerticalAlign::Middle;
    text.color = pal::kUiButtonText;
    text.outline = 2.f;

    // While cooling down: a dark mask, a sweep that empties as the wait runs out, the seconds.
    GameObject& condition = child(s, "遮罩", root);
    auto& mask = condition.addComponent<ui::Image>();
    mask.color = pal::kUiCooldownMask;
    mask.cornerRadius = size * 0.5f;
    // The mask and the sweep cover the whole disc, so they must not take presses meant for the
    // button.
    mask.raycastTarget = false;
    // Being a child of the mask, the sweep appears and disappears with it. The countdown hangs
    // under the button itself and needs its own switch.
    GameObject& sweep = child(s, "冷却", condition);
    auto& fill = sweep.addComponent<ui::Image>();
    fill.color = pal::kUiCooldownSweep;
    fill.cornerRadius = size * 0.5f;
    fill.fillMethod = ui::FillMethod::Radial360;
    fill.raycastTarget = false;
    condition.setActive(false);

    GameObject& timer = child(s, "倒计时", root);
    auto& count = timer.addComponent<ui::Label>();
    count.fontSize = size * 0.28f;
    count.align = TextAlign::Center;
    count.verticalAlign = ui::VerticalAlign::Middle;
    count.color = pal::kUiCooldownCount;
    count.outline = 2.5f;
    timer.setActive(false);
    // The order must match BuiltButton. Timer and condition have the same type, so swapping them
    // would still compile.
    return {&anim, &timer, &condition, &fill, &count, &button};
}

}  // namespace

KeyboardControl& buildRunButtons(Scene& s, GameObject& canvas) {
    BuiltButton attack = buildButton(s, canvas, "攻击按钮", "攻击", kAttackAt, kAttackSize,
                                     pal::kUiAttackButton, "attack_down");
    BuiltButton skill = buildButton(s, canvas, "技能按钮", "技能", kSkillAt, kSkillSize,
                                    pal::kUiSkillButton, "skill_down");
    // The control has no parent, so hiding the canvas does not switch it off.
    GameObject& holder = s.createObject("KeyboardControl");
    auto& kc = holder.addComponent<KeyboardControl>();
    kc.attack_btn = attack.anim;
    kc.skill_btn = skill.anim;
    kc.timer1 = attack.timer;
    kc.timer2 = skill.timer;
    kc.condition1 = attack.condition;
    kc.condition2 = skill.condition;
    kc.attackTimeImage = attack.fill;
    kc.skillTimeImage = skill.fill;
    kc.noAttackTimeNum = attack.countdown;
    kc.noSkillTimeNum = skill.countdown;
    // Capturing by reference is sound here although the function returns: kc names the component
    // itself, which lives on the holder, and the holder is also the listener's owner.
    attack.button->onClick.addListener(holder, [&kc] { kc.AttackBtn(); });
    skill.button->onClick.addListener(holder, [&kc] { kc.SkillBtn(); });
    return kc;
}

}  // namespace lf
