#include "platform/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/selectable.hpp"

namespace lf::ui {

namespace {

struct Entry {
    const Scene* scene;
    std::unique_ptr<UiSystem> system;
};

// Never destroyed: scenes that outlive static destruction must still find it.
std::vector<Entry>& registry() {
    static auto* r = new std::vector<Entry>();
    return *r;
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool alive(const ObjectRef& r) {
    GameObject* o = r.get();
    return o && !o->isDestroyed() && o->activeInHierarchy();
}

}  // namespace

UiSystem& UiSystem::of(Scene& scene) {
    if (UiSystem* s = find(scene)) return *s;
    registry().push_back({&scene, std::make_unique<UiSystem>(scene)});
    const Scene* key = &scene;
    scene.addUnloadHook(
        [key] { std::erase_if(registry(), [key](const Entry& e) { return e.scene == key; }); });
    return *registry().back().system;
}

UiSystem* UiSystem::find(const Scene& scene) {
    for (auto& e : registry())
        if (e.scene == &scene) return e.system.get();
    return nullptr;
}

void UiSystem::addCanvas(Canvas& c) {
    canvases_.push_back(&c);
    dirty_ = true;
}
void UiSystem::removeCanvas(Canvas& c) {
    std::erase(canvases_, &c);
    std::erase(sorted_, &c);
    dirty_ = true;
}
void UiSystem::addJoystick(FloatingJoystick& j) {
    joysticks_.push_back(&j);
}
void UiSystem::removeJoystick(FloatingJoystick& j) {
    std::erase(joysticks_, &j);
    std::erase_if(presses_, [&j](const Press& p) { return p.stick == &j; });
    for (Node& n : nodes_)
        if (n.joystick == &j) n.joystick = nullptr;
}

// ---- layout ----------------------------------------------------------------------------

void UiSystem::sortCanvases() {
    sorted_.clear();
    for (Canvas* c : canvases_) {
        GameObject& o = c->gameObject();
        if (!o.activeInHierarchy() || o.isDestroyed()) continue;
        bool nested = false;
        for (GameObject* p = o.parent(); p && !nested; p = p->parent())
            nested = p->getComponent<Canvas>() != nullptr;
        if (!nested) sorted_.push_back(c);
    }
    // Insertion sort: a handful of canvases, and unlike std::stable_sort it never allocates.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    };
    for (std::size_t i = 1; i < sorted_.size(); ++i)
        for (std::size_t j = i; j > 0 && before(sorted_[j], sorted_[j - 1]); --j)
            std::swap(sorted_[j], sorted_[j - 1]);
}

int UiSystem::pushClip(Rect screen, int parent) {
    if (parent >= 0) screen = intersect(screen, clips_[std::size_t(parent)]);
    clips_.push_back(screen);
    return int(clips_.size()) - 1;
}

void UiSystem::layout(Vec2 window) {
    ++pass_;
    window_ = window;
    pixels_ = Canvas::scaleFor(window);
    Vec2 size = Canvas::sizeFor(window);
    nodes_.clear();
    clips_.clear();
    scrolls_.clear();
    scrollStack_.clear();
    sortCanvases();
    for (Canvas* c : sorted_) {
        c->setWindowSize(window);
        Frame root{{0.f, 0.f, size.x, size.y}, 1.f, 0.f, {}, Color{255, 255, 255, 255}, -1};
        if (c->worldSpace && !worldFrame(*c, root)) continue;
        layoutObject(c->gameObject(), root, true);
    }
    dirty_ = false;
}

Camera2D* UiSystem::camera() {
    if (camera_ && alive(cameraObject_)) return camera_;
    camera_ = nullptr;
    // Depth-first over the active objects, as the scene renderer picks its camera.
    stack_.clear();
    const std::vector<GameObject*>& roots = scene_->roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack_.push_back(*it);
    while (!stack_.empty() && !camera_) {
        GameObject* o = stack_.back();
        stack_.pop_back();
        if (!o->activeInHierarchy() || o->isGone()) continue;
        if ((camera_ = o->getComponent<Camera2D>())) cameraObject_ = o->ref();
        const auto& ch = o->transform().children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack_.push_back(&(*it)->gameObject());
    }
    return camera_;
}

bool UiSystem::worldFrame(Canvas& c, Frame& out) {
    Camera2D* cam = camera();
    if (!cam) return false;
    GameObject& o = c.gameObject();
    RectTransform* rt = o.getComponent<RectTransform>();
    Vec2 size = rt ? rt->sizeDelta : Vec2{100.f, 100.f};
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    float k = std::fabs(o.transform().lossyScale().x) *
              cam->pixelsPerUnitFor(window_);  // pixels per unit
    if (k <= 0.f) return false;
    Vec2 p = cam->worldToScreen(o.transform().position(), window_);
    Rect screen{p.x - size.x * pivot.x * k, p.y - size.y * pivot.y * k, size.x * k, size.y * k};
    if (screen.x > window_.x || screen.y > window_.y || screen.x + screen.w < 0.f ||
        screen.y + screen.h < 0.f)
        return false;  // off screen: neither drawn nor pressed
    out.canvas = {screen.x / pixels_, screen.y / pixels_, screen.w / pixels_, screen.h / pixels_};
    out.scale = k / pixels_;
    if (rt) rt->setLaidOut(out.canvas, pixels_, pass_);
    return true;
}

void UiSystem::layoutObject(GameObject& o, const Frame& parent, bool canvasRoot) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    RectTransform* rt = canvasRoot ? nullptr : o.getComponent<RectTransform>();
    float ps = parent.scale;
    Vec2 parentSize{parent.canvas.w / ps, parent.canvas.h / ps};
    Rect local = rt ? rt->rectIn(parentSize) : Rect{0.f, 0.f, parentSize.x, parentSize.y};

