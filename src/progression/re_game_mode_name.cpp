/*
 * Hands the entered name to the custom panel to save, then resets the field to one space; without
 * a field nothing is saved.
 */
#include "progression/re_game_mode_name.hpp"

#include "platform/ui/input_field.hpp"
#include "progression/custom_panel.hpp"
#include "services/audio_cue.hpp"

namespace lf {

void ReGameModeName::onCreate() {
    claimInstance();
}

void ReGameModeName::ReName() {
    playCue(Cue::Menu);
    if (!gameModeText) return;
    CustomPanel::required().SaveByPrefStore(gameModeText->text());
    gameModeText->setText(" ");
}

}  // namespace lf
