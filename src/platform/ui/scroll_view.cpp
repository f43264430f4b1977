/*
 * Turns vertical drags into a scroll offset and lets the content coast on after release. The
 * measured heights bound that offset, so it is clamped again whenever layout reports new ones. One
 * pointer id owns a drag, and coasting waits until that pointer lets go.
 */
#include "platform/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.hpp"

namespace lf::ui {

void ScrollView::setContent(GameObject* c) {
    content_ = c ? c->ref() : ObjectRef{};
}
void ScrollView::setViewport(GameObject* v) {
    viewport_ = v ? v->ref() : ObjectRef{};
}

void ScrollView::moveTo(float offset) {
    if (offset == offset_) return;
    offset_ = offset;
    scene().noteChange();
}

void ScrollView::setScrollOffset(float units) {
    moveTo(units);
    velocity_ = 0.f;
}

float ScrollView::maxOffset() const {
    return std::max(0.f, contentHeight_ - viewportHeight_);
}

float ScrollView::verticalNormalizedPosition() const {
    float m = maxOffset();
    // Content that fits reads as 1 and avoids dividing by zero. With 1000 of content in a 400
    // viewport the maximum is 600, so offset 150 gives 0.75.
    return m > 0.f ? 1.f - offset_ / m : 1.f;
}

void ScrollView::setVerticalNormalizedPosition(float t) {
    moveTo((1.f - std::clamp(t, 0.f, 1.f)) * maxOffset());
    velocity_ = 0.f;
}

void ScrollView::setMeasured(float viewportHeight, float contentHeight) {
    viewportHeight_ = viewportHeight;
    contentHeight_ = contentHeight;
    moveTo(std::clamp(offset_, 0.f, maxOffset()));
}

void ScrollView::beginDrag(int id, Vec2 canvas) {
    dragId_ = id;
    lastY_ = canvas.y;
    velocity_ = 0.f;
    dragVelocity_ = 0.f;
}

void ScrollView::pointerDown(const PointerArgs& a) {
    beginDrag(a.id, a.canvas);
}

void ScrollView::pointerMove(const PointerArgs& a) {
    if (a.id != dragId_) return;
    float dy = a.canvas.y - lastY_;
    lastY_ = a.canvas.y;
    // With y pointing down, an upward drag makes dy negative and so raises the offset.
    moveTo(std::clamp(offset_ - dy, 0.f, maxOffset()));
    // Smoothed speed in units per second, assuming about 60 moves a second; only its
    // direction and rough size matter for coasting.
    dragVelocity_ = dragVelocity_ * 0.5f + (-dy * 60.f) * 0.5f;
}

void ScrollView::pointerUp(const PointerArgs& a, bool cancelled) {
    if (a.id != dragId_) return;
    dragId_ = -1;
    velocity_ = inertia && !cancelled ? dragVelocity_ : 0.f;
}

void ScrollView::coast(float dt) {
    if (dragId_ >= 0 || velocity_ == 0.f || dt <= 0.f) return;
    float next = offset_ + velocity_ * dt;
    if (next <= 0.f || next >= maxOffset()) {
        moveTo(std::clamp(next, 0.f, maxOffset()));
        velocity_ = 0.f;
        return;
    }
    moveTo(next);
    // The power makes the slowdown independent of frame rate: two half-second steps keep the same
    // 0.135 as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    // Exponential decay alone would not reach zero, so slow coasting is cut off here.
    if (std::fabs(velocity_) < 5.f) velocity_ = 0.f;
}

}  // namespace lf::ui
