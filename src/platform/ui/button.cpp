/*
 * A release clicks only for the pointer that pressed, still inside the button.
 */
#include "platform/ui/button.hpp"

namespace lf::ui {

bool Button::click() {
    if (!usable()) return false;
    onClick.invoke();
    return true;
}

void Button::pointerUp(const PointerArgs& a, bool cancelled) {
    // Read before the base call, which may change pressedBy_.
    bool wasPressed = pressedBy_ == a.id;
    Selectable::pointerUp(a, cancelled);
    if (wasPressed && !cancelled && a.rect.contains(a.screen)) click();
}

}  // namespace lf::ui
