// Layout: the active canvases' trees turned into the node list, in draw order.
#include <algorithm>
#include <cmath>

#include "platform/input/floating_joystick.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

// A canvas with another canvas anywhere above it is left out. layoutObject reaches it through its
// ancestor's children, so listing it here as well would put its widgets in nodes_ twice.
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
        // Ties fall back to the creation index, so canvases of equal sortingOrder keep one order
        // from pass to pass.
        return a->creationIndex() < b->creationIndex();
    };
    for (std::size_t i = 1; i < sorted_.size(); ++i)
        for (std::size_t j = i; j > 0 && before(sorted_[j], sorted_[j - 1]); --j)
            std::swap(sorted_[j], sorted_[j - 1]);
}

// Each entry is already intersected with its parent's, so a node needs only its own clip index
// however deep the viewports nest. A parent of -1 means unclipped.
int UiSystem::pushClip(Rect screen, int parent) {
    if (parent >= 0) screen = intersect(screen, clips_[std::size_t(parent)]);
    clips_.push_back(screen);
    return int(clips_.size()) - 1;
}

void UiSystem::layoutIfStale(Vec2 window) {
    // The scene counts what moves, shows or hides objects, and each frame (whose behaviours
    // may write public fields too); the interface's own changes set dirty_.
    if (dirty_ || pass_ == 0 || window != window_ || laidOutChanges_ != scene_->changeCount())
        layout(window);
}

void UiSystem::layout(Vec2 window) {
    ++pass_;
    laidOutChanges_ = scene_->changeCount();
    window_ = window;
    pixels_ = Canvas::scaleFor(window);
    Vec2 size = Canvas::sizeFor(window);
    // Nodes and clip indices are good for one pass only. Clearing keeps the vectors' capacity for
    // the next one.
    nodes_.clear();
    clips_.clear();
    scrolls_.clear();
    scrollStack_.clear();
    sortCanvases();
    for (Canvas* c : sorted_) {
        c->setWindowSize(window);
        // White is the neutral tint, since mul by 255 and division by 255 leave a channel as it
        // was; -1 stands for no clip.
        Frame root{{0.f, 0.f, size.x, size.y}, 1.f, 0.f, {}, Color{255, 255, 255, 255}, -1};
        if (c->worldSpace && !worldFrame(*c, root)) continue;
        layoutObject(c->gameObject(), root, true);
    }
    dirty_ = false;
}

