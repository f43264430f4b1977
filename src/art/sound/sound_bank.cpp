/*
 * Ties each clip name to the function that synthesises it and turns that table into clips
 * registered with the audio device. Loading takes samples prepared ahead if there are any, makes
 * them on the spot otherwise, and hands them to the device in table order. The resulting name and
 * id pairs serve later lookups by name, while the recipe lookups read only the constant table and
 * work before any load.
 */
#include "art/sound/sound_bank.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

#include "art/art_preload.hpp"
#include "art/sound/music.hpp"
#include "art/sound/sound_cache.hpp"
#include "art/sound/synth.hpp"
#include "platform/os/log.hpp"
#include "platform/os/startup_timeline.hpp"

namespace lf {

namespace {

using namespace sound;

// Order matters: load() pairs the clip at index i with the name at index i, so a new row must keep
// made.clips in step.
constexpr std::array<SoundRecipe, 18> kRecipes{{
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
    {"RefuseAudio", refusalSound, false},
    {"DayMusic", dayMusic, true},
    {"NightMusic", nightMusic, true},
}};

}  // namespace

std::span<const SoundRecipe> soundRecipes() {
    return kRecipes;
}

// The pointer refers into the static table, so it stays valid for the whole run; an unknown name
// gives null.
const SoundRecipe* findSoundRecipe(std::string_view name) {
    for (auto& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

SoundBank SoundBank::load(AudioDevice& device, Log* log, AssetCache* cache,
                          StartupTimeline* timeline) {
    SoundBank bank;
    double seconds = 0.0;
    // Wall time only for the log line: how long start-up spends on sound.
    auto begin = std::chrono::steady_clock::now();
    std::optional<art::PreloadedSounds> pre = art::takePreloadedSounds();
    MadeSounds made = pre ? std::move(pre->made) : makeSoundBank(cache);
    bank.fromCache_ = made.fromCache;
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        Pcm& pcm = made.clips[i];
        // Counted before the samples are moved into loadClip; 44100 samples at a 44100 Hz rate
        // would add 1.0.
        seconds += double(pcm.size()) / kSampleRate;
        bank.clips_.emplace_back(kRecipes[i].name, device.loadClip(std::string(kRecipes[i].name),
                                                                   std::move(pcm), kSampleRate));
    }
    // Without preloaded sounds this span covers making and registering; with them, only taking
    // them over and registering.
    bank.generationMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    // Made beforehand, the time that counts is the preloading thread's (beside the window
    // opening), then registering the clips here.
    std::string how = made.fromCache ? "cached" : "made";
    if (pre) how += " beforehand";
    // Only pre->made was moved from, so pre still tests true and its ms is still readable.
    double ms = pre ? pre->ms : bank.generationMs_;
    if (log) {
        char line[160];
        std::snprintf(line, sizeof line, "sound: %zu clips, %.1f s of audio, %s in %.0f ms",
                      bank.clips_.size(), seconds, how.c_str(), ms);
        log->info(line);
    }
    if (timeline) {
        timeline->part("sound bank", ms, how);
        if (pre) timeline->part("clips registered", bank.generationMs_);
    }
    return bank;
}

// An unknown name yields a default ClipId.
ClipId SoundBank::clip(std::string_view name) const {
    for (auto& [n, id] : clips_)
        if (n == name) return id;
    return {};
}

}  // namespace lf
