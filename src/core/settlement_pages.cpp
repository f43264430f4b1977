/*
 * Keeps one settlement page active at a time and turns between them by key or by a call to
 * ShowPage, with page holding the current index.
 */
#include "core/settlement_pages.hpp"

#include "platform/input/input_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "shell/audio_manager.hpp"

namespace lf {

void SettlementPages::onFirstFrame() {
    // Shown without the cue: the settlement's opening has played its own.
    page = 0;
    for (int i = 0; i < kPages; ++i)
        if (pages[i]) pages[i]->setActive(i == 0);
}

void SettlementPages::onFrame() {
    InputState* in = services().input;
    if (!in) return;
    if (in->keyPressed(Key::Left) && page > 0)
        ShowPage(page - 1);
    else if (in->keyPressed(Key::Right) && page < kPages - 1)
        ShowPage(page + 1);
}

void SettlementPages::ShowPage(int n) {
    // Refused before the cue sounds or page changes.
    if (n < 0 || n >= kPages) return;
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
    page = n;
    // Only pages whose state differs are switched; asking for the current page still plays the
    // cue.
    for (int i = 0; i < kPages; ++i)
        if (pages[i] && pages[i]->activeSelf() != (i == n)) pages[i]->setActive(i == n);
}

}  // namespace lf
