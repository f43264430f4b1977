// Builders of the hub's stage and difficulty panel (with the custom editor), daily task, prize
// draw, achievements and gift, and the run's task pop-up. Each hub builder makes its root as a
// direct child of canvas (named "difficulty", "task", "prize", "achievement", "gift") and
// returns it hidden; its close button "面板/关闭" hides it again.
#pragma once

#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class Scene;
class TaskSystem;
class DifficultyOption;

GameObject& buildDifficultyPanel(Scene& scene, GameObject& canvas);
GameObject& buildTaskPanel(Scene& scene, GameObject& canvas);
GameObject& buildPrizePanel(Scene& scene, GameObject& canvas);
GameObject& buildAchievementPanel(Scene& scene, GameObject& canvas);
GameObject& buildGiftPanel(Scene& scene, GameObject& canvas);

// The run's daily task tracker and its pop-up "TaskCanvas/taskTips" (hidden), on a canvas of
// its own above the run's menus: a task finished by the run's end shows over the settlement.
TaskSystem& buildTaskTracker(Scene& scene);

// Paths inside the roots, for tests and the harness.
namespace stage_and_reward_paths {
constexpr const char* kStage = "面板/stage";         // GameModePanel
constexpr const char* kLevel = "面板/level";         // DifficultyOption
constexpr const char* kCustom = "custom";            // CustomPanel (under the difficulty root)
constexpr const char* kNaming = "custom/naming";     // ReGameModeName's window
constexpr const char* kPrizeResult = "面板/result";  // the prize pop-up
}  // namespace stage_and_reward_paths

namespace stage_and_reward {
// The custom editor (CustomPanel with its naming window) as a hidden overlay "custom" under
// parent; its close button runs the difficulty panel's CloseCustomizeDifficulty.
GameObject& buildCustomEditor(GameObject& parent, DifficultyOption& difficulty);
}  // namespace stage_and_reward

}  // namespace lf
