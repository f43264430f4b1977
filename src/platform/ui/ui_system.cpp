/*
 * Runs a scene's interface for a frame and keeps the canvases and joysticks it works on. Both are
 * held as plain pointers, so they must be removed before they die. An update lays out first so
 * that presses meet current positions, ends presses whose object is gone or hidden, then routes
 * pointers and wheel before hover and keys. Scroll coasting and joystick axes come last, after the
 * frame's input has been routed.
 */
#include "platform/ui/ui_system.hpp"

#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_view.hpp"

namespace lf::ui {

bool UiSystem::alive(const ObjectRef& r) {
    GameObject* o = r.get();
    return o && !o->isDestroyed() && o->activeInHierarchy();
}

UiSystem& UiSystem::of(Scene& scene) {
    if (UiSystem* s = scene.context().find<UiSystem>()) return *s;
    return scene.context().emplace<UiSystem>(scene);
}

UiSystem* UiSystem::find(Scene& scene) {
    return scene.context().find<UiSystem>();
}

void UiSystem::addCanvas(Canvas& c) {
    canvases_.push_back(&c);
    dirty_ = true;
}
void UiSystem::removeCanvas(Canvas& c) {
    std::erase(canvases_, &c);
    // The last layout's list holds the same pointer, so it is dropped there too.
    std::erase(sorted_, &c);
    dirty_ = true;
}
void UiSystem::addJoystick(FloatingJoystick& j) {
    joysticks_.push_back(&j);
}
void UiSystem::removeJoystick(FloatingJoystick& j) {
    std::erase(joysticks_, &j);
    // The presses go without endPress, and nodes lose only the pointer, so node indices still
    // hold.
    std::erase_if(presses_, [&j](const Press& p) { return p.stick == &j; });
    for (Node& n : nodes_)
        if (n.joystick == &j) n.joystick = nullptr;
}

void UiSystem::update(InputState& input, Vec2 window) {
    input_ = &input;
    float dt = scene_->time().unscaledDeltaTime();
    clock_ += dt;
    layoutIfStale(window);

    // Presses on widgets that were hidden or destroyed since end as cancelled.
    for (std::size_t i = presses_.size(); i-- > 0;)
        if (!alive(presses_[i].object)) endPress(i, input, true, presses_[i].start * pixels_);

    updateFocus(input);

    routePointers(input, window);
    routeWheel(input);

    // Presses may have opened, closed or moved something: hover and the focus ring see the
    // tree as it now is.
    layoutIfStale(window);
    updateHover();
    updateKeys(input);

    for (ScrollView* s : scrolls_) s->coast(dt);
    for (FloatingJoystick* j : joysticks_) j->writeAxes(input);
}

}  // namespace lf::ui
