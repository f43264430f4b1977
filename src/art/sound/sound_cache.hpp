// The synthesised sound bank kept between starts: the key that names what its recipes are,
// its bytes, and making it (from the cache when it holds this exact bank, else synthesised
// on several threads at once and kept for the next start).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "art/sound/sound_effects.hpp"

namespace lf {

class AssetCache;

namespace sound {

// Changes whenever the recipe table does (names, order, what is music, the sample rate, the
// format's version); the cache mixes in the build id, which changes with the recipes' code.
std::uint64_t soundBankKey();

// One clip per recipe, in the table's order.
std::vector<std::uint8_t> encodeSoundBank(const std::vector<Pcm>& clips);
// Nothing unless the bytes hold exactly one clip per recipe, in order and by name, each of a
// sane length, and nothing more.
std::optional<std::vector<Pcm>> decodeSoundBank(std::span<const std::uint8_t> bytes);

// Every recipe's samples, synthesised; the recipes are pure, so the order they run in (and
// the threads they run on) changes nothing.
std::vector<Pcm> synthesiseSoundBank();

struct MadeSounds {
    std::vector<Pcm> clips;  // one per recipe, in order
    bool fromCache = false;
};
// From the cache when it holds this bank, else synthesised and stored there (cache may be
// null: synthesised, kept nowhere).
MadeSounds makeSoundBank(AssetCache* cache);

}  // namespace sound
}  // namespace lf
