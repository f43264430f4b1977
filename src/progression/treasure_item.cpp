/*
 * Keeps a list entry alive only while the store marks its treasure as owned, and copies its texts
 * and number to the panel when tapped.
 */
#include "progression/treasure_item.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/ui/label.hpp"
#include "progression/treasure_panel.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

// Pads to two digits: 3 gives "Treasure03", 12 gives "Treasure12".
std::string TreasureItem::OwnedKey(int treasure) {
    return "Treasure" + std::string(treasure < 10 ? "0" : "") + std::to_string(treasure);
}

namespace {
constexpr IntKey kOwnedKeys[] = {"Treasure00", "Treasure01", "Treasure02", "Treasure03",
                                 "Treasure04"};
}

// The bounds test must come first, as id indexes the key array.
bool TreasureItem::Owned() const {
    return id >= 0 && id < int(std::size(kOwnedKeys)) &&
           SavedData(services()).getInt(kOwnedKeys[id]) == 1;
}

void TreasureItem::onFirstFrame() {
    if (treasureNameText) treasureNameText->text = treasureName;
    // Not owned: leave before the entry is ever drawn.
    onFrame();
}

void TreasureItem::onFrame() {
    // Without a store ownership cannot be judged, so the entry stays.
    if (services().store && !Owned()) gameObject().destroy();
}

void TreasureItem::SelectItem() {
    playCue(Cue::Menu);
    TreasurePanel* panel = &TreasurePanel::required();
    // Checked again at the tap, so the panel never takes an entry whose treasure is not owned.
    if (!Owned()) return;
    if (panel->treasureNameText) panel->treasureNameText->text = treasureName;
    if (panel->treasureContentText) panel->treasureContentText->text = treasureContent;
    panel->isSelect = true;
    panel->treasureNum = id;
}

}  // namespace lf
