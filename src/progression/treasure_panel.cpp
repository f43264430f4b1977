/*
 * Fills the treasure list from the catalogue and writes the player's choice to the store. Tapping
 * an entry sets treasureNum and isSelect here; EnterTreasure then saves that number, while
 * CancelTreasure saves 999 for none.
 */
#include "progression/treasure_panel.hpp"

#include "art/ui_sprite.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/treasure_item.hpp"
#include "progression/treasure_list.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

void TreasurePanel::onCreate() {
    claimInstance();
}

void TreasurePanel::onFirstFrame() {
    ReadData();
}

// Without a container nothing changes; without a catalogue or template the old entries are still
// cleared and the list stays empty.
void TreasurePanel::ReadData() {
    if (!_canvas) return;
    for (Transform* t : _canvas->children()) t->gameObject().destroy();
    if (!treasureList || !treasureObj) return;
    for (const TreasureData& record : treasureList->DataList) {
        GameObject& entry =
            scene().instantiate(*treasureObj, _canvas->position(), &_canvas->gameObject());
        TreasureItem* item = entry.getComponent<TreasureItem>();
        if (!item) continue;
        // Filled right after creation, because the entry tests ownership by this id on its own
        // first frame.
        item->id = record.id;
        item->treasureName = record.name;
        item->treasureContent = record.content;
        if (item->image) setUiSprite(*item->image, scene(), record.image);
    }
}

void TreasurePanel::EnterTreasure() {
    playCue(Cue::Menu);
    // treasureNum starts at 0, a real treasure, so this flag is what tells a choice from no
    // choice.
    if (!isSelect) {
        playCue(Cue::Refuse);  // nothing tapped
        return;
    }
    if (services().store) SavedData::set(*services().store, "Treasure", treasureNum);
    if (tipsInfo)
        tipsInfo->text = "你已装备" + (treasureNameText ? treasureNameText->text : std::string());
    ShowTips();
}

// Needs no selection and leaves the current one in place, so EnterTreasure can equip it again.
void TreasurePanel::CancelTreasure() {
    playCue(Cue::Menu);
    if (services().store) SavedData::set(*services().store, "Treasure", 999);
    if (tipsInfo) tipsInfo->text = "你已卸下秘宝";
    ShowTips();
}

void TreasurePanel::ShowTips() {
    if (tips) tips->setActive(true);
    playCue(Cue::Menu);
}

void TreasurePanel::Tips() {
    if (tips) tips->setActive(!tips->activeSelf());
    playCue(Cue::Menu);
}

}  // namespace lf
