// The bride, the recurring boss: a new object for every bride of a wave, with her health bar
// above her. She walks at the player, throws a ring of fire every noFireTime seconds, winds
// up and dashes when the player comes near, teleports next to the player from half health
// on and turns berserk once at a tenth. Her death makes every later bride stronger.
//
// Her animator has the bools `hurt`, `death`, `dash` (the wind-up clip, which runs
// StartDash at its end) and `flicker` (the teleport clip, which runs EndFlicker at its end).
#pragma once

#include <cstdint>

#include "enemies/enemy.hpp"

namespace lf {

class TextRenderer;

class EnemyBride : public Enemy {
public:
    float skillTimer1 = 0.f;  // seconds towards re-arming the dash
    float skillTimer2 = 0.f;  // seconds towards the next fire ring
    float skillTimer3 = 0.f;  // seconds towards the next teleport
    Collider2D* dashCheckBox = nullptr;
    GameObject* ghost = nullptr;  // the dash companion, a child: it turns with her
    bool isDashTimer = false;
    bool isDash = false;
    bool isDashing = false;
    float dashingTime = 0.6f;  // a dash lasts dashingTime / speed seconds
    float noDashTime = 4.f;
    Vec2 dash;               // dash velocity, units per second
    float progress = 6.28f;  // angle of the first fire of the next ring
    int fireNum = 8;
    float noFireTime = 5.f;
    float noFlickerTime = 6.f;
    bool isBerserker = false;
    float maxHealth = 0.f;
    TextRenderer* currentHealthText = nullptr;
    TextRenderer* maxHealthText = nullptr;
    // The bar's fill: a quad whose width is the full width times health / maxHealth.
    class SpriteRenderer* health_image = nullptr;
    float health_imageWidth = 1.f;
    Transform* _canvas = nullptr;

    EnemyBride();

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;
    void onDestroy() override;

    void DashTimer();
    void FireAttack();
    void Flicker();
    void BerserkerMode();
    void EnemyDash();
    void Movement();
    TimedSequence EnemyDashEnd();
    // Run by the clips: the end of the wind-up, the end of the teleport.
    void StartDash();
    void EndFlicker();
    // The death ending, run by the death clip at its end.
    void Death();

    // The health bar's fill as last set (0..1).
    float HealthFill() const;

protected:
    void onActiveChanged(bool active) override;

private:
    // Ends a dash under way at once: collisions among enemies back on, the companion gone,
    // the dash re-arming. Also what a bride that leaves mid-dash does on her way out.
    void FinishDash();
    void ShowHealth();
    // Her fires that can fly at once, and the pool made to hold the whole wave's.
    int FiresInFlight() const;
    void ReserveFires();
    std::uint64_t dashEnd_ = 0;  // the running dash's end, so one dash has one end
    int shownHealth_ = -1;
    int shownMax_ = -1;
};

}  // namespace lf
