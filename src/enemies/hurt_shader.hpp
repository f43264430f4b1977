// How an enemy looks moving: its frame strip, the walk bob and squash-stretch, the hurt
// flash while the animator's `hurt` bool is set (with a lean away from a knock-back and a
// hit spark; flash and spark as strong as the player's flash setting), and the death fade
// and shrink while `death` is set. Sits on the enemy's sprite child; everything it changes
// is that child's, so bodies and colliders never move.
#pragma once

#include <vector>

#include "content/values/enemy_values.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class Animator;
struct AnimatorController;
class Enemy;
class SpriteRenderer;

class HurtShader : public Behaviour {
public:
    // One frame of a strip: where it sits on its texture and how big it is in the world.
    struct Frame {
        TextureId texture;
        Rect source;
        Vec2 pivot{0.5f, 0.f};
        Vec2 size{1.f, 1.f};
    };

    std::vector<Frame> walkFrames;  // cycled while the enemy moves
    std::vector<Frame> castFrames;  // shown for castLength seconds after PlayCast
    float frameTime = 0.12f;        // seconds per walk frame
    int hopsPerCycle = 1;           // bobs per pass through the walk strip
    bool floats = false;            // bobs on its own, moving or not (the ghost)
    float bob = 0.08f;              // units the sprite lifts at the top of a hop
    float squash = 0.08f;           // fraction the sprite squashes on landing
    float castLength = 0.3f;
    Color baseTint{};
    Color hurtTint = enemy_values::kHurtTint;
    int flashes = 2;                   // red flashes within one hurt flash
    float deathLength = 0.55f;         // seconds of the fade
    float deathShrink = 0.35f;         // scale reached at its end
    float leanDegrees = 12.f;          // lean away from a knock-back
    SpriteRenderer* spark = nullptr;   // hit spark shown at the start of a flash
    SpriteRenderer* shadow = nullptr;  // ground shadow, faded with the body

    void PlayCast();

    void onFirstFrame() override;
    void onFrame() override;

protected:
    void onActiveChanged(bool active) override;

private:
    void Show(const Frame& f);
    void Reset();

    Enemy* enemy_ = nullptr;
    Animator* anim_ = nullptr;
    const AnimatorController* placesOf_ = nullptr;
    int deathAt_ = -1, hurtAt_ = -1;
    SpriteRenderer* sr_ = nullptr;
    const Frame* shown_ = nullptr;
    Vec2 lastPos_;
    Vec2 restPos_;
    std::uint8_t shadowAlpha_ = 255;
    std::uint8_t sparkAlpha_ = 255;
    float phase_ = 0.f;
    float lift_ = 0.f;
    float flashT_ = -1.f;
    float deathT_ = 0.f;
    float castT_ = 0.f;
    float clock_ = 0.f;
};

}  // namespace lf
