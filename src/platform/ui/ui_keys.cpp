// The keyboard's and the gamepad's focus ring over the panel on top, and the mouse wheel.
#include <algorithm>
#include <cmath>

#include "platform/input/input_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/focus_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kept_keys.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

namespace {

// One notch of the wheel moves a list this far (canvas units); a touchpad's two-finger
// scroll comes in fractions of a notch.
constexpr float kWheelStep = 120.f;
// A widget brought into a list's view by the focus keeps this much room from its edge.
constexpr float kScrollMargin = 16.f;

// A press of one of these brings the focus into view. Cancel and Pause are tried on the panel's
// way out first; the other five go to the focused widget.
constexpr Key kRingKeys[] = {Key::Up,      Key::Down,   Key::Left, Key::Right,
                             Key::Confirm, Key::Cancel, Key::Pause};

Vec2 centreOf(Rect r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Each edge may fall short by one pixel, so rounding in the layout does not disqualify a backdrop:
// in a window 1920 wide, a right edge at 1919.5 still covers it.
bool coversWindow(Rect r, Vec2 window) {
    return r.x <= 1.f && r.y <= 1.f && r.x + r.w >= window.x - 1.f && r.y + r.h >= window.y - 1.f;
}

Color withAlpha(Color c, float k) {
    // Clamped before the cast, because converting an out-of-range float to an 8-bit integer is
    // undefined. Alpha 200 with k 0.6 gives 120.
    c.a = std::uint8_t(std::clamp(float(c.a) * k, 0.f, 255.f));
    return c;
}

FocusLook& lookStore() {
    // Built on the first call, so the look can be set or read during static initialisation too.
    static FocusLook look;
    return look;
}

}  // namespace

const FocusLook& focusLook() {
    return lookStore();
}

void setFocusLook(const FocusLook& look) {
    lookStore() = look;
}

// keyFocus_ is a raw pointer and may outlive its widget; it is handed out only while the handle
// stored beside it passes alive().
Selectable* UiSystem::keyFocus() const {
    return keyFocus_ && alive(keyFocusObject_) ? keyFocus_ : nullptr;
}

// Moves the focus and records it for the panel in ringPanel_, so collectRing() must have set that
// panel first. Null clears the focus but leaves what the panels remember.
void UiSystem::setKeyFocus(Selectable* s) {
    // The old widget is touched only if its object still exists; its pointer could dangle
    // otherwise.
    if (keyFocus_ && keyFocus_ != s && keyFocusObject_.get()) keyFocus_->setKeyFocused(false);
    keyFocus_ = s;
    keyFocusObject_ = s ? s->gameObject().ref() : ObjectRef{};
    dirty_ = true;
    if (!s) return;
    // Outside key mode the widget holds the focus without looking highlighted.
    s->setKeyFocused(keyMode_);
    // What each panel had last, so that closing the panel above gives it back.
    std::erase_if(remembered_,
                  [](const Remembered& r) { return !(r.panel == ObjectRef{}) && !r.panel.get(); });
    for (Remembered& r : remembered_)
        if (r.panel == ringPanel_) {
            r.focus = keyFocusObject_;
            r.widget = s;
            return;
        }
    remembered_.push_back({ringPanel_, keyFocusObject_, s});
}

// Whether a press on the widget would reach it: not hidden under something drawn later.
// A widget scrolled out of its list's view counts (the focus brings it back into view).
bool UiSystem::reachable(const Node& n) {
    Rect r = n.screen;
    // Only the visible part is tested: a widget from 80 to 140 in a view ending at 100 is probed
    // at height 90, not at its own centre of 110.
    if (n.clip >= 0) r = intersect(r, clips_[std::size_t(n.clip)]);
    if (r.w <= 0.f || r.h <= 0.f) return n.clip >= 0 && scrollAbove(*n.object);
    GameObject* hit = nullptr;
    return handlerAt(centreOf(r), &hit) == n.element;
}

// A panel's full-window backdrop: what lies under it is out of the keys' reach.
bool UiSystem::isBackdrop(const Node& n) const {
    // A full-window button is a Selectable and so counts as a widget of the ring, not as a
    // backdrop.
    return n.element && n.clip < 0 && n.element->blocksPointer() &&
           !dynamic_cast<Selectable*>(n.element) && coversWindow(n.screen, window_);
}

// Rebuilds ring_ and ringPanel_ from the current nodes. It returns false, with ring_ empty, when a
// joystick is met before any backdrop on the way down from the topmost node.
bool UiSystem::collectRing() {
    ring_.clear();
    int top = -1;
    // Testing before the decrement lets the unsigned index reach 0 and stop without wrapping.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (n.joystick) {
            // The game is being played: its keys move the player.
            ringPanel_ = {};
            return false;
        }
        if (isBackdrop(n)) {
            top = int(i);
            break;
        }
    }
    ringPanel_ = top >= 0 ? nodes_[std::size_t(top)].object->ref() : ObjectRef{};
    // With no backdrop top is -1, so the scan starts at node 0 and takes in the whole interface.
    for (std::size_t i = std::size_t(top + 1); i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        auto* s = dynamic_cast<Selectable*>(n.element);
        if (!s || !s->interactable || !reachable(n)) continue;
        // The index refers to the present nodes_, so the ring is good only until the next layout.
        ring_.push_back({s, int(i), n.screen, 0});
    }
    // Reading order: rows top to bottom (centres closer than half a widget's height share a
    // row), left to right within a row.
    std::sort(ring_.begin(), ring_.end(), [](const RingItem& a, const RingItem& b) {
        float ay = centreOf(a.rect).y, by = centreOf(b.rect).y;
        // Node order breaks ties, which makes the result the same from frame to frame.
        return ay != by ? ay < by : a.node < b.node;
    });
    int row = 0;
    float rowY = 0.f, rowH = 0.f;
    for (std::size_t i = 0; i < ring_.size(); ++i) {
        RingItem& it = ring_[i];
        float y = centreOf(it.rect).y;
        // Measured from the row's first widget, not the previous one, so a gentle slope cannot
        // chain into one row. With heights of 40 and centres at 100, 115 and 125, the second joins
        // the row (15 is within 20) and the third starts a new one (25).
        if (i > 0 && y - rowY > std::min(rowH, it.rect.h) * 0.5f) {
            ++row;
            rowY = y;
            rowH = it.rect.h;
        } else if (i == 0) {
            rowY = y;
            rowH = it.rect.h;
        }
        it.row = row;
    }
    // Rows stay contiguous and ascending after this sort; moveFocus() relies on it when it reads
    // the last row from ring_.back().
    std::sort(ring_.begin(), ring_.end(), [](const RingItem& a, const RingItem& b) {
        if (a.row != b.row) return a.row < b.row;
        float ax = centreOf(a.rect).x, bx = centreOf(b.rect).x;
        return ax != bx ? ax < bx : a.node < b.node;
    });
    return true;
}

