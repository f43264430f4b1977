// Base of the widgets a player presses: buttons, toggles, sliders, drop-downs, input fields.
// Its own rect takes presses; the state tint (hover, pressed, disabled) darkens or greys
// the whole widget, its label and icons included.
#pragma once

#include "platform/input/input_state.hpp"
#include "platform/ui/ui_element.hpp"

namespace lf::ui {

class Selectable : public UiElement {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    // Where the keyboard focus starts when its panel comes on top (the panel's main action);
    // with none such, the first widget in reading order that is not the panel's way out.
    bool focusFirst = false;
    Color normalTint{255, 255, 255, 255};
    Color highlightedTint{255, 248, 232, 255};
    Color pressedTint{196, 186, 170, 255};
    Color disabledTint{140, 140, 140, 190};

    State state() const;
    Color stateTint() const;
    // Greyed as a disabled widget is while it still takes presses, so the game can answer a
    // press on something unavailable (a refusal cue) instead of letting it fall silent.
    void setLooksUnavailable(bool unavailable);
    bool isPressed() const { return pressedBy_ >= 0; }

    bool blocksPointer() const override { return true; }
    bool handlesPointer() const override { return true; }
    void pointerDown(const PointerArgs& a) override;
    void pointerUp(const PointerArgs& a, bool cancelled) override;

    // Mouse hover, told by the interface (desktop nicety; touch never hovers).
    void setHovered(bool h);

    // The keyboard focus (the interface's focus ring): it looks as hovered while it has it.
    void setKeyFocused(bool f);
    bool keyFocused() const { return keyFocused_; }
    // A key while it has the keyboard focus; returns whether it used the key (an unused
    // arrow moves the focus on). Confirm presses it as a tap would.
    virtual bool keyPress(Key k) { return false; }

protected:
    // A hidden widget is no longer pressed or hovered.
    void onActiveChanged(bool active) override;
    // Active in the hierarchy and interactable.
    bool usable() const;
    int pressedBy_ = -1;  // pointer id holding it down
    bool hovered_ = false;
    bool looksUnavailable_ = false;
    bool keyFocused_ = false;
};

}  // namespace lf::ui
