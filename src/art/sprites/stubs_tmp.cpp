/*
 * Defines five sprite groups that leave the recipe list they are given untouched, so calling them
 * adds nothing.
 */
#include "art/sprites/recipe_groups.hpp"
namespace lf::art {
void addEnemySprites(std::vector<SpriteRecipe>&) {}
void addEffectSprites(std::vector<SpriteRecipe>&) {}
void addPickupSprites(std::vector<SpriteRecipe>&) {}
void addSceneSprites(std::vector<SpriteRecipe>&) {}
void addHudSprites(std::vector<SpriteRecipe>&) {}
}  // namespace lf::art
