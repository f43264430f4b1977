/*
 * Moves the camera's transform towards its target and converts between world and screen
 * coordinates. Conversions and clamping share one scale from pixelsPerUnitFor(), so they agree
 * only when given the same output size.
 */
#include "platform/render/camera2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

ObjectRef Camera2D::objectRef(const GameObject& o) {
    return o.ref();
}

Vec2 Camera2D::center() const {
    return transform().position();
}

// A positive pixelsPerUnit wins; otherwise orthographicSize is half the visible height, so size 5
// on 1080 pixels gives 108. The floor on half avoids dividing by zero.
float Camera2D::pixelsPerUnitFor(Vec2 output) const {
    if (pixelsPerUnit > 0.f) return pixelsPerUnit;
    float half = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return output.y / (2.f * half);
}

Vec2 Camera2D::worldToScreen(Vec2 world, Vec2 output) const {
    float ppu = pixelsPerUnitFor(output);
    Vec2 c = center();
    // Screen y grows downwards, hence the swapped subtraction.
    return {(world.x - c.x) * ppu + output.x * 0.5f, (c.y - world.y) * ppu + output.y * 0.5f};
}

Vec2 Camera2D::screenToWorld(Vec2 screen, Vec2 output) const {
    float ppu = pixelsPerUnitFor(output);
    Vec2 c = center();
    return {c.x + (screen.x - output.x * 0.5f) / ppu, c.y - (screen.y - output.y * 0.5f) / ppu};
}

Vec2 Camera2D::clamped(Vec2 c, Vec2 output) const {
    if (!clampToBounds) return c;
    float ppu = pixelsPerUnitFor(output);
    Vec2 half{output.x * 0.5f / ppu, output.y * 0.5f / ppu};
    auto axis = [](float v, float lo, float size, float h) {
        // A map narrower than the view stays centred rather than jittering between edges.
        if (size <= 2.f * h) return lo + size * 0.5f;
        // With lo 0, size 100 and h 10 the centre stays within 10 to 90.
        return std::clamp(v, lo + h, lo + size - h);
    };
    return {axis(c.x, bounds.x, bounds.w, half.x), axis(c.y, bounds.y, bounds.h, half.y)};
}

void Camera2D::update(float dt, Vec2 output) {
    Vec2 c = center();
    if (GameObject* t = target.get()) {
        Vec2 goal = t->transform().position() + offset;
        // When dt equals smoothing, about 63% of the gap closes.
        if (smoothing > 0.f && dt >= 0.f)
            c += (goal - c) * (1.f - std::exp(-dt / smoothing));  // frame-rate independent
        else
            c = goal;
    }
    transform().setPosition(clamped(c, output));
}

}  // namespace lf
