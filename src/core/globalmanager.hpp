// The run manager: the one live object of the run scene that owns the match clock and runs
// the run-wide steps every frame (auto-attack, clock, bars, enemy growth, pickup points, HUD
// numbers, enemy count, day and night, the twenty-minute prompt). It is also the run's
// blackboard: other classes read and write its public fields directly.
#pragma once

#include <vector>

#include "content/values/difficulty_values.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui

class Transform;
class GameObject;
class FloatingJoystick;
class PlayerController;
class PlayerAttackDefend;

class Globalmanager : public Behaviour,
                      public SceneInstance<Globalmanager, SecondCopy::DestroyNewcomer> {
public:
    Transform* _canvas = nullptr;
    int minute = 0;
    int second = 0;
    int killNumber = 0;
    float timer = 0.f;
    float fps = 0.f;
    ui::Image* exp_image = nullptr;
    ui::Image* health_image = nullptr;
    GameObject* fpsNumDisplay = nullptr;
    GameObject* enemyNumDisplay = nullptr;
    GameObject* clockDisplay = nullptr;
    ui::Label* minuteNum = nullptr;
    ui::Label* secondNum = nullptr;
    ui::Label* levelNum = nullptr;
    ui::Label* currentHealthNum = nullptr;
    ui::Label* maxHealthNum = nullptr;
    ui::Label* currentExpNum = nullptr;
    ui::Label* maxExpNum = nullptr;
    ui::Label* killNumberText = nullptr;
    ui::Label* fpsNum = nullptr;
    ui::Label* enemyCountNum = nullptr;
    ui::Label* clockText = nullptr;
    ui::Label* gameModeText = nullptr;
    int enemyCount = 0;
    float enemyGenerateSpeed = 1.f;
    float enemyTime = 0.f;
    float enemy_NgihtAttack = 0.f;

    // Bride (the boss).
    float brideTime1 = 0.f;
    float brideNum = 0.f;
    float brideGeneratingNode = 0.f;
    float brideBaseHealth = 0.f, brideBaseAttack = 0.f, brideBaseSpeed = 0.f, brideBaseExp = 0.f;
    float brideGrowHealth = 0.f, brideGrowAttack = 0.f, brideGrowDefend = 0.f, brideGrowSpeed = 0.f,
          brideGrowExp = 0.f;
    int brideDeathNum = 0;

    // Zombie.
    float zombieTime1 = 0.f, zombieTime2 = 0.f, zombieNum = 0.f, zombieNumMax = 0.f,
          zombieGeneratingNode = 0.f;
    float zombieBaseHealth = 0.f, zombieBaseAttack = 0.f, zombieBaseSpeed = 0.f,
          zombieBaseExp = 0.f;
    float zombieGrowHealth = 0.f, zombieGrowAttack = 0.f, zombieGrowDefend = 0.f,
          zombieGrowSpeed = 0.f, zombieGrowExp = 0.f;

    // Witch.
    float witchTime1 = 0.f, witchTime2 = 0.f, witchNum = 0.f, witchNumMax = 0.f,
          witchGeneratingNode = 0.f;
    float witchBaseHealth = 0.f, witchBaseAttack = 0.f, witchBaseSpeed = 0.f, witchBaseExp = 0.f;
    float witchGrowHealth = 0.f, witchGrowAttack = 0.f, witchGrowDefend = 0.f, witchGrowSpeed = 0.f,
          witchGrowExp = 0.f;
    int witchDeathNum = 0;

    // Ghost.
    float ghostTime1 = 0.f, ghostTime2 = 0.f, ghostNum = 0.f, ghostNumMax = 0.f,
          ghostGeneratingNode = 0.f;
    float ghostBaseHealth = 0.f, ghostBaseAttack = 0.f, ghostBaseSpeed = 0.f, ghostBaseExp = 0.f;
    float ghostGrowHealth = 0.f, ghostGrowAttack = 0.f, ghostGrowDefend = 0.f, ghostGrowSpeed = 0.f,
          ghostGrowExp = 0.f;
    int ghostDeathNum = 0;

    // Stone.
    float stoneTime1 = 0.f, stoneTime2 = 0.f, stoneNum = 0.f, stoneNumMax = 0.f,
          stoneGeneratingNode = 0.f;
    float stoneBaseHealth = 0.f, stoneBaseAttack = 0.f, stoneBaseSpeed = 0.f, stoneBaseExp = 0.f;
    float stoneGrowHealth = 0.f, stoneGrowAttack = 0.f, stoneGrowDefend = 0.f, stoneGrowSpeed = 0.f,
          stoneGrowExp = 0.f;
    int stoneDeathNum = 0;

    float goodsTime1 = 0.f;
    float goodsGeneratingTime = 30.f;
    std::vector<GameObject*> goodsPoint;
    std::vector<int> goodsNum;
    FloatingJoystick* joystick = nullptr;
    PlayerAttackDefend* attackDefendBox = nullptr;
    bool isAutoAttack = false;
    // The live player; cleared by the player itself when it is destroyed.
    static PlayerController* player;
    bool isReborn = false;
    GameObject* sceneTimeManager = nullptr;
    ui::RectTransform* needle = nullptr;
    float sceneTimer = 0.f;
    int sceneTimeSetting = 0;
    int sceneTimeClock = 0;
    int gameSpeed = 0;
    bool isSetting = false;
    bool isLoop = false;
    int useNum = 3;
    bool fristHarm = false;
    bool expReduction = false;
    // The difficulty in force (0 easy .. 4 custom) and its modifiers, added to the stage
    // level's when enemies are made; set at creation from the hub's choice.
    int difficultyNum = 0;
    difficulty_values::Effect difficulty{};

    // Where the compass needle sits under _canvas.
    static constexpr const char* kNeedlePath = "时间罗盘/指针";

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The run manager's own steps.
    void Timer();
    void AutoAttackSystem();
    void ExpCtrl();
    void HealthCtrl();
    void UiDisplay();
    void EnemyAllCount();
    void GoodsPoint();
    void PlayerLifeRecover();
    void TestSwitch();

    // Stages, game modes and enemy growth.
    void GameLevel();
    void GameMode();
    void EnemyLevelSystem();
    void EnemyTimer2();
    void GameData();
    // The bride's growth at each bride death.
    void BrideGrowth();

    // Writes the clock's digits and turns the compass needle to the minute, as the clock
    // leaves them (a continued run starts there).
    void ShowClock();

    // Day and night.
    void SceneTimer();
    // Whether the sky says it is day (its state machine's sun_up); without a sky, the phase.
    bool SunUp() const;

private:
    void showClock(const char* text);
    void writeSeconds();
    void writeMinutes();
};

}  // namespace lf
