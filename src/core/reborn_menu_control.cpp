#include "core/reborn_menu_control.hpp"

#include <string>

#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/play_animation.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

void RebornMenuControl::onFirstFrame() {
    ReadStock();
}

void RebornMenuControl::ReadStock() {
    stockRead_ = true;
    rebornNum = SavedData(services()).getInt("RebornNum");
    if (reborn) reborn->text = std::to_string(rebornNum);
}

void RebornMenuControl::UseReborn() {
    // A tap on the overlay's very first frame comes before its first-frame step.
    if (!stockRead_) ReadStock();
    // Without a charm in stock nothing is spent (the stock never goes below zero).
    if (rebornNum <= 0) {
        if (services().log) services().log->info("余额不足");
        playCue(Cue::Refuse);
        return;
    }
    rebornNum -= 1;
    if (services().store) SavedData::set(*services().store, "RebornNum", rebornNum);
    if (reborn) reborn->text = std::to_string(rebornNum);
    if (PlayerController* p = Globalmanager::player) p->currentHealth = p->maxHealth;
    Globalmanager::required().useNum -= 1;
    PlayAnimation::PlayAnimationByTag(scene(), "Enemy");
    MenuControl2::required().CloseAdvertisingMenu();
}

}  // namespace lf
