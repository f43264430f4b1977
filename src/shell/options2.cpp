#include "shell/options2.hpp"

#include "core/globalmanager.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "services/audio_cue.hpp"
#include "services/audio_manager.hpp"
#include "services/comfort_control.hpp"
#include "services/saved_data.hpp"

namespace lf {

// A scene may have no sound (the bare scenes of tests): the music and volume calls are guarded.

void Options2::onFirstFrame() {
    SavedData saved(services());
    // Showing the stored values is not a change: nothing is written back.
    if (E_audioSlider) E_audioSlider->setValueWithoutNotify(saved.getFloat("E_Audio"));
    if (B_audioSlider) B_audioSlider->setValueWithoutNotify(saved.getFloat("B_Audio"));
    bool shown = saved.getInt("TestSwitch") != 0;
    if (testText) testText->text = shown ? "关闭参数" : "显示参数";
    // The run starts with the player's remembered choice: the button names what it will do.
    if (isAutoText)
        isAutoText->text = Globalmanager::required().isAutoAttack ? "取消自动" : "自动攻击";
}

void Options2::SetE_Audio() {
    if (!E_audioSlider) return;
    float v = E_audioSlider->value();
    if (AudioManager::instance) AudioManager::instance->SetEffectsVolume(v);
    if (services().store) SavedData::set(*services().store, "E_Audio", v);
}

void Options2::SetB_Audio() {
    if (!B_audioSlider) return;
    float v = B_audioSlider->value();
    if (AudioManager::instance) AudioManager::instance->SetMusicVolume(v);
    if (services().store) SavedData::set(*services().store, "B_Audio", v);
}

void Options2::TestSwitch() {
    bool wasShown = fps && fps->activeSelf();
    playCue(Cue::Menu);
    if (fps) fps->setActive(!wasShown);
    if (enemyNum) enemyNum->setActive(!wasShown);
    if (testText) testText->text = wasShown ? "显示参数" : "关闭参数";
    if (services().store) SavedData::set(*services().store, "TestSwitch", wasShown ? 0 : 1);
}

void Options2::OpenAutoAttack() {
    playCue(Cue::Menu);
    Globalmanager* gm = &Globalmanager::required();
    bool wasOn = gm->isAutoAttack;
    gm->isAutoAttack = !wasOn;
    if (isAutoText) isAutoText->text = wasOn ? "自动攻击" : "取消自动";
    // Remembered as a comfort setting: the next runs and launches start with this choice.
    ComfortControl::of(scene()).Choose(Comfort::AutoAttack, wasOn ? 0 : 1);
}

}  // namespace lf
