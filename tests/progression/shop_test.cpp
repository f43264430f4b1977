// The shop driven through the hub: each consumable's price and stock, the ingot exchange,
// the two treasures with their order of checks, the tip that each action shows (and only
// its close hides), and inspecting a good.
#include <gtest/gtest.h>

#include <string>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "harness/hub_harness.hpp"

namespace lf {
namespace {

using test::HubHarness;
namespace sp = shop_paths;
constexpr const char* kPanel = hub_paths::kShop;

// A hub with the shop already open. The wallet is stored before start(), and anything else that
// must be there from the start cannot be added through this type, because the constructor starts
// the hub at once.
struct Shop : HubHarness {
    Shop(int copper, int ingots) {
        h.store.setInt("CopperCoin", copper);
        h.store.setInt("GoldIngot", ingots);
        start();
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(press(hub_paths::kOpenShop));
    }
    // True means that the button could be pressed, not that the good was sold: a refused purchase
    // also returns true. Check the wallet or the tip for the outcome.
    bool buy(int good) {
        return pressIn(kPanel, std::string(sp::kShelf) + "/Good" + std::to_string(good) + "/Buy");
    }
    bool tipShown() { return shownIn(kPanel, sp::kTips); }
    std::string tip() { return labelIn(kPanel, sp::kTipsContent); }
    // This is the text on the shelf, so it is compared with "0" or "1" and checks the display
    // apart from the stored count.
    std::string stock(int good) {
        return labelIn(kPanel, std::string(sp::kShelf) + "/Good" + std::to_string(good) + "/库存");
    }
};

TEST(Shop, EachConsumableCostsItsPriceAndAddsOneToItsStock) {
    struct Case {
        int good;
        const char* key;
        int price;
    } cases[] = {{1, "RebornNum", 10000},     {2, "GodSpeedNum", 2000},
                 {3, "BreadNum", 500},        {4, "ViolentPotionNum", 3000},
                 {5, "SolidPotionNum", 1000}, {6, "LifePotionNum", 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        {
            // The block ends this hub before the next one is made, so the two do not exist side by
            // side.
            Shop exact(c.price, 0);
            ASSERT_TRUE(exact.buy(c.good));
            EXPECT_EQ(exact.copper(), 0);
            EXPECT_EQ(exact.h.store.getInt(c.key), 1);
            EXPECT_EQ(exact.stock(c.good), "1");
            // A consumable is sold without a message, unlike a treasure, which reports its success
            // in the tip.
            EXPECT_FALSE(exact.tipShown());
        }
        // One copper short but with 5 ingots in hand: ingots must not be changed into copper to
        // cover the gap.
        Shop short_(c.price - 1, 5);
        ASSERT_TRUE(short_.buy(c.good));
        EXPECT_EQ(short_.copper(), c.price - 1);
        EXPECT_EQ(short_.ingots(), 5);
        // A refusal leaves no key at all, not even one holding 0.
        EXPECT_FALSE(short_.h.store.hasKey(c.key));
        EXPECT_TRUE(short_.tipShown());
        EXPECT_EQ(short_.tip(), "铜钱不足");
        EXPECT_EQ(short_.stock(c.good), "0");
    }
}

TEST(Shop, AnIngotBuysTenThousandCopper) {
    // The 7 copper show that the exchange adds to the balance: 7 + 10000 = 10007. The single ingot
    // is then gone, so the second purchase is refused.
    Shop shop(7, 1);
    ASSERT_TRUE(shop.buy(0));
    EXPECT_EQ(shop.ingots(), 0);
    EXPECT_EQ(shop.copper(), 10007);
    EXPECT_FALSE(shop.tipShown());
    // The wallet shows the new balances from the next frame on.
    EXPECT_EQ(shop.label(hub_scene_paths::kCopper), "10007");
    EXPECT_EQ(shop.label(hub_scene_paths::kIngot), "0");
    shop.buy(0);
    EXPECT_EQ(shop.copper(), 10007);
    EXPECT_TRUE(shop.tipShown());
    EXPECT_EQ(shop.tip(), "元宝不足");
}

// The rows fix the order of checks: ingots first, then ownership, and only then the payment. With
// 10 ingots an owned treasure costs nothing, and 25 ingots leave 15 after a purchase.
TEST(Shop, ATreasureNeedsTenIngotsThenIsBoughtOnce) {
    struct Case {
        int good;
        int ingots;
        bool owned;
        const char* tip;
        int ingotsAfter;
        bool ownedAfter;
    } cases[] = {
        {7, 9, true, "元宝不足", 9, true},  // too few, even though it is owned
        {7, 9, false, "元宝不足", 9, false},       {7, 10, true, "已经获得红玛瑙", 10, true},
        {8, 12, true, "已经获得金刚石", 12, true}, {7, 10, false, "购买成功", 0, true},
        {8, 25, false, "购买成功", 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.good));
        const char* key = c.good == 7 ? "Treasure01" : "Treasure02";
        // Shop is not used here, because ownership has to be stored before the hub starts.
        HubHarness hub;
        hub.h.store.setInt("GoldIngot", c.ingots);
        // The key is written only for an owned treasure, so the other rows start like a save that
        // never had it.
        if (c.owned) hub.h.store.setInt(key, 1);
        hub.start();
        hub.press(hub_paths::kOpenShop);
        hub.pressIn(kPanel, std::string(sp::kShelf) + "/Good" + std::to_string(c.good) + "/Buy");
        EXPECT_EQ(hub.ingots(), c.ingotsAfter);
        EXPECT_EQ(hub.h.store.getInt(key), c.ownedAfter ? 1 : 0);
        EXPECT_TRUE(hub.shownIn(kPanel, sp::kTips));
        EXPECT_EQ(hub.labelIn(kPanel, sp::kTipsContent), c.tip);
    }
}

TEST(Shop, EveryActionShowsItsMessageAndOnlyTheCloseButtonHidesIt) {
    // 100 copper cannot pay the 500 for good 3. The 20 ingots buy good 8 once and leave 10, so the
    // second try passes the ingot check and gets the "already owned" message.
    Shop shop(100, 20);
    shop.buy(3);  // a meat bun is too dear
    ASSERT_TRUE(shop.tipShown());
    shop.buy(8);  // a second action while the tip is open: shown, with the new message
    EXPECT_TRUE(shop.tipShown());
    EXPECT_EQ(shop.tip(), "购买成功");
    shop.buy(8);
    EXPECT_TRUE(shop.tipShown());
    EXPECT_EQ(shop.tip(), "已经获得金刚石");
    ASSERT_TRUE(shop.pressIn(kPanel, sp::kTipsClose));
    EXPECT_FALSE(shop.tipShown());
}

TEST(Shop, TappingAGoodShowsItsNameAndDescription) {
    // An empty wallet shows that looking at a good needs no money.
    Shop shop(0, 0);
    // Opening the shop came before this, so its sounds are cleared and the count below is that of
    // the one tap.
    shop.h.audio.clearEvents();
    ASSERT_TRUE(shop.pressIn(kPanel, std::string(sp::kShelf) + "/Good3"));
    EXPECT_EQ(shop.labelIn(kPanel, sp::kName), "肉包子");
    EXPECT_EQ(shop.labelIn(kPanel, sp::kInfo), "回复40%生命值。");
    EXPECT_EQ(shop.h.audio.playCount("MenuAudio"), 1);
    // A second tap has to replace both the name and the description of the first good.
    shop.pressIn(kPanel, std::string(sp::kShelf) + "/Good8");
    EXPECT_EQ(shop.labelIn(kPanel, sp::kName), "金刚石");
    EXPECT_EQ(shop.labelIn(kPanel, sp::kInfo), "此物品为秘宝，可以减免伤害");
}

}  // namespace
}  // namespace lf
