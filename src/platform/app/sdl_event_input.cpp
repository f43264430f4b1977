#include "platform/app/sdl_event_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lf {

namespace {

// Scancodes, not key codes: WASD stays where it is on any keyboard layout.
std::optional<Key> keyForScancode(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_J:
        case SDL_SCANCODE_SPACE:
            return Key::Attack;
        case SDL_SCANCODE_K:
        case SDL_SCANCODE_L:
            return Key::Skill;
        case SDL_SCANCODE_ESCAPE:
            return Key::Pause;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Confirm;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

// A pad's A attacks in play and presses the focused button on a panel; B uses the skill in
// play and closes the panel on top. The interface takes the keys first while a panel is on
// top, so one press never does both.
KeySet keysForPadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return keyBit(Key::Attack) | keyBit(Key::Confirm);
        case SDL_CONTROLLER_BUTTON_B:
            return keyBit(Key::Skill) | keyBit(Key::Cancel);
        case SDL_CONTROLLER_BUTTON_BACK:
            return keyBit(Key::Cancel);
        case SDL_CONTROLLER_BUTTON_START:
            return keyBit(Key::Pause);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return keyBit(Key::Up);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return keyBit(Key::Down);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return keyBit(Key::Left);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return keyBit(Key::Right);
        default:
            return 0;
    }
}

// The axis range is lopsided, -32768 to 32767, so the lowest value divides to just below -1 and
// needs the clamp; 16384 gives about 0.5.
float axisValue(Sint16 v) {
    return std::clamp(float(v) / 32767.f, -1.f, 1.f);
}

}  // namespace

bool SdlEventInput::isFullscreenToggle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    SDL_Scancode sc = e.key.keysym.scancode;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    return sc == SDL_SCANCODE_F11 ||
           (alt && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER));
}

SdlEventInput::SdlEventInput(InputState& input, SDL_Window* window, SDL_Renderer* renderer)
    : input_(&input), window_(window), renderer_(renderer), router_(input) {
    // Desktop SDL starts with text input on; left on, every key press would also arrive as
    // text and an IME could pop up over the game.
    SDL_StopTextInput();
}

SdlEventInput::~SdlEventInput() {
    // Closing a pad needs SDL still running, so this object has to be destroyed before SDL_Quit.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (textActive_) SDL_StopTextInput();
}

// Output pixels per window unit on each axis: a window 1280 wide with an output 2560 wide gives 2.
// Both sizes are asked for on every call, so a resize needs no handling of its own. A failed query
// or an empty window gives 1 instead of a division by zero.
Vec2 SdlEventInput::outputScale() const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ww <= 0 || wh <= 0)
        return {1.f, 1.f};
    return {float(ow) / float(ww), float(oh) / float(wh)};
}

Vec2 SdlEventInput::windowToOutput(float x, float y) const {
    Vec2 s = outputScale();
    return {x * s.x, y * s.y};
}

// An axis event carries one axis, but the router takes the stick as a pair, so both are read from
// the pad's present state. An id with no open pad is ignored.
void SdlEventInput::padAxis(std::int32_t id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameController* pad = it->second;
    router_.padStick(id, axisValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)),
                     axisValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)));
}

void SdlEventInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (isFullscreenToggle(e)) break;  // the window's, not the game's
            auto key = keyForScancode(e.key.keysym.scancode);
            if (!key) break;
            auto source = InputRouter::keyboardSource(e.key.keysym.scancode);
            if (e.type == SDL_KEYDOWN)
                router_.keyDown(source, *key, e.key.repeat != 0);
            else
                router_.keyUp(source);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // Also sent at start for pads already plugged in; a pad is opened once.
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
            if (id < 0 || pads_.count(id)) break;
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_[id] = pad;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it == pads_.end()) break;
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            router_.padRemoved(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                padAxis(e.caxis.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            KeySet keys = keysForPadButton(e.cbutton.button);
            if (!keys) break;
            auto source = InputRouter::padSource(e.cbutton.which, e.cbutton.button);
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                router_.keysDown(source, keys);
            else
                router_.keyUp(source);
            break;
        }
        // The mouse that SDL makes up from touches is skipped: the fingers come on their own.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router_.mouseDown(windowToOutput(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router_.mouseUp(windowToOutput(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                router_.mouseMove(windowToOutput(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // A touchpad's two-finger scroll comes as a wheel too, in fractions of a notch.
            float notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0.f)
                input_->addWheel(windowToOutput(float(e.wheel.mouseX), float(e.wheel.mouseY)),
                                 notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as 0..1 of the window.
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer_, &ow, &oh);
            Vec2 at{e.tfinger.x * float(ow), e.tfinger.y * float(oh)};
            if (e.type == SDL_FINGERDOWN)
                router_.fingerDown(e.tfinger.fingerId, at);
            else if (e.type == SDL_FINGERMOTION)
                router_.fingerMove(e.tfinger.fingerId, at);
            else
                router_.fingerUp(e.tfinger.fingerId, at);
            break;
        }
        case SDL_TEXTINPUT:
            input_->pushText(e.text.text);
            input_->setComposition({});  // committed text ends the composition
            break;
        case SDL_TEXTEDITING:
            input_->setComposition(e.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            // Compositions too long for SDL_TEXTEDITING (the hint is set by the window loop).
            input_->setComposition(e.editExt.text ? e.editExt.text : "");
            SDL_free(e.editExt.text);
            break;
        default:
            break;
    }
}

void SdlEventInput::syncTextInput() {
    bool wanted = input_->textInputWanted();
    if (!wanted) {
        if (textActive_) {
            SDL_StopTextInput();
            textActive_ = false;
            // Entry can stop in the middle of a composition, so the unfinished text is cleared
            // along with it.
            input_->setComposition({});
        }
        return;
    }
    Rect r = input_->textInputRect();
    bool moved =
        r.x != textRect_.x || r.y != textRect_.y || r.w != textRect_.w || r.h != textRect_.h;
    // SDL is told again only when the field has moved or changed size. After a stop textRect_
    // still holds the old field, so it is textActive_ that lets entry restart at the same place.
    if (textActive_ && !moved) return;
    // The IME places its candidate list under this rectangle, in window coordinates.
    Vec2 s = outputScale();
    // The reverse of windowToOutput: at a scale of 2, an output x of 301 becomes 150.5 and rounds
    // to 151.
    SDL_Rect where{int(std::lround(r.x / s.x)), int(std::lround(r.y / s.y)),
                   int(std::lround(r.w / s.x)), int(std::lround(r.h / s.y))};
    // Set before text input starts, so the IME already knows the field's place when it opens.
    SDL_SetTextInputRect(&where);
    if (!textActive_) SDL_StartTextInput();
    textActive_ = true;
    textRect_ = r;
}

}  // namespace lf
