/*
 * Keeps a chosen index into a list of texts and pops up a window of rows over it. A tap or Confirm
 * switches between show() and hide(), which tell the scene's UiSystem which dropdown is open.
 * placeList() stores the list's rect and scale, and optionAt(), scrollList() and drawList() work
 * from them, so layout has to come first. The top row is option first_, which scrolling and the
 * arrow keys move.
 */
#include "platform/ui/dropdown.hpp"

#include <algorithm>

#include "platform/scene/game_object.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

namespace {
// optionText() returns a reference, so its fallback has to outlive the call.
const std::string kEmpty;
}

void Dropdown::setValue(int v) {
    int n = int(options.size());
    // With no options the index rests at 0, because std::clamp needs its upper bound not to be
    // below the lower one.
    v = n > 0 ? std::clamp(v, 0, n - 1) : 0;
    if (v == value_) return;
    // Stored before the event, so a listener that reads value() gets the new choice.
    value_ = v;
    onValueChanged.invoke(v);
}

void Dropdown::setValueWithoutNotify(int v) {
    int n = int(options.size());
    value_ = n > 0 ? std::clamp(v, 0, n - 1) : 0;
}

const std::string& Dropdown::optionText(int i) const {
    return i >= 0 && i < int(options.size()) ? options[std::size_t(i)] : kEmpty;
}

void Dropdown::setOptionText(int i, std::string text) {
    if (i >= 0 && i < int(options.size())) options[std::size_t(i)] = std::move(text);
}

int Dropdown::shownCount() const {
    // A maxVisibleItems of zero or less still shows one row; the result is 0 only when there are
    // no options.
    return std::min(int(options.size()), std::max(1, maxVisibleItems));
}

void Dropdown::scrollList(float pixels) {
    float step = itemHeight * listScale_;
    // Movement smaller than a row is carried over to the next call. With 68-pixel rows, a drag of
    // -150 advances two options and leaves -14.
    scrollRest_ += pixels;
    int maxFirst = std::max(0, int(options.size()) - shownCount());
    while (scrollRest_ <= -step && first_ < maxFirst) {  // finger moves up: later options come in
        ++first_;
        scrollRest_ += step;
    }
    while (scrollRest_ >= step && first_ > 0) {
        --first_;
        scrollRest_ -= step;
    }
    // At either end the remainder is held to one row, so a long overshoot does not pile up.
    if (first_ == 0 || first_ == maxFirst) scrollRest_ = std::clamp(scrollRest_, -step, step);
}

void Dropdown::show() {
    if (!usable() || options.empty()) return;
    expanded_ = true;
    // Open on the chosen option.
    first_ =
        std::clamp(value_ - shownCount() / 2, 0, std::max(0, int(options.size()) - shownCount()));
    scrollRest_ = 0.f;
    UiSystem::of(scene()).openDropdown(this);
}

void Dropdown::hide() {
    if (!expanded_) return;
    // Cleared before UiSystem is told, so a nested hide() returns at once.
    expanded_ = false;
    if (UiSystem* s = UiSystem::find(scene()))
        if (s->openedDropdown() == this) s->openDropdown(nullptr);
}

void Dropdown::pick(int i) {
    // Closes first, so listeners run with the list already shut; an index out of range just closes
    // it.
    hide();
    if (i < 0 || i >= int(options.size())) return;
    setValue(i);
}

void Dropdown::pointerUp(const PointerArgs& a, bool cancelled) {
    // Read before the base class handles the release, so the test below sees the press as it
    // stood.
    bool wasPressed = pressedBy_ == a.id;
    Selectable::pointerUp(a, cancelled);
    if (!wasPressed || cancelled || !a.rect.contains(a.screen) || !usable()) return;
    if (expanded_)
        hide();
    else
        show();
}

bool Dropdown::keyPress(Key k) {
    if (k == Key::Confirm) {
        expanded_ ? hide() : show();
        return true;
    }
    if (!expanded_ || (k != Key::Up && k != Key::Down)) return false;
    // setValue() clamps, so the choice stops at the ends instead of wrapping. With six rows and
    // option 7 chosen, first_ is then held within 2..7.
    setValue(value_ + (k == Key::Down ? 1 : -1));
    // Keep the chosen option in the list's view.
    first_ = std::clamp(first_, std::max(0, value_ - shownCount() + 1), value_);
    return true;
}

void Dropdown::onActiveChanged(bool active) {
    Selectable::onActiveChanged(active);
    // Keeps UiSystem from holding an inactive dropdown as its open one.
    if (!active) hide();
}

