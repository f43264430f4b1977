#include "progression/run_difficulty.hpp"

#include <algorithm>
#include <string>

#include "content/values/difficulty_values.hpp"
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

int effectiveDifficulty(const PrefStore& store) {
    int d = SavedData(&store, nullptr).getInt(hub_keys::kDifficulty);
    return d >= 1 && d <= 4 && DifficultyOption::Unlocked(store, d) ? d : 0;
}

namespace {

struct KindFields {
    float *numMax, *node, *baseHealth, *baseAttack, *baseSpeed, *baseExp, *growHealth, *growAttack,
        *growSpeed, *growExp;
};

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
    const int before = gm.sceneTimeSetting;
    gm.sceneTimeSetting = int(v("sceneTime"));
    gm.gameSpeed = int(v("gameSpeed"));
    gm.goodsGeneratingTime = v("goodsGeneratingTime");
    const KindFields kinds[5] = {
        {&gm.zombieNumMax, &gm.zombieGeneratingNode, &gm.zombieBaseHealth, &gm.zombieBaseAttack,
         &gm.zombieBaseSpeed, &gm.zombieBaseExp, &gm.zombieGrowHealth, &gm.zombieGrowAttack,
         &gm.zombieGrowSpeed, &gm.zombieGrowExp},
        {&gm.witchNumMax, &gm.witchGeneratingNode, &gm.witchBaseHealth, &gm.witchBaseAttack,
         &gm.witchBaseSpeed, &gm.witchBaseExp, &gm.witchGrowHealth, &gm.witchGrowAttack,
         &gm.witchGrowSpeed, &gm.witchGrowExp},
        {&gm.ghostNumMax, &gm.ghostGeneratingNode, &gm.ghostBaseHealth, &gm.ghostBaseAttack,
         &gm.ghostBaseSpeed, &gm.ghostBaseExp, &gm.ghostGrowHealth, &gm.ghostGrowAttack,
         &gm.ghostGrowSpeed, &gm.ghostGrowExp},
        {&gm.stoneNumMax, &gm.stoneGeneratingNode, &gm.stoneBaseHealth, &gm.stoneBaseAttack,
         &gm.stoneBaseSpeed, &gm.stoneBaseExp, &gm.stoneGrowHealth, &gm.stoneGrowAttack,
         &gm.stoneGrowSpeed, &gm.stoneGrowExp},
        {&gm.brideNum, &gm.brideGeneratingNode, &gm.brideBaseHealth, &gm.brideBaseAttack,
         &gm.brideBaseSpeed, &gm.brideBaseExp, &gm.brideGrowHealth, &gm.brideGrowAttack,
         &gm.brideGrowSpeed, &gm.brideGrowExp},
    };
    // The ten values of a kind follow its base value in record order.
    int at = customFieldIndex("zombieBaseHealth");
    int kind = 0;
    for (const KindFields& k : kinds) {
        float* order[10] = {k.baseHealth, k.baseAttack, k.baseSpeed, k.baseExp, k.growHealth,
                            k.growAttack, k.growSpeed,  k.growExp,   k.numMax,  k.node};
        for (float* f : order) *f = c.values[std::size_t(at++)];
        // The most of a kind the run can hold and still keep its frames.
        *k.numMax =
            std::min(*k.numMax, kind < 4 ? dv::kRunMaxCount[kind] : dv::kRunMaxBridesPerWave);
        ++kind;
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

void applyDifficulty(Globalmanager& gm, const PrefStore& store) {
    gm.difficultyNum = effectiveDifficulty(store);
    if (gm.difficultyNum == dv::kCustom)
        applyCustom(gm, store);
    else
        gm.difficulty = dv::kEffects[gm.difficultyNum];
    gm.enemyGenerateSpeed *= 1.f + gm.difficulty.generateSpeed;
}

float difficultyCopperFactor(const Globalmanager& gm) {
    return gm.difficultyNum == dv::kCustom ? 0.f : 1.f + gm.difficulty.copper;
}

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
