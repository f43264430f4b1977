// Base of everything attached to a GameObject: engine parts (bodies, colliders,
// sprites, widgets) and game behaviours alike.
#pragma once

namespace lf {

class GameObject;
class Scene;
class SceneContext;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    SceneContext& sceneContext() const;

protected:
    // Called once the component belongs to its object (fields of owner_ are usable).
    virtual void onAttach() {}
    // The object's active-in-hierarchy state changed.
    virtual void onActiveChanged(bool active) {}
    // The object's layer changed.
    virtual void onLayerChanged() {}
    // The object is about to be destroyed (end of frame, or scene unload).
    virtual void onDetach() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace lf
