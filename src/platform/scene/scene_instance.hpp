// The one place a scene manager's static `instance` is kept: a manager class derives from
// SceneInstance<Self, rule>, calls claimInstance() first thing in onCreate, and is reached
// as Self::required() where the scene must have it, as Self::instance where it may be absent,
// and through its scene's context. The pointer is cleared when the manager is destroyed (with
// its object or its scene). The rule says what a second copy in the same scene does.
#pragma once

#include <typeinfo>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

// Stops the program with one line naming the missing manager's class and the live scene.
[[noreturn]] void abortMissingInstance(const std::type_info& type);

enum class SecondCopy {
    DestroyNewcomer,  // the first copy stays; the newcomer's object is destroyed
    DisableNewcomer,  // the first copy stays; the newcomer is disabled
    DestroyOld,       // the newcomer takes over; the old copy's object is destroyed
    Replace,          // the newcomer takes over; the old copy is left as it is
};

template <class T, SecondCopy Rule>
class SceneInstance {
public:
    static inline T* instance = nullptr;

    // The instance, for a caller that cannot work without it. A scene built without it is a
    // fault of the scene: the program stops there, in every build type, rather than skipping
    // work or failing further on.
    static T& required() {
        if (!instance) [[unlikely]]
            abortMissingInstance(typeid(T));
        return *instance;
    }

    SceneInstance(const SceneInstance&) = delete;
    SceneInstance& operator=(const SceneInstance&) = delete;

protected:
    SceneInstance() = default;
    ~SceneInstance() {
        T* self = static_cast<T*>(this);
        if (instance == self) instance = nullptr;
        if (registered_) registered_->remove<T>(*self);
    }

    // Applies the rule. Returns false when this copy stays out (destroyed or disabled):
    // the caller's onCreate should then stop.
    bool claimInstance() {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            switch (Rule) {
                case SecondCopy::DestroyNewcomer:
                    self->gameObject().destroy();
                    return false;
                case SecondCopy::DisableNewcomer:
                    self->enabled = false;
                    return false;
                case SecondCopy::DestroyOld:
                    instance->gameObject().destroy();
                    break;
                case SecondCopy::Replace:
                    break;
            }
        }
        instance = self;
        registered_ = &self->scene().context();
        registered_->put<T>(*self);
        return true;
    }

    bool isInstance() const { return instance == static_cast<const T*>(this); }

private:
    SceneContext* registered_ = nullptr;
};

}  // namespace lf
