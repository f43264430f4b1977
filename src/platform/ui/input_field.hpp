// A one-line text entry. A tap focuses it: the window is asked for text input (on-screen
// keyboard, IME placed under the field); typed text is appended character by character,
// characters the content type does not allow are refused, Back deletes the last character,
// Confirm or a tap elsewhere ends the edit (onEndEdit). The IME's composition in progress
// is shown underlined after the text.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lf::ui {

enum class ContentType {
    Standard,
    IntegerNumber,  // digits, a leading '-'
    DecimalNumber,  // digits, a leading '-', one '.'
};

class InputField : public Selectable {
public:
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes); 0: no limit
    std::string placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // Look, canvas units.
    float fontSize = 32.f;
    Color textColor{246, 234, 208, 255};
    Color placeholderColor{170, 154, 130, 200};
    Color boxColor{22, 17, 14, 225};
    Color frameColor{150, 118, 70, 255};
    Color focusColor{232, 190, 96, 255};

    const std::string& text() const { return text_; }
    // Keeps the allowed characters of t, up to the limit; calls onValueChanged if the text
    // changed.
    void setText(std::string_view t);
    void setTextWithoutNotify(std::string_view t);

    bool isFocused() const { return focused_; }
    // Focus from code; needs the scene's input service for the window's text input.
    void activate();
    // Ends the edit (onEndEdit) if focused.
    void deactivate();

    // Editing as the keyboard does it (the interface calls these while focused).
    // Returns how many characters were taken.
    int type(std::string_view utf8);
    void backspace();
    // Whether c (one UTF-8 character) may follow the current text.
    bool accepts(std::string_view c) const;

    void pointerUp(const PointerArgs& a, bool cancelled) override;
    // Confirm starts the edit (Return ends it again).
    bool keyPress(Key k) override {
        if (k != Key::Confirm) return false;
        if (usable()) activate();
        return true;
    }
    void draw(UiPainter& painter, const DrawArgs& args) override;

    // Called by the interface: focus gained/lost without its routing.
    void setFocused(bool f) { focused_ = f; }
    void setComposition(std::string_view c) { composition_.assign(c); }
    void setBlinkTime(double t) { blink_ = t; }

protected:
    void onActiveChanged(bool active) override;

private:
    bool append(std::string_view c);
    std::string text_;
    std::string composition_;
    bool focused_ = false;
    double blink_ = 0.0;
};

}  // namespace lf::ui
