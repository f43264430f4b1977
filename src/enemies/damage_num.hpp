// The floating number of a run: damage dealt to enemies and to the player, and pickup gains.
// Made from its template each time it is needed; it rises, fades and removes itself.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class TextRenderer;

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

    DamageNum();
    void onFirstFrame() override;
    void onFrame() override;

private:
    float age_ = 0.f;
    float baseAlpha_ = 1.f;
};

}  // namespace lf
