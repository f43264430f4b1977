// The components of one type that sit on active objects, kept by the scene (in its context)
// so that a system reads them without walking every object: a member joins when it is added
// to an active object or its object becomes active, and leaves when its object is
// deactivated (a pool taking it back) or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene_context.hpp"

namespace lf {

template <class T>
class ComponentList {
public:
    // In no particular order (removal moves the last member into the hole).
    const std::vector<T*>& members() const { return members_; }
    std::size_t size() const { return members_.size(); }

    void add(T& c) {
        if (c.listIndex_ != kNotListed) return;
        c.listIndex_ = members_.size();
        members_.push_back(&c);
    }
    void remove(T& c) {
        if (c.listIndex_ == kNotListed) return;
        T* last = members_.back();
        members_[c.listIndex_] = last;
        last->listIndex_ = c.listIndex_;
        members_.pop_back();
        c.listIndex_ = kNotListed;
    }

    static constexpr std::size_t kNotListed = ~std::size_t{0};

private:
    std::vector<T*> members_;
};

// Base of a component kept in its scene's ComponentList<T> while its object is active.
// T is the class deriving from it.
template <class T>
class ListedComponent : public Component {
public:
    // Breaks ties between equal draw keys: the object's depth-first place in the scene's
    // tree, then this component's place on its object. Current after
    // Scene::updateTreeOrder().
    std::uint64_t sceneOrder() const {
        return (std::uint64_t{transform().treeOrder()} << 32) | componentIndex_;
    }

protected:
    void onAttach() override {
        componentIndex_ = static_cast<std::uint32_t>(gameObject().components().size() - 1);
        if (gameObject().activeInHierarchy()) list().add(self());
    }
    void onActiveChanged(bool active) override {
        if (active)
            list().add(self());
        else
            list().remove(self());
    }
    void onDetach() override { list().remove(self()); }

private:
    friend class ComponentList<T>;
    T& self() { return static_cast<T&>(*this); }
    ComponentList<T>& list() { return sceneContext().template get<ComponentList<T>>(); }

    std::size_t listIndex_ = ComponentList<T>::kNotListed;
    std::uint32_t componentIndex_ = 0;
};

}  // namespace lf
