// Position, z rotation and scale of an object in a parent/child hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/math.hpp"

namespace lf {

class GameObject;

// Told when code writes the world position of an object, so a physics body can follow.
class TransformObserver {
public:
    virtual void onPositionWritten() = 0;

protected:
    ~TransformObserver() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values are relative to the parent; rotation is the z angle in degrees.
    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void setLocalPosition(Vec2 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec2 s);

    // World values, composed through the parents.
    Vec2 position() const;
    float rotation() const;
    Vec2 lossyScale() const;
    void setPosition(Vec2 world);
    void setRotation(float degrees);
    void translate(Vec2 delta) { setPosition(position() + delta); }

    // Converts between this transform's local space and world space.
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents; keepWorld keeps the world position (and rotation), otherwise the local values.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Finds a descendant by a path of names separated by '/', such as "时间罗盘/指针".
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& other) const;

    // This object's place in a depth-first walk of the scene's tree (roots in order, then
    // children in order); current after Scene::updateTreeOrder().
    std::uint32_t treeOrder() const { return treeOrder_; }

    void setObserver(TransformObserver* o) { observer_ = o; }
    // Writes the world position without telling the observer (used by physics to copy back).
    void setPositionSilently(Vec2 world);

private:
    friend class GameObject;
    friend class Scene;
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_{};
    float localRotation_ = 0.f;
    Vec2 localScale_{1.f, 1.f};
    TransformObserver* observer_ = nullptr;
    std::uint32_t treeOrder_ = 0;
};

}  // namespace lf
