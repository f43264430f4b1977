// Pointer routing: presses (one per finger) to widgets, the open list and the joysticks.
#include <cmath>

#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

// The pointer leads into presses_, so it holds only until a press is added or erased.
UiSystem::Press* UiSystem::pressOf(int id) {
    for (Press& p : presses_)
        if (p.id == id) return &p;
    return nullptr;
}

bool UiSystem::pressAlive(const Press& p) const {
    return alive(p.object);
}

const UiSystem::Node* UiSystem::nodeOf(const UiElement* e) const {
    for (const Node& n : nodes_)
        if (n.element == e) return &n;
    return nullptr;
}

PointerArgs UiSystem::argsFor(UiElement& e, int id, Vec2 screen, InputState& input) const {
    PointerArgs a;
    a.id = id;
    a.screen = screen;
    a.canvas = screen / pixels_;
    a.input = &input;
    // The node has the rect and scale of the last layout. An element without a node falls back to
    // its transform's rect and the plain canvas scale.
    if (const Node* n = nodeOf(&e)) {
        a.rect = n->screen;
        a.scale = n->scale;
    } else if (RectTransform* rt = e.rectTransform()) {
        a.rect = rt->screenRect();
        a.scale = pixels_;
    }
    return a;
}

PointerArgs UiSystem::argsFor(const Press& p, Vec2 screen, InputState& input) const {
    return argsFor(*p.handler, p.id, screen, input);
}

// Finds the topmost blocking node under the point, then the nearest widget at or above it that
// handles pointers. A null result with hit set means that something covers the point but takes no
// press, so nothing beneath it may get one either.
UiElement* UiSystem::handlerAt(Vec2 screen, GameObject** hit) {
    *hit = nullptr;
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (!n.element || !n.element->blocksPointer() || !n.screen.contains(screen)) continue;
        // A part scrolled out of its viewport can't be pressed, although its own rect contains the
        // point.
        if (n.clip >= 0 && !clips_[std::size_t(n.clip)].contains(screen)) continue;
        *hit = n.object;
        break;
    }
    if (!*hit) return nullptr;
    for (GameObject* g = *hit; g; g = g->parent()) {
        for (auto& c : g->components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->handlesPointer()) return e;
        // The canvas object's own components have been tried by now; the search doesn't leave the
        // canvas.
        if (g->getComponent<Canvas>()) break;
    }
    return nullptr;
}

ScrollView* UiSystem::scrollAbove(GameObject& o) const {
    // Starts at the parent, so a scroll view finds the view around it and not itself.
    for (GameObject* g = o.parent(); g; g = g->parent()) {
        if (auto* s = g->getComponent<ScrollView>()) return s;
        if (g->getComponent<Canvas>()) break;
    }
    return nullptr;
}

void UiSystem::pointerDown(const PointerEvent& e, InputState& input, Vec2 window) {
    // A second press with the same id cancels the first, which keeps at most one press per
    // pointer.
    if (Press* old = pressOf(e.id))
        endPress(std::size_t(old - presses_.data()), input, true, e.position);
    // Hit tests read nodes_, and the division below needs the current pixels_, so layout comes
    // first.
    layoutIfStale(window);
    Vec2 cv = e.position / pixels_;

    // An open drop-down's list lies over everything; a tap beside it only closes it.
    if (Dropdown* d = openedDropdown()) {
        bool onList = d->listRect().contains(e.position);
        int option = onList ? d->optionAt(e.position) : -1;
        if (!onList) d->hide();
        // The press is recorded even beside the list or off an option. Its moves and release then
        // stay with the drop-down and reach no widget.
        presses_.push_back({e.id, d->gameObject().ref(), nullptr, cv, nullptr,
                            option >= 0 ? ListPress::Option : ListPress::Missed, option});
        dirty_ = true;
        return;
    }

    GameObject* hit = nullptr;
    UiElement* handler = handlerAt(e.position, &hit);
    if (hit) {
        // Pressing the field being edited keeps its focus; pressing something else ends it.
        if (InputField* f = focused(); f && f != handler) f->deactivate();
        GameObject* owner = handler ? &handler->gameObject() : hit;
        // Stored even without a handler, so the pointer belongs to the covering object and isn't
        // offered to a joystick.
        presses_.push_back({e.id, owner->ref(), handler, cv, nullptr, ListPress::None, -1});
        if (handler) handler->pointerDown(argsFor(*handler, e.id, e.position, input));
        dirty_ = true;
        return;
    }
    if (InputField* f = focused()) f->deactivate();

    // Not a widget's: the topmost joystick whose area holds the press takes it.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (!n.joystick) continue;
        if (n.clip >= 0 && !clips_[std::size_t(n.clip)].contains(e.position)) continue;
        // A joystick that refuses the press leaves it to the next one below.
        if (n.joystick->press(e.id, cv, n.canvas)) {
            presses_.push_back(
                {e.id, n.object->ref(), nullptr, cv, n.joystick, ListPress::None, -1});
            return;
        }
    }
}

