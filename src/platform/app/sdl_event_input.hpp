// The window's input devices over SDL: keyboard, gamepads (hot-plugged), mouse, touch and
// text entry with IME composition, translated into the InputState through an InputRouter.
// Pointer positions are in renderer output pixels (what the interface draws in), which
// differ from window coordinates on high-DPI screens.
#pragma once

#include <cstdint>
#include <map>

#include "platform/app/input_router.hpp"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace lf {

class SdlEventInput {
public:
    // Needs SDL video (and the game-controller subsystem for pads). Text input starts off:
    // only an input field that asks for it turns it on.
    SdlEventInput(InputState& input, SDL_Window* window, SDL_Renderer* renderer);
    ~SdlEventInput();
    SdlEventInput(const SdlEventInput&) = delete;
    SdlEventInput& operator=(const SdlEventInput&) = delete;

    // Takes one event; events that are not input are ignored.
    void handle(const SDL_Event& e);
    // F11 or Alt+Return (down or up): the window's fullscreen switch, which never reaches
    // the game as a key.
    static bool isFullscreenToggle(const SDL_Event& e);
    // Follows InputState::textInputWanted: starts or stops SDL text input and tells the IME
    // where the field is. Call once per frame, after the interface has run.
    void syncTextInput();
    // Focus lost: everything held is let go.
    void releaseAll() { router_.releaseAll(); }

    int padCount() const { return int(pads_.size()); }

private:
    Vec2 windowToOutput(float x, float y) const;
    Vec2 outputScale() const;
    void padAxis(std::int32_t pad);

    InputState* input_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    InputRouter router_;
    std::map<std::int32_t, _SDL_GameController*> pads_;  // by joystick instance id
    bool textActive_ = false;
    Rect textRect_{};
};

}  // namespace lf
