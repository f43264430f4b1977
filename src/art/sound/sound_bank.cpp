#include "art/sound/sound_bank.hpp"

#include <array>
#include <chrono>
#include <cstdio>

#include "art/sound/music.hpp"
#include "art/sound/synth.hpp"
#include "platform/os/log.hpp"

namespace lf {

namespace {

using namespace sound;

constexpr std::array<SoundRecipe, 17> kRecipes{{
    {"AttackAudio", swingSound, false},
    {"AttackAudio2", quickSwingSound, false},
    {"Role01_SkillAudio", dashSound, false},
    {"Role02_SkillAudio", empowerSound, false},
    {"Role04_SkillAudio", thunderBurstSound, false},
    {"GoodsAudio", pickupChimeSound, false},
    {"MenuAudio", menuClickSound, false},
    {"PlayerHurtAudio", playerHurtSound, false},
    {"EnemyHurtAudio", enemyHitSound, false},
    {"SwordAudio", swordRingSound, false},
    {"LightingAudio", thunderCrackSound, false},
    {"BellAudio", soulBellSound, false},
    {"BrideDashAudio", brideWailSound, false},
    {"BrideFireAudio", brideFireSound, false},
    {"BrideFlickerAudio", brideFlickerSound, false},
    {"DayMusic", dayMusic, true},
    {"NightMusic", nightMusic, true},
}};

}  // namespace

std::span<const SoundRecipe> soundRecipes() {
    return kRecipes;
}

const SoundRecipe* findSoundRecipe(std::string_view name) {
    for (auto& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

SoundBank SoundBank::load(AudioDevice& device, Log* log) {
    SoundBank bank;
    double seconds = 0.0;
    // Wall time only for the log line: how long start-up spends on sound.
    auto begin = std::chrono::steady_clock::now();
    for (auto& r : kRecipes) {
        Pcm pcm = r.make();
        seconds += double(pcm.size()) / kSampleRate;
        bank.clips_.emplace_back(r.name,
                                 device.loadClip(std::string(r.name), std::move(pcm), kSampleRate));
    }
    bank.generationMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (log) {
        char line[128];
        std::snprintf(line, sizeof line, "sound: %zu clips, %.1f s of audio, made in %.0f ms",
                      bank.clips_.size(), seconds, bank.generationMs_);
        log->info(line);
    }
    return bank;
}

ClipId SoundBank::clip(std::string_view name) const {
    for (auto& [n, id] : clips_)
        if (n == name) return id;
    return {};
}

}  // namespace lf
