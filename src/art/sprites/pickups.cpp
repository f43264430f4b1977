#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addPickupSprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
