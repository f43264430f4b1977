// What spending in the hub leaves in the store: every key the talents, shop, role unlock
// and treasures write is a row of the key table and holds a value the table allows.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "harness/hub_harness.hpp"
#include "services/saved_data.hpp"
#include "services/saved_keys.hpp"

namespace lf {
namespace {

TEST(PurchaseKeys, SpendingWritesOnlyKeysOfTheTableWithValuesItAllows) {
    test::HubHarness hub;
    hub.h.store.setInt("CopperCoin", 1000000);
    hub.h.store.setInt("GoldIngot", 30);
    hub.start();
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
        const SavedKey* k = nullptr;
        for (const SavedKey& row : kSavedKeys)
            if (row.name == e.key) k = &row;
        ASSERT_NE(k, nullptr) << "not in the key table";
        EXPECT_TRUE(SavedData::usable(*k, e.value));
    }
    // The session went to the tops of the ranges: every talent bought out, role 3 unlocked.
    EXPECT_EQ(hub.h.store.getInt("T_CoinCount"), 12 * 40000);
    EXPECT_EQ(hub.h.store.getInt("Role3"), 1);
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 1);
}

}  // namespace
}  // namespace lf
