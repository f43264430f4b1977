// The painted sprite atlas kept between starts: the key that names what its recipes are, its
// bytes, and making it (from the cache when it holds this exact atlas, else painted and kept
// for the next start).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "art/game_atlas.hpp"

namespace lf {
class AssetCache;
}

namespace lf::art {

// Changes whenever the recipe table does (names, sizes, pivots, outlines, the page layout,
// the format's version); the cache mixes in the build id, which changes with the painting code.
std::uint64_t gameAtlasKey();

std::vector<std::uint8_t> encodeGameAtlas(const GameAtlas& atlas);
// Nothing unless the bytes hold pages of sane sizes and exactly one place per recipe, on a
// page and inside it, and nothing more.
std::optional<GameAtlas> decodeGameAtlas(std::span<const std::uint8_t> bytes);

struct MadeAtlas {
    GameAtlas atlas;
    bool fromCache = false;
};
// From the cache when it holds this atlas, else painted and stored there (cache may be null).
MadeAtlas makeGameAtlas(AssetCache* cache);

}  // namespace lf::art
