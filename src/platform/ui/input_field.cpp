/*
 * Edits one line of UTF-8 text whose caret stays at the end. Typed and assigned text are both cut
 * into whole characters and passed one by one through append, which asks accepts, so each
 * character is judged against the text already before it. Focus is requested from the UiSystem by
 * activate or pointerUp, and deactivate gives it up and fires onEndEdit. The composition is held
 * apart from text_ and affects only drawing.
 */
#include "platform/ui/input_field.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

namespace {

// Length of the UTF-8 character starting at s[i], or 0 when the bytes there are not one.
std::size_t charLength(std::string_view s, std::size_t i) {
    // i must be inside s. The top bits of the first byte give the length: 0xE4 shifted right by 4
    // is 0xE, so 3 bytes.
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    // A character cut off by the end of the input counts as broken too.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

std::size_t countChars(std::string_view s) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter adds 1.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

bool InputField::accepts(std::string_view c) const {
    if (c.empty()) return false;
    // The limit is checked before the content type, so a full field refuses every further
    // character.
    if (characterLimit > 0 && countChars(text_) >= std::size_t(characterLimit)) return false;
    unsigned char b = static_cast<unsigned char>(c[0]);
    // This also refuses tab and newline, which keeps the text on one line.
    if (c.size() == 1 && (b < 0x20 || b == 0x7F)) return false;  // control keys are not text
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            if (c.size() != 1) return false;
            if (b >= '0' && b <= '9') return true;
            // A minus is taken only as the very first character, so "-5" can be typed but "5-"
            // loses its minus.
            return b == '-' && text_.empty();
        case ContentType::DecimalNumber:
            if (c.size() != 1) return false;
            if (b >= '0' && b <= '9') return true;
            if (b == '-') return text_.empty();
            return b == '.' && text_.find('.') == std::string::npos;
    }
    return false;
}

// Fires no event; the callers do that once for a whole batch.
bool InputField::append(std::string_view c) {
    if (!accepts(c)) return false;
    text_.append(c);
    return true;
}

// Refused characters are stepped over and the rest still go in: "1a2" typed into an empty integer
// field takes 2 characters and fires one event with "12".
int InputField::type(std::string_view utf8) {
    int taken = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = charLength(utf8, i);
        if (n == 0) {  // a broken byte: skip it
            // Moving on by a single byte lets the loop find the next valid character after damaged
            // input.
            ++i;
            continue;
        }
        taken += append(utf8.substr(i, n)) ? 1 : 0;
        i += n;
    }
    if (taken > 0) onValueChanged.invoke(text_);
    return taken;
}

void InputField::backspace() {
    if (text_.empty()) return;
    // Walks back over continuation bytes to the first byte of the last character, so a multi-byte
    // character goes as a whole: in 5 bytes ending with a 3-byte character, i goes from 4 to 2.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string_view t) {
    // Emptied first because accepts looks at the current text for the limit, the minus and the
    // point.
    text_.clear();
    for (std::size_t i = 0; i < t.size();) {
        std::size_t n = charLength(t, i);
        if (n == 0) {
            ++i;
            continue;
        }
        append(t.substr(i, n));
        i += n;
    }
}

void InputField::setText(std::string_view t) {
    std::string before = text_;
    setTextWithoutNotify(t);
    // Compares the filtered result, not t: an integer field holding "12" that is given "12x" still
    // holds "12" and fires nothing.
    if (text_ != before) onValueChanged.invoke(text_);
}

void InputField::activate() {
    if (!usable()) return;
    UiSystem::of(scene()).focus(this, scene().services().input);
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before unfocus and the event, so a nested deactivate returns at once and onEndEdit
    // fires once per edit. An unfinished composition is dropped, not added to the text.
    focused_ = false;
    composition_.clear();
    if (UiSystem* s = UiSystem::find(scene())) s->unfocus(*this);
    onEndEdit.invoke(text_);
}

void InputField::pointerUp(const PointerArgs& a, bool cancelled) {
    bool wasPressed = pressedBy_ == a.id;
    Selectable::pointerUp(a, cancelled);
    // A tap on a field that already has focus does nothing more, so the edit in progress is not
    // restarted.
    if (!wasPressed || cancelled || !a.rect.contains(a.screen) || !usable() || focused_) return;
    UiSystem::of(scene()).focus(this, a.input);
}

void InputField::onActiveChanged(bool active) {
    Selectable::onActiveChanged(active);
    if (!active) deactivate();
}

void InputField::draw(UiPainter& p, const DrawArgs& a) {
    float s = a.scale;
    float radius = 10.f * s;
    p.roundedRect(a.rect, radius, mul(boxColor, a.tint));
    // An inner shade along the top reads as a recessed slot.
    p.roundedRect({a.rect.x, a.rect.y, a.rect.w, std::min(a.rect.h, 10.f * s)}, radius,
                  mul(Color{0, 0, 0, 60}, a.tint));
    p.roundedFrame(a.rect, radius, std::max(1.f, (focused_ ? 3.f : 2.f) * s),
                   mul(focused_ ? focusColor : frameColor, a.tint));

    float px = fontSize * s;
    float padX = 18.f * s;
    Rect inner{a.rect.x + padX, a.rect.y, a.rect.w - 2.f * padX, a.rect.h};
    float ty = a.rect.y + (a.rect.h - px * 1.15f) * 0.5f;
    if (text_.empty() && composition_.empty() && !focused_) {
        p.pushClip(inner);
        p.text(placeholder, {inner.x, ty}, px, mul(placeholderColor, a.tint), TextAlign::Left);
        p.popClip();
        return;
    }
    float textW = p.measure(text_, px).x;
    float compW = composition_.empty() ? 0.f : p.measure(composition_, px).x;
    // The extra 4 units leave room for the caret. With 200 pixels inside and a total of 260, the
    // text starts 60 to the left; shorter text gives a positive difference, which min turns into
    // 0.
    float total = textW + compW + 4.f * s;
    // Keep the end of the text (where typing happens) in view.
    float x = inner.x + std::min(0.f, inner.w - total);
    p.pushClip(inner);
    if (text_.empty() && composition_.empty())
        p.text(placeholder, {inner.x, ty}, px, mul(placeholderColor, a.tint), TextAlign::Left);
    else
        p.text(text_, {x, ty}, px, mul(textColor, a.tint), TextAlign::Left);
    if (!composition_.empty()) {
        p.text(composition_, {x + textW, ty}, px, mul(Color{255, 236, 190, 255}, a.tint),
               TextAlign::Left);
        p.rect({x + textW, ty + px * 1.12f, compW, std::max(1.f, 2.f * s)},
               mul(focusColor, a.tint));
    }
    // The caret shows for the first 0.55 of each whole unit of blink time.
    if (focused_ && std::fmod(blink_, 1.0) < 0.55) {
        float cx = text_.empty() && composition_.empty() ? inner.x : x + textW + compW + 1.f * s;
        p.rect({cx, ty + px * 0.05f, std::max(1.f, 2.5f * s), px * 1.05f}, mul(focusColor, a.tint));
    }
    // Matches the pushClip above; the early return for an empty, unfocused field pops its own
    // clip.
    p.popClip();
}

}  // namespace lf::ui