// Pointers are compared but not followed, so a stale one is harmless here and gives -1.
int UiSystem::ringIndexOf(const Selectable* s) const {
    if (!s) return -1;
    for (std::size_t i = 0; i < ring_.size(); ++i)
        if (ring_[i].widget == s) return int(i);
    return -1;
}

// Keeps a focus that is still in the ring; failing that, tries the panel's remembered widget, then
// focusFirst, then the first widget that is not a cancelling button, then whatever comes first. An
// empty ring clears the focus.
void UiSystem::chooseFocus() {
    if (ringIndexOf(keyFocus()) >= 0) return;
    for (const Remembered& r : remembered_)
        if (r.panel == ringPanel_ && r.focus.get() && ringIndexOf(r.widget) >= 0) {
            // Must return straight after: setKeyFocus() may erase from remembered_, which would
            // invalidate this loop.
            setKeyFocus(r.widget);
            return;
        }
    Selectable* first = nullptr;
    Selectable* plain = nullptr;
    for (const RingItem& it : ring_) {
        if (it.widget->focusFirst && !first) first = it.widget;
        auto* b = dynamic_cast<Button*>(it.widget);
        if (!plain && !(b && b->cancels)) plain = it.widget;
    }
    if (!first) first = plain;
    if (!first && !ring_.empty()) first = ring_.front().widget;
    setKeyFocus(first);
}

