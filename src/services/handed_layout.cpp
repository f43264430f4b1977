#include "services/handed_layout.hpp"

#include "platform/input/floating_joystick.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/comfort_control.hpp"
#include "services/comfort_settings.hpp"

namespace lf {

// Built inside a scene's build, the controls are listed by now: laid out before the first
// frame. Added later, the fields come after onCreate and the first frame lays them out.
void HandedLayout::onCreate() {
    claimInstance();
    if (joystick || !mirrored.empty()) Apply(ComfortControl::of(scene()).settings());
}

void HandedLayout::onFirstFrame() {
    if (!remembered_) Apply(ComfortControl::of(scene()).settings());
}

// What the builder placed is the right-handed layout; every later choice starts from it.
void HandedLayout::remember() {
    remembered_ = true;
    for (ui::RectTransform* r : mirrored)
        if (r)
            righthanded_.push_back({r, r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition});
    if (joystick) radius_ = joystick->radius;
}

void HandedLayout::Apply(const ComfortSettings& settings) {
    if (!remembered_) remember();
    const bool left = settings.leftHanded();
    // Mirrored across the parent's middle: anchors and pivot swap sides, the offset turns.
    for (const Placement& p : righthanded_) {
        ui::RectTransform& r = *p.rect;
        r.anchorMin = p.anchorMin;
        r.anchorMax = p.anchorMax;
        r.pivot = p.pivot;
        r.anchoredPosition = p.position;
        if (left) {
            r.anchorMin.x = 1.f - p.anchorMax.x;
            r.anchorMax.x = 1.f - p.anchorMin.x;
            r.pivot.x = 1.f - p.pivot.x;
            r.anchoredPosition.x = -p.position.x;
        }
    }
    if (joystick) {
        joystick->radius = radius_ * settings.value(Comfort::StickSize);
        joystick->opacity = settings.value(Comfort::StickOpacity);
        joystick->hintFromRight = left;
    }
    ui::UiSystem::of(scene()).markDirty();
}

}  // namespace lf
