// A full-screen cover kept by the loop rather than by a scene, so that it can darken the last
// frames of one scene and lift off the first frames of the next. Two bool parameters steer it
// like an animation state machine: FadeIn covers the screen, FadeOut uncovers it, each over
// `seconds` of frame time. While any of it covers the screen the loop withholds the player's
// input, so nothing is pressed through it or under it.
#pragma once

#include <functional>

#include "platform/scene/math.hpp"

namespace lf {

class RenderBackend;

class ScreenFade {
public:
    float seconds = 0.5f;         // a full cover, or a full uncover
    Color color{10, 8, 12, 255};  // the cover at full strength

    // A load through the fade is under way: set by whoever starts one, cleared by the fade
    // itself once the next scene is uncovered. Loaders ask it before starting another.
    bool loading = false;
    // Called once by the loop right after it has built the next scene (then cleared). With
    // none set, a covered screen is simply uncovered, so a load never leaves it dark.
    std::function<void(ScreenFade&)> onSceneLoaded;

    void setFadeIn(bool on) { fadeIn_ = on; }
    void setFadeOut(bool on) { fadeOut_ = on; }
    bool fadeIn() const { return fadeIn_; }
    bool fadeOut() const { return fadeOut_; }

    float alpha() const { return alpha_; }  // 0 clear .. 1 covered
    // Some of the screen is covered, or is about to be: input is withheld.
    bool covering() const { return fadeIn_ || alpha_ > 0.f; }

    // Moves the cover by dt seconds; an uncover that reaches clear ends the load.
    void advance(float dt);
    // The loop built a new scene.
    void sceneLoaded();
    void draw(RenderBackend& backend) const;

private:
    bool fadeIn_ = false;
    bool fadeOut_ = false;
    float alpha_ = 0.f;
};

}  // namespace lf
