#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addSkillSprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
