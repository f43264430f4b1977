// The menu cue every hub button plays, when the scene has its audio manager.
#pragma once

#include "shell/audio_manager.hpp"

namespace lf {

inline void menuCue() {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
}

}  // namespace lf
