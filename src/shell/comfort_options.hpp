// The comfort rows of an options panel (both panels have them): a group of step buttons per
// setting that shows the scene's choices, and a press that makes a choice, stored and
// applied at once through ComfortControl.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/behaviour.hpp"
#include "services/comfort_settings.hpp"

namespace lf {

namespace ui {
class Toggle;
}

class ComfortOptions : public Behaviour {
public:
    // Each setting's step buttons in step order, one toggle group per setting.
    std::array<std::vector<ui::Toggle*>, kComfortCount> steps;

    void onFirstFrame() override;
    // Shows the scene's choices on the buttons (nothing is stored).
    void ShowSettings();
    // A step button pressed: the menu cue, then the choice (stored and applied).
    void SetComfort(Comfort c, int step);
};

}  // namespace lf
