// The talent panel driven through the hub: the price of each level, buying up to level five,
// the refusals (copper first, then the top level), the descriptions with their float sums,
// the selection frame, the reset's exact refund and its one commit (a kill part-way through
// it never pays twice).
#include "progression/technology.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "harness/hub_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"

namespace lf {
namespace {

using test::HubHarness;
namespace tp = talent_paths;
constexpr const char* kPanel = hub_paths::kTechnology;

struct Talents : HubHarness {
    explicit Talents(int copper) {
        h.store.setInt("CopperCoin", copper);
        start();
        EXPECT_TRUE(press(hub_paths::kOpenFlair));
    }
    bool tile(int n) {
        return pressIn(kPanel, std::string(tp::kTiles) + "/Tile" + std::to_string(n));
    }
    bool buy() { return pressIn(kPanel, tp::kAddLevel); }
    std::string level(int n) {
        return labelIn(kPanel, std::string(tp::kTiles) + "/Tile" + std::to_string(n) + "/等级");
    }
};

TEST(Talents, EachLevelCostsItsPriceUpToTheFifth) {
    // 2500 + 5000 + 7500 + 10000 + 15000: exactly enough for one talent from 0 to 5.
    Talents t(40000);
    EXPECT_EQ(t.labelIn(kPanel, tp::kName), "生命");
    struct Step {
        int copperBefore;
        const char* priceShown;
        int bonus;
    } steps[] = {{40000, "铜钱:2500", 20},
                 {37500, "铜钱:5000", 40},
                 {32500, "铜钱:7500", 60},
                 {25000, "铜钱:10000", 80},
                 {15000, "铜钱:15000", 100}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.priceShown);
        EXPECT_EQ(t.copper(), s.copperBefore);
        EXPECT_EQ(t.labelIn(kPanel, tp::kCoin), s.priceShown);
        ASSERT_TRUE(t.buy());
        EXPECT_EQ(t.h.store.getInt("T_HealthNum"), s.bonus);
    }
    EXPECT_EQ(t.copper(), 0);
    EXPECT_EQ(t.h.store.getInt("T_HealthLevel"), 5);
    EXPECT_EQ(t.h.store.getInt("T_CoinCount"), 40000);
    EXPECT_EQ(t.labelIn(kPanel, tp::kCoin), "已达至臻境");
    EXPECT_EQ(t.level(1), "5");
    EXPECT_EQ(t.labelIn(kPanel, tp::kInfo), "当前生命+100\r\n（每级+20）");
}

TEST(Talents, ARefusedLevelChangesNothingAndSaysWhy) {
    struct Case {
        int copper;
        int level;  // of talent 2 before
        const char* line;
    } cases[] = {
        {4999, 1, "铜钱不足"},   // one short of the level-2 price
        {14999, 5, "铜钱不足"},  // at the top, with less than the last price shown: copper first
        {15000, 5, "已到最高境界"},  // at the top with enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HubHarness hub;
        hub.h.store.setInt("CopperCoin", c.copper);
        // Talent 2 at the given level; the last price shown on the panel is level 4's.
        hub.h.store.setInt("T_AttackLevel", c.level == 5 ? 4 : c.level);
        hub.start();
        hub.press(hub_paths::kOpenFlair);
        hub.pressIn(kPanel, std::string(tp::kTiles) + "/Tile2");
        if (c.level == 5) {
            hub.h.store.setInt("T_AttackLevel", 5);
            hub.h.store.setInt("CopperCoin", c.copper);
        }
        hub.takeLog();
        hub.pressIn(kPanel, tp::kAddLevel);
        EXPECT_EQ(hub.takeLog(), c.line);
        EXPECT_EQ(hub.copper(), c.copper);
        EXPECT_EQ(hub.h.store.getInt("T_AttackLevel"), c.level);
        EXPECT_FALSE(hub.h.store.hasKey("T_AttackNum"));
        EXPECT_FALSE(hub.h.store.hasKey("T_CoinCount"));
    }
}

TEST(Talents, FloatBonusesShowAsTheyAddUpWithoutLongDecimals) {
    struct Case {
        int tile;
        const char* info;  // after five levels
    } cases[] = {
        {4, "当前移速+15%\r\n（每级+3%）"},
        {5, "当前生命回复+1/秒\r\n（每级+0.2/秒）"},
        {7, "当前经验加成+50%\r\n（每级+10%）"},
        {10, "每击中1个敌人回复1血量\r\n（每级+0.2）"},
        {11, "受到攻击反弹50%护甲的法伤\r\n（每级+10%）"},
        {12, "当前召唤物攻速50%\r\n（每级+10%）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        Talents t(40000);
        t.tile(c.tile);
        for (int i = 0; i < 5; ++i) t.buy();
        EXPECT_EQ(t.labelIn(kPanel, tp::kInfo), c.info);
        EXPECT_EQ(t.level(c.tile), "5");
    }
    // The stored move speed is the float sum of five steps, not five times the step.
    Talents t(40000);
    t.tile(4);
    for (int i = 0; i < 5; ++i) t.buy();
    float sum = 0.f;
    for (int i = 0; i < 5; ++i) sum += 0.03f;
    EXPECT_EQ(t.h.store.getFloat("T_SpeedNum"), sum);
}

TEST(Talents, TheFrameSitsOnTheSelectedTile) {
    Talents t(0);
    auto* box = ui::find<ui::RectTransform>(t.h.scene(), HubHarness::join(kPanel, tp::kChoiceBox));
    ASSERT_NE(box, nullptr);
    const float xs[4] = {100, 327, 554, 781}, ys[3] = {-100, -340, -580};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(t.tile(n));
        EXPECT_EQ(Technology::TilePosition(n), (Vec2{xs[(n - 1) % 4], ys[(n - 1) / 4]}));
        // The frame covers the tile that was pressed.
        auto* tileRect = ui::find<ui::RectTransform>(
            t.h.scene(),
            HubHarness::join(kPanel, std::string(tp::kTiles) + "/Tile" + std::to_string(n)));
        Rect a = box->canvasRect(), b = tileRect->canvasRect();
        EXPECT_NEAR(a.x + a.w / 2, b.x + b.w / 2, 0.5f);
        EXPECT_NEAR(a.y + a.h / 2, b.y + b.h / 2, 0.5f);
    }
}

TEST(Talents, AResetRefundsEveryCopperPaidSinceTheLastReset) {
    Talents t(100000);
    // Health to 2, thorns to 3, spell damage to 1: 7500 + 15000 + 2500.
    for (auto [tile, times] : {std::pair{1, 2}, {11, 3}, {6, 1}}) {
        t.tile(tile);
        for (int i = 0; i < times; ++i) t.buy();
    }
    EXPECT_EQ(t.copper(), 100000 - 25000);
    t.h.store.setInt("CopperCoin", t.copper() + 123);  // copper earned meanwhile stays
    t.takeLog();
    ASSERT_TRUE(t.pressIn(kPanel, tp::kReset));
    EXPECT_EQ(t.takeLog(), "天赋已重置");
    EXPECT_EQ(t.copper(), 100123);
    EXPECT_FALSE(t.h.store.hasKey("T_CoinCount"));
    for (const Technology::Talent& talent : Technology::Talents()) {
        EXPECT_FALSE(t.h.store.hasKey(talent.levelKey)) << talent.levelKey;
        EXPECT_FALSE(t.h.store.hasKey(talent.numKey)) << talent.numKey;
    }
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(t.level(n), "0") << n;
    EXPECT_EQ(t.labelIn(kPanel, tp::kName), "生命");
    EXPECT_EQ(t.labelIn(kPanel, tp::kCoin), "铜钱:2500");

    // A second reset with nothing bought refunds nothing.
    t.pressIn(kPanel, tp::kReset);
    EXPECT_EQ(t.copper(), 100123);
}

// A store whose every change is one commit, as the save file's are: it keeps what a process
// killed right after each commit would find at its next start.
class CommitLog : public PrefStore {
public:
    MemoryPrefStore live;
    std::vector<std::vector<PrefEntry>> afterCommit;

