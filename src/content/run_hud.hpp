// The run's head-up display: bars of health and experience with their numbers, the level
// medallion, the clock and the run's mode, the kill count, the time compass with its needle,
// the day-and-night announcement and the diagnostic read-outs, wired into the run manager;
// and the notice about the save file.
#pragma once

namespace lf {

class GameObject;
class Globalmanager;
class Scene;

namespace run_hud {
// Object paths from the scene's roots, for tests and tools.
constexpr const char* kCanvas = "HUD";
constexpr const char* kNeedle = "HUD/时间罗盘/指针";
constexpr const char* kMinute = "HUD/时钟/minuteNum";
constexpr const char* kSecond = "HUD/时钟/secondNum";
constexpr const char* kGameMode = "HUD/gameModeText";
constexpr const char* kKills = "HUD/击杀/killNumberText";
constexpr const char* kLevel = "HUD/等级/levelNum";
constexpr const char* kHealthBar = "HUD/health_image/Fill";
constexpr const char* kExpBar = "HUD/exp_image/Fill";
constexpr const char* kCurrentHealth = "HUD/health_image/currentHealthNum";
constexpr const char* kMaxHealth = "HUD/health_image/maxHealthNum";
constexpr const char* kCurrentExp = "HUD/exp_image/currentExpNum";
constexpr const char* kMaxExp = "HUD/exp_image/maxExpNum";
constexpr const char* kFpsDisplay = "HUD/fpsNumDisplay";
constexpr const char* kEnemyDisplay = "HUD/enemyNumDisplay";
constexpr const char* kClockDisplay = "HUD/clockDisplay";
constexpr const char* kClockText = "HUD/clockDisplay/clockText";
constexpr const char* kSaveNotice = "HUD/存档提示/panel";
constexpr const char* kSaveNoticeText = "HUD/存档提示/panel/text";
}  // namespace run_hud

// Builds the HUD canvas (its root is named run_hud::kCanvas) and sets the run manager's
// _canvas, bars, labels, clockDisplay and read-out containers. Call inside the scene's
// build, before the run manager starts (it writes the mode label at its creation).
GameObject& buildRunHud(Scene& s, Globalmanager& gm);

}  // namespace lf
