/*
 * Fills the bag from the goods table, keeps its display current each frame and applies the good
 * the player uses. Select stores an entry's id and raises useBtn, which onFrame turns into a
 * visible panel; UseMyBag later works from that stored id. Entries are not told when a piece is
 * spent: they read the stored count themselves and disappear at zero, after which onFrame closes
 * the gap.
 */
#include "items/my_bag_ctrl.hpp"

#include <string>

#include "art/ui_sprite.hpp"
#include "content/values/item_values.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/play_animation.hpp"
#include "items/buff_system.hpp"
#include "items/my_bag_item.hpp"
#include "items/package_table.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"
#include "services/item_keys.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace iv = item_values;

void MyBagCtrl::onCreate() {
    claimInstance();
}

void MyBagCtrl::ReadTable() {
    if (!goodList || !uiItem || !myBag) return;
    for (const PackageTableItem& row : goodList->DataList) {
        GameObject& entry = scene().instantiate(*uiItem, myBag->position(), &myBag->gameObject());
        entry.setName(std::to_string(row.id));
        auto* item = entry.getComponentInChildren<MyBagItem>();
        if (!item) continue;
        // Must be set before the entry's first frame: MyBagItem::ItemNum looks up the stored count
        // by uid, and the default 0 is itself handled as a good. Rows the player holds none of get
        // an entry too, which then removes itself.
        item->uid = row.id;
        item->itemName = row.name;
        item->info = row.info;
        item->picture = row.image;
        if (item->image) setUiSprite(*item->image, scene(), row.image);
    }
}

void MyBagCtrl::onFrame() {
    if (itemPanel && itemPanel->activeSelf() != useBtn) itemPanel->setActive(useBtn);
    if (useNumText) {
        std::string uses = std::to_string(Globalmanager::required().useNum);
        if (useNumText->text != uses) useNumText->text = uses;
    }
    // The entries left (a used-up good removes itself) close ranks in a grid.
    if (!myBag) return;
    int i = 0;
    for (Transform* c : myBag->children()) {
        GameObject& o = c->gameObject();
        // Skipped without advancing i, so a destroyed entry leaves no empty cell.
        if (o.isDestroyed()) continue;
        auto* rt = o.getComponent<ui::RectTransform>();
        if (!rt) continue;
        // With 3 columns and the default pitches, the fifth entry (i = 4) lands in column 1, row
        // 1, at (200, 230). columns must not be 0.
        Vec2 at{pitchX * float(i % columns), pitchY * float(i / columns)};
        if (rt->anchoredPosition != at) {
            rt->anchoredPosition = at;
            scene().noteChange();
        }
        ++i;
    }
}

void MyBagCtrl::Select(const MyBagItem& item) {
    itemId = item.uid;
    if (itemName) itemName->text = item.itemName;
    if (itemInfo) itemInfo->text = item.info;
    if (itemImage) setUiSprite(*itemImage, scene(), item.picture);
    useBtn = true;
}

void MyBagCtrl::refuse() {
    if (services().log) services().log->info("无法使用");
}

// count is the number held before this use. UseMyBag has already checked that the store exists and
// that count and useNum are above 0. Spending the last piece (count 1, stored 0) lowers useBtn,
// and onFrame then hides the panel.
void MyBagCtrl::spend(const char* key, int count) {
    if (auto k = IntKey::named(key)) SavedData::set(*services().store, *k, count - 1);
    Globalmanager::required().useNum -= 1;
    if (count - 1 <= 0) useBtn = false;
}

bool MyBagCtrl::UseMyBag() {
    playCue(Cue::Menu);
    Globalmanager* gm = &Globalmanager::required();
    PlayerController* p = Globalmanager::player;
    const char* key = item_keys::goodsCountKey(itemId);
    PrefStore* store = services().store;
    // Nothing is used once the run is lost or over (the death animation plays at 0 health,
    // the settlement has counted the run), nor a good the player holds none of.
    bool over = MenuControl2::required().isGameOver;
    int count = heldCount(services(), itemId);
    // These checks come before any effect, so a refusal costs neither a piece nor a use.
    if (!p || !key || !store || over || p->currentHealth <= 0.f || count <= 0 || gm->useNum <= 0) {
        refuse();
        return false;
    }
    BuffSystem* buffs = &BuffSystem::required();
    // A case that applies its effect spends one piece and returns true; a break leads to the
    // refusal below with nothing spent.
    switch (itemId) {
        case 0:
            // This once-per-run mark lives in Globalmanager, unlike the isUse flags kept here.
            if (gm->isReborn) break;
            p->currentHealth = p->maxHealth;
            PlayAnimation::PlayAnimationByTag(scene(), "Enemy");
            gm->isReborn = true;
            spend(key, count);
            return true;
        case 1:
            if (isUseGodSpeed) break;
            buffs->SpeedBuff(iv::kGodSpeedBuff);
            spend(key, count);
            isUseGodSpeed = true;
            return true;
        case 2:
            // No flag here: this good can be used again whenever health is below the maximum.
            if (p->currentHealth >= p->maxHealth) break;
            // Not capped here: the next regeneration tick trims health above the maximum.
            p->currentHealth += iv::kBreadHealShare * p->maxHealth;
            spend(key, count);
            return true;
        case 3:
            if (isUseViolentPotion) break;
            buffs->AttackBuff(iv::kViolentAttackBuff);
            buffs->AttackSpeedBuff(iv::kViolentAttackSpeed);
            spend(key, count);
            isUseViolentPotion = true;
            return true;
        case 4:
            if (isUseSolidPotion || !buffs) break;
            buffs->DefendBuff(iv::kSolidDefend);
            spend(key, count);
            isUseSolidPotion = true;
            return true;
        case 5:
            if (isUseLifePotion || !buffs) break;
            buffs->LifeBuff(iv::kLifeRecover);
            spend(key, count);
            isUseLifePotion = true;
            return true;
        default:
            break;
    }
    refuse();
    return false;
}

}  // namespace lf
