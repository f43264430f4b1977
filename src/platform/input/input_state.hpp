// Input of one frame, gathered from whatever the player uses: the floating on-screen
// joystick (touch or mouse), keyboard (WASD and arrows) and gamepad all end up as the same
// two axes; pointer presses and the wheel go to the interface first, and so do the keys
// while a panel is on top. Backends and scripted tests feed it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/math.hpp"

namespace lf {

enum class Key : std::uint8_t {
    Up,
    Down,
    Left,
    Right,  // arrows and WASD alike
    Attack,
    Skill,    // J / Space and K / L (gamepad A and B, which also confirm and cancel)
    Pause,    // Escape, gamepad Start
    Confirm,  // Return, gamepad A: presses the focused widget
    Back,     // Backspace (text editing)
    Cancel,   // gamepad B (Escape is Pause): closes the panel on top
    Count
};

// A set of keys, one bit each.
using KeySet = std::uint32_t;
static_assert(unsigned(Key::Count) <= 32, "a KeySet has a bit for every key");
constexpr KeySet keyBit(Key k) {
    return KeySet(1) << unsigned(k);
}

// What the system did to the app since the last frame, for the game to react to (pause, keep
// what it must). FocusLost: the window lost the keyboard focus. Background: the window was
// minimised or hidden, or the app is going to the background (the loop runs one frame for it
// before it stops drawing). Closing: the app is being closed (one last frame runs for it).
enum class AppEvent : std::uint8_t { FocusLost, Background, Closing, Count };

struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Move, Up };
    Kind kind = Kind::Down;
    int id = 0;     // finger id; the mouse is 0
    Vec2 position;  // window pixels
};

class InputState {
public:
    // Joystick, keys and gamepad combined; each in [-1, 1], up is +1.
    float horizontal() const;
    float vertical() const;

    bool keyHeld(Key k) const { return held_[idx(k)]; }
    bool keyPressed(Key k) const { return pressed_[idx(k)]; }  // went down this frame
    // The interface used this frame's key presses: nothing after it hears them (the keys
    // stay held).
    void consumeKeyPresses() { pressed_.fill(false); }

    // Mouse wheel (and a touchpad's two-finger scroll) this frame: notches towards the top
    // of a list (positive: the wheel turned away from the player), where the mouse was.
    float wheel() const { return wheel_; }
    Vec2 wheelAt() const { return wheelAt_; }
    void addWheel(Vec2 at, float notches) {
        wheel_ += notches;
        wheelAt_ = at;
    }

    // Feeding (backends, scripted tests).
    void setKey(Key k, bool down);
    void setGamepadAxes(float x, float y) { gamepad_ = {x, y}; }
    void setJoystickAxes(float x, float y) { joystick_ = {x, y}; }
    void pushPointer(const PointerEvent& e) { pointers_.push_back(e); }
    void pushText(const std::string& utf8) { text_ += utf8; }

    // Consumed by the interface each frame.
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    const std::string& textTyped() const { return text_; }

    // Text entry: an input field asks for the on-screen keyboard / IME; the window honours it.
    void requestTextInput(bool on, Rect where = {}) {
        textWanted_ = on;
        textRect_ = where;
    }
    bool textInputWanted() const { return textWanted_; }
    Rect textInputRect() const { return textRect_; }
    void setComposition(const std::string& utf8) { composition_ = utf8; }  // IME text in progress
    const std::string& composition() const { return composition_; }

    // The loops note what the system did (and tests inject it the same way); it is heard by
    // the next frame, also when that frame's input is dropped under the fade.
    void noteAppEvent(AppEvent e) { appEvents_[std::size_t(e)] = true; }
    bool appEvent(AppEvent e) const { return appEvents_[std::size_t(e)]; }
    bool anyAppEvent() const;

    // Clears what belongs to one frame (presses, pointer events, text, app events); called
    // after the frame.
    void endFrame();
    // Drops the player's input of this frame (presses, pointer events, text) but keeps the app
    // events: the game still hears that it lost the focus while the fade covers the screen.
    void dropPlayerInput();

private:
    static constexpr std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    std::array<bool, std::size_t(Key::Count)> held_{};
    std::array<bool, std::size_t(Key::Count)> pressed_{};
    std::array<bool, std::size_t(AppEvent::Count)> appEvents_{};
    Vec2 gamepad_{};
    Vec2 joystick_{};
    float wheel_ = 0.f;
    Vec2 wheelAt_{};
    std::vector<PointerEvent> pointers_;
    std::string text_;
    std::string composition_;
    bool textWanted_ = false;
    Rect textRect_{};
};

}  // namespace lf
