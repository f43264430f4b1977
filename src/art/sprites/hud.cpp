#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addHudSprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
