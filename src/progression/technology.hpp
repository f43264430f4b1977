// The talent panel of the hub: twelve permanent talents bought level by level (0 to 5) for
// copper, each level adding its step to the bonus the run reads; a reset refunds every
// copper paid since the last reset.
#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

namespace ui {
class Label;
class RectTransform;
}  // namespace ui

class Technology : public Behaviour {
public:
    ui::Label* t_name = nullptr;
    ui::Label* t_info = nullptr;
    ui::Label* t_coinText = nullptr;
    ui::Label *t_healthLevel = nullptr, *t_attackLevel = nullptr, *t_defendLevel = nullptr,
              *t_speedLevel = nullptr, *t_lifeLevel = nullptr, *t_magicLevel = nullptr,
              *t_expLevel = nullptr, *t_attackSpeedLevel = nullptr, *t_attackRangeLevel = nullptr,
              *t_suckBloodLevel = nullptr, *t_attackDefendLevel = nullptr,
              *t_petAttackSpeedLevel = nullptr;
    int t_num = 1;
    int t_coin = 0;
    ui::RectTransform* choiceBox = nullptr;

    void onFirstFrame() override;

    void SelectHealth() { Select(1); }
    void SelectAttack() { Select(2); }
    void SelectDefend() { Select(3); }
    void SelectSpeed() { Select(4); }
    void SelectLife() { Select(5); }
    void SelectMagic() { Select(6); }
    void SelectExp() { Select(7); }
    void SelectAttackSpeed() { Select(8); }
    void SelectAttackRange() { Select(9); }
    void SelectSuckBlood() { Select(10); }
    void SelectAttackDefend() { Select(11); }
    void SelectPetAttackSpeed() { Select(12); }
    // Selects talent num (1..12), as its tile's button does.
    void Select(int num);
    void AddLevel();
    void ReT_set();

    // The talents in tile order: shown name, store keys, whether the bonus is a whole number,
    // its step per level, and the description around the value.
    struct Talent {
        const char* name;
        const char* levelKey;
        const char* numKey;
        bool intBonus;
        float step;
        bool percent;  // the value is shown times 100
        const char* prefix;
        const char* suffix;
    };
    static const std::array<Talent, 12>& Talents();
    // The anchored position of the selection frame on tile num (1..12).
    static Vec2 TilePosition(int num);
    // The description of talent num with its stored bonus, as t_info shows it.
    std::string Description(int num) const;
    ui::Label* LevelLabel(int num) const;
};

}  // namespace lf
