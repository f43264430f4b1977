// The options panels' "全屏" row: two step buttons, off and on, that show whether the window
// fills the screen (also after F11 or Alt+Return) and switch it. The window remembers the
// choice itself. With no window to switch (headless runs, tests) both buttons are disabled.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Toggle;
}

class FullscreenOption : public Behaviour {
public:
    ui::Toggle* off = nullptr;
    ui::Toggle* on = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
    // A step button pressed: the menu cue, then the window follows.
    void SetFullscreen(bool fullscreen);

private:
    void show();
};

}  // namespace lf
