#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addEnemySprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
