#include "art/ui_sprite.hpp"

#include "art/sprite_bank.hpp"
#include "art/ui/palette.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"

namespace lf {

void setUiSprite(ui::Image& image, Scene& s, std::string_view sprite) {
    const art::SpriteRef* r = art::SpriteBank::of(s.services()).find(sprite);
    // A headless bank has sizes only: hide the image rather than show an empty white box.
    if (r && r->texture) {
        image.texture = r->texture;
        image.source = r->source;
        image.color = art::palette::kUntinted;
    } else {
        image.color = art::palette::kUntinted.withAlpha(0);
    }
}

}  // namespace lf
