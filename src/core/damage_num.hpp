// The floating number of a run: damage dealt to enemies and to the player, and pickup gains.
// Taken from the scene's pool of numbers for its template (made from the template the first
// times); it rises, fades and goes back to the pool.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class TextRenderer;
class Scene;
struct Template;

class DamageNum : public Behaviour {
public:
    TextRenderer* damageText = nullptr;
    float lifeTimer = 0.8f;  // seconds the number lives
    float upSpeed = 1.2f;    // units per second it rises

    // Styles: 0 physical hit (white), 1 damage to the player (red), 2 spell, reflect and
    // burn (orange), 3 "生命+" health, 4 "攻击+" attack, 5 "护甲+" armour, 6 "经验+"
    // experience, 7 treasure-weapon hit (violet). The amount shows as a whole number,
    // rounded half away from zero. Any other style leaves text and colour alone.
    void ShowUIDamage(float amout, int num);

    // A number from the scene's pool for this template, placed at `at` and started afresh.
    // Hits come many per second in a crowd: pooling keeps them from allocating.
    static DamageNum* Spawn(Scene& scene, const Template& numberTemplate, Vec2 at);

    DamageNum();
    void onFirstFrame() override;
    void onFrame() override;

private:
    friend class DamageNumPool;
    void restart();
    class DamageNumPool* pool_ = nullptr;  // where it goes back to; null: destroyed instead
    const Template* template_ = nullptr;
    bool firstRun_ = true;  // the first life starts at the first frame, later ones at Spawn
    float age_ = 0.f;
    float baseAlpha_ = 1.f;
};

}  // namespace lf
