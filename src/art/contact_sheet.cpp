#include "art/contact_sheet.hpp"

#include <algorithm>

#include "art/image_ops.hpp"
#include "art/sprite_registry.hpp"

namespace lf::art {

ContactSheet buildContactSheet(int sheetWidth) {
    constexpr int kGap = 10;
    ContactSheet sheet;
    std::vector<Image> images;
    for (const SpriteRecipe& r : spriteRecipes()) {
        images.push_back(renderSprite(r));
        sheet.names.push_back(r.name);
    }
    // Row layout: sprites flow left to right, a row is as tall as its tallest sprite.
    struct Spot {
        int x, y;
    };
    std::vector<Spot> spots;
    int x = kGap, y = kGap, rowH = 0;
    for (const Image& img : images) {
        int w = std::min(img.width(), sheetWidth - 2 * kGap);
        if (x + w + kGap > sheetWidth && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        spots.push_back({x, y});
        x += w + kGap;
        rowH = std::max(rowH, img.height());
    }
    int height = y + rowH + kGap;
    sheet.grey = Image(sheetWidth, height, 0x808080FF);
    sheet.dark = Image(sheetWidth, height, 0x1A1C2EFF);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A faint cell frame shows the sprite's full canvas.
        for (Image* bg : {&sheet.grey, &sheet.dark}) {
            Image cell(images[i].width(), images[i].height(), 0xFFFFFF14);
            composite(*bg, cell, spots[i].x, spots[i].y);
            composite(*bg, images[i], spots[i].x, spots[i].y);
        }
    }
    return sheet;
}

}  // namespace lf::art
