// The view onto the world: its object's position is the centre of the screen. It can
// follow a target object (optionally smoothed) and stay inside the map's bounds.
// World y points up, screen y down.
#pragma once

#include "platform/scene/component_list.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class Camera2D : public ListedComponent<Camera2D> {
public:
    ObjectRef target;              // followed when set and alive
    Vec2 offset;                   // added to the target's position
    float smoothing = 0.f;         // seconds to close ~63% of the gap; 0 snaps every frame
    float orthographicSize = 5.f;  // half the visible height, world units
    float pixelsPerUnit = 0.f;     // when > 0, overrides orthographicSize
    bool clampToBounds = false;
    Rect bounds;                   // world units: x, y the lower-left corner
    Color background{0, 0, 0, 0};  // filled before the sprites when not transparent

    void follow(GameObject* o) { target = o ? objectRef(*o) : ObjectRef{}; }

    // Moves the camera towards its target by dt seconds, then clamps; output is the
    // window size in pixels (the view's extent depends on it).
    void update(float dt, Vec2 output);

    Vec2 center() const;
    float pixelsPerUnitFor(Vec2 output) const;
    Vec2 worldToScreen(Vec2 world, Vec2 output) const;
    Vec2 screenToWorld(Vec2 screen, Vec2 output) const;

private:
    static ObjectRef objectRef(const GameObject& o);
    Vec2 clamped(Vec2 c, Vec2 output) const;
};

}  // namespace lf