    std::int32_t getInt(std::string_view k, std::int32_t d = 0) const override {
        return live.getInt(k, d);
    }
    float getFloat(std::string_view k, float d = 0) const override { return live.getFloat(k, d); }
    std::string getString(std::string_view k, std::string_view d = {}) const override {
        return live.getString(k, d);
    }
    bool hasKey(std::string_view k) const override { return live.hasKey(k); }
    const PrefValue* find(std::string_view k) const override { return live.find(k); }
    bool setInt(std::string_view k, std::int32_t v) override { return kept(live.setInt(k, v)); }
    bool setFloat(std::string_view k, float v) override { return kept(live.setFloat(k, v)); }
    bool setString(std::string_view k, std::string_view v) override {
        return kept(live.setString(k, v));
    }
    bool deleteKey(std::string_view k) override { return kept(live.deleteKey(k)); }
    bool deleteAll() override { return kept(live.deleteAll()); }
    bool applyBatch(const PrefBatch& b) override { return kept(live.applyBatch(b)); }
    bool flush() override { return true; }
    std::vector<PrefEntry> entries() const override { return live.entries(); }

private:
    bool kept(bool ok) {
        afterCommit.push_back(live.entries());
        return ok;
    }
};

// Presses the reset of a talent panel over store, in a scene of its own.
void resetTalents(test::SceneHarness& h, PrefStore& store) {
    Services sv = h.services();
    sv.store = &store;
    auto scene = std::make_unique<Scene>(sv);
    Technology* panel = nullptr;
    scene->build([&] { panel = &scene->createObject("天赋").addComponent<Technology>(); });
    panel->ReT_set();
}

TEST(Talents, AResetKilledAtAnyMomentRefundsOnceAfterTheRestart) {
    test::SceneHarness h;
    CommitLog log;
    // Health and attack at level 1 each, bought for 2500 apiece; 1000 copper left.
    log.live.applyBatch({{},
                         {{"CopperCoin", std::int32_t(1000)},
                          {"T_CoinCount", std::int32_t(5000)},
                          {"T_HealthLevel", std::int32_t(1)},
                          {"T_HealthNum", std::int32_t(20)},
                          {"T_AttackLevel", std::int32_t(1)},
                          {"T_AttackNum", std::int32_t(3)}}});
    const std::vector<PrefEntry> before = log.live.entries();
    resetTalents(h, log);
    EXPECT_EQ(log.live.getInt("CopperCoin"), 6000);
    EXPECT_EQ(log.afterCommit.size(), 1u) << "the refund and the cleared tally in one commit";

    // Whatever moment the process dies at, the player who presses reset again after the
    // restart ends with the refund paid once and nothing left to pay.
    std::vector<std::vector<PrefEntry>> kills = log.afterCommit;
    kills.insert(kills.begin(), before);
    for (std::size_t i = 0; i < kills.size(); ++i) {
        SCOPED_TRACE("killed after commit " + std::to_string(i));
        MemoryPrefStore restarted;
        restarted.applyBatch({{}, kills[i]});
        resetTalents(h, restarted);
        EXPECT_EQ(restarted.getInt("CopperCoin"), 6000);
        EXPECT_FALSE(restarted.hasKey("T_CoinCount"));
        EXPECT_FALSE(restarted.hasKey("T_HealthNum"));
        EXPECT_FALSE(restarted.hasKey("T_AttackLevel"));
    }
}

TEST(Talents, TheFirstOpeningShowsEveryStoredLevel) {
    HubHarness hub;
    hub.h.store.setInt("T_PetAttackSpeedLevel", 3);
    hub.h.store.setInt("T_HealthLevel", 2);
    hub.h.store.setInt("T_HealthNum", 40);
    hub.start();
    hub.press(hub_paths::kOpenFlair);
    EXPECT_EQ(hub.labelIn(kPanel, std::string(talent_paths::kTiles) + "/Tile12/等级"), "3");
    EXPECT_EQ(hub.labelIn(kPanel, std::string(talent_paths::kTiles) + "/Tile1/等级"), "2");
    EXPECT_EQ(hub.labelIn(kPanel, talent_paths::kCoin), "铜钱:7500");
    EXPECT_EQ(hub.labelIn(kPanel, talent_paths::kInfo), "当前生命+40\r\n（每级+20）");
}

}  // namespace
}  // namespace lf
