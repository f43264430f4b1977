/*
 * Compares both toggles with the window's real state every frame and corrects them, so a switch
 * made elsewhere shows up just as a press here does.
 */
#include "shell/fullscreen_option.hpp"

#include "platform/app/window_control.hpp"
#include "platform/services.hpp"
#include "platform/ui/toggle.hpp"
#include "services/audio_cue.hpp"

namespace lf {

void FullscreenOption::onFirstFrame() {
    WindowControl* w = services().window;
    for (ui::Toggle* t : {off, on})
        if (t) t->interactable = w != nullptr;
    show();
}

void FullscreenOption::onFrame() {
    show();
}

void FullscreenOption::show() {
    WindowControl* w = services().window;
    bool full = w && w->fullscreen();
    if (on && on->isOn() != full) on->setIsOnWithoutNotify(full);
    // The off button is wrong exactly when it equals full: in fullscreen, an off button that is on
    // gets cleared.
    if (off && off->isOn() == full) off->setIsOnWithoutNotify(!full);
}

void FullscreenOption::SetFullscreen(bool fullscreen) {
    playCue(Cue::Menu);
    if (WindowControl* w = services().window; w && w->fullscreen() != fullscreen)
        w->setFullscreen(fullscreen);
    show();
}

}  // namespace lf
