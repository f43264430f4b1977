/*
 * Turns a cue's name into a call on the live AudioManager, so callers need neither a pointer to it
 * nor a null check of their own.
 */
#include "services/audio_cue.hpp"

#include "services/audio_manager.hpp"

namespace lf {

void playCue(Cue cue) {
    // Sound is never what a scene needs to work: one built without its audio manager (the
    // bare scenes of tests and tools) plays nothing.
    AudioManager* audio = AudioManager::instance;
    if (!audio) return;
    // There is no default case, so compilers that check enum switches can point out a cue added
    // without a voice. A new cue needs its enumerator, a case here and a method on AudioManager; a
    // value matching no case plays nothing.
    switch (cue) {
        case Cue::Attack:
            return audio->AttackAudio();
        case Cue::Attack2:
            return audio->AttackAudio2();
        case Cue::Role01_Skill:
            return audio->Role01_SkillAudio();
        case Cue::Role02_Skill:
            return audio->Role02_SkillAudio();
        case Cue::Role04_Skill:
            return audio->Role04_SkillAudio();
        case Cue::Goods:
            return audio->GoodsAudio();
        case Cue::Menu:
            return audio->MenuAudio();
        case Cue::PlayerHurt:
            return audio->PlayerHurtAudio();
        case Cue::EnemyHurt:
            return audio->EnemyHurtAudio();
        case Cue::Sword:
            return audio->SwordAudio();
        case Cue::Lighting:
            return audio->LightingAudio();
        case Cue::Bell:
            return audio->BellAudio();
        case Cue::BrideDash:
            return audio->BrideDashAudio();
        case Cue::BrideFire:
            return audio->BrideFireAudio();
        case Cue::BrideFlicker:
            return audio->BrideFlickerAudio();
        case Cue::Refuse:
            return audio->RefuseAudio();
    }
}

}  // namespace lf
