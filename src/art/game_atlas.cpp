/*
 * Renders each sprite recipe to an image, sharing the work among threads, then packs the images
 * into two separate atlases and joins their pages into one list. An image is matched to its recipe
 * by index until it is packed, and by name after that. Both atlases must be packed before their
 * pages and places are read.
 */
#include "art/game_atlas.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "art/sprite_registry.hpp"
#include "platform/os/threads.hpp"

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
    // hardware_concurrency may return 0 when the count is unknown, so that counts as 1; one is
    // taken off for this thread: 4 gives 3 helpers, 16 gives 7.
    unsigned extra =
        kThreads ? std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, 7u) : 0;
    std::vector<std::thread> helpers;
    for (unsigned t = 0; t < extra; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers; this thread paints what they leave
        }
    }
    // Returns only once the recipes run out, so all get taken even with no helpers; the joins must
    // follow, as helpers write to these locals.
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
    auto firstScreen = [](const std::string& name) {
        for (std::string_view n : kFirstScreenSprites)
            if (n == name) return true;
        return false;
    };
    SpriteAtlas first(kGameAtlasPageSize, kGameAtlasPadding);
    SpriteAtlas rest(kGameAtlasPageSize, kGameAtlasPadding);
    for (std::size_t i = 0; i < recipes.size(); ++i)
        (firstScreen(recipes[i].name) ? first : rest).add(recipes[i].name, std::move(images[i]));
    first.pack();
    rest.pack();
    GameAtlas out;
    out.pages = first.pages();
    // Each atlas numbers its pages from 0: after one first page, page 0 of the rest becomes page
    // 1.
    const int restFrom = int(out.pages.size());
    out.pages.insert(out.pages.end(), rest.pages().begin(), rest.pages().end());
    for (const SpriteRecipe& r : recipes) {
        if (const AtlasEntry* e = first.find(r.name))
            out.sprites[r.name] = {e->page, e->source, r.pivot};
        else if (const AtlasEntry* f = rest.find(r.name))
            out.sprites[r.name] = {restFrom + f->page, f->source, r.pivot};
    }
    return out;
}

}  // namespace lf::art
