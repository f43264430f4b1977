// A pool of skill objects made from one template. Get places an object at a world position
// and begins its life (a fresh object begins as it is made; an idle one is reset, shown and
// started); Release hides it again for the next cast.
#pragma once

#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class Scene;
struct Template;

class SkillObjectPool {
public:
    SkillObjectPool(Scene& scene, const Template& t);
    SkillObjectPool(const SkillObjectPool&) = delete;
    SkillObjectPool& operator=(const SkillObjectPool&) = delete;

    GameObject& Get(Vec2 at);
    // False (nothing done) when the object is already idle.
    bool Release(GameObject& o);

    const Template& origin() const { return *template_; }
    int countAll() const { return pool_.countAll(); }
    int countActive() const { return pool_.countActive(); }
    int countInactive() const { return pool_.countInactive(); }

private:
    Scene* scene_;
    const Template* template_;
    ReusePool<GameObject*> pool_;
    Vec2 at_{};
    bool made_ = false;
};

}  // namespace lf
