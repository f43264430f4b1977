/*
 * Holds one on/off value and keeps it in step with its group, its graphic and its listeners. Taps
 * go through keyPress(Key::Confirm) to setIsOn(), which settles the group first. Both setters end
 * in apply(), where the value is written and shown before listeners run.
 */
#include "platform/ui/toggle.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/ui/toggle_group.hpp"
#include "platform/ui/ui_painter.hpp"

namespace lf::ui {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    if (!on && group_ && !group_->allowSwitchOff && isOn_) {
        // The group would be left with none on; only another toggle turning on may end it.
        bool otherOn = false;
        for (Toggle* t : group_->toggles())
            if (t != this && t->isOn()) otherOn = true;
        if (!otherOn) return;
    }
    if (on && group_) group_->turnOthersOff(*this, true);
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    if (on == isOn_) return;
    if (on && group_) group_->turnOthersOff(*this, false);
    apply(on, false);
}

// Checks nothing about the group: callers must have settled that before.
void Toggle::apply(bool on, bool notify) {
    isOn_ = on;
    syncGraphic();
    if (notify) onValueChanged.invoke(on);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (group_ == g) return;
    // Leaves the old group first, so that two groups never list this toggle through a switch.
    if (group_) group_->remove(*this);
    group_ = g;
    if (!g) return;
    g->add(*this);
    // Joining a group that already has one on: this one gives way, silently.
    if (isOn_ && !g->allowSwitchOff) {
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn()) {
                apply(false, false);
                break;
            }
    }
}

void Toggle::setGraphic(GameObject* g) {
    graphic_ = g ? g->ref() : ObjectRef{};
    syncGraphic();
}

void Toggle::syncGraphic() {
    // A handle whose object is gone yields null, and nothing is shown or hidden.
    if (GameObject* g = graphic_.get()) g->setActive(isOn_);
}

void Toggle::pointerUp(const PointerArgs& a, bool cancelled) {
    // Read before the base call, which clears pressedBy_.
    bool wasPressed = pressedBy_ == a.id;
    Selectable::pointerUp(a, cancelled);
    if (!wasPressed || cancelled || !a.rect.contains(a.screen)) return;
    keyPress(Key::Confirm);
}

bool Toggle::keyPress(Key k) {
    if (k != Key::Confirm) return false;
    // Reports the key as used although nothing flips.
    if (!usable()) return true;
    if (isOn_ && group_ && !group_->allowSwitchOff) {
        // Stays on; the tap is still reported so that the menu answers it (a click cue).
        onValueChanged.invoke(true);
        return true;
    }
    setIsOn(!isOn_);
    return true;
}

void Toggle::onDetach() {
    // The group's list holds raw pointers, so this toggle must leave it when detached.
    if (group_) group_->remove(*this);
    group_ = nullptr;
}

void Toggle::draw(UiPainter& p, const DrawArgs& a) {
    if (!drawCheckbox) return;
    // At scale 1 a rect 60 high gives a box of 44 set 8 down; a rect 30 high gives a box of 30.
    float side = std::min(a.rect.h, 44.f * a.scale);
    Rect box{a.rect.x + 4.f * a.scale, a.rect.y + (a.rect.h - side) * 0.5f, side, side};
    float r = side * 0.22f;
    p.roundedRect(box, r, mul(boxColor, a.tint));
    p.roundedFrame(box, r, std::max(1.f, 2.5f * a.scale), mul(Color{150, 118, 70, 255}, a.tint));
    if (isOn_) {
        Color c = mul(checkColor, a.tint);
        float w = std::max(2.f, side * 0.13f);
        Vec2 p0{box.x + side * 0.24f, box.y + side * 0.52f};
        Vec2 p1{box.x + side * 0.43f, box.y + side * 0.72f};
        Vec2 p2{box.x + side * 0.78f, box.y + side * 0.3f};
        p.line(p0, p1, w, c);
        p.line(p1, p2, w, c);
        // A dot as wide as the stroke rounds the joint where the two lines meet.
        p.circle(p1, w * 0.5f, c);
    }
}

}  // namespace lf::ui
