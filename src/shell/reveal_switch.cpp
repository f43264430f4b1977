/*
 * Adds up real time while the target stays pressed; releasing it, or having no target, clears the
 * count and rearms onReveal.
 */
#include "shell/reveal_switch.hpp"

#include "platform/time/time.hpp"
#include "platform/ui/selectable.hpp"

namespace lf {

void RevealSwitch::onFrame() {
    if (!target || !target->isPressed()) {
        held_ = 0.f;
        fired_ = false;
        return;
    }
    held_ += time().unscaledDeltaTime();
    if (held_ >= holdSeconds && !fired_) {
        fired_ = true;
        if (onReveal) onReveal();
    }
}

}  // namespace lf
