// The run-side half of the treasures: applies the equipped treasure (store key Treasure) to
// the run. Treasures 1 and 2 add their bonuses to the player once, after the role has set its
// starting stats; treasure 0's weapon power (grown by kills, cut by hits taken, both applied
// elsewhere) is shown on the status display every frame. Single live instance.
#pragma once

#include <string>

#include "content/values/treasure_values.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class PrefStore;

class GameObject;
namespace ui {
class Label;
}

class TreasureSystem : public Behaviour,
                       public SceneInstance<TreasureSystem, SecondCopy::DestroyNewcomer> {
public:
    // 0, 1 or 2 for those treasures; 999 for any other (their rules live elsewhere or nowhere).
    int num = 999;
    float attackPower_Treasure00 = treasure_values::kAttackPower00;
    // The status display's two attack read-outs: treasure 0 hides the first, shows the second.
    GameObject* attackText1 = nullptr;
    GameObject* attackText2 = nullptr;
    ui::Label* attackPower_Treasure00Text = nullptr;
    float maxHealth_Treasure01 = treasure_values::kMaxHealth01;
    float attackPower_Treasure01 = treasure_values::kAttackPower01;
    float attackSpeed_Treasure01 = treasure_values::kAttackSpeed01;
    float speed_Treasure01 = treasure_values::kSpeed01;
    float lifeRecover_Treasure01 = treasure_values::kLifeRecover01;
    float defend_Treasure02 = treasure_values::kDefend02;
    float defendBuff_Treasure02 = treasure_values::kDefendBuff02;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The power shown as a whole number ("0": halves away from zero).
    static std::string PowerText(float power);
    // Before a run reads Treasure: a store without the key gets "none" (999), as the hub's
    // display would have written, and an equipped treasure the player does not own is taken
    // off, so no run has a treasure in force that was never won or bought.
    static void SettleEquipped(PrefStore& store);

private:
    // The role sets its starting stats at its own first frame, which may come after ours:
    // the bonuses wait for it.
    void ApplyStartBonuses();
    bool bonusesDue_ = false;
};

}  // namespace lf
