#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addEffectSprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
