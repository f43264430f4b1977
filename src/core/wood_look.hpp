// The wood beyond the map's fences: trees that only look (nothing walks among them), so one
// behaviour for the lot turns them to their night looks and back as the sky darkens and
// clears, and fades the crowns of the rows a player walking the bottom fence stands behind.
#pragma once

#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class SceneTimeManager;
class SpriteRenderer;

class WoodLook : public Behaviour {
public:
    struct Tree {
        Vec2 at;  // its feet
        SpriteRenderer* day = nullptr;
        SpriteRenderer* night = nullptr;
        bool fades = false;  // its crown can stand in front of the player
        float opacity = 1.f;
    };
    std::vector<Tree> trees;
    // A fading crown: the area (from the feet) the player's body stands behind it in, the
    // opacity it fades to and the seconds it takes.
    Rect crown;
    float seeThroughAlpha = 0.45f;
    float fadeSeconds = 0.3f;

    void onFirstFrame() override;
    void onFrame() override;

private:
    int shown_ = -1;                   // 0 day, 1 night, -1 not yet
    std::vector<std::size_t> fading_;  // the trees whose crowns fade, by place in trees
    const GameObject* skyObject_ = nullptr;
    SceneTimeManager* sky_ = nullptr;
};

}  // namespace lf
