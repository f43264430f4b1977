// What a scene reaches of the outside world. Window mode fills it with the SDL
// backends, headless runs and tests with the null ones; game code never touches SDL.
#pragma once

#include <cstdint>

namespace lf {

class AudioDevice;    // platform/audio
class InputState;     // platform/input
class PrefStore;      // platform/store
class RenderBackend;  // platform/render
class Log;            // platform/os
class Os;             // platform/os

struct Services {
    PrefStore* store = nullptr;
    AudioDevice* audio = nullptr;
    InputState* input = nullptr;
    RenderBackend* render = nullptr;  // null when nothing is drawn
    Log* log = nullptr;
    Os* os = nullptr;
    std::uint64_t seed = 1;  // seeds each scene's random source
    bool headless = false;
};

}  // namespace lf
