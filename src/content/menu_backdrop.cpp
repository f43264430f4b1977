/*
 * Builds two pieces of menu scenery under a canvas the caller supplies: a full backdrop picture
 * and a layered title. Each is a set of child groups holding images and labels, with nothing kept
 * between calls. Stacking follows creation order, so callers build the backdrop before the title
 * and buttons.
 */
#include "content/menu_backdrop.hpp"

#include "art/ui/palette.hpp"
#include "art/ui_sprite.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace lf {

using namespace ui;
namespace pal = art::palette;

void buildDuskBackdrop(GameObject& canvas, int dim) {
    Scene& s = canvas.scene();
    // 2400 wide covers a 20:9 phone; a 16:9 screen crops its sides.
    Image& back =
        makeGroup(canvas, "背景", {Anchor::Center, {0, 0}, {2400, 1080}}).addComponent<Image>();
    setUiSprite(back, s, "menu.dusk");
    back.raycastTarget = false;
    // With dim at 0 no shade object is made; the main menu passes 70, which becomes the shade's
    // alpha out of 255.
    if (dim > 0) {
        GameObject& shade = makeGroup(canvas, "暗幕", {Anchor::StretchAll, {}, {}});
        shade.getComponent<RectTransform>()->fill();
        Image& i = shade.addComponent<Image>();
        i.color = pal::kUiDuskShade.withAlpha(std::uint8_t(dim));
        i.raycastTarget = false;
    }
}

GameObject& buildBrushTitle(GameObject& canvas, Place p, float fontSize) {
    Scene& s = canvas.scene();
    GameObject& root = makeGroup(canvas, "标题", p);
    Vec2 size = p.size;
    // The wash spreads past the glyph box: a 560 by 230 title gets one of 700 by 276.
    Image& wash = makeGroup(root, "墨晕", {Anchor::Center, {0, 0}, {size.x * 1.25f, size.y * 1.2f}})
                      .addComponent<Image>();
    setUiSprite(wash, s, "menu.title.wash");
    wash.raycastTarget = false;
    // A brush leaves a wet, uneven edge: a few faint copies a little off the stroke, a shadow
    // where the ink pooled, then the stroke itself.
    struct Layer {
        Vec2 offset;
        Color color;
    };
    // Order matters: the ink stroke comes last so it covers the others.
    const Layer layers[] = {
        {{7, 9}, pal::kUiBrushShadow}, {{-3, 1}, pal::kUiBrushWet}, {{3, -2}, pal::kUiBrushWet},
        {{1, 3}, pal::kUiBrushPool},   {{0, 0}, pal::kUiInk},
    };
    int i = 0;
    for (const Layer& l : layers) {
        // Index 4 is the ink layer, so adding or removing a layer means changing this number too.
        Label& t = makeLabel(root, i == 4 ? "灵符" : "笔锋" + std::to_string(i), "灵符",
                             {Anchor::Center, l.offset, size}, fontSize, TextAlign::Center);
        t.color = l.color;
        ++i;
    }
    Image& seal = makeGroup(root, "印", {Anchor::Right, {-10, fontSize * 0.32f}, {96, 96}})
                      .addComponent<Image>();
    setUiSprite(seal, s, "menu.seal");
    seal.raycastTarget = false;
    return root;
}

}  // namespace lf
