/*
 * Gathers the objects carrying the tag, then sets `death` on those active in the hierarchy that
 * have an Animator; what follows is up to each state machine.
 */
#include "core/play_animation.hpp"

#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

void PlayAnimation::PlayAnimationByTag(Scene& scene, std::string_view tag) {
    std::vector<GameObject*> tagged;
    scene.findAllWithTag(tag, tagged);
    for (GameObject* o : tagged)
        if (o->activeInHierarchy())
            if (auto* a = o->getComponent<Animator>()) a->setBool("death", true);
}

}  // namespace lf
