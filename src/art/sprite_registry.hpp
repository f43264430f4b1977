// Every sprite of the game as a named recipe: its size, its pivot and the code that paints it.
// Names read "group.thing.frame", e.g. "role.zhengyi.walk2", "enemy.zombie.hop1", "ui.knob".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/image.hpp"
#include "art/painter.hpp"

namespace lf::art {

struct SpriteRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    Vec2 pivot;           // pixels from the top-left: an actor's feet, the centre of round things
    float outline = 0.f;  // width of the dark actor outline in pixels; 0 for none
    std::function<void(Painter&)> draw;
};

// All recipes, in a fixed order (built once).
const std::vector<SpriteRecipe>& spriteRecipes();
const SpriteRecipe* findSpriteRecipe(std::string_view name);

// Paints one recipe into a fresh transparent image, outline included.
Image renderSprite(const SpriteRecipe& recipe);

}  // namespace lf::art
