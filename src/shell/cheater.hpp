// The developer panel's buttons, one operation each: grant currencies, open every stage level
// and treasure, raise the live player's stats or the spawn rate. Each applies its effect,
// then plays the menu cue. A button that needs what the scene lacks (the player and the run
// manager outside a run, the treasure panel outside the hub) does nothing there.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "services/saved_keys.hpp"

namespace lf {

class Cheater : public Behaviour {
public:
    void AddCopperCoin();
    void AddCoin();
    void AddGoldIngot();
    void UnlockDifficulty();
    void AddTreasure();
    void AddExp();
    void AddHealth();
    void AddAttack();
    void AddDefend();
    void AddSpeed();
    void AddLife();
    void AddMagicPower();
    void AddAddExp();
    void AddAttackSpeed();
    void AddAttackRange();
    void AddSuckBlood();
    void AddAttackDefend();
    void AddPetAttackSpeed();
    void AddEnemyGenerateSpeed();

private:
    void addToWallet(IntKey key, int amount);
};

}  // namespace lf
