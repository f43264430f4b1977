/*
 * Reduces joystick, keys and gamepad to one value per axis and marks the end of a frame: presses,
 * pointer events, text and wheel travel are cleared, while held keys and stick positions stay
 * until fed again.
 */
#include "platform/input/input_state.hpp"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {
// The strongest source wins, so a resting gamepad does not cancel the keyboard.
float strongest(float a, float b, float c) {
    float v = a;
    // A tie keeps the earlier source: joystick 1 against keys -1 gives 1.
    if (std::fabs(b) > std::fabs(v)) v = b;
    if (std::fabs(c) > std::fabs(v)) v = c;
    return std::clamp(v, -1.f, 1.f);
}
}  // namespace

float InputState::horizontal() const {
    float keys = (keyHeld(Key::Right) ? 1.f : 0.f) - (keyHeld(Key::Left) ? 1.f : 0.f);
    return strongest(joystick_.x, keys, gamepad_.x);
}

float InputState::vertical() const {
    float keys = (keyHeld(Key::Up) ? 1.f : 0.f) - (keyHeld(Key::Down) ? 1.f : 0.f);
    return strongest(joystick_.y, keys, gamepad_.y);
}

void InputState::setKey(Key k, bool down) {
    // Must run before held_ is overwritten: a repeated down of a held key is no new press.
    if (down && !held_[idx(k)]) pressed_[idx(k)] = true;
    held_[idx(k)] = down;
}

bool InputState::anyAppEvent() const {
    return std::find(appEvents_.begin(), appEvents_.end(), true) != appEvents_.end();
}

void InputState::dropPlayerInput() {
    pressed_.fill(false);
    wheel_ = 0.f;
    pointers_.clear();
    text_.clear();
}

void InputState::endFrame() {
    dropPlayerInput();
    appEvents_.fill(false);
}

}  // namespace lf
