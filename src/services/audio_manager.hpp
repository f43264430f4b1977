// Plays every sound of the game: sixteen one-shot cues (the twelve of the roles, skills, hits
// and menus, the bride's three and the refusal), each on a voice of its own (a cue
// cuts off its own previous sound, never another cue's), and one looping music voice for
// the day or night music. The stored volumes E_Audio (cues) and B_Audio (music) apply.
#pragma once

#include "platform/audio/audio_device.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class AudioSource;

class AudioManager : public Behaviour,
                     public SceneInstance<AudioManager, SecondCopy::DestroyNewcomer> {
public:
    // Clips (scene data); any left unset is found on the audio device by its cue name at
    // creation, and the game's sound bank is generated once if the device has none.
    ClipId attackAudio, attackAudio2, role01_SkillAudio, role02_SkillAudio, role04_SkillAudio,
        goodsAudio, menuAudio, playerHurtAudio, enemyHurtAudio, swordAudio, lightingAudio,
        bellAudio, nightBgm, dayBgm, brideDashAudio, brideFireAudio, brideFlickerAudio, refuseAudio;

    // Voices, added to this object at creation.
    AudioSource* attackSource = nullptr;
    AudioSource* attackSource2 = nullptr;
    AudioSource* role01_SkillSource = nullptr;
    AudioSource* role02_SkillSource = nullptr;
    AudioSource* role04_SkillSource = nullptr;
    AudioSource* goodsSource = nullptr;
    AudioSource* menuSource = nullptr;
    AudioSource* playerHurtSource = nullptr;
    AudioSource* enemyHurtSource = nullptr;
    AudioSource* swordSource = nullptr;
    AudioSource* sceneBgmSource = nullptr;
    AudioSource* lightingSource = nullptr;
    AudioSource* bellSource = nullptr;
    AudioSource* brideDashSource = nullptr;
    AudioSource* brideFireSource = nullptr;
    AudioSource* brideFlickerSource = nullptr;
    AudioSource* refuseSource = nullptr;

    void onCreate() override;
    void onFirstFrame() override;

    void AttackAudio();
    void AttackAudio2();
    void Role01_SkillAudio();
    void Role02_SkillAudio();
    void Role04_SkillAudio();
    void GoodsAudio();
    void MenuAudio();
    void PlayerHurtAudio();
    void EnemyHurtAudio();
    void SwordAudio();
    void LightingAudio();
    void BellAudio();
    // The bride: her dash's wind-up, her ring of fire, her teleport.
    void BrideDashAudio();
    void BrideFireAudio();
    void BrideFlickerAudio();
    // A press that was heard and changed nothing: too little money, a locked choice, a reward
    // not yet earned, a link the build lacks. Where a message shows, it shows as well.
    void RefuseAudio();

    void DayMusic();
    void NightMusic();
    // Clears the music clip, which silences the music voice.
    void MainMusic();

    // The volume of the cue voices, and of the music voice (0..1).
    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);
    // Every voice to the stored volumes (E_Audio for cues, B_Audio for music, default 1).
    void ApplyStoredVolumes();

private:
    void findClips();
    void cue(AudioSource* voice, ClipId clip);
    void music(ClipId clip);
    AudioSource* cueVoices_[16] = {};
};

}  // namespace lf
