/*
 * Turns the recipe table into finished clips, going through the cache when one is enabled. A
 * cached blob is decoded and checked against the table; a miss or a failed check falls through to
 * synthesis, whose result is encoded and stored under the same key. Clips carry no names in
 * memory, so position in the table is what ties a clip to its cue throughout.
 */
#include "art/sound/sound_cache.hpp"

#include <cstring>
#include <future>
#include <string_view>
#include <system_error>

#include "art/sound/sound_bank.hpp"
#include "art/sound/synth.hpp"
#include "platform/os/asset_cache.hpp"
#include "platform/os/byte_io.hpp"
#include "platform/os/hash64.hpp"
#include "platform/os/threads.hpp"

namespace lf::sound {

namespace {

// Raise when the byte layout below changes.
constexpr std::uint32_t kFormat = 1;
constexpr std::string_view kEntry = "sounds";
// No clip of ours comes near ten minutes; a length beyond it is damage, not a sound.
constexpr std::uint64_t kMaxSamples = std::uint64_t(kSampleRate) * 600;

}  // namespace

// The make pointers stay out of the hash: code addresses can differ between runs, which would turn
// every start into a miss.
std::uint64_t soundBankKey() {
    KeyHasher k;
    k.add(kEntry).add(kFormat).add(std::int32_t(kSampleRate));
    for (const SoundRecipe& r : soundRecipes()) k.add(r.name).add(std::uint8_t(r.music));
    return k.value();
}

std::vector<std::uint8_t> encodeSoundBank(const std::vector<Pcm>& clips) {
    std::size_t total = 0;
    // The 64 covers a clip's length fields and name; it only sizes the reservation, so a longer
    // name costs a reallocation, not correctness.
    for (const Pcm& p : clips) total += p.size() * sizeof(std::int16_t) + 64;
    std::vector<std::uint8_t> out;
    out.reserve(total + 16);
    appendValue(out, std::uint32_t(clips.size()));
    auto recipes = soundRecipes();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        std::string_view name = i < recipes.size() ? recipes[i].name : std::string_view{};
        appendValue(out, std::uint32_t(name.size()));
        appendBytes(out, name.data(), name.size());
        appendValue(out, std::uint64_t(clips[i].size()));
        appendBytes(out, clips[i].data(), clips[i].size() * sizeof(std::int16_t));
    }
    return out;
}

std::optional<std::vector<Pcm>> decodeSoundBank(std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    auto recipes = soundRecipes();
    std::uint32_t count = 0;
    // The count must match before the loop, which indexes recipes by it.
    if (!r.get(count) || count != recipes.size()) return std::nullopt;
    std::vector<Pcm> clips(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameSize = 0;
        if (!r.get(nameSize) || nameSize != recipes[i].name.size()) return std::nullopt;
        std::string name(nameSize, '\0');
        if (!r.take(name.data(), nameSize) || name != recipes[i].name) return std::nullopt;
        std::uint64_t samples = 0;
        // Checked before the resize, so a damaged length cannot ask for more than 44100 * 600 =
        // 26,460,000 samples, about 53 MB.
        if (!r.get(samples) || samples == 0 || samples > kMaxSamples) return std::nullopt;
        clips[i].resize(std::size_t(samples));
        if (!r.take(clips[i].data(), std::size_t(samples) * sizeof(std::int16_t)))
            return std::nullopt;
    }
    if (!r.atEnd()) return std::nullopt;
    return clips;
}

std::vector<Pcm> synthesiseSoundBank() {
    auto recipes = soundRecipes();
    std::vector<std::future<Pcm>> jobs;
    jobs.reserve(recipes.size());
    // One task per recipe: the two music loops take most of the time, the cues share the
    // remaining threads.
    for (const SoundRecipe& r : recipes) {
        try {
            jobs.push_back(std::async(concurrentLaunch(), r.make));
        } catch (const std::system_error&) {
            // A deferred job runs inside get() below, on the calling thread, so the bank still
            // completes, just more slowly.
            jobs.push_back(std::async(std::launch::deferred, r.make));  // no thread to spare
        }
    }
    std::vector<Pcm> clips;
    clips.reserve(recipes.size());
    // Collected in launch order, not finishing order, so clips[i] belongs to recipe i; get() also
    // rethrows whatever a recipe threw.
    for (auto& j : jobs) clips.push_back(j.get());
    return clips;
}

MadeSounds makeSoundBank(AssetCache* cache) {
    if (cache && cache->enabled()) {
        if (auto bytes = cache->load(kEntry, soundBankKey()))
            if (auto clips = decodeSoundBank(*bytes)) return {std::move(*clips), true};
    }
    MadeSounds made{synthesiseSoundBank(), false};
    if (cache && cache->enabled())
        cache->store(kEntry, soundBankKey(), encodeSoundBank(made.clips));
    return made;
}

}  // namespace lf::sound
