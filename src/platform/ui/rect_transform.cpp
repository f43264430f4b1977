/*
 * Works out where an interface object lies inside its parent from anchors, pivot, offset and size,
 * with y growing downward. setAnchor, place and fill only write those fields, and rectIn turns
 * them into a rectangle for a given parent size. canvasRect and screenRect return the stored
 * layout once pass_ is above zero; until then they compute the place by walking up the parents.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace lf::ui {

namespace {

// Points are fractions of the parent, from {0, 0} at the top left to {1, 1} at the bottom right.
// setAnchor handles the stretch presets itself.
Vec2 presetPoint(Anchor a) {
    switch (a) {
        case Anchor::TopLeft:
            return {0.f, 0.f};
        case Anchor::Top:
            return {0.5f, 0.f};
        case Anchor::TopRight:
            return {1.f, 0.f};
        case Anchor::Left:
            return {0.f, 0.5f};
        case Anchor::Center:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1.f, 0.5f};
        case Anchor::BottomLeft:
            return {0.f, 1.f};
        case Anchor::Bottom:
            return {0.5f, 1.f};
        case Anchor::BottomRight:
            return {1.f, 1.f};
        default:
            return {0.5f, 0.5f};
    }
}

// Rect of o on its canvas, from its own and its parents' rect transforms, without scale
// or scrolling (used before the first layout pass).
Rect rectOf(const GameObject& o) {
    // The walk up ends at a Canvas, whose own rect starts at 0, 0, or at an object with no parent,
    // which is placed in the reference size.
    if (const auto* c = o.getComponent<Canvas>()) return {0.f, 0.f, c->size().x, c->size().y};
    const GameObject* parent = o.parent();
    Rect pr = parent ? rectOf(*parent)
                     : Rect{0.f, 0.f, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y};
    const auto* rt = o.getComponent<RectTransform>();
    // An object without a RectTransform passes its parent's rect on to its children unchanged.
    if (!rt) return pr;
    Rect r = rt->rectIn({pr.w, pr.h});
    return {pr.x + r.x, pr.y + r.y, r.w, r.h};
}

}  // namespace

RectTransform& RectTransform::setAnchor(Anchor a) {
    switch (a) {
        case Anchor::StretchTop:
            anchorMin = {0.f, 0.f};
            anchorMax = {1.f, 0.f};
            pivot = {0.5f, 0.f};
            break;
        case Anchor::StretchBottom:
            anchorMin = {0.f, 1.f};
            anchorMax = {1.f, 1.f};
            pivot = {0.5f, 1.f};
            break;
        case Anchor::StretchLeft:
            anchorMin = {0.f, 0.f};
            anchorMax = {0.f, 1.f};
            pivot = {0.f, 0.5f};
            break;
        case Anchor::StretchRight:
            anchorMin = {1.f, 0.f};
            anchorMax = {1.f, 1.f};
            pivot = {1.f, 0.5f};
            break;
        case Anchor::StretchAll:
            anchorMin = {0.f, 0.f};
            anchorMax = {1.f, 1.f};
            pivot = {0.5f, 0.5f};
            break;
        default:
            // With the pivot equal to the anchor, a zero offset puts the object flush with that
            // corner or edge: for BottomRight its own bottom right corner meets the parent's.
            anchorMin = anchorMax = pivot = presetPoint(a);
            break;
    }
    return *this;
}

RectTransform& RectTransform::place(Anchor a, Vec2 position, Vec2 size) {
    // Must come first, since the stretch tests below read the anchors it sets.
    setAnchor(a);
    anchoredPosition = position;
    sizeDelta = size;
    // On a stretched axis the size is the span plus sizeDelta: a caller giving a size on
    // that axis means "this much narrower or wider than the parent", which is rarely
    // wanted, so a stretched axis starts at the parent's span.
    if (anchorMin.x != anchorMax.x) sizeDelta.x = 0.f;
    if (anchorMin.y != anchorMax.y) sizeDelta.y = 0.f;
    // A strip keeps its thickness: StretchTop with size {300, 80} ends with sizeDelta {0, 80}.
    if (a == Anchor::StretchTop || a == Anchor::StretchBottom) sizeDelta.y = size.y;
    if (a == Anchor::StretchLeft || a == Anchor::StretchRight) sizeDelta.x = size.x;
    return *this;
}

// The arguments are margins. With left 10 and right 30 in a parent 200 wide, sizeDelta.x is -40
// and the offset -10, so the width is 160 and the centre 90, spanning 10 to 170.
RectTransform& RectTransform::fill(float left, float top, float right, float bottom) {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
    return *this;
}

Rect RectTransform::rectIn(Vec2 parentSize) const {
    Vec2 lo{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
    Vec2 hi{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
    // Where both anchors meet, the span is zero and sizeDelta is the size itself.
    Vec2 size = (hi - lo) + sizeDelta;
    Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vec2 p = ref + anchoredPosition;
    // The pivot point lands on p. Anchored bottom right in 1000x500 with size 100x50 and offset
    // {-20, -10}, p is {980, 490} and the rect starts at 880, 440.
    return {p.x - size.x * pivot.x, p.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::canvasRect() const {
    if (pass_ > 0) return laidOut_;
    return rectOf(gameObject());
}

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    // Before the first layout the scale counts as 1, so the result is still in canvas units.
    float s = pass_ > 0 ? screenScale_ : 1.f;
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

}  // namespace lf::ui
