// A tree of the map: its canopy turns see-through while the player stands behind it (the
// box sensor checkBox, through the bools tree_in and tree_out), and it wears its night look
// while the sky is dark.
#pragma once

#include <memory>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class Collider2D;
class SceneTimeManager;
class SpriteRenderer;
struct AnimatorController;

class TreeController : public Behaviour {
public:
    Collider2D* checkBox = nullptr;
    Animator* anim = nullptr;
    // The two looks, shown one at a time.
    SpriteRenderer* dayLook = nullptr;
    SpriteRenderer* nightLook = nullptr;
    // Opacity of the canopy while the player is behind it.
    float seeThroughAlpha = 0.45f;

    void onFirstFrame() override;
    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;
    void onSensorExit(Collider2D& other) override;

    // States solid and seeThrough (fadeSeconds to turn), driven by tree_in and tree_out.
    static std::shared_ptr<const AnimatorController> treeController(float fadeSeconds);
    // Whether the trees wear their night looks now: from halfway through the sunset. The sky
    // last asked about and its clock are kept by the caller, so a caller asking every frame
    // looks the clock up once per sky object.
    static bool NightLooks(const GameObject*& skyObject, SceneTimeManager*& sky);

private:
    float opacity() const;
    const GameObject* skyObject_ = nullptr;
    SceneTimeManager* sky_ = nullptr;
};

}  // namespace lf
