// A list of listeners that a widget calls when something happens (a click, a new value).
// Listeners may add or remove listeners, or destroy widgets, while being called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/scene.hpp"

namespace lf::ui {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for removeListener.
    std::uint64_t addListener(Fn f) { return add(std::move(f), ObjectRef{}, false); }
    // The listener is skipped once owner is destroyed or recycled, so a panel's handler
    // can never run on a dead behaviour.
    std::uint64_t addListener(const GameObject& owner, Fn f) {
        return add(std::move(f), owner.ref(), true);
    }
    void removeListener(std::uint64_t id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn.reset();
        compact();
    }
    void removeAllListeners() {
        for (auto& l : listeners_) l.fn.reset();
        compact();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }

    // Calls the listeners present when the call starts, in the order they were added.
    void invoke(Args... args) {
        ++depth_;
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
            std::shared_ptr<Fn> f = listeners_[i].fn;  // keeps it alive if removed meanwhile
            if (!f) continue;
            if (listeners_[i].owned && !listeners_[i].owner.get()) continue;
            (*f)(args...);
        }
        --depth_;
        compact();
    }

private:
    struct Listener {
        std::uint64_t id;
        std::shared_ptr<Fn> fn;
        ObjectRef owner;
        bool owned;
    };
    std::uint64_t add(Fn f, ObjectRef owner, bool owned) {
        std::uint64_t id = nextId_++;
        listeners_.push_back({id, std::make_shared<Fn>(std::move(f)), owner, owned});
        return id;
    }
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    }
    std::vector<Listener> listeners_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace lf::ui
