// A pickup on the map: when the player walks into it, it plays the pickup chime, gives its
// gain (0 health, 1 attack, 2 armour, 3 experience), shows the gain as a floating number and
// is gone: hidden, for its point to place again later without making a new one.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class Transform;
struct Template;

class GoodsControl : public Behaviour {
public:
    int goodsNum = 0;                   // the kind, 0 to 3
    const Template* buffNum = nullptr;  // the floating number's template
    Transform* look = nullptr;          // the picture, bobbing above the ground

    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;

    // Gives the kind's gain to the live player and shows it; false without a player.
    bool Give();

    bool taken() const { return taken_; }

protected:
    // Shown again by its point: a fresh pickup.
    void onActiveChanged(bool active) override;

private:
    float age_ = 0.f;
    bool taken_ = false;
};

}  // namespace lf
