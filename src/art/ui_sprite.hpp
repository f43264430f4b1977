// A sprite of the game's bank shown on an interface image, for every screen that pictures one.
#pragma once

#include <string_view>

namespace lf {

class Scene;

namespace ui {
class Image;
}

// Shows the sprite on the image (nothing visible when headless or when the sprite is unknown).
void setUiSprite(ui::Image& image, Scene& s, std::string_view sprite);

}  // namespace lf
