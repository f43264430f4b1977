// What spending in the hub leaves in the store: every key the talents, shop, role unlock
// and treasures write is one of the spending side's table, of its type and inside its range.
#include "progression/purchase_keys.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "harness/hub_harness.hpp"

namespace lf {
namespace {

TEST(PurchaseKeys, SpendingWritesOnlyTableKeysOfTheirTypeAndRange) {
    test::HubHarness hub;
    hub.h.store.setInt("CopperCoin", 1000000);
    hub.h.store.setInt("GoldIngot", 30);
    hub.start();
    // What the hub's other panels keep (the day's task) is theirs to list.
    std::map<std::string, PrefValue> before;
    for (const PrefEntry& e : hub.h.store.entries())
        if (!findPurchaseKey(e.key)) before[e.key] = e.value;
    hub.press(hub_paths::kOpenFlair);
    for (int tile = 1; tile <= 12; ++tile) {
        hub.pressIn(hub_paths::kTechnology,
                    std::string(talent_paths::kTiles) + "/Tile" + std::to_string(tile));
        for (int i = 0; i < 6; ++i) hub.pressIn(hub_paths::kTechnology, talent_paths::kAddLevel);
    }
    hub.pressIn(hub_paths::kTechnology, hub_paths::kClose);
    hub.press(hub_paths::kOpenShop);
    for (int good = 0; good < 9; ++good) {
        hub.pressIn(hub_paths::kShop,
                    std::string(shop_paths::kShelf) + "/Good" + std::to_string(good) + "/Buy");
        hub.pressIn(hub_paths::kShop, shop_paths::kTipsClose);
    }
    hub.pressIn(hub_paths::kShop, hub_paths::kClose);
    hub.chooseRole(3);
    hub.press(hub_scene_paths::kUnlockBtn);
    hub.press(hub_paths::kOpenTreasure);
    hub.h.step();
    hub.pressIn(hub_paths::kTreasure, std::string(treasure_paths::kContent) + "/Treasure1");
    hub.pressIn(hub_paths::kTreasure, treasure_paths::kEquip);

    for (const PrefEntry& e : hub.h.store.entries()) {
        SCOPED_TRACE(e.key);
        const PurchaseKey* k = findPurchaseKey(e.key);
        if (!k) {
            auto it = before.find(e.key);
            EXPECT_TRUE(it != before.end() && it->second == e.value) << "not in the table";
            continue;
        }
        ASSERT_EQ(prefTypeOf(e.value), k->type);
        double v = k->type == PrefType::Int ? double(std::get<std::int32_t>(e.value))
                                            : double(std::get<float>(e.value));
        EXPECT_GE(v, k->min);
        EXPECT_LE(v, k->max);
    }
    // The session went to the tops of the ranges: every talent bought out, role 3 unlocked.
    EXPECT_EQ(hub.h.store.getInt("T_CoinCount"), 12 * 40000);
    EXPECT_EQ(hub.h.store.getInt("Role3"), 1);
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 1);
}

}  // namespace
}  // namespace lf
