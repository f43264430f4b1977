// The on-screen joystick of touch phones: a press inside its area (the RectTransform of its
// object, e.g. the left half of the screen) that no widget took makes it appear under the
// finger; dragging moves the knob up to radius away; the axes follow in [-1, 1] (up +1,
// a small dead zone), back to 0 and hidden on release. While held it writes its axes to
// InputState::setJoystickAxes each frame (and 0 once on release), so that
// InputState::horizontal()/vertical() combine joystick, keys and gamepad.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class InputState;

namespace ui {
class UiPainter;
}

class FloatingJoystick : public Behaviour {
public:
    float radius = 120.f;    // canvas units the knob travels
    float deadZone = 0.12f;  // fraction of radius that reads as 0
    // Where the faint hint ring sits while idle: canvas units from the area's bottom-left
    // (from its bottom-right, x counted leftwards, with hintFromRight).
    Vec2 hintOffset{230.f, -230.f};
    bool hintFromRight = false;
    bool showHint = true;
    Color ringColor{246, 232, 200, 120};
    Color knobColor{246, 232, 200, 200};
    float opacity = 1.f;  // multiplies every colour's alpha as drawn

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    Vec2 axes() const { return axes_; }
    bool isHeld() const { return finger_ >= 0; }
    int finger() const { return finger_; }
    Vec2 centre() const { return centre_; }  // canvas units, while held
    Vec2 knob() const { return knob_; }

    // Fed by ui::update, in canvas units. press returns whether the joystick took it.
    bool press(int id, Vec2 canvas, Rect area);
    void drag(int id, Vec2 canvas);
    void release(int id);
    // Writes the axes to input while held, and zero once after release.
    void writeAxes(InputState& input);

    // Draws the ring and knob (or the hint) in window pixels; area is its rect.
    void draw(ui::UiPainter& painter, Rect areaScreen, float scale) const;

protected:
    void onActiveChanged(bool active) override;
    void onAttach() override;
    void onDetach() override;

private:
    void updateAxes();
    int finger_ = -1;
    Vec2 centre_{};
    Vec2 knob_{};
    Vec2 axes_{};
    bool wroteNonZero_ = false;
};

}  // namespace lf