void UiSystem::pointerMove(const PointerEvent& e, InputState& input) {
    Press* p = pressOf(e.id);
    // Recorded even without a press, because hovering needs the position.
    if (e.id == 0) mouse_ = e.position;
    if (!p) return;
    Vec2 cv = e.position / pixels_;
    if (p->list != ListPress::None) {
        // Dragging on the open list scrolls it; the press then picks nothing.
        if (auto* d = p->object.get() ? p->object->getComponent<Dropdown>() : nullptr;
            d && d->isExpanded()) {
            // The distance is measured in canvas units and handed on in pixels. With pixels_ = 2,
            // a move from 100 to 120 exceeds 14 and scrolls by 40; start then becomes 120, so a
            // move on to 125 scrolls by just 10 more.
            float dy = (cv.y - p->start.y) * pixels_;
            if (p->list != ListPress::Dragged && std::fabs(cv.y - p->start.y) > 14.f)
                p->list = ListPress::Dragged;
            if (p->list == ListPress::Dragged) {
                d->scrollList(dy);
                p->start = cv;
            }
        }
        return;
    }
    if (p->stick) {
        if (alive(p->object)) p->stick->drag(e.id, cv);
        return;
    }
    if (!p->handler) return;
    if (!pressAlive(*p)) {
        endPress(std::size_t(p - presses_.data()), input, true, e.position);
        return;
    }
    if (p->handler->passesDragToScroll()) {
        // Beyond the threshold the scroll view takes over the press. The press is rewritten before
        // any widget is called, and the old handler gets a cancelled pointerUp, so it can end its
        // pressed state without treating this as a click.
        if (ScrollView* sv = scrollAbove(p->handler->gameObject());
            sv && Vec2::distance(cv, p->start) > sv->dragThreshold) {
            UiElement* was = p->handler;
            p->handler = sv;
            p->object = sv->gameObject().ref();
            // The list follows the finger from where it first touched.
            sv->beginDrag(e.id, p->start);
            was->pointerUp(argsFor(*was, e.id, e.position, input), true);
            sv->pointerMove(argsFor(*sv, e.id, e.position, input));
            dirty_ = true;
            return;
        }
    }
    p->handler->pointerMove(argsFor(*p, e.position, input));
    dirty_ = true;
}

void UiSystem::endPress(std::size_t index, InputState& input, bool cancelled, Vec2 screen) {
    // Copied and erased before any callback runs, so a callback that changes presses_ can't
    // disturb this press, and the id is already free again.
    Press p = presses_[index];
    presses_.erase(presses_.begin() + std::ptrdiff_t(index));
    dirty_ = true;
    if (p.stick) {
        if (p.object.get()) p.stick->release(p.id);
        return;
    }
    if (p.list != ListPress::None) {
        if (cancelled || p.list != ListPress::Option || !p.object.get()) return;
        auto* d = p.object->getComponent<Dropdown>();
        // An option is picked only if the release lands on the same one the press began on.
        if (d && d->isExpanded() && d->optionAt(screen) == p.option) d->pick(p.option);
        return;
    }
    if (!p.handler || !p.object.get()) return;
    // An object that still exists but is no longer alive gets a cancelled release; one that is
    // gone altogether gets no call.
    if (!pressAlive(p)) cancelled = true;
    p.handler->pointerUp(argsFor(p, screen, input), cancelled);
}

void UiSystem::pointerUp(const PointerEvent& e, InputState& input) {
    if (e.id == 0) mouse_ = e.position;
    if (Press* p = pressOf(e.id))
        endPress(std::size_t(p - presses_.data()), input, false, e.position);
}

void UiSystem::routePointers(InputState& input, Vec2 window) {
    const auto& events = input.pointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Indexing and copying keep the loop valid if a handler, which receives input, causes the
        // event list to grow.
        PointerEvent e = events[i];
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                pointerDown(e, input, window);
                break;
            case PointerEvent::Kind::Move:
                pointerMove(e, input);
                break;
            case PointerEvent::Kind::Up:
                pointerUp(e, input);
                break;
        }
    }
}

// The mouse is pointer 0; fingers never hover.
void UiSystem::updateHover() {
    GameObject* hit = nullptr;
    // A negative x counts as no mouse position. With nothing under the mouse, over is null, the
    // cast gives null as well, and the hover is cleared.
    UiElement* over = mouse_.x >= 0.f ? handlerAt(mouse_, &hit) : nullptr;
    auto* sel = dynamic_cast<Selectable*>(over);
    // The old widget is called only while its object is alive, since hover_ alone doesn't show
    // whether the pointer still holds.
    if (Selectable* old = hover_; old && (old != sel) && alive(hoverObject_))
        old->setHovered(false);
    hover_ = sel;
    hoverObject_ = sel ? sel->gameObject().ref() : ObjectRef{};
    if (sel) sel->setHovered(true);
}

}  // namespace lf::ui
