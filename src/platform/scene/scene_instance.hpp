// The one place a scene manager's static `instance` is kept: a manager class derives from
// SceneInstance<Self, rule>, calls claimInstance() first thing in onCreate, and is reached
// as Self::instance and through its scene's context. The pointer is cleared when the
// manager is destroyed (with its object or its scene). The rule says what a second copy in
// the same scene does.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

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
