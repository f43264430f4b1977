/*
 * Pays out a finished run. On its first frame the overlay reads time, kills and mode, has CoinsFor
 * turn them into coins, then fills the labels and adds the coins to the stored wallet. isSettled
 * lets this happen only once per component. With no store the labels and fields are still filled,
 * and only the writes are skipped.
 */
#include "core/death_menu_control.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/globalmanager.hpp"
#include "core/run_snapshot.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_backups.hpp"
#include "platform/ui/label.hpp"
#include "progression/run_difficulty.hpp"
#include "services/saved_data.hpp"

namespace lf {

DeathMenuControl::Coins DeathMenuControl::CoinsFor(int gameMode, int killNumber, int minute,
                                                   int second, float difficultyFactor) {
    Coins c;
    double base = double(killNumber) + double(minute) * 60.0 + double(second);
    // An unlisted mode gets factor 0 and, like a zero difficulty factor, leaves with credited
    // false.
    double factor = gameMode == 0 ? 1.0 : gameMode == 1 ? 0.5 : gameMode == 2 ? 1.5 : 0.0;
    factor *= double(difficultyFactor);
    if (factor == 0.0) return c;
    double value = base * factor;
    auto toInt = [](double v) {
        // Clamped before the cast, since converting a double outside int's range is undefined.
        constexpr double hi = double(std::numeric_limits<std::int32_t>::max());
        return int(std::clamp(v, -hi, hi));
    };
    c.credited = true;
    // Paid coins drop the fraction, the label rounds it: 300 kills in 20:05 in mode 1 give 1505 *
    // 0.5 = 752.5, so coin is 752 and shown 753.
    c.coin = toInt(std::trunc(value));
    c.shown = toInt(std::round(value));
    return c;
}

void DeathMenuControl::onFirstFrame() {
    if (isSettled) return;
    Globalmanager* gm = &Globalmanager::required();
    isSettled = true;
    settle(gm);
    // Everything the run keeps is stored now: a good moment for a copy of the save.
    if (SaveBackups* backups = services().backups) backups->requestBackup();
}

std::string DeathMenuControl::LifeTime(int minute, int second) {
    return std::to_string(minute) + (second < 10 ? ":0" : ":") + std::to_string(second);
}

void DeathMenuControl::settle(Globalmanager* gm) {
    if (gameModeText && gm->gameModeText) gameModeText->text = gm->gameModeText->text;
    if (lifeTime) lifeTime->text = LifeTime(gm->minute, gm->second);
    if (enemyNum) enemyNum->text = std::to_string(gm->killNumber);

    PrefStore* store = services().store;
    SavedData saved(services());
    int mode = saved.getInt("GameMode");
    Coins result =
        CoinsFor(mode, gm->killNumber, gm->minute, gm->second, difficultyCopperFactor(*gm));
    // Other uncredited runs leave the label's text alone.
    if (!result.credited && gm->difficultyNum == difficulty_values::kCustom && coingopperCoinNum)
        coingopperCoinNum->text = "0";
    // The run is over: it is no longer kept to be continued; where coins are paid, they and
    // the kept run go in one write, so a run is never paid twice nor its coins lost.
    if (!result.credited) {
        if (store) forgetKeptRun(*store);
        return;
    }
    coin = result.coin;
    int credit = coin;
    // coin keeps the full sum; for 120000 the label, credited and the wallet use 100000.
    if (coin > kCoinCap) {
        credit = kCoinCap;
        if (coingopperCoinNum) coingopperCoinNum->text = std::to_string(kCoinCap);
    } else if (coingopperCoinNum) {
        coingopperCoinNum->text = std::to_string(result.shown);
    }
    credited = credit;
    if (store) {
        // Added in 64 bits so a nearly full wallet stops at the maximum instead of wrapping:
        // 2147483600 + 100 is stored as 2147483647.
        std::int64_t wallet = std::int64_t(saved.getInt("CopperCoin")) + credit;
        if (wallet > std::numeric_limits<std::int32_t>::max())
            wallet = std::numeric_limits<std::int32_t>::max();
        SavedBatch batch;
        if (store->hasKey(kKeptRunKey)) batch.remove(kKeptRunKey);
        batch.set("CopperCoin", std::int32_t(wallet));
        batch.commit(*store);
    }
}

}  // namespace lf
