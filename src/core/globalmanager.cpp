#include "core/globalmanager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/enemy_kinds.hpp"
#include "core/menu_control2.hpp"
#include "core/scene_time_manager.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/player_controller.hpp"
#include "progression/run_difficulty.hpp"
#include "services/audio_manager.hpp"
#include "services/saved_data.hpp"

namespace lf {

// A scene may have no sound (the bare scenes of tests): the music and volume calls are guarded.

PlayerController* Globalmanager::player = nullptr;

namespace {

// Assigns only a changed text, so callers that run every frame leave an unchanged label untouched.
void setText(ui::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// "0": rounded to a whole number, halves away from zero, never "-0".
std::string wholeNumber(float v) {
    double r = std::round(double(v));
    if (r == 0.0) r = 0.0;
    // The HUD writes four of these a frame: whole numbers that fit are written directly.
    if (std::fabs(r) < 1e15) return std::to_string(static_cast<long long>(r));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

// Pads 0 to 9 only: 7 gives "07", while 123 stays "123".
std::string twoDigits(int v) {
    return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v);
}

// Adds to a stored count without wrapping past the int range.
std::int32_t addClamped(std::int32_t stored, std::int64_t add) {
    // Summed in 64 bits because signed int overflow is undefined. A stored 2147483647 plus 5 stays
    // 2147483647.
    std::int64_t sum = std::int64_t(stored) + add;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(sum);
}

// One row of the stage-level table: the enemy modifiers written to the store.
struct StageRow {
    float health, attack, defend, speed, generateSpeed;
};
// The index is the stage level, 0 to 10, and the values never fall from one row to the next.
// Levels 7 to 10 share the same modifiers; what sets 8, 9 and 10 apart are the flags at the end of
// GameLevel.
constexpr StageRow kStageRows[11] = {
    {0.f, 0.f, 0.f, 0.f, 0.f},     {0.4f, 0.f, 0.f, 0.f, 0.f},    {0.4f, 0.2f, 0.f, 0.f, 0.f},
    {0.4f, 0.2f, 0.f, 0.f, 0.3f},  {0.8f, 0.2f, 0.f, 0.f, 0.3f},  {0.8f, 0.4f, 0.f, 0.f, 0.3f},
    {0.8f, 0.4f, 0.f, 0.2f, 0.3f}, {0.8f, 0.4f, 5.f, 0.2f, 0.3f}, {0.8f, 0.4f, 5.f, 0.2f, 0.3f},
    {0.8f, 0.4f, 5.f, 0.2f, 0.3f}, {0.8f, 0.4f, 5.f, 0.2f, 0.3f},
};

}  // namespace

void Globalmanager::onCreate() {
    // A second run manager destroys itself, yet still applies the stage level and game mode.
    claimInstance();
    GameLevel();
    GameMode();
    // Comes last, when GameLevel has written the stage's enemy keys and GameMode has set the clock
    // and sky, as it is handed both this manager and the store.
    if (services().store) applyDifficulty(*this, *services().store);
}

void Globalmanager::onFirstFrame() {
    // Without a canvas or a needle on it, needle is not set here; Timer and ShowClock then skip
    // the dial and still write the digits.
    if (_canvas)
        if (Transform* t = _canvas->find(kNeedlePath))
            needle = t->gameObject().getComponent<ui::RectTransform>();
    TestSwitch();
}

// Timer runs before the steps that read its counters, so a new minute raises enemy growth and can
// switch day and night in the same frame. EnemyAllCount follows UiDisplay, so the enemy label
// shows the count taken one frame earlier.
void Globalmanager::onFrame() {
    AutoAttackSystem();
    Timer();
    ExpCtrl();
    HealthCtrl();
    EnemyLevelSystem();
    GoodsPoint();
    UiDisplay();
    EnemyAllCount();
    SceneTimer();
    // Reached at minute 20. isLoop is set even when there is no menu, so the loop-mode prompt is
    // tried once per run.
    if (minute > 19 && !isLoop) {
        // The run manager's tests build it without the menus.
        if (MenuControl2::instance) MenuControl2::instance->OpenLoopMode();
        isLoop = true;
    }
}

// ---- Clock --------------------------------------------------------------------------------

void Globalmanager::Timer() {
    const float dt = time().deltaTime();
    if (gameSpeed == 0) {
        timer += dt;
    } else if (gameSpeed == 1) {
        // Adding the frame time twice makes a game second pass in half the time. Everything
        // counted in game seconds or minutes speeds up with it, including regeneration, pickups
        // and enemy growth.
        timer += dt;
        timer += dt;
    }
    // At most one game second passes per frame: a frame of 2.5 s still counts as one.
    if (timer >= 1.0f) {
        second += 1;
        // Sampled from the single frame that completes the second, not averaged; the test avoids
        // dividing by zero.
        if (dt > 0.f) fps = 1.f / dt;
        goodsTime1 += 1.f;
        EnemyTimer2();
        PlayerLifeRecover();
        writeSeconds();
        // What the frame held beyond the full second is dropped, not carried over.
        timer = 0.f;
    }
    // writeSeconds has just put "60" on the label at this point; the "00" below replaces it within
    // the same frame.
    if (second >= 60) {
        enemyTime += 1.f;
        zombieTime1 += 1.f;
        ghostTime1 += 1.f;
        witchTime1 += 1.f;
        stoneTime1 += 1.f;
        sceneTimer += 1.f;
        minute += 1;
        second = 0;
        setText(secondNum, "00");
        writeMinutes();
        if (needle) {
            // Ten game minutes make one turn: a day and a night.
            Transform& t = needle->transform();
            // fmod keeps the sign of its first operand, so a negative angle is lifted back into 0
            // to 360: from 0, one minute gives -36 and then 324.
            float z = std::fmod(t.localRotation() - 36.f, 360.f);
            if (z < 0.f) z += 360.f;
            t.setLocalRotation(z);
        }
    }
}

// Sets the whole clock from minute and second, where Timer only turns the needle by one step. At
// minute 13 the angle is -108, stored as 252, the same place thirteen steps from 0 would reach.
void Globalmanager::ShowClock() {
    writeSeconds();
    writeMinutes();
    if (!needle) return;
    float z = std::fmod(-36.f * float(minute % 10), 360.f);
    if (z < 0.f) z += 360.f;
    needle->transform().setLocalRotation(z);
}

void Globalmanager::writeSeconds() {
    setText(secondNum, twoDigits(second));
}

void Globalmanager::writeMinutes() {
    setText(minuteNum, twoDigits(minute));
}

// ---- Player-facing steps ------------------------------------------------------------------

void Globalmanager::AutoAttackSystem() {
    // Only ever presses the button: turning isAutoAttack off does not release it here.
    if (isAutoAttack && player && !player->attackBtn) player->attackBtn = true;
}

void Globalmanager::ExpCtrl() {
    if (exp_image && player) exp_image->setFillAmount(player->currentExp / player->maxExp);
}

void Globalmanager::HealthCtrl() {
    if (health_image && player)
        health_image->setFillAmount(player->currentHealth / player->maxHealth);
}

void Globalmanager::UiDisplay() {
    if (fpsNum) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", double(fps));
        setText(fpsNum, buf);
    }
    setText(enemyCountNum, std::to_string(enemyCount));
    setText(killNumberText, std::to_string(killNumber));
    if (!player) return;
    // Shown within the bars' ends: a killing blow leaves health below 0, and experience past
    // the maximum waits there while the level-up offer is open. The stat values stay as they are.
    setText(currentHealthNum, wholeNumber(std::max(player->currentHealth, 0.f)));
    setText(maxHealthNum, wholeNumber(player->maxHealth));
    setText(levelNum, std::to_string(player->level));
    setText(currentExpNum, wholeNumber(std::min(player->currentExp, player->maxExp)));
    setText(maxExpNum, wholeNumber(player->maxExp));
}

void Globalmanager::EnemyAllCount() {
    enemyCount = scene().countActiveWithTag("Enemy");
}

void Globalmanager::GoodsPoint() {
    if (goodsTime1 < goodsGeneratingTime) return;
    // Reset before the checks below, so an interval in which no point can open is used up and the
    // next try comes a full interval later.
    goodsTime1 = 0.f;
    if (goodsNum.size() > 3) return;
    const int count = int(goodsPoint.size());
    // The draw repeats until it finds a free point; with every point taken (a map with too
    // few of them) it would never end, so that interval is lost instead.
    int free = 0;
    // Empty slots in goodsPoint do not count as free, matching the test in the draw below. With
    // six valid points and 0 and 2 taken, free is 4 and the draw can end.
    for (int i = 0; i < count; ++i)
        if (goodsPoint[std::size_t(i)] &&
            std::find(goodsNum.begin(), goodsNum.end(), i) == goodsNum.end())
            ++free;
    if (free == 0) return;
    int index;
    do {
        index = random().range(0, count);
    } while (!goodsPoint[std::size_t(index)] ||
             std::find(goodsNum.begin(), goodsNum.end(), index) != goodsNum.end());
    goodsPoint[std::size_t(index)]->setActive(true);
}

// Called by Timer once per game second, which makes lifeRecover an amount per game second.
void Globalmanager::PlayerLifeRecover() {
    if (!player) return;
    int treasure = SavedData(services()).getInt("Treasure");
    PlayerController& p = *player;
    if (p.maxHealth - p.currentHealth < p.lifeRecover)
        p.currentHealth = p.maxHealth;
    else if (treasure == 3)
        p.currentHealth += 2.f * p.lifeRecover;
    else
        p.currentHealth += p.lifeRecover;
}

void Globalmanager::TestSwitch() {
    bool on = SavedData(services()).getInt("TestSwitch") != 0;
    show(fpsNumDisplay, on);
    show(enemyNumDisplay, on);
}

// ---- Stages, modes and growth ---------------------------------------------------------------

void Globalmanager::GameLevel() {
    PrefStore* store = services().store;
    if (!store) return;
    // A level outside the table writes nothing: the keys keep what the previous run wrote.
    std::optional<int> found = SavedData(services()).findInt("GameLevel");
    if (!found) return;
    int level = *found;
    const StageRow& row = kStageRows[level];
    // The level's modifiers, in one commit.
    SavedBatch()
        .set("D_EnemyHealth", row.health)
        .set("D_EnemyAttack", row.attack)
        .set("D_EnemyDefend", row.defend)
        .set("D_EnemySpeed", row.speed)
        .set("D_EnemyGenerateSpeed", row.generateSpeed)
        .commit(*store);
    if (level >= 8) fristHarm = true;
    if (level >= 9) useNum = 1;
    if (level == 10) expReduction = true;
}

void Globalmanager::GameMode() {
    // An unusable mode is none of the three: the clock, the sky and the label stay as they are.
    SavedData saved(services());
    // -1 matches no case, so a missing mode is not mistaken for the standard mode 0.
    int mode = saved.findInt("GameMode").value_or(-1);
    const char* name = nullptr;
    switch (mode) {
        case 0:
            if (services().log) services().log->info("无事发生");
            name = "标准";
            break;
        case 1:
            gameSpeed = 1;
            name = "快速";
            break;
        case 2:
            sceneTimeSetting = 2;
            name = "永夜";
            break;
        default:
            break;
    }
    // Mode 1 at level 4 reads "快速4阶".
    if (name) setText(gameModeText, name + std::to_string(saved.getInt("GameLevel")) + "阶");
    // Chosen after the switch, because mode 2 has only then set sceneTimeSetting to 2 and so gets
    // the night music from the start.
    if (AudioManager* audio = AudioManager::instance) {
        if (sceneTimeSetting >= 2)
            audio->NightMusic();
        else
            audio->DayMusic();
    }
}

void Globalmanager::EnemyTimer2() {
    for (const EnemyKindFields& k : kEnemyKinds)
        if (this->*k.time2 < this->*k.generatingNode) this->*k.time2 += 1.f;
}

void Globalmanager::EnemyLevelSystem() {
    if (enemyTime >= 5.f) {
        for (const EnemyKindFields& k : kEnemyKinds) {
            if (k.time1) this->*k.baseSpeed += this->*k.growSpeed;
            this->*k.growDefend += k.defendStep;
        }
        enemyGenerateSpeed *= 1.2f;
        enemyTime = 0.f;
    }
    // The kinds that grow with the clock, once a game minute.
    for (const EnemyKindFields& k : kEnemyKinds) {
        if (!k.time1 || this->*k.time1 < 1.f) continue;
        this->*k.baseHealth += this->*k.growHealth;
        this->*k.baseAttack += this->*k.growAttack;
        this->*k.baseExp += this->*k.growExp;
        this->*k.time1 = 0.f;
    }
}

// The bride grows per call instead of per minute, so she has no line in EnemyLevelSystem's minute
// growth; only her defence rises there.
void Globalmanager::BrideGrowth() {
    brideBaseHealth += brideGrowHealth;
    brideBaseAttack += brideGrowAttack;
    brideBaseSpeed += brideGrowSpeed;
    brideBaseExp += brideGrowExp;
    brideDeathNum += 1;
}

void Globalmanager::GameData() {
    PrefStore* store = services().store;
    if (!store) return;
    SavedData saved(services());
    SavedBatch totals;
    totals.set("KillNumber", addClamped(saved.getInt("KillNumber"), killNumber));
    // A run on a stage level the game cannot read unlocks nothing.
    std::optional<int> level = saved.findInt("GameLevel");
    if (level && *level == saved.getInt("GameLevelMax") && minute >= 20) {
        if (*level < 10)
            totals.set("GameLevelMax", *level + 1);
        else
            totals.set("GameLevelEnd", 1);
    }
    totals.commit(*store);
    unlockDifficulties(*this, *store);
}

// ---- Day and night -----------------------------------------------------------------------

bool Globalmanager::SunUp() const {
    if (sceneTimeManager)
        if (auto* sky = sceneTimeManager->getComponent<SceneTimeManager>()) return sky->SunUp();
    return sceneTimeClock == 0;
}

void Globalmanager::showClock(const char* text) {
    show(clockDisplay, true);
    setText(clockText, text);
}

void Globalmanager::SceneTimer() {
    SceneTimeManager* sky =
        sceneTimeManager ? sceneTimeManager->getComponent<SceneTimeManager>() : nullptr;
    if (sceneTimeSetting == 0) {
        // sceneTimer counts game minutes, so day and night last five each.
        if (sceneTimer < 5.f) return;
        show(clockDisplay, true);
        // Read before TimeSwitch below turns the sky over; asking afterwards could announce the
        // wrong half of the cycle.
        if (SunUp()) {
            sceneTimeClock = 1;
            setText(clockText, "天黑了，怪物开始暴躁");
            enemy_NgihtAttack = 0.1f + difficulty.nightAttack;
            if (AudioManager::instance) AudioManager::instance->NightMusic();
        } else {
            sceneTimeClock = 0;
            setText(clockText, "天亮了，怪物逐渐安静");
            enemy_NgihtAttack = 0.f;
            if (AudioManager::instance) AudioManager::instance->DayMusic();
        }
        if (sky) sky->TimeSwitch();
        sceneTimer = 0.f;
    } else if (sceneTimeSetting == 1) {
        // isSetting limits the fixed settings to one pass, so the announcement is not shown again
        // every frame.
        if (isSetting) return;
        showClock("本场游戏只有白天");
        sceneTimeClock = 0;
        enemy_NgihtAttack = 0.f;
        isSetting = true;
    } else if (sceneTimeSetting == 2) {
        if (isSetting) return;
        showClock("本场游戏只有黑夜");
        sceneTimeClock = 1;
        // Called once, to take the sky from day to night. Without the isSetting guard it would be
        // called again each frame.
        if (sky) sky->TimeSwitch();
        enemy_NgihtAttack = 0.1f + difficulty.nightAttack;
        isSetting = true;
    }
}

}  // namespace lf
