// What both options panels show in two columns: on the left sound and picture (the effects
// and music sliders, the frame-rate cap, the text size, the flash strength), on the right
// play and controls (auto-attack, damage numbers, the joystick's size and opacity, the left
// hand) and the window ("全屏"). Each panel adds its own buttons along the bottom.
#pragma once

#include <string>

#include "platform/scene/math.hpp"
#include "services/comfort_settings.hpp"

namespace lf {

class ComfortOptions;
class GameObject;

namespace ui {
class Slider;
}

namespace options_body {
// The panel that holds the columns, and where the panel's own buttons go (the distance of
// their top edge from the panel's).
constexpr Vec2 kPanelSize{1480.f, 880.f};
constexpr float kButtonsY = 740.f;
constexpr float kButtonWidth = 340.f;
constexpr float kButtonHeight = 84.f;
// Below the panel: the sliders, and a setting's step button.
constexpr const char* kEffectsSlider = "E_audioSlider";
constexpr const char* kMusicSlider = "B_audioSlider";
// The "全屏" row, with its step buttons "0" (off) and "1" (on).
constexpr const char* kFullscreenRow = "全屏";
std::string stepPath(Comfort c, int step);
// Whether the run's panel has c's step buttons (the main menu's has every setting's).
bool inRunPanel(Comfort c);
}  // namespace options_body

struct OptionsBody {
    ui::Slider* effects = nullptr;
    ui::Slider* music = nullptr;
    ComfortOptions* comfort = nullptr;
};

// Builds the columns under panel (an options panel of kPanelSize) and the ComfortOptions
// that drives the step buttons, on owner (the panel's root); the run's panel (inRun) leaves
// out the settings it has buttons of its own for. The sliders start at 1 and are wired by
// the caller.
OptionsBody buildOptionsBody(GameObject& panel, GameObject& owner, bool inRun);

}  // namespace lf
