// A circle or box area of an object, solid or a sensor. Its fixture goes on the body of
// its own object or the nearest ancestor with a Rigidbody2D, otherwise on a static body
// of its own. Its physics layer is its object's layer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"

class b2Body;
class b2Fixture;

namespace lf {

class Behaviour;
class PhysicsWorld;
class Rigidbody2D;

// The outline of a collider, in its object's local units (scaled by the object's scale,
// the offset also turned by its rotation).
struct Shape2D {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    float radius = 0.5f;
    Vec2 size{1.f, 1.f};
    Vec2 offset{};

    static Shape2D circle(float radius, Vec2 offset = {}) {
        return {Kind::Circle, radius, {}, offset};
    }
    static Shape2D box(Vec2 size, Vec2 offset = {}) { return {Kind::Box, 0.f, size, offset}; }
};

class Collider2D : public Component {
public:
    explicit Collider2D(Shape2D shape = {}, bool isSensor = false)
        : shape_(shape), sensor_(isSensor) {}

    const Shape2D& shape() const { return shape_; }
    void setShape(const Shape2D& shape);
    bool isSensor() const { return sensor_; }
    void setSensor(bool sensor);

    // A collider switched off leaves the world: its partners are told it left.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // The body this collider moves with; null when it sits on a static body of its own
    // (or is not in the world at the moment).
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    int layer() const { return layer_; }
    bool compareTag(std::string_view tag) const;
    // In the world now: enabled, on an active object, not destroyed.
    bool isLive() const { return inWorld_; }

protected:
    void onAttach() override;
    void onActiveChanged(bool active) override;
    void onLayerChanged() override;
    void onDetach() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Rigidbody2D;

    struct Pose {
        Vec2 relative;  // own object's position relative to the body, world axes
        Vec2 scale;
        float rotation;
        bool operator==(const Pose&) const = default;
    };

    void refresh();  // enters or leaves the world to match enabled and active state
    void enterWorld();
    void leaveWorld();
    void buildFixture();
    void rebuildFixture();
    Pose currentPose() const;
    void syncBeforeStep();
    void refreshListeners();
    void notify(std::uint32_t hook, Collider2D& other);

    Shape2D shape_;
    bool sensor_;
    bool enabled_ = true;
    bool inWorld_ = false;
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* staticBody_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Pose pose_{};
    Vec2 staticPosition_{};
    float staticRotation_ = 0.f;
    std::uint32_t id_ = 0;   // never reused; pair keys are built from it
    int layer_ = 0;          // cached for the contact filter
    int touching_ = 0;       // tracked pairs this collider is part of
    std::size_t index_ = 0;  // in the world's live list
    // Behaviours of the own object and of the body's object, and the union of their hooks.
    std::vector<Behaviour*> listeners_;
    std::uint32_t hooks_ = 0;
    std::size_t seenOwn_ = ~std::size_t{0};
    std::size_t seenBody_ = 0;
};

}  // namespace lf
