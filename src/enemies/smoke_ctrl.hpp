// Drifting mist: moves back and forth along x between two marker objects, turning round
// once it is past both of them. The markers are only read for their x and then removed.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class Rigidbody2D;
class GameObject;

class SmokeCtrl : public Behaviour {
public:
    Rigidbody2D* rb = nullptr;
    GameObject* leftPoint = nullptr;
    GameObject* rightPoint = nullptr;
    float left_x = 0.f;
    float right_x = 0.f;
    float speed = 0.4f;  // units per second
    int face = 1;        // +1 moving right, -1 moving left (0 stands still)

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace lf