void Dropdown::placeList(Rect caption, float scale, Vec2 window) {
    listScale_ = scale;
    int shown = shownCount();
    float pad = 8.f * scale;
    float h = float(shown) * itemHeight * scale + 2.f * pad;
    float below = caption.y + caption.h + 4.f * scale;
    // Goes above only if the list overflows the window below and fits above. At scale 1 in a
    // 1080-high window, six 68-unit rows make 424; a caption at 900, 60 high, would end the list
    // at 1388, so it starts at 472.
    float y = below + h <= window.y || caption.y - h - 4.f * scale < 0.f
                  ? below
                  : caption.y - h - 4.f * scale;
    listRect_ = {caption.x, y, caption.w, h};
}

int Dropdown::optionAt(Vec2 s) const {
    if (!listRect_.contains(s)) return -1;
    float pad = 8.f * listScale_;
    float rel = s.y - listRect_.y - pad;
    // Without this the top padding would count as the first row, since the cast to int rounds -0.5
    // to 0.
    if (rel < 0.f) return -1;
    int i = int(rel / (itemHeight * listScale_));
    return i < shownCount() ? first_ + i : -1;
}

void Dropdown::draw(UiPainter& p, const DrawArgs& a) {
    float s = a.scale;
    float radius = 10.f * s;
    p.roundedGradient(a.rect, radius, mul(Color{52, 40, 32, 240}, a.tint), mul(panelColor, a.tint));
    p.roundedFrame(a.rect, radius, std::max(1.f, 2.f * s), mul(Color{150, 118, 70, 255}, a.tint));
    float px = fontSize * s;
    Vec2 at{a.rect.x + 20.f * s, a.rect.y + (a.rect.h - px * 1.15f) * 0.5f};
    p.text(optionText(value_), at, px, mul(textColor, a.tint), TextAlign::Left);
    // A small gold chevron on the right, pointing down (up while open).
    float cx = a.rect.x + a.rect.w - 32.f * s, cy = a.rect.y + a.rect.h * 0.5f;
    float d = 9.f * s * (expanded_ ? -1.f : 1.f);
    Color c = mul(accentColor, a.tint);
    p.line({cx - 10.f * s, cy - d * 0.5f}, {cx, cy + d * 0.5f}, std::max(2.f, 3.f * s), c);
    p.line({cx, cy + d * 0.5f}, {cx + 10.f * s, cy - d * 0.5f}, std::max(2.f, 3.f * s), c);
}

void Dropdown::drawList(UiPainter& p) {
    float s = listScale_;
    Rect r = listRect_;
    // The shadow is painted first, 6 units lower, so the panel covers all but its bottom edge.
    p.roundedRect({r.x, r.y + 6.f * s, r.w, r.h}, 12.f * s, Color{0, 0, 0, 110});
    p.roundedRect(r, 12.f * s, panelColor);
    p.roundedFrame(r, 12.f * s, std::max(1.f, 2.f * s), Color{150, 118, 70, 255});
    float pad = 8.f * s;
    int shown = shownCount();
    float px = fontSize * s;
    for (int row = 0; row < shown; ++row) {
        int i = first_ + row;
        Rect item{r.x + pad, r.y + pad + float(row) * itemHeight * s, r.w - 2.f * pad,
                  itemHeight * s};
        if (i == value_) {
            p.roundedRect(item, 8.f * s, Color{214, 168, 82, 60});
            p.rect({item.x + 6.f * s, item.y + item.h * 0.25f, 4.f * s, item.h * 0.5f},
                   accentColor);
        }
        if (row > 0)
            p.rect({item.x + 12.f * s, item.y, item.w - 24.f * s, std::max(1.f, s)},
                   Color{150, 118, 70, 70});
        p.text(options[std::size_t(i)], {item.x + 24.f * s, item.y + (item.h - px * 1.15f) * 0.5f},
               px, i == value_ ? Color{250, 222, 160, 255} : textColor, TextAlign::Left);
    }
    // More options above or below: a small gold mark on that edge.
    if (first_ > 0)
        p.rect({r.x + r.w * 0.5f - 20.f * s, r.y + 3.f * s, 40.f * s, 3.f * s}, accentColor);
    if (first_ + shown < int(options.size()))
        p.rect({r.x + r.w * 0.5f - 20.f * s, r.y + r.h - 6.f * s, 40.f * s, 3.f * s}, accentColor);
}

}  // namespace lf::ui