bool UiSystem::panelKeeps(Key k) const {
    // KeptKeys may sit on the backdrop's object or on any of its ancestors.
    for (GameObject* g = ringPanel_.get(); g; g = g->parent())
        if (auto* kept = g->getComponent<KeptKeys>(); kept && kept->keeps(k)) return true;
    return false;
}

bool UiSystem::cancelPanel() {
    for (const RingItem& it : ring_)
        if (auto* b = dynamic_cast<Button*>(it.widget); b && b->cancels) {
            // Nothing of the ring is used after the click, since its listeners may close the panel
            // or destroy widgets.
            b->click();
            return true;
        }
    return false;
}

void UiSystem::moveFocus(Key k) {
    if (ring_.empty()) return;
    int i = ringIndexOf(keyFocus());
    if (i < 0) {
        setKeyFocus(ring_.front().widget);
        return;
    }
    const int n = int(ring_.size());
    int j = i;
    if (k == Key::Left || k == Key::Right) {
        // Adding n - 1 steps back without going negative: from 0 of 5, Left gives 4. The step
        // crosses row ends.
        j = (i + (k == Key::Right ? 1 : n - 1)) % n;
    } else {
        const int row = ring_[std::size_t(i)].row, last = ring_.back().row;
        const int target =
            k == Key::Down ? (row == last ? 0 : row + 1) : (row == 0 ? last : row - 1);
        // With a single row, Up and Down have nowhere to go.
        if (target == row) return;
        const float x = centreOf(ring_[std::size_t(i)].rect).x;
        float best = 0.f;
        for (int c = 0; c < n; ++c) {
            if (ring_[std::size_t(c)].row != target) continue;
            float d = std::fabs(centreOf(ring_[std::size_t(c)].rect).x - x);
            // j == i means no candidate yet, as widgets of the target row are never i itself. From
            // x 300, centres at 100, 280 and 500 give 280; on a tie the leftmost wins.
            if (j == i || d < best) j = c, best = d;
        }
    }
    setKeyFocus(ring_[std::size_t(j)].widget);

    // Bring it into its list's view.
    const Node& node = nodes_[std::size_t(ring_[std::size_t(j)].node)];
    if (node.clip < 0) return;
    ScrollView* sv = scrollAbove(*node.object);
    if (!sv) return;
    Rect view = clips_[std::size_t(node.clip)];
    Rect r = node.screen;
    const Node* svNode = nodeOf(sv);
    // Node rects are in pixels and scroll offsets in canvas units; k2 converts between them. At k2
    // = 2, a widget 40 pixels below the view gives dy = 40 + 32 = 72, a scroll of 36 units.
    float k2 = svNode ? svNode->scale : pixels_;
    float margin = kScrollMargin * k2;
    float dy = 0.f;
    if (r.y < view.y)
        dy = r.y - view.y - margin;
    else if (r.y + r.h > view.y + view.h)
        dy = r.y + r.h - (view.y + view.h) + margin;
    // Already in view, or a scale that cannot be divided by.
    if (dy == 0.f || k2 <= 0.f) return;
    sv->setScrollOffset(std::clamp(sv->scrollOffset() + dy / k2, 0.f, sv->maxOffset()));
    dirty_ = true;
}

