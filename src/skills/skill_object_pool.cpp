#include "skills/skill_object_pool.hpp"

#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "skills/skill_object.hpp"

namespace lf {

namespace {

template <class F>
void forEachSkillObject(GameObject& o, F&& f) {
    for (auto& c : o.components())
        if (auto* s = dynamic_cast<SkillObject*>(c.get())) f(*s);
}

}  // namespace

SkillObjectPool::SkillObjectPool(Scene& scene, const Template& t)
    : scene_(&scene),
      template_(&t),
      pool_({
          [this]() -> GameObject* {
              made_ = true;
              return &scene_->instantiate(*template_, at_);
          },
          {},
          [](GameObject*& o) { o->setActive(false); },
          [](GameObject*& o) { o->destroy(); },
      }) {}

GameObject& SkillObjectPool::Get(Vec2 at) {
    at_ = at;
    made_ = false;
    GameObject* o = pool_.get();
    if (made_) {
        // Made just now: its behaviours began their life in onCreate and start next frame.
        forEachSkillObject(*o, [this](SkillObject& s) { s.origin = template_; });
        return *o;
    }
    // Reset while hidden, so nothing of the last life touches anyone on the way back.
    o->transform().setPosition(at);
    forEachSkillObject(*o, [](SkillObject& s) { s.BeginLife(); });
    o->setActive(true);
    forEachSkillObject(*o, [](SkillObject& s) { s.Started(); });
    return *o;
}

bool SkillObjectPool::Release(GameObject& o) {
    return pool_.release(&o);
}

}  // namespace lf
