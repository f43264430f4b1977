// Walking along what stands in the way: the solid scenery (tree trunks, the map's fences) the
// player's body touched in the last physics step, and a walk turned along it, so that a push
// into a trunk goes round it and a push into a fence slides along it instead of stopping dead.
#pragma once

#include <array>

#include "platform/scene/math.hpp"

namespace lf {

class Collider2D;

class SceneryContacts {
public:
    // Kept when other is solid scenery (a circle or an upright box); a step touches few.
    void touched(const Collider2D& other);
    int count() const { return count_; }

    // The velocity that walks like `wanted` without pushing into anything touched, for a round
    // body of `radius` centred at `at`: the part into each obstacle is taken away; round
    // obstacles are walked round at the full speed, on the side the walk leans to (`side`
    // when it leans to neither: 1 anticlockwise, -1 clockwise). Forgets the contacts: the
    // next step tells again. A contact told before the body moved off (while it could not
    // walk) is past: farther than a hair from the body, it is left out.
    Vec2 slide(Vec2 at, float radius, Vec2 wanted, int side);

private:
    struct Touch {
        bool round;
        Vec2 centre;
        float radius;  // round
        Vec2 half;     // box
    };
    std::array<Touch, 6> touches_{};
    int count_ = 0;
};

}  // namespace lf
