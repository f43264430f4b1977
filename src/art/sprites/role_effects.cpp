// What the roles call up beyond their figures: role 2's war-spirit image, role 3's homing
// shots and its small and big ghosts, role 4's lightning burst.
#include <cmath>
#include <string>

#include "art/sprites/kit.hpp"
#include "art/sprites/palette.hpp"
#include "art/sprites/recipe_groups.hpp"

namespace lf::art {

void addRoleEffectSprites(std::vector<SpriteRecipe>&) {}

}  // namespace lf::art
