/*
 * Owns the scene's sound voices: one per cue and a single one for music. At creation it adds the
 * voices, finds their clips and applies the stored volumes, in that order. Each cue method then
 * hands its voice and clip to cue(), and the day and night tracks go through music(). Effects and
 * music have separate volumes, kept apart by leaving the music voice out of cueVoices_.
 */
#include "services/audio_manager.hpp"

#include "art/sound/sound_bank.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "services/saved_data.hpp"

namespace lf {

void AudioManager::onCreate() {
    // A copy that fails to claim the instance stops here and adds no voices; the null checks
    // further down let its methods be called regardless.
    if (!claimInstance()) return;
    GameObject& o = gameObject();
    // Every cue has its own source because cue() replaces the clip on the voice it is given; a
    // shared source would lose one cue's clip to the next.
    AudioSource** voices[] = {&attackSource,       &attackSource2,      &role01_SkillSource,
                              &role02_SkillSource, &role04_SkillSource, &goodsSource,
                              &menuSource,         &playerHurtSource,   &enemyHurtSource,
                              &swordSource,        &sceneBgmSource,     &lightingSource,
                              &bellSource,         &brideDashSource,    &brideFireSource,
                              &brideFlickerSource, &refuseSource};
    for (AudioSource** v : voices) *v = &o.addComponent<AudioSource>();
    // The same voices without sceneBgmSource, 16 of the 17, so that the effects volume never
    // touches the music. A new cue voice must be added to both lists, and the count raised, or it
    // misses the stored volume.
    AudioSource* cues[16] = {
        attackSource,       attackSource2,   role01_SkillSource, role02_SkillSource,
        role04_SkillSource, goodsSource,     menuSource,         playerHurtSource,
        enemyHurtSource,    swordSource,     lightingSource,     bellSource,
        brideDashSource,    brideFireSource, brideFlickerSource, refuseSource};
    for (int i = 0; i < 16; ++i) cueVoices_[i] = cues[i];
    findClips();
    // Music may start before the first frame (the run starts it at creation): give it the
    // stored volume from its first sample on.
    ApplyStoredVolumes();
}

void AudioManager::onFirstFrame() {
    // Applied a second time to pick up a volume stored between creation and the first frame.
    ApplyStoredVolumes();
}

// Each clip is taken from the first source that has it: one already set on the field, then the
// device, then the generated bank. Without an audio device the fields stay as they are.
void AudioManager::findClips() {
    AudioDevice* device = services().audio;
    if (!device) return;
    struct Slot {
        ClipId* clip;
        const char* cue;
    };
    // Pairs each clip field with the name it is looked up by, in the device and in the bank alike;
    // the 16 cues and the two music tracks are covered.
    const Slot slots[] = {
        {&attackAudio, "AttackAudio"},
        {&attackAudio2, "AttackAudio2"},
        {&role01_SkillAudio, "Role01_SkillAudio"},
        {&role02_SkillAudio, "Role02_SkillAudio"},
        {&role04_SkillAudio, "Role04_SkillAudio"},
        {&goodsAudio, "GoodsAudio"},
        {&menuAudio, "MenuAudio"},
        {&playerHurtAudio, "PlayerHurtAudio"},
        {&enemyHurtAudio, "EnemyHurtAudio"},
        {&swordAudio, "SwordAudio"},
        {&lightingAudio, "LightingAudio"},
        {&bellAudio, "BellAudio"},
        {&nightBgm, "NightMusic"},
        {&dayBgm, "DayMusic"},
        {&brideDashAudio, "BrideDashAudio"},
        {&brideFireAudio, "BrideFireAudio"},
        {&brideFlickerAudio, "BrideFlickerAudio"},
        {&refuseAudio, "RefuseAudio"},
    };
    bool missing = false;
    for (const Slot& s : slots) {
        if (!*s.clip) *s.clip = device->findClip(s.cue);
        missing = missing || !*s.clip;
    }
    // When the device knows every clip the bank is not loaded at all.
    if (!missing) return;
    // The device outlives scenes, so the bank is generated once per device.
    SoundBank bank =
        SoundBank::load(*device, services().log, services().assetCache, services().startup);
    for (const Slot& s : slots)
        if (!*s.clip) *s.clip = bank.clip(s.cue);
}

// E_Audio holds the effects volume and B_Audio the music volume; both are read afresh on each
// call.
void AudioManager::ApplyStoredVolumes() {
    SavedData saved(services());
    SetEffectsVolume(saved.getFloat("E_Audio"));
    SetMusicVolume(saved.getFloat("B_Audio"));
}

void AudioManager::SetEffectsVolume(float volume) {
    for (AudioSource* v : cueVoices_)
        if (v) v->setVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
    if (sceneBgmSource) sceneBgmSource->setVolume(volume);
}

// The clip is set on every play, so a clip field changed later is heard from the next cue on.
void AudioManager::cue(AudioSource* voice, ClipId clip) {
    if (!voice) return;
    voice->setClip(clip);
    voice->play();
}

// Day and night music share this one voice, so starting either track replaces the other and the
// two cannot overlap. Looping is set here because the cue voices are not looped.
void AudioManager::music(ClipId clip) {
    if (!sceneBgmSource) return;
    sceneBgmSource->setClip(clip);
    sceneBgmSource->setLoop(true);
    sceneBgmSource->play();
}

// This and the other cue methods differ only in the voice and clip they pair; the two must belong
// to the same cue.
void AudioManager::AttackAudio() {
    cue(attackSource, attackAudio);
}
void AudioManager::AttackAudio2() {
    cue(attackSource2, attackAudio2);
}
void AudioManager::Role01_SkillAudio() {
    cue(role01_SkillSource, role01_SkillAudio);
}
void AudioManager::Role02_SkillAudio() {
    cue(role02_SkillSource, role02_SkillAudio);
}
void AudioManager::Role04_SkillAudio() {
    cue(role04_SkillSource, role04_SkillAudio);
}
void AudioManager::GoodsAudio() {
    cue(goodsSource, goodsAudio);
}
void AudioManager::MenuAudio() {
    cue(menuSource, menuAudio);
}
void AudioManager::PlayerHurtAudio() {
    cue(playerHurtSource, playerHurtAudio);
}
void AudioManager::EnemyHurtAudio() {
    cue(enemyHurtSource, enemyHurtAudio);
}
void AudioManager::SwordAudio() {
    cue(swordSource, swordAudio);
}
void AudioManager::LightingAudio() {
    cue(lightingSource, lightingAudio);
}
void AudioManager::BellAudio() {
    cue(bellSource, bellAudio);
}

void AudioManager::DayMusic() {
    music(dayBgm);
}
void AudioManager::NightMusic() {
    music(nightBgm);
}

// Puts an empty clip on the music voice and starts nothing. DayMusic or NightMusic can follow at
// any time, since music() sets the clip again.
void AudioManager::MainMusic() {
    if (sceneBgmSource) sceneBgmSource->setClip(ClipId{});
}

void AudioManager::BrideDashAudio() {
    cue(brideDashSource, brideDashAudio);
}
void AudioManager::BrideFireAudio() {
    cue(brideFireSource, brideFireAudio);
}
void AudioManager::BrideFlickerAudio() {
    cue(brideFlickerSource, brideFlickerAudio);
}
// Played by the treasure panel when equipping is tried with nothing selected.
void AudioManager::RefuseAudio() {
    cue(refuseSource, refuseAudio);
}

}  // namespace lf
