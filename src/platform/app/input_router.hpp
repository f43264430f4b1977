// Turns what the devices report into the InputState: several physical keys and buttons per
// game key (a key stays held while any of them is down) and several game keys per button (a
// gamepad's A attacks in play and presses the focused button on a panel), the gamepad's left stick
// with a dead zone, and pointers from the mouse (id 0) and from fingers (small ids from 1).
// Device-neutral, so the window loop's SDL code stays a thin translation.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/input_state.hpp"

namespace lf {

class InputRouter {
public:
    // Stick deflection below this (of full travel) reads as rest: worn sticks never centre.
    static constexpr float kStickDeadZone = 0.2f;

    explicit InputRouter(InputState& input) : input_(&input) {}

    // Ids of physical sources: a keyboard key by its scancode, a gamepad button by the pad's
    // instance id and the button number.
    static std::uint64_t keyboardSource(int scancode);
    static std::uint64_t padSource(std::int32_t pad, int button);

    // repeat: the key is held down and the system repeats it. Only Back repeats as fresh
    // presses, and only while text is being entered (holding Backspace deletes on).
    void keyDown(std::uint64_t source, Key key, bool repeat = false) {
        keysDown(source, keyBit(key), repeat);
    }
    // One source that stands for several game keys at once.
    void keysDown(std::uint64_t source, KeySet keys, bool repeat = false);
    void keyUp(std::uint64_t source);

    // A pad's left stick, each axis in [-1, 1] with y pointing down as pads report it. The
    // InputState gets the strongest pad's stick, past the dead zone, with up as +1.
    void padStick(std::int32_t pad, float x, float yDown);
    // A pad went away: its buttons are let go and its stick forgotten.
    void padRemoved(std::int32_t pad);
    // Radial dead zone, rescaled so the response starts at 0 just past it; at most 1 long.
    static Vec2 shapeStick(float x, float yDown);

    // The left mouse button as pointer 0; moves count only while it is down (a finger too
    // exists only while it touches).
    void mouseDown(Vec2 at);
    void mouseMove(Vec2 at);
    void mouseUp(Vec2 at);

    // Fingers as pointers 1, 2, ...: the smallest id not in use, whatever the system's
    // finger ids are (some are pointers, far out of int range).
    void fingerDown(std::int64_t finger, Vec2 at);
    void fingerMove(std::int64_t finger, Vec2 at);
    void fingerUp(std::int64_t finger, Vec2 at);

    // Focus lost: every held key, button, stick and pointer is let go, since their releases
    // will go to another window.
    void releaseAll();

private:
    void refreshKeys(KeySet keys);
    void refreshStick();

    InputState* input_;
    std::map<std::uint64_t, KeySet> heldSources_;
    std::map<std::int32_t, Vec2> sticks_;
    bool mouseDown_ = false;
    Vec2 mouseAt_;
    struct Finger {
        int id;
        Vec2 at;
    };
    std::map<std::int64_t, Finger> fingers_;
};

}  // namespace lf
