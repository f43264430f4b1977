// The scene's 2D physics world over Box2D. The scene calls step() once per fixed step;
// Rigidbody2D and Collider2D components register themselves with it.
#pragma once

#include <memory>

namespace lf {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One Box2D step of dt seconds, bodies copied back to transforms, then the buffered
    // sensor and contact events dispatched to behaviours.
    void step(float dt);

private:
    Scene& scene_;
};

}  // namespace lf
