/*
 * Turns the sprite atlas into a flat byte string and back, so a start can load pages instead of
 * painting them. makeGameAtlas drives it all: it asks the cache for bytes under gameAtlasKey,
 * decodes them, and falls back to painting and storing when either step yields nothing. Sprite
 * records carry no names; encoder and decoder both walk spriteRecipes() in order, so that table's
 * order is part of the layout and is hashed into the key.
 */
#include "art/atlas_cache.hpp"

#include <cmath>
#include <cstring>
#include <string_view>

#include "art/sprite_registry.hpp"
#include "platform/os/asset_cache.hpp"
#include "platform/os/byte_io.hpp"
#include "platform/os/hash64.hpp"

namespace lf::art {

namespace {

// Raise when the byte layout below changes.
constexpr std::uint32_t kFormat = 2;  // 2: the first screen's sprites on a page of their own
constexpr std::string_view kEntry = "sprites";
// Both limits are checked before anything is allocated, so a damaged header cannot ask for a huge
// image.
constexpr std::uint32_t kMaxPageSide = 8192;
constexpr std::uint32_t kMaxPages = 64;

// Pixels as runs: a count of fully transparent pixels, then a count of pixels kept as they
// are. Most of a page is empty, so this halves the file and the time to read it.
void putPixels(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& px) {
    // Three empty pixels, 5 lit, 2 empty, 4 lit and 10 empty up to the end become the pairs (3,
    // 11) and (10, 0): the gap of 2 rides along in the literal run, while the closing 10 get a
    // pair of their own with no pixels behind it.
    std::size_t i = 0, n = px.size();
    while (i < n) {
        std::size_t zeros = i;
        while (zeros < n && px[zeros] == 0) ++zeros;
        std::size_t lit = zeros;
        // A literal run ends at the first stretch of 8 empty pixels (shorter ones ride along).
        while (lit < n) {
            if (px[lit] == 0) {
                std::size_t z = lit;
                while (z < n && z - lit < 8 && px[z] == 0) ++z;
                // A gap that reaches the end of the page closes the run even when shorter than 8,
                // since the next pair can hold it without pixel data.
                if (z - lit >= 8 || z == n) break;
                lit = z;
            } else {
                ++lit;
            }
        }
        appendValue(out, std::uint32_t(zeros - i));
        appendValue(out, std::uint32_t(lit - zeros));
        appendBytes(out, px.data() + zeros, (lit - zeros) * sizeof(std::uint32_t));
        i = lit;
    }
}

// Fills px, which must already have its final size and be all zero, because empty runs are only
// skipped over and not written. Returns false on short or inconsistent input and may leave px
// partly filled.
bool getPixels(ByteReader& r, std::vector<std::uint32_t>& px) {
    std::size_t i = 0, n = px.size();
    while (i < n) {
        std::uint32_t zeros = 0, lit = 0;
        if (!r.get(zeros) || !r.get(lit)) return false;
        // A pair must fit in what is left of the page. A pair of two zeros is refused as well: the
        // encoder never writes one, and it would not move i forward.
        if (zeros + std::size_t(lit) > n - i || zeros + std::size_t(lit) == 0) return false;
        i += zeros;  // already transparent
        if (!r.take(px.data() + i, std::size_t(lit) * sizeof(std::uint32_t))) return false;
        i += lit;
    }
    return true;
}

}  // namespace

std::uint64_t gameAtlasKey() {
    KeyHasher k;
    k.add(kEntry)
        .add(kFormat)
        .add(std::int32_t(kGameAtlasPageSize))
        .add(std::int32_t(kGameAtlasPadding));
    // Recipes are hashed in table order, so reordering them changes the key just as editing one
    // does.
    for (const SpriteRecipe& r : spriteRecipes())
        k.add(r.name).add(r.width).add(r.height).add(r.pivot.x).add(r.pivot.y).add(r.outline);
    return k.value();
}

std::vector<std::uint8_t> encodeGameAtlas(const GameAtlas& atlas) {
    std::vector<std::uint8_t> out;
    appendValue(out, std::uint32_t(atlas.pages.size()));
    for (const Image& page : atlas.pages) {
        appendValue(out, std::uint32_t(page.width()));
        appendValue(out, std::uint32_t(page.height()));
        putPixels(out, page.pixels());
    }
    // In the recipes' order, so the same atlas always gives the same bytes.
    const auto& recipes = spriteRecipes();
    appendValue(out, std::uint32_t(recipes.size()));
    for (const SpriteRecipe& r : recipes) {
        const GameSprite* s = atlas.find(r.name);
        // A recipe without a place still gets a record, marked with page -1, so that the record
        // count matches the recipe count and later records stay lined up with their recipes.
        GameSprite none{-1, {}, {}};
        if (!s) s = &none;
        appendValue(out, std::int32_t(s->page));
        appendValue(out, std::int32_t(s->source.x));
        appendValue(out, std::int32_t(s->source.y));
        appendValue(out, std::int32_t(s->source.w));
        appendValue(out, std::int32_t(s->source.h));
        appendValue(out, s->pivot.x);
        appendValue(out, s->pivot.y);
    }
    return out;
}

std::optional<GameAtlas> decodeGameAtlas(std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    GameAtlas atlas;
    std::uint32_t pages = 0;
    if (!r.get(pages) || pages == 0 || pages > kMaxPages) return std::nullopt;
    for (std::uint32_t p = 0; p < pages; ++p) {
        std::uint32_t w = 0, h = 0;
        if (!r.get(w) || !r.get(h)) return std::nullopt;
        if (w == 0 || h == 0 || w > kMaxPageSide || h > kMaxPageSide) return std::nullopt;
        Image page{int(w), int(h)};
        // A new Image starts fully transparent, which is what getPixels relies on.
        if (!getPixels(r, page.pixels())) return std::nullopt;
        atlas.pages.push_back(std::move(page));
    }
    const auto& recipes = spriteRecipes();
    std::uint32_t count = 0;
    // Records are matched to recipes by position alone, so a different count means the bytes
    // cannot be read against this table.
    if (!r.get(count) || count != recipes.size()) return std::nullopt;
    for (const SpriteRecipe& recipe : recipes) {
        std::int32_t page = 0, x = 0, y = 0, w = 0, h = 0;
        GameSprite s;
        if (!r.get(page) || !r.get(x) || !r.get(y) || !r.get(w) || !r.get(h) || !r.get(s.pivot.x) ||
            !r.get(s.pivot.y) || !std::isfinite(s.pivot.x) || !std::isfinite(s.pivot.y))
            return std::nullopt;
        if (page == -1) continue;  // the packer refused it (empty or too big): left out here too
        if (page < 0 || std::uint32_t(page) >= pages) return std::nullopt;
        const Image& img = atlas.pages[std::size_t(page)];
        // Written as a subtraction so that a huge x cannot overflow in x + w; w is known to be
        // positive by then. On a page 2048 wide, a sprite 100 wide may start at x = 1948 at the
        // latest.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > img.width() - w || y > img.height() - h)
            return std::nullopt;
        s.page = page;
        s.source = {x, y, w, h};
        atlas.sprites[recipe.name] = s;
    }
    // Leftover bytes mean the layout was not the expected one, so the whole atlas is dropped.
    if (!r.atEnd()) return std::nullopt;
    return atlas;
}

MadeAtlas makeGameAtlas(AssetCache* cache) {
    if (cache && cache->enabled()) {
        if (auto bytes = cache->load(kEntry, gameAtlasKey()))
            if (auto atlas = decodeGameAtlas(*bytes)) return {std::move(*atlas), true};
    }
    // Reached with no cache, a disabled one, a missing entry or bytes that fail to decode; in the
    // last two cases the fresh atlas is stored under the same key.
    MadeAtlas made{buildGameAtlas(), false};
    if (cache && cache->enabled())
        cache->store(kEntry, gameAtlasKey(), encodeGameAtlas(made.atlas));
    return made;
}

}  // namespace lf::art
