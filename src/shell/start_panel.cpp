/*
 * Adds scaled time to a progress value each frame and copies it to the bar, the percentage and the
 * button.
 */
#include "shell/start_panel.hpp"

#include <cmath>
#include <string>

#include "platform/os/startup_timeline.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

StartPanel::StartPanel() {
    registerOperation("StartGmae", [this] { StartGmae(); });
}

void StartPanel::onFrame() {
    if (progress < 1.f) progress += time().deltaTime() * fillRate;
    if (progress >= 1.f) {
        // Clamped so that a long last frame cannot show more than 100%.
        progress = 1.f;
        if (startBtn && !startBtn->activeSelf()) startBtn->setActive(true);
        if (services().startup) services().startup->moment("start bar full");
    }
    // A full scale of zero or less would make the division meaningless, so the bar is then drawn
    // full.
    if (progress_image)
        progress_image->setFillAmount(progressMax > 0.f ? progress / progressMax : 1.f);
    // Rounding can read "100%" slightly before the button appears: 0.996 gives 99.6, shown as 100.
    if (progressText) progressText->text = std::to_string(int(std::round(progress * 100.f))) + "%";
}

void StartPanel::StartGmae() {
    if (services().loadScene) services().loadScene(scene_number::kMainMenu);
}

}  // namespace lf
