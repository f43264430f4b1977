#include "art/app_icon.hpp"

#include <algorithm>

#include "art/painter.hpp"
#include "art/sprites/kit.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {

using namespace palette;

Image paintAppIcon(int size) {
    size = std::clamp(size, kMinIconSize, kMaxIconSize);
    Image img(size, size);
    Painter p(img);
    // Drawn on a 256-unit tile whatever the size, so every size is the same picture.
    p.scale(float(size) / 256.f);
    const Rect tile{8, 8, 240, 240};
    // The dusk of the start scene: deep indigo above, plum, and a warm glow low down.
    p.fillRoundRect(tile, 46,
                    Paint::linear({0, 8}, {0, 248},
                                  {{0.f, 0x1E1C3AFFu}, {0.62f, 0x5A3A5EFFu}, {1.f, 0xB8705AFFu}}));
    p.stroke(Path().addRoundRect({18, 18, 220, 220}, 38), 4.f, kGold);
    kit::glow(p, {128, 132}, 104, withAlpha(kTalismanYellow, 150));
    // The talisman, leaning as if just thrown, with its paper shadow beneath.
    p.save();
    p.translate(128, 130);
    p.rotate(-0.22f);
    p.fillRoundRect({-38, -84, 84, 176}, 8, 0x00000066u);
    kit::talisman(p, {0, -6}, 76, 168, 1);
    p.restore();
    // The maker's seal in the lower right corner.
    p.fillRoundRect({176, 180, 44, 44}, 6, kCinnabar);
    p.stroke(Path().addRoundRect({182, 186, 32, 32}, 3), 3.f, 0xF6D9C0FFu);
    p.strokeLine({189, 196}, {207, 196}, 4.f, 0xF6D9C0FFu);
    p.strokeLine({198, 196}, {198, 212}, 4.f, 0xF6D9C0FFu);
    return img;
}

}  // namespace lf::art
