#include "progression/treasure_item.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/treasure_panel.hpp"
#include "shell/audio_manager.hpp"

namespace lf {

std::string TreasureItem::OwnedKey(int treasure) {
    return "Treasure" + std::string(treasure < 10 ? "0" : "") + std::to_string(treasure);
}

bool TreasureItem::Owned() const {
    return services().store && services().store->getInt(OwnedKey(id), 0) == 1;
}

void TreasureItem::onFirstFrame() {
    if (treasureNameText) treasureNameText->text = treasureName;
    // Not owned: leave before the entry is ever drawn.
    onFrame();
}

void TreasureItem::onFrame() {
    if (services().store && services().store->getInt(OwnedKey(id), 0) == 0) gameObject().destroy();
}

void TreasureItem::SelectItem() {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
    TreasurePanel* panel = TreasurePanel::instance;
    if (!panel || !Owned()) return;
    if (panel->treasureNameText) panel->treasureNameText->text = treasureName;
    if (panel->treasureContentText) panel->treasureContentText->text = treasureContent;
    panel->isSelect = true;
    panel->treasureNum = id;
}

}  // namespace lf
