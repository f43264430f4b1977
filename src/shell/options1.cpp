#include "shell/options1.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/slider.hpp"
#include "services/audio_cue.hpp"
#include "services/audio_manager.hpp"
#include "services/comfort_control.hpp"
#include "services/saved_data.hpp"
#include "shell/comfort_options.hpp"
#include "shell/update_ctrl.hpp"

namespace lf {

// A scene may have no sound (the bare scenes of tests): the music and volume calls are guarded.

void Options1::readSliders() {
    SavedData saved(services());
    // Showing the stored values is not a change: nothing is written back.
    if (E_audioSlider) E_audioSlider->setValueWithoutNotify(saved.getFloat("E_Audio"));
    if (B_audioSlider) B_audioSlider->setValueWithoutNotify(saved.getFloat("B_Audio"));
}

void Options1::onFirstFrame() {
    readSliders();
}

void Options1::SetE_Audio() {
    if (!E_audioSlider) return;
    float v = E_audioSlider->value();
    if (AudioManager::instance) AudioManager::instance->SetEffectsVolume(v);
    if (services().store) SavedData::set(*services().store, "E_Audio", v);
}

void Options1::SetB_Audio() {
    if (!B_audioSlider) return;
    float v = B_audioSlider->value();
    if (AudioManager::instance) AudioManager::instance->SetMusicVolume(v);
    if (services().store) SavedData::set(*services().store, "B_Audio", v);
}

void Options1::OpenConfirmWindow() {
    playCue(Cue::Menu);
    show(promptWindow[1], true);
}

void Options1::CloseConfirmWindow() {
    playCue(Cue::Menu);
    show(promptWindow[1], false);
}

void Options1::DeleteData() {
    playCue(Cue::Menu);
    if (PrefStore* store = services().store) {
        store->deleteAll();
        // A wiped save has nothing to migrate: marked current at once, the next start does not
        // take the ingots and claimed achievements the player earns from now on.
        SavedData::set(*store, "Version", UpdateCtrl::kCurrentVersion);
    }
    readSliders();
    if (AudioManager::instance) {
        if (E_audioSlider) AudioManager::instance->SetEffectsVolume(E_audioSlider->value());
        if (B_audioSlider) AudioManager::instance->SetMusicVolume(B_audioSlider->value());
    }
    // The comfort settings are back at their starting steps: applied now, not at the next
    // start, and shown so.
    ComfortControl::of(scene()).Reload();
    if (comfort) comfort->ShowSettings();
    show(promptWindow[1], false);
    show(promptWindow[0], true);
}

}  // namespace lf
