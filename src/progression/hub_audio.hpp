// The menu cue every hub button plays, and the cue of a press refused, when the scene has its
// audio manager.
#pragma once

#include "services/audio_manager.hpp"

namespace lf {

inline void menuCue() {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
}

inline void refusalCue() {
    if (AudioManager::instance) AudioManager::instance->RefuseAudio();
}

}  // namespace lf
