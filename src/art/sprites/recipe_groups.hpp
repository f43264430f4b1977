// The recipe groups the registry gathers, one source file each.
#pragma once

#include <vector>

#include "art/sprite_registry.hpp"

namespace lf::art {

// Gives the sprite groups one shared signature, so a caller can pass the same vector through them
// in turn; addRoleSprites, addSceneSprites and addRoleEffectSprites append to its end and leave
// the earlier entries as they were.
void addRoleSprites(std::vector<SpriteRecipe>& out);
void addEnemySprites(std::vector<SpriteRecipe>& out);
void addEffectSprites(std::vector<SpriteRecipe>& out);
void addPickupSprites(std::vector<SpriteRecipe>& out);
void addPickupLookSprites(std::vector<SpriteRecipe>& out);
void addSceneSprites(std::vector<SpriteRecipe>& out);
void addHudSprites(std::vector<SpriteRecipe>& out);
void addSkillSprites(std::vector<SpriteRecipe>& out);
void addMenuSprites(std::vector<SpriteRecipe>& out);
void addGoodsSprites(std::vector<SpriteRecipe>& out);
void addBrideSprites(std::vector<SpriteRecipe>& out);
void addRoleEffectSprites(std::vector<SpriteRecipe>& out);

}  // namespace lf::art
