// The attribute panel of the run: the selected role's name and portrait and the live values
// of the player's stats, refreshed every frame while it is shown. It only reads. Attack speed
// and range are shown capped as the attack area caps them (the real values grow on).
#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class PlayerController;
namespace ui {
class Image;
class Label;
}  // namespace ui

class RoleMenuControl : public Behaviour {
public:
    ui::Label *levelNum = nullptr, *currentHealthNum = nullptr, *maxHealthNum = nullptr,
              *attackPowerNum = nullptr, *attackSpeedNum = nullptr, *speedNum = nullptr,
              *defendNum = nullptr, *lifeRecoverNum = nullptr, *addExpNum = nullptr,
              *attackRangeNum = nullptr, *magicPowerNum = nullptr, *suckBloodNum = nullptr,
              *attackDefendNum = nullptr, *petAttackSpeedNum = nullptr;
    ui::Label* roleName = nullptr;
    ui::Image* roleImage = nullptr;
    std::array<std::string, 4> roleNameArray{};
    std::array<ui::Image*, 4> roleImageArray{};

    void onFrame() override;
    void AttributeDisplay();

    // The shown texts, by the stored Role (0 to 3) and the player's fields.
    static std::string AttackSpeedText(int role, const PlayerController& p);
    static std::string AttackRangeText(int role, float attackRange);
};

}  // namespace lf
