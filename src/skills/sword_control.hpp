// A flying copper-coin sword: sweeps back and forth along a horizontal line between two
// turning points fixed where it was cast, cutting every enemy it passes into anew, until
// its flying time is over.
#pragma once

#include "skills/skill_object.hpp"

namespace lf {

class GameObject;
class Rigidbody2D;

class SwordControl : public SkillObject {
public:
    Rigidbody2D* copperSword_rb = nullptr;
    // Markers of the right and left turning points, relative to where the sword is made.
    GameObject* rightPoint = nullptr;
    GameObject* leftPoint = nullptr;
    int faceright = 1;  // the way it flies now
    float right_X = 0.f;
    float left_X = 0.f;
    float timer = 0.f;  // age, seconds

    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;

    void DestroySword();
    void Movement();

protected:
    void Spawned() override;
    void Started() override;

private:
    void Face(int way);
};

}  // namespace lf
