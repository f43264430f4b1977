// The moving look of a skill object, on its sprite: for each state of the object's animator,
// a strip of frames played at a frame rate, and a turn, a swing, a bob, and a scale and an
// opacity that run from one value to another over the state's clip. Only what is drawn
// moves here; the object's own behaviour never reads it. The sprite is hidden in states
// that have no look.
#pragma once

#include <string>
#include <vector>

#include "platform/render/render_backend.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class Animator;
class SpriteRenderer;

class SkillLook : public Behaviour {
public:
    struct Frame {
        TextureId texture;
        Rect source;
        Vec2 pivot;
        Vec2 size;
    };
    struct StateLook {
        std::string state;          // the animator state this look belongs to ("" = any)
        std::vector<Frame> frames;  // played in turn; empty keeps the sprite as it is
        float frameTime = 0.1f;
        bool loopFrames = true;  // false: stop on the last frame
        float spin = 0.f;        // degrees per second
        float swing = 0.f;       // degrees either way, one swing per swingPeriod
        float swingPeriod = 1.f;
        float bob = 0.f;  // units up and down, one bob per bobPeriod
        float bobPeriod = 1.f;
        float scaleFrom = 1.f, scaleTo = 1.f;  // over the state's clip (normalised time)
        float alphaFrom = 1.f, alphaTo = 1.f;
        // A flash (a strike, a burst): drawn only as strongly as the player's flash setting
        // allows, yet never fainter than a share that still shows where it landed.
        bool flash = false;
    };

    Animator* anim = nullptr;  // none: the first look plays for ever
    SpriteRenderer* sprite = nullptr;
    std::vector<StateLook> looks;
    Color baseTint{};
    Vec2 basePosition{};  // the sprite's local position without the bob
    float baseScale = 1.f;

    void onFrame() override;

protected:
    void onActiveChanged(bool active) override;

private:
    const StateLook* Current();
    int lookIndex_ = -1;
    float clock_ = 0.f;  // seconds in the current look
    float angle_ = 0.f;
};

}  // namespace lf
