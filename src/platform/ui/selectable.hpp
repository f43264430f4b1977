// Base of the widgets a player presses: buttons, toggles, sliders, drop-downs, input fields.
// Its own rect takes presses; the state tint (hover, pressed, disabled) darkens or greys
// the whole widget, its label and icons included.
#pragma once

#include "platform/ui/ui_element.hpp"

namespace lf::ui {

class Selectable : public UiElement {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Color normalTint{255, 255, 255, 255};
    Color highlightedTint{255, 248, 232, 255};
    Color pressedTint{196, 186, 170, 255};
    Color disabledTint{140, 140, 140, 190};

    State state() const;
    Color stateTint() const;
    // Greyed as a disabled widget is while it still takes presses, so the game can answer a
    // press on something unavailable (a refusal cue) instead of letting it fall silent.
    void setLooksUnavailable(bool unavailable);
    bool looksUnavailable() const { return looksUnavailable_; }
    bool isPressed() const { return pressedBy_ >= 0; }

    bool blocksPointer() const override { return true; }
    bool handlesPointer() const override { return true; }
    void pointerDown(const PointerArgs& a) override;
    void pointerUp(const PointerArgs& a, bool cancelled) override;

    // Mouse hover, told by the interface (desktop nicety; touch never hovers).
    void setHovered(bool h);

protected:
    // A hidden widget is no longer pressed or hovered.
    void onActiveChanged(bool active) override;
    // Active in the hierarchy and interactable.
    bool usable() const;
    int pressedBy_ = -1;  // pointer id holding it down
    bool hovered_ = false;
    bool looksUnavailable_ = false;
};

}  // namespace lf::ui
