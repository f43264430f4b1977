#include "art/game_atlas.hpp"

#include "art/sprite_registry.hpp"

namespace lf::art {

const GameSprite* GameAtlas::find(std::string_view name) const {
    auto it = sprites.find(std::string(name));
    return it == sprites.end() ? nullptr : &it->second;
}

GameAtlas buildGameAtlas() {
    SpriteAtlas atlas(2048, 2);
    for (const SpriteRecipe& r : spriteRecipes()) atlas.add(r.name, renderSprite(r));
    atlas.pack();
    GameAtlas out;
    out.pages = atlas.pages();
    for (const SpriteRecipe& r : spriteRecipes()) {
        if (const AtlasEntry* e = atlas.find(r.name))
            out.sprites[r.name] = {e->page, e->source, r.pivot};
    }
    return out;
}

}  // namespace lf::art
