#include "shell/run_keeper.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/death_menu_control.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/run_bounds.hpp"
#include "core/scene_time_manager.hpp"
#include "core/skill_icon_control.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "player/player_controller.hpp"
#include "progression/run_difficulty.hpp"
#include "progression/treasure_system.hpp"
#include "services/audio_manager.hpp"
#include "services/saved_data.hpp"
#include "shell/anti_cheat_system.hpp"
#include "skills/skill_fields.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_reward.hpp"

namespace lf {

// The keeper takes and restores whatever of the run the scene has: its tests build parts
// of one (no skills, no skill bar, no sound), so every lookup of the run is guarded.

namespace {

using G = Globalmanager;

// The run manager's numbers that move during a run, in the snapshot's order: the run-wide
// ones, then each kind's in the kinds' order. The limits and intervals a run starts with come
// back from the same stored choices; the live enemy counts are left out (the field starts
// empty). The order is the kept text's layout: a change to it is a new layout (raise
// RunSnapshot::kVersion).
constexpr float G::*kRunWideFields[] = {&G::enemyGenerateSpeed, &G::enemyTime,
                                        &G::enemy_NgihtAttack,  &G::goodsTime1,
                                        &G::sceneTimer,         &G::timer};

// Hands each kept number of the run manager to `take`, in the snapshot's order.
template <class Take>
constexpr void forEachManagerField(Take take) {
    for (float G::*f : kRunWideFields) take(f);
    for (const EnemyKindFields& k : kEnemyKinds) {
        if (k.time1) take(k.time1);
        for (float G::*f :
             {k.time2, k.baseHealth, k.baseAttack, k.baseSpeed, k.baseExp, k.growDefend})
            take(f);
    }
}

constexpr std::size_t kManagerFieldCount = [] {
    std::size_t n = 0;
    forEachManagerField([&n](float G::*) { ++n; });
    return n;
}();
static_assert(kManagerFieldCount == RunSnapshot::kManagerNumbers,
              "a changed list is a new snapshot layout: raise RunSnapshot::kVersion");

constexpr auto kManagerFields = [] {
    std::array<float G::*, kManagerFieldCount> out{};
    std::size_t n = 0;
    forEachManagerField([&](float G::*f) { out[n++] = f; });
    return out;
}();

// The kinds whose deaths are counted, in the kinds' order (the bride, witch, ghost, stone).
constexpr std::size_t kKindKillCount = [] {
    std::size_t n = 0;
    for (const EnemyKindFields& k : kEnemyKinds) n += k.deathNum ? 1 : 0;
    return n;
}();
static_assert(kKindKillCount == std::tuple_size_v<decltype(RunSnapshot::kindKills)>,
              "every kind whose deaths are counted has its place in a kept run");

constexpr auto kKindKills = [] {
    std::array<int G::*, kKindKillCount> out{};
    std::size_t n = 0;
    for (const EnemyKindFields& k : kEnemyKinds)
        if (k.deathNum) out[n++] = k.deathNum;
    return out;
}();

static_assert(kSkillFields.size() == std::size_t(RunSnapshot::kSkills),
              "a kept run holds every skill's level");

// The player's fields in the order of RunSnapshot::Player's floats.
using P = PlayerController;
using S = RunSnapshot::Player;
struct StatField {
    float P::*live;
    float S::*kept;
};
constexpr StatField kStats[] = {
    {&P::currentExp, &S::currentExp},
    {&P::maxExp, &S::maxExp},
    {&P::upExp, &S::upExp},
    {&P::currentHealth, &S::currentHealth},
    {&P::maxHealth, &S::maxHealth},
    {&P::attackPower, &S::attackPower},
    {&P::defend, &S::defend},
    {&P::speed, &S::speed},
    {&P::lifeRecover, &S::lifeRecover},
    {&P::addExp, &S::addExp},
    {&P::magicPower, &S::magicPower},
    {&P::suckBlood, &S::suckBlood},
    {&P::attackDefend, &S::attackDefend},
    {&P::petAttackSpeed, &S::petAttackSpeed},
    {&P::afterAttackTime, &S::afterAttackTime},
    {&P::attackSpeed, &S::attackSpeed},
    {&P::attackRange, &S::attackRange},
};

bool sameChoices(const RunSnapshot& a, const RunSnapshot& b) {
    return a.role == b.role && a.gameLevel == b.gameLevel && a.gameMode == b.gameMode &&
           a.difficulty == b.difficulty && a.customSlot == b.customSlot && a.treasure == b.treasure;
}

}  // namespace

const char* KeptRun::line() const {
    switch (state) {
        case State::Damaged:
            return kKeptRunDamagedLine;
        case State::OtherChoices:
            return kKeptRunOtherChoicesLine;
        default:
            return "";
    }
}

void readRunChoices(const PrefStore& store, RunSnapshot& run) {
    const SavedData saved(&store, nullptr);
    run.role = saved.getInt("Role");
    run.gameLevel = saved.getInt("GameLevel");
    run.gameMode = saved.getInt("GameMode");
    run.difficulty = effectiveDifficulty(store);
    run.customSlot = saved.getInt("CustomSlot");
    run.treasure = saved.getInt("Treasure");
}

KeptRun readKeptRun(const Services& services) {
    KeptRun kept;
    if (!services.store || !SavedData(services).has("RunSnapshot")) return kept;
    // Signed with the save's key: a kept run from another save, or from before its salt,
    // reads as damaged.
    const std::optional<HashKey> key = AntiCheatSystem::SaveKey(*services.store);
    SnapshotDecode decoded =
        key ? decodeRunSnapshot(SavedData(services).getString("RunSnapshot"), *key)
            : SnapshotDecode{std::nullopt, SnapshotFault::Checksum};
    kept.fault = decoded.fault;
    if (!decoded.run) {
        kept.state = KeptRun::State::Damaged;
        return kept;
    }
    RunSnapshot now;
    readRunChoices(*services.store, now);
    if (!sameChoices(*decoded.run, now)) {
        kept.state = KeptRun::State::OtherChoices;
        return kept;
    }
    kept.state = KeptRun::State::Usable;
    kept.run = decoded.run;
    return kept;
}

void RunKeeper::onCreate() {
    claimInstance();
    runSeed = services().seed;
}

void RunKeeper::onFrame() {
    if (!isInstance()) return;
    if (!settled()) {
        continueKeptRun();
        return;
    }
    const Globalmanager* gm = Globalmanager::instance;
    const PlayerController* p = Globalmanager::player;
    if (!gm || !p) return;
    // The moments the player falls and gets up again are kept too: a game closed while the
    // player dies continues into the same fall and its settlement, never back to the minute
    // before; one closed after a revive continues revived.
    const bool down = p->currentHealth <= 0.f;
    const bool turned = down != wasDown_;
    wasDown_ = down;
    const InputState* in = services().input;
    if (gm->minute != lastMinute_ || turned || (in && in->anyAppEvent())) {
        lastMinute_ = gm->minute;
        Keep();
    }
}

std::optional<RunSnapshot> RunKeeper::Capture() const {
    const Globalmanager* gm = Globalmanager::instance;
    const PlayerController* p = Globalmanager::player;
    const MenuControl2* menu = MenuControl2::instance;
    const SkillUseControl* skills = SkillUseControl::instance;
    const SkillIconControl* icons = SkillIconControl::instance;
    const PrefStore* store = services().store;
    if (!settled() || !gm || !p || !store || (menu && menu->isGameOver)) return std::nullopt;

    RunSnapshot r;
    readRunChoices(*store, r);
    r.minute = gm->minute;
    r.second = std::clamp(gm->second, 0, 59);
    r.killNumber = gm->killNumber;
    const auto coins = DeathMenuControl::CoinsFor(r.gameMode, gm->killNumber, gm->minute,
                                                  gm->second, difficultyCopperFactor(*gm));
    r.coinsDue = coins.credited ? std::clamp(coins.coin, 0, DeathMenuControl::kCoinCap) : 0;
    for (std::size_t i = 0; i < kKindKills.size(); ++i) r.kindKills[i] = gm->*kKindKills[i];
    r.useNum = std::max(gm->useNum, 0);
    r.sceneTimeClock = gm->sceneTimeClock == 1 ? 1 : 0;
    // An open prompt is answered again after the continue; so is an open level-up.
    r.isLoop = gm->isLoop && !(menu && menu->loopPromptShowing());
    r.isReborn = gm->isReborn;
    r.levelUpPending = menu && menu->levelUpShowing();
    r.passivePending = p->isPassiveSkill;
    for (std::size_t i = 0; i < RunSnapshot::kManagerNumbers; ++i)
        r.manager[i] = gm->*kManagerFields[i];

    r.player.level = std::max(p->level, 1);
    for (const StatField& f : kStats) r.player.*f.kept = p->*f.live;
    const PlayerController::SkillLoan loan = p->ActiveSkillLoan();
    r.player.attackRange -= loan.attackRange;
    r.player.petAttackSpeed -= loan.petAttackSpeed;

    if (skills && icons) {
        for (int k = 0; k < RunSnapshot::kSkills; ++k)
            r.skillLevel[std::size_t(k)] = std::uint8_t(std::clamp(skills->LevelOf(k), 0, 5));
        for (int k : icons->skillNums) {
            if (k < 0 || k >= RunSnapshot::kSkills || r.learnedCount >= RunSnapshot::kSkills)
                continue;
            if (r.skillLevel[std::size_t(k)] == 0) continue;
            if (std::find(r.learnOrder.begin(), r.learnOrder.begin() + r.learnedCount,
                          std::uint8_t(k)) != r.learnOrder.begin() + r.learnedCount)
                continue;
            r.learnOrder[r.learnedCount++] = std::uint8_t(k);
        }
        // A level without its icon (none the game makes) is kept as not learned.
        for (int k = 0; k < RunSnapshot::kSkills; ++k)
            if (std::find(r.learnOrder.begin(), r.learnOrder.begin() + r.learnedCount,
                          std::uint8_t(k)) == r.learnOrder.begin() + r.learnedCount)
                r.skillLevel[std::size_t(k)] = 0;
        r.shieldNum = std::max(skills->shieldNum, 0);
        r.additionalLightningPower = skills->additionalLightningPower;
    }
    if (const TreasureSystem* t = TreasureSystem::instance)
        r.treasureWeaponPower = t->attackPower_Treasure00;
    r.seed = runSeed;
    return r;
}

bool RunKeeper::Keep() {
    PrefStore* store = services().store;
    std::optional<RunSnapshot> r = Capture();
    if (!store || !r) return false;
    const std::optional<HashKey> key = AntiCheatSystem::SaveKeyMadeIfMissing(*store);
    if (!key) {
        if (Log* log = services().log) log->info("run keeper: the save's salt cannot be read");
        return false;
    }
    // A value the reader would refuse is not written over the last good one.
    std::string text = encodeRunSnapshot(*r, *key);
    if (!decodeRunSnapshot(text, *key).run) {
        if (Log* log = services().log) {
            const char* field = run_bounds::outOfRunBounds(*r);
            log->info(std::string("run keeper: the run holds values it cannot keep (") +
                      (field ? field : "its skills") + ")");
        }
        return false;
    }
    SavedData::set(*store, kKeptRunKey, text);
    return true;
}

bool RunKeeper::Restore(const RunSnapshot& r) {
    Globalmanager* gm = Globalmanager::instance;
    PlayerController* p = Globalmanager::player;
    MenuControl2* menu = MenuControl2::instance;
    const PrefStore* store = services().store;
    if (!gm || !p || !p->firstFrameDone() || !store) return false;
    RunSnapshot now;
    readRunChoices(*store, now);
    if (!sameChoices(r, now)) return false;

    gm->minute = r.minute;
    gm->second = r.second;
    gm->killNumber = r.killNumber;
    for (std::size_t i = 0; i < kKindKills.size(); ++i) gm->*kKindKills[i] = r.kindKills[i];
    gm->useNum = r.useNum;
    gm->isLoop = r.isLoop;
    gm->isReborn = r.isReborn;
    for (std::size_t i = 0; i < RunSnapshot::kManagerNumbers; ++i)
        gm->*kManagerFields[i] = r.manager[i];
    // Alternating day and night: the sky turns to the kept phase. A fixed day or night was
    // set by the run's own first frame.
    if (gm->sceneTimeSetting == 0 && r.sceneTimeClock != gm->sceneTimeClock) {
        gm->sceneTimeClock = r.sceneTimeClock;
        SceneTimeManager* sky =
            gm->sceneTimeManager ? gm->sceneTimeManager->getComponent<SceneTimeManager>() : nullptr;
        if (sky && sky->SunUp() == (r.sceneTimeClock == 1)) sky->TimeSwitch();
        if (AudioManager* audio = AudioManager::instance)
            r.sceneTimeClock == 1 ? audio->NightMusic() : audio->DayMusic();
    }
    gm->ShowClock();
    lastMinute_ = r.minute;

    p->level = r.player.level;
    for (const StatField& f : kStats) p->*f.live = r.player.*f.kept;
    p->isPassiveSkill = r.passivePending;
    // Learned in the kept order; a skill the role starts with is raised from where it stands.
    if (SkillUseControl* skills = SkillUseControl::instance) {
        for (std::size_t i = 0; i < r.learnedCount; ++i) {
            const int k = r.learnOrder[i];
            for (int guard = 0; skills->LevelOf(k) < r.skillLevel[std::size_t(k)] && guard < 5;
                 ++guard)
                UpgradeReward::SkillCard(k);
        }
        skills->shieldNum = r.shieldNum;
        skills->additionalLightningPower = r.additionalLightningPower;
    }
    if (TreasureSystem* t = TreasureSystem::instance)
        t->attackPower_Treasure00 = r.treasureWeaponPower;
    if (r.seed != 0) runSeed = r.seed;
    p->RunContinued();

    // The continued run waits for the player: the level-up still owed, the twenty-minute
    // prompt still to be answered (the run manager opens it), or the pause menu.
    wasDown_ = p->currentHealth <= 0.f;
    const bool promptDue = r.minute > 19 && !r.isLoop;
    if (menu) {
        if (r.levelUpPending)
            menu->OpenPlayerUpgradeMenu();
        else if (!promptDue && menu->inPlay())
            menu->PauseGame();
    }
    return true;
}

void RunKeeper::continueKeptRun() {
    const PlayerController* p = Globalmanager::player;
    if (!p || !p->firstFrameDone()) return;  // the role sets its stats up at its first frame
    settled_ = true;
    KeptRun kept = readKeptRun(services());
    if (kept.state == KeptRun::State::Usable && Restore(*kept.run)) return;
    // Nothing usable: a new run, and the kept one is gone for good.
    if (Log* log = services().log)
        log->info(std::string("run keeper: the kept run cannot be continued (") +
                  (kept.state == KeptRun::State::None ? "none" : snapshotFaultName(kept.fault)) +
                  "); a new run starts");
    if (PrefStore* store = services().store) forgetKeptRun(*store);
    if (kept.state != KeptRun::State::None)
        if (SaveNotes* notes = services().saveNotes) notes->post(kept.line());
}

}  // namespace lf