void UiSystem::updateKeys(InputState& input) {
    // An input field being edited takes the keys itself.
    if (focused()) return;
    for (const PointerEvent& e : input.pointerEvents())
        if (e.kind == PointerEvent::Kind::Down && keyMode_) {
            // A press hides the highlight but keeps the focus, so the next key shows it in the
            // same place.
            keyMode_ = false;
            if (Selectable* f = keyFocus()) f->setKeyFocused(false);
        }
    bool any = false;
    for (Key k : kRingKeys) any = any || input.keyPressed(k);
    // While the focus is shown the work goes on without a key press, so that it follows panels
    // opening and widgets vanishing.
    if (!any && !keyMode_) return;

    // An open drop-down's list lies over everything and takes the keys.
    if (Dropdown* d = openedDropdown(); d && any) {
        if (input.keyPressed(Key::Up)) d->keyPress(Key::Up);
        if (input.keyPressed(Key::Down)) d->keyPress(Key::Down);
        if (input.keyPressed(Key::Confirm) || input.keyPressed(Key::Cancel) ||
            input.keyPressed(Key::Pause))
            d->hide();
        keyMode_ = true;
        // Left and Right are swallowed too, though the list does nothing with them, so they cannot
        // reach what lies beneath.
        input.consumeKeyPresses();
        dirty_ = true;
        return;
    }

    if (!collectRing()) {
        // The key presses are left unconsumed here, for the game to read.
        if (keyFocus_ && keyFocusObject_.get()) keyFocus_->setKeyFocused(false);
        return;
    }
    chooseFocus();
    if (!any) return;

    const bool wasShown = keyMode_;
    keyMode_ = true;
    Selectable* f = keyFocus();
    if (f) f->setKeyFocused(true);
    auto pressed = [&](Key k) { return input.keyPressed(k) && !panelKeeps(k); };
    // Comes before the wasShown test, so Cancel closes the panel on the very first press. If no
    // button cancels, the press stays unconsumed.
    if ((pressed(Key::Cancel) || pressed(Key::Pause)) && cancelPanel()) {
        input.consumeKeyPresses();
        return;
    }
    bool used = false;
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Confirm}) {
        if (!pressed(k)) continue;
        used = true;
        // The first key only shows where the focus is.
        if (!wasShown || !f) continue;
        if (!f->keyPress(k) && k != Key::Confirm) moveFocus(k);
        // Read again because the key may have moved the focus or destroyed the widget.
        f = keyFocus();
    }
    if (used) input.consumeKeyPresses();
}

void UiSystem::routeWheel(InputState& input) {
    float notches = input.wheel();
    if (notches == 0.f) return;
    Vec2 at = input.wheelAt();
    if (Dropdown* d = openedDropdown()) {
        // One notch moves the list by one item. Outside the list the wheel does nothing, so
        // nothing behind it scrolls.
        if (d->listRect().contains(at)) d->scrollList(notches * d->itemHeight * pixels_);
        return;
    }
    GameObject* hit = nullptr;
    handlerAt(at, &hit);
    for (GameObject* g = hit; g; g = g->parent()) {
        if (auto* sv = g->getComponent<ScrollView>()) {
            // Positive notches scroll towards the top: offset 200 goes to 80 after one, and 50
            // stops at 0. The nearest scroll view takes the wheel even at its limit.
            sv->setScrollOffset(
                std::clamp(sv->scrollOffset() - notches * kWheelStep, 0.f, sv->maxOffset()));
            dirty_ = true;
            return;
        }
        if (g->getComponent<Canvas>()) return;
    }
}

// Runs after the nodes are drawn and before an open drop-down's list, so the ring lies over
// widgets but under that list.
void UiSystem::drawFocus() {
    Selectable* f = keyFocus();
    if (!keyMode_ || !f) return;
    const Node* n = nodeOf(f);
    if (!n) return;
    // Not under a panel that opened since the focus was placed.
    for (const Node* m = &nodes_.back(); m > n; --m)
        if (isBackdrop(*m)) return;
    const FocusLook& look = focusLook();
    float k = n->scale;
    float gap = look.gap * k;
    Rect r{n->screen.x - gap, n->screen.y - gap, n->screen.w + 2.f * gap, n->screen.h + 2.f * gap};
    float radius = look.radius * k;
    if (auto* img = n->object->getComponent<Image>(); img && img->cornerRadius > 0.f)
        radius = img->cornerRadius * k + gap;
    // Half the shorter side is the largest radius a rounded rect can have.
    radius = std::min(radius, std::min(r.w, r.h) * 0.5f);
    float breath = 1.f;
    if (look.pulseSeconds > 0.f)
        breath = 0.6f + 0.4f * float(std::sin(clock_ * 6.2831853 / double(look.pulseSeconds)));
    // Uses the widget's own clip, so the ring is cut off at the list's edge as the widget is.
    painter_.setRegionClip(n->clip >= 0 ? &clips_[std::size_t(n->clip)] : nullptr);
    float glow = look.glowWidth * k;
    if (glow > 0.f) {
        Rect g{r.x - glow * 0.5f, r.y - glow * 0.5f, r.w + glow, r.h + glow};
        painter_.roundedFrame(g, radius + glow * 0.5f, glow, withAlpha(look.glow, breath));
    }
    painter_.roundedFrame(r, radius, look.width * k, look.color);
    painter_.setRegionClip(nullptr);
}

}  // namespace lf::ui
