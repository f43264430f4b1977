/*
 * Fits the reference canvas to the window by its tighter axis, and registers the canvas with the
 * scene's UiSystem while it is attached.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>

#include "platform/scene/game_object.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

float Canvas::scaleFor(Vec2 w) {
    float s = std::min(w.x / kReferenceSize.x, w.y / kReferenceSize.y);
    // A minimised window reports 0x0; keep the canvas finite.
    return s > 1e-3f ? s : 1e-3f;
}

// A 1280x1024 window scales by 2/3, the smaller ratio, giving 1920x1536 units.
Vec2 Canvas::sizeFor(Vec2 w) {
    float s = scaleFor(w);
    return {std::max(w.x, 1.f) / s, std::max(w.y, 1.f) / s};
}

void Canvas::setWindowSize(Vec2 w) {
    scale_ = scaleFor(w);
    size_ = sizeFor(w);
}

void Canvas::onAttach() {
    UiSystem& s = UiSystem::of(scene());
    creation_ = s.nextCanvasIndex();
    s.addCanvas(*this);
}

void Canvas::onDetach() {
    if (UiSystem* s = UiSystem::find(scene())) s->removeCanvas(*this);
}

}  // namespace lf::ui
