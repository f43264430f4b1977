// The skill bar of the run: a row of icon slots under the HUD's level medallion, the seven
// icon templates (picture, "LV:" level, cool-down sweep and seconds) and the SkillIconControl
// that adds an icon for each skill learned, in learning order.
#pragma once

#include <vector>

#include "platform/scene/scene.hpp"

namespace lf {

class SkillIconControl;

namespace skill_bar {
// Object paths under the HUD canvas, for tests and tools.
constexpr const char* kBar = "技能栏";
// Inside each icon: the level text, the cool-down overlay and, in it, the sweep and seconds.
constexpr const char* kLevel = "等级";
constexpr const char* kTimer = "冷却";
constexpr const char* kSweep = "冷却/遮罩";
constexpr const char* kSeconds = "冷却/秒数";
}  // namespace skill_bar

// The seven icon templates, indexed by skill number (built once).
const std::vector<Template>& skillIconTemplates();

// Builds the bar under the HUD canvas object, and the icon control on it, with every icon
// time at its skill's full starting cool-down. Call inside the scene's build.
SkillIconControl& buildSkillBar(Scene& scene, GameObject& hudCanvas);

}  // namespace lf
