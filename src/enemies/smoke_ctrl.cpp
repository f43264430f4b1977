/*
 * Reads the x of two markers once on the first frame and drops them, then each frame picks a
 * direction from those bounds and sets the body's velocity from it.
 */
#include "enemies/smoke_ctrl.hpp"

#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

void SmokeCtrl::onFirstFrame() {
    rb = gameObject().getComponent<Rigidbody2D>();
    if (leftPoint) {
        left_x = leftPoint->transform().position().x;
        leftPoint->destroy();
        leftPoint = nullptr;
    }
    if (rightPoint) {
        right_x = rightPoint->transform().position().x;
        rightPoint->destroy();
        rightPoint = nullptr;
    }
}

void SmokeCtrl::onFrame() {
    float x = transform().position().x;
    // Testing both bounds lets the markers be swapped: with 2 and 5 either way round, x = 1 turns
    // it right and x = 3 keeps its direction.
    if (x < left_x && x < right_x) face = 1;
    if (x > right_x && x > left_x) face = -1;
    if (rb) rb->setVelocity({speed * float(face), 0.f});
}

}  // namespace lf
