#include "services/audio_cue.hpp"

#include <cstddef>
#include <iterator>

#include "services/audio_manager.hpp"

namespace lf {

namespace {
using CueMethod = void (AudioManager::*)();
// In the order of Cue.
constexpr CueMethod kCueMethods[] = {
    &AudioManager::AttackAudio,       &AudioManager::AttackAudio2,
    &AudioManager::Role01_SkillAudio, &AudioManager::Role02_SkillAudio,
    &AudioManager::Role04_SkillAudio, &AudioManager::GoodsAudio,
    &AudioManager::MenuAudio,         &AudioManager::PlayerHurtAudio,
    &AudioManager::EnemyHurtAudio,    &AudioManager::SwordAudio,
    &AudioManager::LightingAudio,     &AudioManager::BellAudio,
    &AudioManager::BrideDashAudio,    &AudioManager::BrideFireAudio,
    &AudioManager::BrideFlickerAudio, &AudioManager::RefuseAudio,
};
static_assert(std::size(kCueMethods) == static_cast<std::size_t>(Cue::Refuse) + 1,
              "one method per cue");
}  // namespace

void playCue(Cue cue) {
    // Sound is never what a scene needs to work: one built without its audio manager (the
    // bare scenes of tests and tools) plays nothing.
    AudioManager* audio = AudioManager::instance;
    if (!audio) return;
    (audio->*kCueMethods[static_cast<std::size_t>(cue)])();
}

}  // namespace lf