    ScrollFrame* sf = scrollStack_.empty() ? nullptr : &scrollStack_.back();
    bool isContent = sf && sf->content == &o;
    if (isContent) local.y -= sf->view->scrollOffset();

    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    float s = canvasRoot ? 1.f : std::fabs(o.transform().localScale().x);
    // A held button sinks a little under the finger.
    if (Button* b = canvasRoot ? nullptr : o.getComponent<Button>(); b && b->isPressed())
        s *= 0.96f;
    Vec2 pv{local.x + local.w * pivot.x, local.y + local.h * pivot.y};
    Rect scaled{pv.x - (pv.x - local.x) * s, pv.y - (pv.y - local.y) * s, local.w * s, local.h * s};
    Rect canvasRect{parent.canvas.x + scaled.x * ps, parent.canvas.y + scaled.y * ps, scaled.w * ps,
                    scaled.h * ps};
    float total = ps * s;
    float rotation = canvasRoot ? 0.f : parent.rotation - o.transform().localRotation();
    float px = pixels_;
    Rect screen{canvasRect.x * px, canvasRect.y * px, canvasRect.w * px, canvasRect.h * px};
    Vec2 pivotScreen{(parent.canvas.x + pv.x * ps) * px, (parent.canvas.y + pv.y * ps) * px};
    if (parent.rotation != 0.f) {
        // Inside a turned parent the object swings round the parent's pivot (the tip of a
        // compass needle follows the needle); it then turns about its own pivot as well.
        float a = parent.rotation * kDegToRad, c = std::cos(a), sn = std::sin(a);
        Vec2 d = pivotScreen - parent.pivot;
        Vec2 moved{parent.pivot.x + d.x * c - d.y * sn, parent.pivot.y + d.x * sn + d.y * c};
        Vec2 shift = moved - pivotScreen;
        pivotScreen = moved;
        screen.x += shift.x;
        screen.y += shift.y;
        canvasRect.x += shift.x / px;
        canvasRect.y += shift.y / px;
    }
    if (rt) rt->setLaidOut(canvasRect, px, pass_);
    if (sf && sf->measuring) sf->bottom = std::max(sf->bottom, canvasRect.y + canvasRect.h);
    if (isContent) {
        sf->contentTop = canvasRect.y;
        sf->contentScale = total;
        sf->contentOwnHeight = canvasRect.h;
        sf->bottom = canvasRect.y + canvasRect.h;
        sf->measuring = true;
    }

