// Per-scene state found by type: at most one object of each type per scene, owned by the
// scene (destroyed with it, after its objects) or only registered (owned by a component).
// Replaces process-wide registries: a new scene starts with an empty context.
#pragma once

#include <cassert>
#include <memory>
#include <utility>
#include <vector>

namespace lf {

class SceneContext {
public:
    SceneContext() = default;
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;
    ~SceneContext() { clear(); }

    // The entry of type T, or null.
    template <class T>
    T* find() const {
        for (const Entry& e : entries_)
            if (e.key == key<T>()) return static_cast<T*>(e.object);
        return nullptr;
    }

    // Creates the entry of type T, owned by the context. There must be none yet.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        assert(!find<T>() && "one entry of a type per scene");
        T* t = new T(std::forward<Args>(args)...);
        entries_.push_back({key<T>(), t, [](void* p) { delete static_cast<T*>(p); }});
        return *t;
    }

    // The owned entry of type T, made with T's default constructor on first use.
    template <class T>
    T& get() {
        if (T* t = find<T>()) return *t;
        return emplace<T>();
    }

    // Registers an object owned elsewhere (a manager behaviour); replaces an earlier one.
    template <class T>
    void put(T& object) {
        for (Entry& e : entries_)
            if (e.key == key<T>()) {
                assert(!e.destroy && "an owned entry cannot be replaced");
                e.object = &object;
                return;
            }
        entries_.push_back({key<T>(), &object, nullptr});
    }

    // Drops the registration of `object` if it is still the entry of type T.
    template <class T>
    void remove(const T& object) {
        std::erase_if(entries_, [&](const Entry& e) {
            return e.key == key<T>() && e.object == &object && !e.destroy;
        });
    }

    // Destroys the owned entries, newest first.
    void clear() {
        while (!entries_.empty()) {
            Entry e = entries_.back();
            entries_.pop_back();
            if (e.destroy) e.destroy(e.object);
        }
    }

private:
    using Key = const void*;
    template <class T>
    static Key key() {
        static const char k = 0;
        return &k;
    }
    struct Entry {
        Key key;
        void* object;
        void (*destroy)(void*);
    };
    std::vector<Entry> entries_;
};

}  // namespace lf
