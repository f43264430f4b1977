/*
 * Passes either button's tap to the menu controller as 1 or 2.
 */
#include "core/loop_panel.hpp"

#include "core/menu_control2.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/button.hpp"

namespace lf {

void LoopPanel::onCreate() {
    onFirstFrame();
}

void LoopPanel::onFirstFrame() {
    // Without buttons at creation, the first frame tries again; bound_ keeps a tap from firing
    // twice.
    if (bound_ || (!btn1 && !btn2)) return;
    bound_ = true;
    if (btn1) btn1->onClick.addListener(gameObject(), [this] { Btn1(); });
    if (btn2) btn2->onClick.addListener(gameObject(), [this] { Btn2(); });
}

void LoopPanel::Btn1() {
    MenuControl2::required().CloseLoopMode(1);
}

void LoopPanel::Btn2() {
    MenuControl2::required().CloseLoopMode(2);
}

}  // namespace lf
