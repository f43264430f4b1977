/*
 * Gathers the recipes from each sprite group into one list, looks them up by name and paints them
 * on request.
 */
#include "art/sprite_registry.hpp"

#include "art/image_ops.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {

const std::vector<SpriteRecipe>& spriteRecipes() {
    // Built on the first call and const afterwards, so pointers from findSpriteRecipe() stay
    // valid.
    static const std::vector<SpriteRecipe> all = [] {
        std::vector<SpriteRecipe> r;
        addRoleSprites(r);
        addEnemySprites(r);
        addEffectSprites(r);
        addPickupSprites(r);
        addPickupLookSprites(r);
        addSceneSprites(r);
        addHudSprites(r);
        addSkillSprites(r);
        addMenuSprites(r);
        addGoodsSprites(r);
        addBrideSprites(r);
        addRoleEffectSprites(r);
        return r;
    }();
    return all;
}

const SpriteRecipe* findSpriteRecipe(std::string_view name) {
    // A linear scan: with duplicate names the earlier recipe wins.
    for (const SpriteRecipe& r : spriteRecipes())
        if (r.name == name) return &r;
    return nullptr;
}

Image renderSprite(const SpriteRecipe& recipe) {
    Image img(recipe.width, recipe.height);
    Painter p(img);
    if (recipe.draw) recipe.draw(p);
    // Outlining takes the painted image as its input, so it has to follow draw.
    if (recipe.outline > 0.f) return withOutline(img, recipe.outline, palette::kOutline);
    return img;
}

}  // namespace lf::art