Camera2D* UiSystem::camera() {
    // The ObjectRef is checked before the cached pointer is used, so a camera whose object was
    // destroyed or hidden leads to a new search.
    if (camera_ && alive(cameraObject_)) return camera_;
    camera_ = nullptr;
    // Depth-first over the active objects, as the scene renderer picks its camera.
    stack_.clear();
    const std::vector<GameObject*>& roots = scene_->roots();
    // Pushed in reverse because the stack pops from the back: the first root, and below the first
    // child, comes out first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack_.push_back(*it);
    while (!stack_.empty() && !camera_) {
        GameObject* o = stack_.back();
        stack_.pop_back();
        // Skipping here also skips the whole subtree, whose children are never pushed.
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
    // A lossy scale of 0.5 under a camera of 64 pixels per unit gives k = 32, so a canvas 4 units
    // wide covers 128 pixels.
    float k = std::fabs(o.transform().lossyScale().x) *
              cam->pixelsPerUnitFor(window_);  // pixels per unit
    if (k <= 0.f) return false;
    Vec2 p = cam->worldToScreen(o.transform().position(), window_);
    // p is where the canvas's pivot lands on screen; the top left corner lies pivot times the size
    // before it.
    Rect screen{p.x - size.x * pivot.x * k, p.y - size.y * pivot.y * k, size.x * k, size.y * k};
    if (screen.x > window_.x || screen.y > window_.y || screen.x + screen.w < 0.f ||
        screen.y + screen.h < 0.f)
        return false;  // off screen: neither drawn nor pressed
    // layoutObject multiplies by pixels_ to reach the screen, so the division here cancels out.
    // Rect and scale carry the same factor, so rect divided by scale gives back the canvas's own
    // size for its children.
    out.canvas = {screen.x / pixels_, screen.y / pixels_, screen.w / pixels_, screen.h / pixels_};
    out.scale = k / pixels_;
    // Done here because layoutObject ignores the RectTransform of a canvas root.
    if (rt) rt->setLaidOut(out.canvas, pixels_, pass_);
    return true;
}

namespace {

// Fills p with the object's widgets, graphics first and each group in component order: widget,
// graphic, widget, graphic becomes both graphics, then both widgets. Of the single parts, the
// first one found wins.
void findParts(const GameObject& o, LayoutParts& p) {
    p.components = o.components().size();
    p.button = nullptr;
    p.selectable = nullptr;
    p.scroll = nullptr;
    p.stick = nullptr;
    p.elements.clear();
    std::size_t graphics = 0;
    for (auto& c : o.components()) {
        Component* comp = c.get();
        if (auto* e = dynamic_cast<UiElement*>(comp)) {
            if (dynamic_cast<Graphic*>(e))
                p.elements.insert(p.elements.begin() + std::ptrdiff_t(graphics++), e);
            else
                p.elements.push_back(e);
            if (!p.selectable) p.selectable = dynamic_cast<Selectable*>(e);
            if (!p.scroll) p.scroll = dynamic_cast<ScrollView*>(e);
            if (!p.button) p.button = dynamic_cast<Button*>(e);
        } else if (!p.stick) {
            p.stick = dynamic_cast<FloatingJoystick*>(comp);
        }
    }
}

}  // namespace

void UiSystem::layoutObject(GameObject& o, const Frame& parent, bool canvasRoot) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    RectTransform* own = o.getComponent<RectTransform>();
    // The parts of an object without a RectTransform are found each time, in a spare record.
    LayoutParts& parts = own ? own->layoutParts() : spareParts_;
    // The spare record may hold another object's parts even when the counts agree, so it is
    // refilled whenever there is no RectTransform.
    if (!own || parts.components != o.components().size()) findParts(o, parts);
    RectTransform* rt = canvasRoot ? nullptr : own;
    float ps = parent.scale;
    // The parent's size in its own units, before any scale, which is what rectIn lays out against.
    Vec2 parentSize{parent.canvas.w / ps, parent.canvas.h / ps};
    Rect local = rt ? rt->rectIn(parentSize) : Rect{0.f, 0.f, parentSize.x, parentSize.y};

    ScrollFrame* sf = scrollStack_.empty() ? nullptr : &scrollStack_.back();
    bool isContent = sf && sf->content == &o;
    // y runs down, so a positive offset moves the content up; its children follow because their
    // frame starts from this rect.
    if (isContent) local.y -= sf->view->scrollOffset();

    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    float s = canvasRoot ? 1.f : std::fabs(o.transform().localScale().x);
    // A held button sinks a little under the finger.
    if (Button* b = canvasRoot ? nullptr : parts.button; b && b->isPressed()) s *= 0.96f;
    Vec2 pv{local.x + local.w * pivot.x, local.y + local.h * pivot.y};
    // Scales about the pivot, which stays put. With x 10, width 100, pivot 0.5 and s 0.5, the
    // pivot is at 60 and the result starts at 35 with width 50.
    Rect scaled{pv.x - (pv.x - local.x) * s, pv.y - (pv.y - local.y) * s, local.w * s, local.h * s};
    Rect canvasRect{parent.canvas.x + scaled.x * ps, parent.canvas.y + scaled.y * ps, scaled.w * ps,
                    scaled.h * ps};
    float total = ps * s;
    // Node rotation counts clockwise on screen, hence the minus: a localRotation of 30 under an
    // unturned parent gives -30.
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
        // Only the position moves. The rect stays upright, and the node's rotation about its pivot
        // does the turning; canvasRect gets the same shift in canvas units so the two agree.
        screen.x += shift.x;
        screen.y += shift.y;
        canvasRect.x += shift.x / px;
        canvasRect.y += shift.y / px;
    }
    if (rt) rt->setLaidOut(canvasRect, px, pass_);
    // sf is the innermost scroll view around this object, so a view nested in the content adds its
    // own rect here while its children count toward its own frame.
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
    ScrollView* scroll = parts.scroll;
    FloatingJoystick* stick = parts.stick;
    Color tint = parent.tint;
    // The tint is handed on in the child frame, so a selectable's state colours everything below
    // it too.
    if (parts.selectable) tint = mul(tint, parts.selectable->stateTint());
    for (UiElement* e : parts.elements) {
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
        // Without a viewport object the scroll view itself holds the content and does the
        // clipping.
        GameObject* holder = viewport ? viewport : &o;
        GameObject* content = scroll->content();
        if (!content && holder->transform().childCount() > 0)
            content = &holder->transform().child(0)->gameObject();
        // The view's own height is the starting viewport height; a separate viewport replaces it
        // once it is laid out.
        scrollStack_.push_back({scroll, content, viewport, 0.f, 1.f, 0.f, 0.f,
                                canvasRect.h / std::max(total, 1e-6f), false});
        if (!viewport) child.clip = pushClip(screen, parent.clip);
    }
    if (sf && sf->viewport == &o && !scroll) {
        child.clip = pushClip(screen, parent.clip);
        sf->viewportHeight = canvasRect.h / std::max(total, 1e-6f);
    }

    for (Transform* t : o.transform().children()) {
        // Children are appended after their parent, so they draw over it.
        layoutObject(t->gameObject(), child, false);
        // A child may have grown the stack; keep sf valid.
        sf = scrollStack_.empty() ? nullptr : &scrollStack_.back();
    }

    if (isContent && sf) sf->measuring = false;
    if (scroll) {
        ScrollFrame& f = scrollStack_.back();
        // The content is as tall as its rect or its lowest descendant, whichever is more, in its
        // own units. Top 100, bottom 400, own height 200 and scale 0.5 give 300 / 0.5 = 600. The
        // scroll offset shifts top and bottom alike and drops out.
        float content = f.content ? std::max(f.contentOwnHeight, f.bottom - f.contentTop) /
                                        std::max(f.contentScale, 1e-6f)
                                  : 0.f;
        scroll->setMeasured(f.viewportHeight, content);
        scrollStack_.pop_back();
    }
}

}  // namespace lf::ui
