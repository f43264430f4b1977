/*
 * Shows the equipped treasure by reading the store every frame, so a change made elsewhere appears
 * without any notice being sent. The name kept in shown_ limits sprite changes to frames where the
 * picture differs.
 */
#include "progression/treasure_display.hpp"

#include "art/ui_sprite.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "progression/treasure_list.hpp"
#include "services/saved_data.hpp"

namespace lf {

void TreasureDisplay::onFirstFrame() {
    PrefStore* store = services().store;
    if (store && !SavedData(services()).has("Treasure")) SavedData::set(*store, "Treasure", 999);
}

void TreasureDisplay::onFrame() {
    // A value the game cannot use shows as no treasure, as the missing key does here.
    int treasure = services().store ? SavedData(services()).findInt("Treasure").value_or(999) : 999;
    // Only 0 to 4 are looked up; 999, the value for none, fails the range test and takes the empty
    // branch.
    const TreasureData* record =
        treasure >= 0 && treasure <= 4 && treasureList ? treasureList->At(treasure) : nullptr;
    if (record) {
        if (image) {
            image->setActive(true);
            if (shown_ != record->image)
                if (auto* picture = image->getComponent<ui::Image>())
                    setUiSprite(*picture, image->scene(), record->image);
        }
        shown_ = record->image;
        if (infoText) infoText->text = " ";
    } else {
        if (image) image->setActive(false);
        // Forgetting the name makes the sprite get set again when the same treasure is equipped
        // later.
        shown_.clear();
        if (infoText) infoText->text = " 无 ";
    }
}

}  // namespace lf
