/*
 * Applies the developer panel's grants to the saved data or to live objects. Currencies go through
 * addToWallet, and player stats through onPlayer, which runs a small change on the live player.
 * Wallet, difficulty and treasure grants are written to the store, while the player and spawn
 * changes touch only fields of the live object. The cue is played even when nothing could be
 * changed.
 */
#include "shell/cheater.hpp"

#include <cstdint>
#include <limits>

#include "core/globalmanager.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_panel.hpp"
#include "services/audio_cue.hpp"
#include "services/item_keys.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {

// The live player's stat, changed only in a run that has one.
template <class F>
void onPlayer(F change) {
    if (PlayerController* p = Globalmanager::player) change(*p);
}

}  // namespace

// Reads the saved amount, adds to it and writes it back; without a store nothing is kept. Only the
// upper end is clamped, which is enough because the callers pass positive amounts.
void Cheater::addToWallet(IntKey key, int amount) {
    if (PrefStore* store = services().store) {
        // Saturates instead of wrapping a large balance into a negative one.
        std::int64_t sum = std::int64_t(SavedData(services()).getInt(key)) + amount;
        // The clamp works on the 64-bit sum, before narrowing: a balance of 2147450000 plus 100000
        // is 2147550000, and 2147483647 is stored.
        SavedData::set(
            *store, key,
            std::int32_t(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
    }
    playCue(Cue::Menu);
}

void Cheater::AddCopperCoin() {
    addToWallet(item_keys::kCopperCoin, 100000);
}

// The same balance as AddCopperCoin, raised by a tenth of that amount.
void Cheater::AddCoin() {
    addToWallet(item_keys::kCopperCoin, 10000);
}

void Cheater::AddGoldIngot() {
    addToWallet(item_keys::kGoldIngot, 100000);
}

// Sets both rows to fixed values instead of adding to them, so repeated presses leave the same
// save.
void Cheater::UnlockDifficulty() {
    if (PrefStore* store = services().store) {
        SavedData::set(*store, item_keys::kGameLevelMax, 10);
        SavedData::set(*store, item_keys::kGameLevelEnd, 1);
    }
    playCue(Cue::Menu);
}

void Cheater::AddTreasure() {
    // Owning treasures means something in the hub only, where the treasure panel lists them;
    // the developer panel opens in the run too, which has the run manager instead.
    if (PrefStore* store = services().store; store && TreasurePanel::instance) {
        // A name that IntKey::named does not resolve is skipped, and the others are still set.
        for (const char* key : item_keys::kTreasures)
            if (auto k = IntKey::named(key)) SavedData::set(*store, *k, 1);
        // Comes after the writes, so that what the panel reads includes them.
        TreasurePanel::instance->ReadData();
    }
    playCue(Cue::Menu);
}

void Cheater::AddExp() {
    onPlayer([](PlayerController& p) { p.currentExp += 10000.f; });
    playCue(Cue::Menu);
}

// Both values rise together, so the missing health stays the same: 300 of 500 becomes 1300 of
// 1500.
void Cheater::AddHealth() {
    onPlayer([](PlayerController& p) {
        p.currentHealth += 1000.f;
        p.maxHealth += 1000.f;
    });
    playCue(Cue::Menu);
}

void Cheater::AddAttack() {
    onPlayer([](PlayerController& p) { p.attackPower += 100.f; });
    playCue(Cue::Menu);
}

void Cheater::AddDefend() {
    onPlayer([](PlayerController& p) { p.defend += 100.f; });
    playCue(Cue::Menu);
}

void Cheater::AddSpeed() {
    onPlayer([](PlayerController& p) { p.speed += 1.f; });
    playCue(Cue::Menu);
}

void Cheater::AddLife() {
    onPlayer([](PlayerController& p) { p.lifeRecover += 1.f; });
    playCue(Cue::Menu);
}

void Cheater::AddMagicPower() {
    onPlayer([](PlayerController& p) { p.magicPower += 100.f; });
    playCue(Cue::Menu);
}

void Cheater::AddAddExp() {
    onPlayer([](PlayerController& p) { p.addExp += 1.f; });
    playCue(Cue::Menu);
}

// Multiplies where the other stat buttons add, so presses compound: three of them turn an
// afterAttackTime of 0.8 into 0.1 and an attackSpeed of 1 into 8.
void Cheater::AddAttackSpeed() {
    onPlayer([](PlayerController& p) {
        p.afterAttackTime *= 0.5f;
        p.attackSpeed *= 2.f;
    });
    playCue(Cue::Menu);
}

void Cheater::AddAttackRange() {
    onPlayer([](PlayerController& p) { p.attackRange += 1.f; });
    playCue(Cue::Menu);
}

void Cheater::AddSuckBlood() {
    onPlayer([](PlayerController& p) { p.suckBlood += 100.f; });
    playCue(Cue::Menu);
}

void Cheater::AddAttackDefend() {
    onPlayer([](PlayerController& p) { p.attackDefend += 1.f; });
    playCue(Cue::Menu);
}

void Cheater::AddPetAttackSpeed() {
    onPlayer([](PlayerController& p) { p.petAttackSpeed += 1.f; });
    playCue(Cue::Menu);
}

// The spawn rate belongs to the run manager and not to the player, so this does not go through
// onPlayer.
void Cheater::AddEnemyGenerateSpeed() {
    if (Globalmanager* gm = Globalmanager::instance) gm->enemyGenerateSpeed += 1.f;  // run only
    playCue(Cue::Menu);
}

}  // namespace lf
