// Handles that outlive their object safely: they answer null once the object was
// destroyed (or, for ObjectRef, released to a pool and taken again).
#pragma once

#include <cstdint>

namespace lf {

class GameObject;
class Scene;

// Refers to one "life" of an object: invalid after destroy and after a pool recycles it.
struct ObjectRef {
    Scene* scene = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    GameObject* get() const;  // null when gone
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }
    bool operator==(const ObjectRef&) const = default;
};

// Refers to a component of an object; valid exactly as long as the object's ObjectRef.
template <class T>
struct Ref {
    ObjectRef object;
    T* component = nullptr;

    T* get() const { return object.get() ? component : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() { *this = Ref{}; }
};

}  // namespace lf
