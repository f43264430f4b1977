// A pressable widget: a click (pointer down and up inside the same button) calls onClick.
#pragma once

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lf::ui {

class Button : public Selectable {
public:
    Event<> onClick;
    // The panel's way out (its close or back button): Esc and a pad's B press it while its
    // panel is on top.
    bool cancels = false;

    // A click from code (tests, autopilot, keyboard): calls onClick when the button is
    // active in the hierarchy and interactable. Returns whether it did.
    bool click();

    void pointerUp(const PointerArgs& a, bool cancelled) override;
    bool keyPress(Key k) override { return k == Key::Confirm && (click(), true); }
    bool passesDragToScroll() const override { return true; }
};

}  // namespace lf::ui
