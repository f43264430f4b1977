#include "core/settlement_pages.hpp"

#include "platform/input/input_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "services/audio_cue.hpp"

namespace lf {

void SettlementPages::onFirstFrame() {
    // Shown without the cue: the settlement's opening has played its own.
    page = 0;
    for (int i = 0; i < kPages; ++i)
        if (pages[i]) pages[i]->setActive(i == 0);
    // A key already down as the settlement opens (held through the death) turns no page
    // until it has been let go.
    InputState* in = services().input;
    armed_[0] = !in || !in->keyHeld(Key::Left);
    armed_[1] = !in || !in->keyHeld(Key::Right);
}

void SettlementPages::onFrame() {
    InputState* in = services().input;
    if (!in) return;
    const bool left = armed_[0] && in->keyPressed(Key::Left);
    const bool right = armed_[1] && in->keyPressed(Key::Right);
    if (!in->keyHeld(Key::Left)) armed_[0] = true;
    if (!in->keyHeld(Key::Right)) armed_[1] = true;
    if (left && page > 0)
        ShowPage(page - 1);
    else if (right && page < kPages - 1)
        ShowPage(page + 1);
}

void SettlementPages::ShowPage(int n) {
    if (n < 0 || n >= kPages) return;
    playCue(Cue::Menu);
    page = n;
    for (int i = 0; i < kPages; ++i)
        if (pages[i] && pages[i]->activeSelf() != (i == n)) pages[i]->setActive(i == n);
}

}  // namespace lf
