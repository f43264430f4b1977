// A scene object: name, tag, layer, active flag, a transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/transform.hpp"

namespace lf {

class GameObject {
public:
    GameObject(Scene& scene, std::string name, std::uint32_t index);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    GameObject* parent() const;

    // Handle to this life of the object.
    ObjectRef ref() const;
    std::uint32_t generation() const;
    // Ends the current life for handles (a pool does this when it takes the object back).
    void recycle();

    // Marks the object and its children for destruction at the end of the frame.
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    bool isGone() const { return gone_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        std::uint32_t hooks = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) hooks = detail::behaviourHooks<T>();
        attach(std::move(owned), hooks);
        return c;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Searches this object, then its descendants depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> getRef() const {
        return Ref<T>{ref(), getComponent<T>()};
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every behaviour of this object that has it.
    bool sendMessage(std::string_view op);

private:
    friend class Scene;
    friend class Transform;
    void attach(std::unique_ptr<Component> c, std::uint32_t hooks);
    void refreshActiveInHierarchy();
    void detachComponents();
    // Keeps the scene's count of active objects by tag (Scene::countActiveWithTag) in step.
    void recount();

    Scene* scene_;
    std::uint32_t index_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint32_t tagSlot_ = 0;  // the tag's entry in the scene's counts
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;  // marked; still runs until the frame ends
    bool counted_ = false;    // active and not destroyed: counted under its tag
    bool gone_ = false;       // taken down; memory freed once references are dropped
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides o; nothing when there is no object (a part its builder left out).
inline void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace lf
