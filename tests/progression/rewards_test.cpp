// The prize draw (its table by roll, prices, owned treasures, the pop-up), the achievements'
// thresholds and claims, and the one-off gift.
#include <gtest/gtest.h>

#include "hub_stage_and_reward_world.hpp"
#include "progression/achievement.hpp"
#include "progression/prize_list.hpp"
#include "progression/prize_panel.hpp"

namespace lf {
namespace {

// Each prize is tried at the first and last roll of its band, so a limit moved by one fails. The
// bands cover 0 to 99: 40 rolls pay 3000 copper, 30 pay 5000, 10 pay 10000, five each pay 20000
// and 30000, and two each go to the three treasures and the two ingot prizes. Treasure 0 is a real
// one, so -1 stands for none.
TEST(PrizeTable, EachRollPaysItsPrize) {
    struct Case {
        int roll, copper, ingots, treasure, text;
    } cases[] = {
        {0, 3000, 0, -1, 3},   {39, 3000, 0, -1, 3},  {40, 5000, 0, -1, 4},  {69, 5000, 0, -1, 4},
        {70, 10000, 0, -1, 5}, {79, 10000, 0, -1, 5}, {80, 20000, 0, -1, 6}, {84, 20000, 0, -1, 6},
        {85, 30000, 0, -1, 7}, {89, 30000, 0, -1, 7}, {90, 0, 0, 0, 0},      {91, 0, 0, 0, 0},
        {92, 0, 0, 3, 1},      {93, 0, 0, 3, 1},      {94, 0, 0, 4, 2},      {95, 0, 0, 4, 2},
        {96, 0, 5, -1, 8},     {97, 0, 5, -1, 8},     {98, 0, 10, -1, 9},    {99, 0, 10, -1, 9},
    };
    for (const Case& c : cases) {
        Prize p = prizeForRoll(c.roll);
        EXPECT_EQ(p.copper, c.copper) << c.roll;
        EXPECT_EQ(p.ingots, c.ingots) << c.roll;
        EXPECT_EQ(p.treasure, c.treasure) << c.roll;
        EXPECT_EQ(p.text, c.text) << c.roll;
    }
}

const std::string kPrize = "prize/面板/";

TEST(PrizeDraw, ADrawCostsItsPriceAndShowsItsPrizeUntilClosed) {
    test::HubPanels hub;
    // The wallet holds one copper draw's price and nothing more, so what is there afterwards is
    // the prize alone.
    hub.h.store.setInt("CopperCoin", 15000);
    hub.build("prize");
    ASSERT_TRUE(hub.press(kPrize + "铜钱抽奖"));
    ASSERT_TRUE(hub.shown(kPrize + "result"));
    std::string text = hub.label(kPrize + "result/框/prizeText");
    EXPECT_FALSE(text.empty());
    // Exactly the price: the prize is paid on top of nothing left.
    int copper = hub.h.store.getInt("CopperCoin");
    int ingots = hub.h.store.getInt("GoldIngot");
    // The roll isn't fixed, so any prize in the table has to pass. No treasure is owned at the
    // start, so winning one sets exactly one of these three keys and pays no copper in its place.
    bool treasure = hub.h.store.getInt("Treasure00") + hub.h.store.getInt("Treasure03") +
                        hub.h.store.getInt("Treasure04") ==
                    1;
    EXPECT_TRUE(copper >= 3000 || ingots >= 5 || treasure) << copper;
    // The largest copper prize is 30000; a higher total would mean the price was not fully taken.
    EXPECT_LE(copper, 30000);

    // Too little now (unless a big prize came): refused, nothing spent; the pop-up stays shown.
    hub.h.store.setInt("CopperCoin", 14999);
    // The draw above may have paid ingots. Clearing them makes the ingot draw below fail for
    // certain.
    hub.h.store.setInt("GoldIngot", 0);
    // GetPrize(1) draws for copper and GetPrize(0) for ingots. The pop-up is still open from the
    // first draw, and each refusal replaces its text.
    hub.get<PrizePanel>(kPrize)->GetPrize(1);
    EXPECT_TRUE(hub.shown(kPrize + "result"));
    EXPECT_EQ(hub.label(kPrize + "result/框/prizeText"), "铜钱不足");
    EXPECT_EQ(hub.h.store.getInt("CopperCoin"), 14999);
    hub.get<PrizePanel>(kPrize)->GetPrize(0);
    EXPECT_EQ(hub.label(kPrize + "result/框/prizeText"), "元宝不足");
    EXPECT_TRUE(hub.shown(kPrize + "result"));
    ASSERT_TRUE(hub.press(kPrize + "result/框/关闭"));
    EXPECT_FALSE(hub.shown(kPrize + "result"));
}

TEST(PrizeDraw, AnOwnedTreasureIsPaidAsCopper) {
    test::HubPanels hub;
    hub.h.store.setInt("Treasure00", 1);
    hub.h.store.setInt("GoldIngot", 3);
    hub.build("prize");
    auto* prize = hub.get<PrizePanel>(kPrize);
    // Pay takes the roll, then the copper price and the ingot price. Roll 90 is treasure 0,
    // already owned, so 50000 copper is paid in its place and the ingots go from 3 to 2.
    EXPECT_EQ(prize->Pay(90, 0, 1),
              "秘宝「七星剑」\r\n北斗七星镇于剑身\r\n(已获得的秘宝以50000铜钱替代)");
    EXPECT_EQ(hub.h.store.getInt("CopperCoin"), 50000);
    EXPECT_EQ(hub.h.store.getInt("GoldIngot"), 2);
    // Roll 94 is treasure 4, not owned yet: its key is set, the text has no replacement note and
    // the copper stays at 50000.
    EXPECT_EQ(prize->Pay(94, 0, 1), "秘宝「桃木剑」\r\n桃木辟邪，专克阴魂");
    EXPECT_EQ(hub.h.store.getInt("Treasure04"), 1);
    EXPECT_EQ(hub.h.store.getInt("CopperCoin"), 50000);
}

const std::string kAch = "achievement/面板/";

// Three keys decide the unlocks tried here. Numbers 1, 5 and 8 need 100, 10000 and 100000 kills, 9
// and 17 need a GameLevelMax of 2 and 10, and 18 needs GameLevelEnd, which a GameLevelMax of 10
// can't replace. Limits are inclusive: 9999 kills leave number 5 locked and 10000 open it.
TEST(Achievements, ThresholdsUnlockAndAClaimPaysOnce) {
    struct Case {
        int n, kills, levelMax, levelEnd;
        bool unlocked;
    } cases[] = {
        {1, 99, 0, 0, false},   {1, 100, 0, 0, true},    {5, 9999, 0, 0, false},
        {5, 10000, 0, 0, true}, {8, 100000, 0, 0, true}, {9, 0, 1, 0, false},
        {9, 0, 2, 0, true},     {17, 0, 9, 0, false},    {17, 0, 10, 0, true},
        {18, 0, 10, 0, false},  {18, 0, 10, 1, true},
    };
    for (const Case& c : cases) {
        MemoryPrefStore s;
        s.setInt("KillNumber", c.kills);
        s.setInt("GameLevelMax", c.levelMax);
        s.setInt("GameLevelEnd", c.levelEnd);
        EXPECT_EQ(Achievement::Unlocked(s, c.n), c.unlocked) << c.n << " " << c.kills;
    }

    test::HubPanels hub;
    // Exactly the limit of number 5, so the list is open up to there and number 6 is locked.
    hub.h.store.setInt("KillNumber", 10000);
    hub.h.store.setInt("CopperCoin", 1);
    hub.build("achievement");
    const std::string list = kAch + "背景板1/ScrollView/Viewport/Content/成就列表/";
    EXPECT_FALSE(hub.shown(list + "成就5/锁"));
    EXPECT_TRUE(hub.shown(list + "成就6/锁"));
    EXPECT_EQ(hub.label(kAch + "详情/killNumber"), "杀敌数：10000");
    ASSERT_TRUE(hub.press(list + "成就5"));
    EXPECT_EQ(hub.label(kAch + "详情/achievementName"), "杀敌5");
    // GetReward claims the entry selected last. The cues of selecting it are dropped, so the
    // counts below belong to the claims.
    hub.h.audio.clearEvents();
    hub.press(kAch + "详情/GetReward");
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 0);
    hub.press(kAch + "详情/GetReward");  // taken already: refused
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 1);
    // The 1 copper held before plus a single reward of 30000; a second payment would give 60001.
    EXPECT_EQ(hub.h.store.getInt("CopperCoin"), 30001);
    EXPECT_EQ(hub.h.store.getInt("Achievement05"), 1);
    EXPECT_TRUE(hub.shown(list + "成就5/已领取"));
    EXPECT_FALSE(hub.shown(list + "成就4/已领取"));
    EXPECT_EQ(hub.label(kAch + "详情/achievementInfo"),
              "杀死10000个敌人可获得30000铜钱\r\n(已领取)");
    hub.press(list + "成就6");  // locked: claiming changes nothing and is refused
    hub.h.audio.clearEvents();
    hub.press(kAch + "详情/GetReward");
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 1);
    // A refused claim still plays the menu cue beside the refusal cue.
    EXPECT_EQ(hub.h.audio.playCount("MenuAudio"), 1);
    EXPECT_EQ(hub.h.store.getInt("GoldIngot"), 0);
    EXPECT_EQ(hub.h.store.getInt("Achievement06"), 0);
}

TEST(Gift, TakenOnceAndOldGiftKeysCleared) {
    test::HubPanels hub;
    // Keys left by earlier gifts. They have to be gone once the panel is built, before anything is
    // pressed.
    hub.h.store.setInt("Gift3", 1);
    hub.h.store.setInt("AdvCount1", 4);
    hub.h.store.setInt("GoldIngot", 1);
    hub.build("gift");
    EXPECT_FALSE(hub.h.store.hasKey("Gift3"));
    EXPECT_FALSE(hub.h.store.hasKey("AdvCount1"));
    EXPECT_EQ(hub.label("gift/面板/GetGift/Text"), "领取奖励");
    hub.press("gift/面板/GetGift");
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 0);
    hub.press("gift/面板/GetGift");  // taken already: refused
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 1);
    // One ingot held plus five from the gift; paying the second press too would give 11. Gift7 is
    // the key that marks it taken.
    EXPECT_EQ(hub.h.store.getInt("GoldIngot"), 6);
    EXPECT_EQ(hub.h.store.getInt("Gift7"), 1);
    EXPECT_EQ(hub.label("gift/面板/GetGift/Text"), "已领取");
}

}  // namespace
}  // namespace lf