    // The object's widgets: graphics paint first, then what draws over them (a toggle's
    // tick, a slider's handle), then a joystick.
    elements_.clear();
    std::size_t graphics = 0;
    Selectable* selectable = nullptr;
    ScrollView* scroll = nullptr;
    FloatingJoystick* stick = nullptr;
    for (auto& c : o.components()) {
        Component* comp = c.get();
        if (auto* e = dynamic_cast<UiElement*>(comp)) {
            if (dynamic_cast<Graphic*>(e))
                elements_.insert(elements_.begin() + std::ptrdiff_t(graphics++), e);
            else
                elements_.push_back(e);
            if (!selectable) selectable = dynamic_cast<Selectable*>(e);
            if (!scroll) scroll = dynamic_cast<ScrollView*>(e);
        } else if (!stick) {
            stick = dynamic_cast<FloatingJoystick*>(comp);
        }
    }
    Color tint = parent.tint;
    if (selectable) tint = mul(tint, selectable->stateTint());
    for (UiElement* e : elements_) {
        nodes_.push_back({&o, e, nullptr, canvasRect, screen, total * px, rotation, pivotScreen,
                          tint, parent.clip});
        if (e == dropdown_ && dropdown_->isExpanded())
            dropdown_->placeList(screen, total * px, window_);
    }
    if (stick && stick->enabled)
        nodes_.push_back({&o, nullptr, stick, canvasRect, screen, total * px, rotation, pivotScreen,
                          tint, parent.clip});

    Frame child{canvasRect, total, rotation, pivotScreen, tint, parent.clip};
    if (scroll) {
        scrolls_.push_back(scroll);
        GameObject* viewport = scroll->viewport();
        GameObject* holder = viewport ? viewport : &o;
        GameObject* content = scroll->content();
        if (!content && holder->transform().childCount() > 0)
            content = &holder->transform().child(0)->gameObject();
        scrollStack_.push_back({scroll, content, viewport, 0.f, 1.f, 0.f, 0.f,
                                canvasRect.h / std::max(total, 1e-6f), false});
        if (!viewport) child.clip = pushClip(screen, parent.clip);
    }
    if (sf && sf->viewport == &o && !scroll) {
        child.clip = pushClip(screen, parent.clip);
        sf->viewportHeight = canvasRect.h / std::max(total, 1e-6f);
    }

    for (Transform* t : o.transform().children()) {
        layoutObject(t->gameObject(), child, false);
        // A child may have grown the stack; keep sf valid.
        sf = scrollStack_.empty() ? nullptr : &scrollStack_.back();
    }

    if (isContent && sf) sf->measuring = false;
    if (scroll) {
        ScrollFrame& f = scrollStack_.back();
        float content = f.content ? std::max(f.contentOwnHeight, f.bottom - f.contentTop) /
                                        std::max(f.contentScale, 1e-6f)
                                  : 0.f;
        scroll->setMeasured(f.viewportHeight, content);
        scrollStack_.pop_back();
    }
}

// ---- pointer routing -------------------------------------------------------------------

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

UiElement* UiSystem::handlerAt(Vec2 screen, GameObject** hit) {
    *hit = nullptr;
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (!n.element || !n.element->blocksPointer() || !n.screen.contains(screen)) continue;
        if (n.clip >= 0 && !clips_[std::size_t(n.clip)].contains(screen)) continue;
        *hit = n.object;
        break;
    }
    if (!*hit) return nullptr;
    for (GameObject* g = *hit; g; g = g->parent()) {
        for (auto& c : g->components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->handlesPointer()) return e;
        if (g->getComponent<Canvas>()) break;
    }
    return nullptr;
}

