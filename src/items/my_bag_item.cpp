/*
 * Ties a bag entry to its stored count: the entry reads the count again every frame, so a use
 * through MyBagCtrl shows up without any notification.
 */
#include "items/my_bag_item.hpp"

#include <string>

#include "items/my_bag_ctrl.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "services/audio_cue.hpp"
#include "services/item_keys.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {

// Called every frame, so the label is written only when its text differs.
void setText(ui::Label* l, const std::string& text) {
    if (l && l->text != text) l->text = text;
}

}  // namespace

int heldCount(const Services& services, int id) {
    const char* key = item_keys::goodsCountKey(id);
    auto k = key ? IntKey::named(key) : std::nullopt;
    return k ? SavedData(services).getInt(*k) : 0;
}

void MyBagItem::ItemNum() {
    num = heldCount(services(), uid);
    setText(text_name, itemName);
    setText(text_num, std::to_string(num));
    if (num <= 0) gameObject().destroy();
}

void MyBagItem::SelectItem() {
    MyBagCtrl::required().Select(*this);
    playCue(Cue::Menu);
}

}  // namespace lf
