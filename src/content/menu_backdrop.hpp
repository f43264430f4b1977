// What the start scene and the main menu share on screen: the misty village at dusk behind
// everything, and the title 灵符 in brush strokes on its pale wash, with the seal beside it.
#pragma once

#include "art/ui/ui_kit.hpp"

namespace lf {

class GameObject;

// The picture, centred and wide enough for a tall phone; dim (0..255) darkens it for panels.
void buildDuskBackdrop(GameObject& canvas, int dim = 0);
// The title centred at p.position (Top anchor), glyphs of fontSize canvas units.
GameObject& buildBrushTitle(GameObject& canvas, ui::Place p, float fontSize);

}  // namespace lf
