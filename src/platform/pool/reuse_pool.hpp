// A pool of reusable objects (enemies, shots): create, get, release and destroy callbacks,
// objects made lazily, room reserved for 100 at start, at most 1000 kept idle (the rest are
// destroyed on release). Releasing an object that is already idle is refused and counted,
// never a crash. A released GameObject* starts a new life, so handles to it go stale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/game_object.hpp"

namespace lf {

template <class T>
class ReusePool {
public:
    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    explicit ReusePool(Callbacks cb, bool collectionCheck = true, std::size_t defaultCapacity = 100,
                       std::size_t maxSize = 1000)
        : cb_(std::move(cb)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        idle_.reserve(defaultCapacity);
    }
    ReusePool(const ReusePool&) = delete;
    ReusePool& operator=(const ReusePool&) = delete;
    // Idle objects are scene objects: they go with the scene, not with the pool.
    ~ReusePool() = default;

    T get() {
        T item;
        if (idle_.empty()) {
            item = cb_.create();
            ++countAll_;
            // Room for every object made to come back, taken now while making one allocates
            // anyway, so a release never grows the idle list in steady play.
            const std::size_t room = std::min(static_cast<std::size_t>(countAll_), maxSize_);
            if (idle_.capacity() < room)
                idle_.reserve(std::min(std::max(room, 2 * idle_.capacity()), maxSize_));
        } else {
            item = std::move(idle_.back());
            idle_.pop_back();
        }
        if (cb_.onGet) cb_.onGet(item);
        return item;
    }

    // False (and nothing done) when the item is already idle in this pool.
    bool release(T item) {
        if (collectionCheck_ && std::find(idle_.begin(), idle_.end(), item) != idle_.end()) {
            ++releaseErrors_;
            return false;
        }
        if (cb_.onRelease) cb_.onRelease(item);
        if constexpr (std::is_same_v<T, GameObject*>) item->recycle();
        if (idle_.size() < maxSize_) {
            idle_.push_back(std::move(item));
        } else {
            if (cb_.onDestroy) cb_.onDestroy(item);
            --countAll_;
        }
        return true;
    }

    // Destroys every idle object (objects in use are the caller's).
    void clear() {
        for (T& item : idle_)
            if (cb_.onDestroy) cb_.onDestroy(item);
        countAll_ -= static_cast<int>(idle_.size());
        idle_.clear();
    }

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(idle_.size()); }
    int countActive() const { return countAll_ - countInactive(); }
    int releaseErrors() const { return releaseErrors_; }

private:
    Callbacks cb_;
    bool collectionCheck_;
    std::size_t maxSize_;
    std::vector<T> idle_;
    int countAll_ = 0;
    int releaseErrors_ = 0;
};

}  // namespace lf
