/*
 * Turns one finger's drag into a pair of axes and draws the stick. press claims a finger and
 * places the centre, drag moves the knob and recomputes the axes, release clears them; finger_ is
 * -1 while idle. writeAxes then carries the result to the input state, so a release shows there at
 * its next call.
 */
#include "platform/input/floating_joystick.hpp"

#include <algorithm>

#include "platform/input/input_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf {

bool FloatingJoystick::press(int id, Vec2 canvas, Rect area) {
    if (finger_ >= 0 || !isActiveAndEnabled() || !area.contains(canvas)) return false;
    finger_ = id;
    // Appear under the finger, but far enough inside the area for the whole ring to show.
    centre_ = {std::clamp(canvas.x, area.x + radius * 0.5f,
                          std::max(area.x + radius * 0.5f, area.x + area.w - radius * 0.5f)),
               std::clamp(canvas.y, area.y + radius * 0.5f,
                          std::max(area.y + radius * 0.5f, area.y + area.h - radius * 0.5f))};
    knob_ = centre_;
    // Near an edge the centre sits away from the finger, so the press itself can tilt the stick:
    // with radius 120, a press 12 units from the left edge of a wide area puts the centre at 60,
    // and x starts at -48 / 120 = -0.4.
    drag(id, canvas);
    return true;
}

void FloatingJoystick::drag(int id, Vec2 canvas) {
    if (id != finger_) return;
    Vec2 d = canvas - centre_;
    float len = d.length();
    // A pull of 240 with radius 120 is halved, so direction stays and length stops at the radius.
    if (len > radius) d = d * (radius / len);
    knob_ = centre_ + d;
    updateAxes();
}

void FloatingJoystick::release(int id) {
    if (id != finger_) return;
    finger_ = -1;
    knob_ = centre_;
    axes_ = {};
}

void FloatingJoystick::updateAxes() {
    Vec2 d = (knob_ - centre_) / (radius > 0.f ? radius : 1.f);
    // With the defaults a pull under 14.4 units reads as 0; beyond it the value is not rescaled,
    // so it starts near 0.12.
    if (d.length() < deadZone) {
        axes_ = {};
        return;
    }
    // Canvas y grows downwards; the axes' up is +1.
    axes_ = {std::clamp(d.x, -1.f, 1.f), std::clamp(-d.y, -1.f, 1.f)};
}

void FloatingJoystick::writeAxes(InputState& input) {
    if (finger_ >= 0 && !isActiveAndEnabled()) release(finger_);  // switched off while held
    if (finger_ >= 0) {
        input.setJoystickAxes(axes_.x, axes_.y);
        // Set on every held frame, even with axes at 0, so one zero follows the release and an
        // idle stick then writes nothing.
        wroteNonZero_ = true;
    } else if (wroteNonZero_) {
        input.setJoystickAxes(0.f, 0.f);
        wroteNonZero_ = false;
    }
}

void FloatingJoystick::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    if (!active) release(finger_);
}

void FloatingJoystick::onAttach() {
    ui::UiSystem::of(scene()).addJoystick(*this);
}

void FloatingJoystick::onDetach() {
    if (wroteNonZero_)
        if (InputState* in = scene().services().input) in->setJoystickAxes(0.f, 0.f);
    if (ui::UiSystem* s = ui::UiSystem::find(scene())) s->removeJoystick(*this);
}

void FloatingJoystick::draw(ui::UiPainter& p, Rect area, float scale) const {
    float r = radius * scale;
    const float k = std::clamp(opacity, 0.f, 1.f);
    // A colour at `share` of its own alpha, times the opacity.
    auto faded = [k](Color c, float share = 1.f) {
        return c.withAlpha(std::uint8_t(float(c.a) * share * k + 0.5f));
    };
    if (finger_ < 0) {
        if (!showHint) return;
        float x =
            hintFromRight ? area.x + area.w - hintOffset.x * scale : area.x + hintOffset.x * scale;
        Vec2 c{x, area.y + area.h + hintOffset.y * scale};
        p.ring(c, r, std::max(1.5f, 3.f * scale), faded(ringColor, 1.f / 3.f));
        p.circle(c, r * 0.42f, faded(knobColor, 1.f / 5.f));
        return;
    }
    // centre_ and knob_ are in canvas units and need the scale; area above is already in window
    // pixels.
    Vec2 c = centre_ * scale, kn = knob_ * scale;
    p.circle(c, r, faded(Color{20, 14, 10, 70}));
    p.ring(c, r, std::max(2.f, 4.f * scale), faded(ringColor));
    p.ring(c, r * 0.62f, std::max(1.f, 1.5f * scale), faded(ringColor, 0.5f));
    p.circle(kn + Vec2{0.f, 4.f * scale}, r * 0.44f, faded(Color{0, 0, 0, 70}));
    p.circle(kn, r * 0.44f, faded(knobColor));
    p.ring(kn, r * 0.44f, std::max(1.5f, 3.f * scale), faded(Color{190, 146, 74, 220}));
}

}  // namespace lf
