// The game's sprites painted and packed at start-up: atlas pages plus, per sprite name, where
// it sits on which page and where its pivot is.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "art/image.hpp"
#include "art/sprite_atlas.hpp"
#include "platform/scene/math.hpp"

namespace lf::art {

struct GameSprite {
    int page = 0;
    AtlasRect source;  // pixels on the page
    Vec2 pivot;        // pixels from the source's top-left
};

struct GameAtlas {
    std::vector<Image> pages;  // at most kGameAtlasPageSize square each
    std::unordered_map<std::string, GameSprite> sprites;

    const GameSprite* find(std::string_view name) const;
};

// Page side and the padding ring around each sprite.
inline constexpr int kGameAtlasPageSize = 2048;
inline constexpr int kGameAtlasPadding = 2;

// The start scene's pictures: packed alone on the first page, so the first frame waits for
// the upload of that small page only (the sprite bank uploads the others when first asked).
inline constexpr std::string_view kFirstScreenSprites[] = {"menu.dusk", "menu.title.wash",
                                                           "menu.seal"};

// Paints every recipe (on several threads: each recipe paints its own image, so the result
// is the same however they are shared out) and packs them: the first screen's sprites on
// page 0, the rest after.
GameAtlas buildGameAtlas();

}  // namespace lf::art
