/*
 * Sells goods against the saved wallet. Each purchase reads the balances, tests them, then commits
 * the price and the goods in one batch; the stock labels are not updated there but by onFrame,
 * which reads the store again. Consumables share BuyConsumable and treasures share BuyTreasure, so
 * the public buy methods for them supply just the key and the price or message. Refusals for lack
 * of funds go through ShowTips.
 */
#include "progression/shopping.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "content/values/shop_values.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace sv = shop_values;

// The position is the number GoodsInfo receives, so reordering the rows would show the wrong
// description: 0 is copper, 1 to 6 the consumables, 7 and 8 the treasures. The array is built at
// the first call and shared afterwards.
const std::array<Shopping::Good, 9>& Shopping::Goods() {
    static const std::array<Good, 9> goods{{
        {"铜钱", "可以解锁角色、购买商品、升级天赋。", "hud.icon.coin"},
        {"复生符", "复活或恢复全部生命，击杀所有怪物，仅限使用一次。", "hud.icon.revive"},
        {"神行符", "提升15%移速，每局仅限使用一次。", "goods.godspeed"},
        {"肉包子", "回复40%生命值。", "goods.bread"},
        {"狂暴药水", "提升30%攻击和50%攻速，每局仅限使用一次。", "goods.potion.violent"},
        {"坚固药水", "提升5点护甲，每局仅限使用一次。", "goods.potion.solid"},
        {"复苏药水", "生命回复+1，每局仅限使用一次。", "goods.potion.life"},
        {"红玛瑙", "此物品为秘宝，可以提升全属性。", "treasure.1"},
        {"金刚石", "此物品为秘宝，可以减免伤害", "treasure.2"},
    }};
    return goods;
}

// Reads six counts every frame but assigns a label only when its text changes. A label that is not
// set is skipped.
void Shopping::onFrame() {
    const SavedData saved(services());
    auto show = [&](ui::Label* l, IntKey key) {
        if (!l) return;
        std::string s = std::to_string(saved.getInt(key));
        if (l->text != s) l->text = std::move(s);
    };
    show(rebornText, "RebornNum");
    show(breadText, "BreadNum");
    show(godSpeedText, "GodSpeedNum");
    show(violentPotionText, "ViolentPotionNum");
    show(solidPotionText, "SolidPotionNum");
    show(lifePotionText, "LifePotionNum");
}

// The range is tested before the number becomes an unsigned index, where a negative one would turn
// huge.
void Shopping::GoodsInfo(int num) {
    playCue(Cue::Menu);
    if (num < 0 || num >= int(Goods().size())) return;
    if (goodsName) goodsName->text = Goods()[std::size_t(num)].name;
    if (goodsInfo) goodsInfo->text = Goods()[std::size_t(num)].info;
}

void Shopping::TipsSwitch() {
    if (tips) tips->setActive(!tips->activeSelf());
}

// Switches the panel on outright: going through TipsSwitch would hide a tip that is still open
// when the next message arrives.
void Shopping::ShowTips(const char* message) {
    if (tipsContent) tipsContent->text = message;
    if (tips) tips->setActive(true);
}

void Shopping::BuyCopperCoin() {
    playCue(Cue::Menu);
    PrefStore& store = *services().store;
    const SavedData saved(services());
    int ingots = saved.getInt("GoldIngot");
    if (ingots > 0) {
        // Widened to 64 bits before the addition, since a balance near the 32-bit maximum would
        // overflow an int. The sum is then cut back to that maximum.
        std::int64_t copper = std::int64_t(saved.getInt("CopperCoin")) + sv::kCopperPerIngot;
        SavedBatch()
            .set("GoldIngot", ingots - 1)
            .set("CopperCoin", std::int32_t(std::min<std::int64_t>(
                                   copper, std::numeric_limits<std::int32_t>::max())))
            .commit(store);
    } else {
        ShowTips("元宝不足");
    }
}

// Copper equal to the price is accepted: 500 at a price of 500 leaves 0.
void Shopping::BuyConsumable(IntKey key, int price) {
    playCue(Cue::Menu);
    PrefStore& store = *services().store;
    const SavedData saved(services());
    int copper = saved.getInt("CopperCoin");
    if (copper >= price) {
        int stock = saved.getInt(key);
        // Leaves before the batch is built, so a full stock costs no copper; stock + 1 below would
        // otherwise overflow.
        if (stock == std::numeric_limits<std::int32_t>::max()) return;  // nothing more fits
        SavedBatch().set("CopperCoin", copper - price).set(key, stock + 1).commit(store);
    } else {
        ShowTips("铜钱不足");
    }
}

void Shopping::BuyReborn() {
    BuyConsumable("RebornNum", sv::kRebornPrice);
}
void Shopping::BuyGodSpeed() {
    BuyConsumable("GodSpeedNum", sv::kGodSpeedPrice);
}
void Shopping::BuyBread() {
    BuyConsumable("BreadNum", sv::kBreadPrice);
}
void Shopping::BuyViolentPotion() {
    BuyConsumable("ViolentPotionNum", sv::kViolentPotionPrice);
}
void Shopping::BuySolidPotion() {
    BuyConsumable("SolidPotionNum", sv::kSolidPotionPrice);
}
void Shopping::BuyLifePotion() {
    BuyConsumable("LifePotionNum", sv::kLifePotionPrice);
}

// Funds are tested before ownership, so an owner who is short of ingots sees the shortage message.
// An owned treasure, flag 1, is not charged again. Every branch sets a message, so the final
// ShowTips has one to show for success and refusal alike.
void Shopping::BuyTreasure(IntKey key, const char* ownedMessage) {
    playCue(Cue::Menu);
    PrefStore& store = *services().store;
    const SavedData saved(services());
    int ingots = saved.getInt("GoldIngot");
    const char* message;
    if (ingots < sv::kTreasurePrice) {
        message = "元宝不足";
    } else if (saved.getInt(key) == 1) {
        if (services().log) services().log->info(ownedMessage);
        message = ownedMessage;
    } else {
        SavedBatch().set("GoldIngot", ingots - sv::kTreasurePrice).set(key, 1).commit(store);
        message = "购买成功";
    }
    ShowTips(message);
}

// The key has the form PrizePanel builds for its treasures, "Treasure0" and a digit, so shop and
// prize draw mark ownership in the same family of flags.
void Shopping::BuyTreasure01() {
    BuyTreasure("Treasure01", "已经获得红玛瑙");
}
void Shopping::BuyTreasure02() {
    BuyTreasure("Treasure02", "已经获得金刚石");
}

}  // namespace lf
