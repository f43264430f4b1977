#include "art/game_atlas.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "art/sprite_registry.hpp"

namespace lf::art {

namespace {

// Each worker takes the next recipe not yet taken; images land at their recipe's index.
std::vector<Image> paintAll(const std::vector<SpriteRecipe>& recipes) {
    std::vector<Image> images(recipes.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++)
            images[i] = renderSprite(recipes[i]);
    };
    unsigned extra = std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, 7u);
    std::vector<std::thread> helpers;
    for (unsigned t = 0; t < extra; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers; this thread paints what they leave
        }
    }
    work();
    for (std::thread& h : helpers) h.join();
    return images;
}

}  // namespace

const GameSprite* GameAtlas::find(std::string_view name) const {
    auto it = sprites.find(std::string(name));
    return it == sprites.end() ? nullptr : &it->second;
}

GameAtlas buildGameAtlas() {
    const auto& recipes = spriteRecipes();
    std::vector<Image> images = paintAll(recipes);
    SpriteAtlas atlas(kGameAtlasPageSize, kGameAtlasPadding);
    for (std::size_t i = 0; i < recipes.size(); ++i)
        atlas.add(recipes[i].name, std::move(images[i]));
    atlas.pack();
    GameAtlas out;
    out.pages = atlas.pages();
    for (const SpriteRecipe& r : recipes) {
        if (const AtlasEntry* e = atlas.find(r.name))
            out.sprites[r.name] = {e->page, e->source, r.pivot};
    }
    return out;
}

}  // namespace lf::art
