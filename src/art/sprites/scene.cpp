#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addSceneSprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
