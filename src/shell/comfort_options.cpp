/*
 * Keeps the step buttons in line with the scene's ComfortControl: the current choices are shown on
 * the first frame, and a press reaches the control only when it differs from the step already
 * held.
 */
#include "shell/comfort_options.hpp"

#include "platform/ui/toggle.hpp"
#include "services/audio_cue.hpp"
#include "services/comfort_control.hpp"

namespace lf {

void ComfortOptions::onFirstFrame() {
    ShowSettings();
}

void ComfortOptions::ShowSettings() {
    const ComfortSettings& s = ComfortControl::of(scene()).settings();
    for (const ComfortRow& row : comfortRows()) {
        const auto& buttons = steps[std::size_t(row.setting)];
        int chosen = s.step(row.setting);
        // A step without a button leaves its row as it is. Setting the toggle without notifying
        // keeps this display from being taken for a press.
        if (chosen >= 0 && std::size_t(chosen) < buttons.size() && buttons[std::size_t(chosen)])
            buttons[std::size_t(chosen)]->setIsOnWithoutNotify(true);
    }
}

void ComfortOptions::SetComfort(Comfort c, int step) {
    playCue(Cue::Menu);
    ComfortControl& control = ComfortControl::of(scene());
    // Tapping the step already chosen only clicks.
    if (control.settings().step(c) == step) return;
    control.Choose(c, step);
}

}  // namespace lf