ScrollView* UiSystem::scrollAbove(GameObject& o) const {
    for (GameObject* g = o.parent(); g; g = g->parent()) {
        if (auto* s = g->getComponent<ScrollView>()) return s;
        if (g->getComponent<Canvas>()) break;
    }
    return nullptr;
}

void UiSystem::pointerDown(const PointerEvent& e, InputState& input, Vec2 window) {
    if (Press* old = pressOf(e.id))
        endPress(std::size_t(old - presses_.data()), input, true, e.position);
    if (dirty_) layout(window);
    Vec2 cv = e.position / pixels_;

    // An open drop-down's list lies over everything; a tap beside it only closes it.
    if (Dropdown* d = openedDropdown()) {
        int item =
            d->listRect().contains(e.position) ? d->optionAt(e.position) : -1;  // -3 once dragged
        if (!d->listRect().contains(e.position)) d->hide();
        presses_.push_back({e.id, d->gameObject().ref(), nullptr, cv, nullptr, item});
        dirty_ = true;
        return;
    }

    GameObject* hit = nullptr;
    UiElement* handler = handlerAt(e.position, &hit);
    if (hit) {
        if (InputField* f = focused(); f && f != handler) f->deactivate();
        GameObject* owner = handler ? &handler->gameObject() : hit;
        presses_.push_back({e.id, owner->ref(), handler, cv, nullptr, -2});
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
        if (n.joystick->press(e.id, cv, n.canvas)) {
            presses_.push_back({e.id, n.object->ref(), nullptr, cv, n.joystick, -2});
            return;
        }
    }
}

