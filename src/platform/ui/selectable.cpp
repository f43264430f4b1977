/*
 * Turns press, hover and focus flags into one state and from that a tint. The pointer and focus
 * handlers write the flags, state() ranks them and stateTint() picks the colour. A change of hover
 * or focus is noted with the scene, and deactivating the widget clears the flags.
 */
#include "platform/ui/selectable.hpp"

#include "platform/scene/scene.hpp"

namespace lf::ui {

bool Selectable::usable() const {
    return interactable && gameObject().activeInHierarchy();
}

Selectable::State Selectable::state() const {
    if (!interactable) return State::Disabled;
    // The order ranks the flags: a widget both hovered and held down reads as Pressed.
    if (pressedBy_ >= 0) return State::Pressed;
    if (hovered_ || keyFocused_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::stateTint() const {
    // Only the tint is overridden; state() still follows interactable, so presses keep working.
    if (looksUnavailable_) return disabledTint;
    switch (state()) {
        case State::Disabled:
            return disabledTint;
        case State::Pressed:
            return pressedTint;
        case State::Highlighted:
            return highlightedTint;
        default:
            return normalTint;
    }
}

void Selectable::setLooksUnavailable(bool unavailable) {
    if (unavailable == looksUnavailable_) return;
    looksUnavailable_ = unavailable;
    gameObject().scene().noteChange();  // the tint is laid out
}

void Selectable::setHovered(bool h) {
    if (h == hovered_) return;
    hovered_ = h;
    gameObject().scene().noteChange();  // the tint is laid out
}

void Selectable::setKeyFocused(bool f) {
    if (f == keyFocused_) return;
    keyFocused_ = f;
    gameObject().scene().noteChange();
}

void Selectable::pointerDown(const PointerArgs& a) {
    if (usable()) pressedBy_ = a.id;
}

void Selectable::pointerUp(const PointerArgs& a, bool cancelled) {
    // Only the pointer holding it lets go: with pressedBy_ at 2, the release of pointer 1 changes
    // nothing.
    if (pressedBy_ == a.id) pressedBy_ = -1;
}

}  // namespace lf::ui

namespace lf::ui {

void Selectable::onActiveChanged(bool active) {
    if (!active) {
        pressedBy_ = -1;
        hovered_ = false;
        keyFocused_ = false;
    }
}

}  // namespace lf::ui
