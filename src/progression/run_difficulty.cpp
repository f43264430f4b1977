/*
 * Shapes a run from the saved difficulty and, when it ends, opens further ones. applyDifficulty
 * stores the number in force in the run manager together with its modifiers, taken from a fixed
 * table or from the custom preset. The copper factor and the unlocks later read that number
 * instead of the store, so changing the saved choice during a run does not alter what the run pays
 * or unlocks.
 */
#include "progression/run_difficulty.hpp"

#include <algorithm>
#include <string>

#include "content/values/difficulty_values.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/custom_date.hpp"
#include "progression/difficulty_option.hpp"
#include "progression/hub_keys.hpp"
#include "services/audio_manager.hpp"
#include "services/saved_data.hpp"

namespace lf {

// A scene may have no sound (the bare scenes of tests): the music and volume calls are guarded.

namespace dv = difficulty_values;

// Falls back to 0 for a number outside 1 to 4 and for one whose unlock is missing. 0 itself needs
// no unlock, so there is always a playable result.
int effectiveDifficulty(const PrefStore& store) {
    int d = SavedData(&store, nullptr).getInt(hub_keys::kDifficulty);
    return d >= 1 && d <= 4 && DifficultyOption::Unlocked(store, d) ? d : 0;
}

namespace {

// Overwrites what the stage level set with the preset's values. The last modifier has no entry in
// the preset and is set to 0.
void applyCustom(Globalmanager& gm, const PrefStore& store) {
    const CustomDate c = CustomDate::fromWorking(store);
    auto v = [&c](const char* name) { return c.value(name); };
    gm.difficulty = {v("enemyHealth"),
                     v("enemyAttack"),
                     v("enemyDefend"),
                     v("enemySpeed"),
                     v("enemyGenerateSpeed"),
                     v("enemyNightAttack"),
                     0.f};
    // Kept from before the overwrite, because the music calls below need to know whether the
    // setting crossed 2. Going from 1 to 2 calls NightMusic and from 2 to 1 DayMusic, while 2 to 3
    // calls neither.
    const int before = gm.sceneTimeSetting;
    gm.sceneTimeSetting = int(v("sceneTime"));
    gm.gameSpeed = int(v("gameSpeed"));
    gm.goodsGeneratingTime = v("goodsGeneratingTime");
    // Each kind's values stand in the preset under the kind's name; its count is the cap.
    for (const EnemyKindFields& k : kEnemyKinds) {
        // Builds the lookup name from kind and suffix, so a kind's name in the table must match
        // the preset's spelling exactly.
        auto kv = [&c, &k](const char* suffix) { return c.value(std::string(k.name) + suffix); };
        gm.*k.baseHealth = kv("BaseHealth");
        gm.*k.baseAttack = kv("BaseAttack");
        gm.*k.baseSpeed = kv("BaseSpeed");
        gm.*k.baseExp = kv("BaseExp");
        gm.*k.growHealth = kv("GrowHealth");
        gm.*k.growAttack = kv("GrowAttack");
        gm.*k.growSpeed = kv("GrowSpeed");
        gm.*k.growExp = kv("GrowExp");
        // The most of a kind the run can hold and still keep its frames.
        gm.*k.numMax = std::min(kv("Num"), k.runMaxCount);
        gm.*k.generatingNode = kv("GeneratingNode");
    }
    // The mode label names the custom run, not the stage panel's mode it overrides.
    if (gm.gameModeText)
        gm.gameModeText->text =
            "自定义" + std::to_string(SavedData(&store, nullptr).getInt("GameLevel")) + "阶";
    if (AudioManager* audio = AudioManager::instance) {
        if (gm.sceneTimeSetting >= 2 && before < 2) audio->NightMusic();
        if (gm.sceneTimeSetting < 2 && before >= 2) audio->DayMusic();
    }
}

}  // namespace

// The spawn speed is multiplied in place, so this must run once per run and after the base speed
// is set. A modifier of 0.5 turns 2 into 3, and a second call would make it 4.5. Custom runs pass
// through the same multiplication.
void applyDifficulty(Globalmanager& gm, const PrefStore& store) {
    gm.difficultyNum = effectiveDifficulty(store);
    if (gm.difficultyNum == dv::kCustom)
        applyCustom(gm, store);
    else
        gm.difficulty = dv::kEffects[gm.difficultyNum];
    gm.enemyGenerateSpeed *= 1.f + gm.difficulty.generateSpeed;
}

// The modifier is a fraction on top of 1: 0.5 pays one and a half times the copper.
float difficultyCopperFactor(const Globalmanager& gm) {
    return gm.difficultyNum == dv::kCustom ? 0.f : 1.f + gm.difficulty.copper;
}

// Two independent routes: surviving long enough opens the difficulty after the one played, so a
// run at 1 opens 2, and the saved kill total opens custom whatever was played. Flags already set
// are not written again. A difficulty without a flag gives a null name, which is tested before the
// key lookup.
void unlockDifficulties(const Globalmanager& gm, PrefStore& store) {
    const int d = gm.difficultyNum;
    if (gm.minute >= dv::kUnlockMinutes && d < dv::kCustom) {
        const char* next = DifficultyOption::FlagOf(d + 1);
        auto key = next ? IntKey::named(next) : std::nullopt;
        if (key && !DifficultyOption::Unlocked(store, d + 1)) SavedData::set(store, *key, 1);
    }
    const char* custom = DifficultyOption::FlagOf(dv::kCustom);
    auto customKey = custom ? IntKey::named(custom) : std::nullopt;
    if (customKey && SavedData(&store, nullptr).getInt("KillNumber") >= dv::kCustomUnlockKills &&
        !DifficultyOption::Unlocked(store, dv::kCustom))
        SavedData::set(store, *customKey, 1);
}

}  // namespace lf
