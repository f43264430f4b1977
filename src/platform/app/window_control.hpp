// What the game may change of its window, and what a desktop window remembers between starts.
// The window loop fills it over SDL; headless runs and tests have none (Services::window is
// null), and the game's option for it then does nothing.
#pragma once

namespace lf {

// A desktop window's size in window points (0: the default) and whether it fills the screen.
struct WindowPlacement {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

class WindowControl {
public:
    virtual ~WindowControl() = default;
    virtual bool fullscreen() const = 0;
    // Fills the screen (desktop fullscreen, at the screen's own resolution) or goes back to
    // the window it was.
    virtual void setFullscreen(bool on) = 0;
};

}  // namespace lf