void UiSystem::pointerMove(const PointerEvent& e, InputState& input) {
    Press* p = pressOf(e.id);
    if (e.id == 0) mouse_ = e.position;
    if (!p) return;
    Vec2 cv = e.position / pixels_;
    if (p->dropdownItem != -2) {
        // Dragging on the open list scrolls it; the press then picks nothing.
        if (auto* d = p->object.get() ? p->object->getComponent<Dropdown>() : nullptr;
            d && d->isExpanded()) {
            float dy = (cv.y - p->start.y) * pixels_;
            if (p->dropdownItem != -3 && std::fabs(cv.y - p->start.y) > 14.f) p->dropdownItem = -3;
            if (p->dropdownItem == -3) {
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
    Press p = presses_[index];
    presses_.erase(presses_.begin() + std::ptrdiff_t(index));
    dirty_ = true;
    if (p.stick) {
        if (p.object.get()) p.stick->release(p.id);
        return;
    }
    if (p.dropdownItem != -2) {
        if (cancelled || !p.object.get()) return;
        auto* d = p.object->getComponent<Dropdown>();
        if (d && d->isExpanded() && p.dropdownItem >= 0 && d->optionAt(screen) == p.dropdownItem)
            d->pick(p.dropdownItem);
        return;
    }
    if (!p.handler || !p.object.get()) return;
    if (!pressAlive(p)) cancelled = true;
    p.handler->pointerUp(argsFor(p, screen, input), cancelled);
}

void UiSystem::pointerUp(const PointerEvent& e, InputState& input) {
    if (e.id == 0) mouse_ = e.position;
    if (Press* p = pressOf(e.id))
        endPress(std::size_t(p - presses_.data()), input, false, e.position);
}

// ---- focus -----------------------------------------------------------------------------

InputField* UiSystem::focused() const {
    return focused_ && alive(focusedObject_) ? focused_ : nullptr;
}

void UiSystem::focus(InputField* f, InputState* input) {
    if (InputField* old = focused(); old && old != f) old->deactivate();
    focused_ = f;
    focusedObject_ = f ? f->gameObject().ref() : ObjectRef{};
    if (input) input_ = input;
    if (!f) return;
    f->setFocused(true);
    focusTime_ = clock_;
    if (input_) {
        RectTransform* rt = f->rectTransform();
        input_->requestTextInput(true, rt ? rt->screenRect() : Rect{});
    }
}

void UiSystem::unfocus(InputField& f) {
    if (focused_ != &f) return;
    focused_ = nullptr;
    focusedObject_ = {};
    if (input_) input_->requestTextInput(false);
}

void UiSystem::updateFocus(InputState& input) {
    if (focused_ && !focused()) {
        // The field was hidden or destroyed while being edited.
        if (GameObject* o = focusedObject_.get(); o && !o->isDestroyed()) focused_->deactivate();
        focused_ = nullptr;
        focusedObject_ = {};
        input.requestTextInput(false);
        return;
    }
    InputField* f = focused();
    if (!f) return;
    if (!input.textTyped().empty()) f->type(input.textTyped());
    if (!(f = focused())) return;
    if (input.keyPressed(Key::Back)) f->backspace();
    if (!(f = focused())) return;
    f->setComposition(input.composition());
    f->setBlinkTime(clock_ - focusTime_);
    if (input.keyPressed(Key::Confirm)) {
        f->deactivate();
        return;
    }
    RectTransform* rt = f->rectTransform();
    input.requestTextInput(true, rt ? rt->screenRect() : Rect{});
}

void UiSystem::openDropdown(Dropdown* d) {
    if (Dropdown* old = openedDropdown(); old && old != d) old->hide();
    dropdown_ = d;
    dropdownObject_ = d ? d->gameObject().ref() : ObjectRef{};
    dirty_ = true;
}

Dropdown* UiSystem::openedDropdown() const {
    return dropdown_ && alive(dropdownObject_) && dropdown_->isExpanded() ? dropdown_ : nullptr;
}

// ---- frame -----------------------------------------------------------------------------

void UiSystem::update(InputState& input, Vec2 window) {
    input_ = &input;
    float dt = scene_->time().unscaledDeltaTime();
    clock_ += dt;
    layout(window);

    // Presses on widgets that were hidden or destroyed since end as cancelled.
    for (std::size_t i = presses_.size(); i-- > 0;)
        if (!alive(presses_[i].object)) endPress(i, input, true, presses_[i].start * pixels_);

    updateFocus(input);

    const auto& events = input.pointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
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

    // Mouse hover (the mouse is pointer 0; fingers never hover).
    if (dirty_) layout(window);
    GameObject* hit = nullptr;
    UiElement* over = mouse_.x >= 0.f ? handlerAt(mouse_, &hit) : nullptr;
    auto* sel = dynamic_cast<Selectable*>(over);
    if (Selectable* old = hover_; old && (old != sel) && alive(hoverObject_))
        old->setHovered(false);
    hover_ = sel;
    hoverObject_ = sel ? sel->gameObject().ref() : ObjectRef{};
    if (sel) sel->setHovered(true);

    for (ScrollView* s : scrolls_) s->coast(dt);
    for (FloatingJoystick* j : joysticks_) j->writeAxes(input);
}

void UiSystem::draw(RenderBackend& backend) {
    painter_.setBackend(backend);
    layout(backend.outputSize());
    int clip = -1;
    for (const Node& n : nodes_) {
        if (n.clip != clip) {
            clip = n.clip;
            painter_.setRegionClip(clip >= 0 ? &clips_[std::size_t(clip)] : nullptr);
        }
        DrawArgs a{n.screen, n.scale, n.rotation, n.pivot, n.tint};
        if (n.element)
            n.element->draw(painter_, a);
        else if (n.joystick)
            n.joystick->draw(painter_, n.screen, n.scale);
    }
    if (clip >= 0) painter_.setRegionClip(nullptr);
    if (Dropdown* d = openedDropdown()) d->drawList(painter_);
}

}  // namespace lf::ui
