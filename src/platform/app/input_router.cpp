/*
 * Keeps a table of which game keys each physical source holds, and one each for pad sticks and
 * touching fingers, and passes the merged result to the InputState. Key changes edit the table
 * first and then call refreshKeys, which recomputes the affected keys from what is still held.
 * Sticks follow the same pattern through refreshStick, while pointer events are forwarded
 * directly.
 */
#include "platform/app/input_router.hpp"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {
// Keyboard sources fill only the low 32 bits, so this top bit keeps pad sources from colliding
// with them.
constexpr std::uint64_t kPadBit = std::uint64_t(1) << 63;
}  // namespace

std::uint64_t InputRouter::keyboardSource(int scancode) {
    return std::uint64_t(std::uint32_t(scancode));
}

std::uint64_t InputRouter::padSource(std::int32_t pad, int button) {
    // Button 1 on pad 2 gives 0x8000000000020001.
    return kPadBit | (std::uint64_t(std::uint32_t(pad)) << 16) | std::uint64_t(button & 0xFFFF);
}

void InputRouter::keysDown(std::uint64_t source, KeySet keys, bool repeat) {
    if (repeat) {
        // Releasing and pressing again turns the repeat into a new press; the held-source table
        // stays as it was.
        if ((keys & keyBit(Key::Back)) && input_->textInputWanted() && input_->keyHeld(Key::Back)) {
            input_->setKey(Key::Back, false);
            input_->setKey(Key::Back, true);
        }
        return;
    }
    KeySet& held = heldSources_[source];
    KeySet was = held;
    held = keys;
    // The previous keys are included so that one this source no longer holds is released too.
    refreshKeys(was | keys);
}

void InputRouter::keyUp(std::uint64_t source) {
    auto it = heldSources_.find(source);
    if (it == heldSources_.end()) return;
    KeySet keys = it->second;
    // Erased before the refresh, otherwise this source would still count as holding its keys.
    heldSources_.erase(it);
    refreshKeys(keys);
}

void InputRouter::refreshKeys(KeySet keys) {
    KeySet any = 0;
    for (const auto& s : heldSources_) any |= s.second;
    for (unsigned k = 0; k < unsigned(Key::Count); ++k)
        if (keys & keyBit(Key(k))) input_->setKey(Key(k), (any & keyBit(Key(k))) != 0);
}

Vec2 InputRouter::shapeStick(float x, float yDown) {
    Vec2 v{std::clamp(x, -1.f, 1.f), -std::clamp(yDown, -1.f, 1.f)};
    float m = v.length();
    if (m <= kStickDeadZone) return {};
    // A length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5; a corner push of 1.41 is capped at 1.
    float shaped = std::min(1.f, (m - kStickDeadZone) / (1.f - kStickDeadZone));
    return v * (shaped / m);
}

void InputRouter::padStick(std::int32_t pad, float x, float yDown) {
    sticks_[pad] = shapeStick(x, yDown);
    refreshStick();
}

void InputRouter::padRemoved(std::int32_t pad) {
    sticks_.erase(pad);
    refreshStick();
    for (auto it = heldSources_.begin(); it != heldSources_.end();) {
        // Narrowing to 32 bits after the shift drops the pad mark, leaving the instance id.
        bool mine = (it->first & kPadBit) && std::int32_t(std::uint32_t(it->first >> 16)) == pad;
        if (!mine) {
            ++it;
            continue;
        }
        KeySet keys = it->second;
        it = heldSources_.erase(it);
        refreshKeys(keys);
    }
}

void InputRouter::refreshStick() {
    Vec2 best;
    for (const auto& [pad, v] : sticks_)
        if (v.lengthSquared() > best.lengthSquared()) best = v;
    input_->setGamepadAxes(best.x, best.y);
}

void InputRouter::mouseDown(Vec2 at) {
    mouseDown_ = true;
    mouseAt_ = at;
    input_->pushPointer({PointerEvent::Kind::Down, 0, at});
}

void InputRouter::mouseMove(Vec2 at) {
    if (!mouseDown_) return;
    mouseAt_ = at;
    input_->pushPointer({PointerEvent::Kind::Move, 0, at});
}

void InputRouter::mouseUp(Vec2 at) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    input_->pushPointer({PointerEvent::Kind::Up, 0, at});
}

void InputRouter::fingerDown(std::int64_t finger, Vec2 at) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        int id = 1;
        // With ids 1 and 3 touching, the next finger gets 2.
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& f) { return f.second.id == id; }))
            ++id;
        it = fingers_.emplace(finger, Finger{id, at}).first;
    }
    it->second.at = at;
    input_->pushPointer({PointerEvent::Kind::Down, it->second.id, at});
}

void InputRouter::fingerMove(std::int64_t finger, Vec2 at) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    it->second.at = at;
    input_->pushPointer({PointerEvent::Kind::Move, it->second.id, at});
}

void InputRouter::fingerUp(std::int64_t finger, Vec2 at) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    input_->pushPointer({PointerEvent::Kind::Up, it->second.id, at});
    fingers_.erase(it);
}

void InputRouter::releaseAll() {
    KeySet keys = 0;
    for (const auto& s : heldSources_) keys |= s.second;
    // Cleared before the refresh, so every key collected above reads as released.
    heldSources_.clear();
    refreshKeys(keys);
    sticks_.clear();
    refreshStick();
    // The releases use the last known positions, as no event supplies one here.
    if (mouseDown_) mouseUp(mouseAt_);
    for (const auto& [finger, f] : fingers_)
        input_->pushPointer({PointerEvent::Kind::Up, f.id, f.at});
    fingers_.clear();
}

}  // namespace lf
