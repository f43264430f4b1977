// A physics body for its object: the object's colliders (and those of descendants without
// a body of their own) move with it. Gravity is off and rotation is fixed.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"

class b2Body;

namespace lf {

class Collider2D;
class GameObject;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component, private TransformObserver {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    // The velocity the game reads and writes (knock-backs, steering). The solver's
    // reaction to contacts is not folded back into it: each step starts from this value.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }

    // Moves the body to `target` over the next step as a velocity added for that step only,
    // so contacts still separate bodies (a teleport would stack a crowd on one point).
    // The last call before a step wins.
    void movePosition(Vec2 target);

    // World position of the body (equal to the object's position after each step).
    Vec2 position() const;

    // Mass in kilograms; 0 (the default) derives it from the colliders at density 1.
    float mass() const;
    void setMass(float kg);

    // Engine plumbing, used by the physics world.
    b2Body* box2dBody() const { return body_; }
    const std::vector<Collider2D*>& attachedColliders() const { return attached_; }

protected:
    void onAttach() override;
    void onActiveChanged(bool active) override;
    void onDetach() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void onPositionWritten() override;
    void teleport(Vec2 p);
    void adoptColliders(GameObject& o);
    void prepareStep(float dt);
    void copyBack();
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void applyMass();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    BodyType type_;
    Vec2 velocity_{};
    Vec2 moveTarget_{};
    bool hasMove_ = false;
    Vec2 synced_{};  // the position last given to or read from the body
    float mass_ = 0.f;
    std::size_t index_ = 0;  // in the world's body list
    std::vector<Collider2D*> attached_;
};

}  // namespace lf
