// The four pickups of the map as templates (health, attack, armour, experience, in the order
// of their kind numbers) and the pickup points that place them.
#pragma once

#include <array>

#include "platform/scene/scene.hpp"

namespace lf {

class GameObject;

struct PickupTemplates {
    std::array<Template, 4> goods;
};

// Built once.
const PickupTemplates& pickupTemplates();

// Makes `point` a pickup point numbered n that places any of the four pickups.
void addGoodsPoint(GameObject& point, int n);

}  // namespace lf
