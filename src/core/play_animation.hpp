// Plays the death animation of every active object carrying a tag (the revive and the
// bag's revive item clear the map with the tag "Enemy").
#pragma once

#include <string_view>

namespace lf {

class Scene;

class PlayAnimation {
public:
    // Sets the animation bool `death` on every active object tagged `tag` that has a state machine.
    static void PlayAnimationByTag(Scene& scene, std::string_view tag);
};

}  // namespace lf
