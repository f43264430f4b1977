// The settlement's second page: turned to and back by its buttons and the arrow keys, it
// shows the run's figures, the table by source (most damage first), the two charts drawn
// to the record and the run's seed; its layout holds on a wide and a tall screen with the largest
// figures.
#include "content/settlement_details.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/run_record.hpp"
#include "harness/layout_check.hpp"
#include "harness/scene_harness.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/player_controller.hpp"
#include "services/audio_manager.hpp"
#include "shell/run_keeper.hpp"

namespace lf {
namespace {

namespace sd = settlement_details;
using test::checkLayout;

// The run's overlays over a run manager, a bare player and the recorder.
struct Settlement {
    test::SceneHarness h;
    RunRecorder* recorder = nullptr;
    RunKeeper* keeper = nullptr;
    MenuControl2* menu = nullptr;

    explicit Settlement(Vec2 window = {1920.f, 1080.f}) : h(1, window) {
        for (const SoundRecipe& r : soundRecipes())
            h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        h.build([&](Scene& s) {
            s.createObject("AudioManager").addComponent<AudioManager>();
            auto& gm = s.createObject("Globalmanager").addComponent<Globalmanager>();
            setRunValues(gm);
            menu = &buildRunMenus(s, &gm);
            recorder = &s.createObject("RunRecorder").addComponent<RunRecorder>();
            keeper = &s.createObject("RunKeeper").addComponent<RunKeeper>();
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            Globalmanager::player = &p.addComponent<PlayerController>();
        });
        Globalmanager::instance->isLoop = true;
    }
    ~Settlement() {
        h.build([](Scene&) {});
        Globalmanager::player = nullptr;
    }
    // The run ends now: the recorder's record is what the page shows.
    void end() {
        menu->GameOver();
        h.step();
    }
    bool shown(const std::string& path) { return h.shown(path); }
    std::string label(const std::string& path) { return h.label(path).value_or("<none>"); }
    Rect rect(const std::string& path) {
        auto* rt = ui::find<ui::RectTransform>(h.scene(), path);
        return rt ? rt->canvasRect() : Rect{};
    }
    // A tap on the middle of a widget, hit-tested as a finger's would be.
    void tapOn(const std::string& path) {
        auto* rt = ui::find<ui::RectTransform>(h.scene(), path);
        ASSERT_TRUE(rt) << path;
        Rect r = rt->screenRect();
        h.tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        h.step();
    }
};

const std::string kFirst = std::string(run_menus::kSettlement) + "/面板";
const std::string kStrip = sd::kStrip;
const std::string kTable = sd::kTable;
const std::string kKills = sd::kKillChart;
const std::string kLevels = sd::kLevelChart;

// Two minutes and five seconds: the first minute 2 kills, the second 3, then 1 more; the
// level 3, 4 and 5 at the ends of the three minutes; at most 17 enemies at once.
void fillShortRun(RunRecord& r) {
    r.AddDamage(HitSource::Fire, 1234.f);
    r.AddDamage(HitSource::RoleAttack, 23456.4f);
    for (int m : {0, 0, 1, 1, 1}) r.AddKill(HitSource::Fire, m);
    r.AddKill(HitSource::RoleAttack, 2);
    r.AddKill(HitSource::Other, 2);
    for (int m = 0; m <= 2; ++m)
        for (int s = 0; s < 60 && (m < 2 || s <= 5); ++s)
            r.Sample(m, s, m == 0 && s < 30 ? 1 : 3 + m, m == 1 && s == 20 ? 17 : 4, 1.f);
}

TEST(SettlementPages, TheSecondPageShowsTheFiguresTableAndCharts) {
    Settlement st;
    fillShortRun(st.recorder->record);
    // The player fell at 2:05; the clock ran on through the fall to the settlement.
    Globalmanager::instance->minute = 2;
    Globalmanager::instance->second = 6;
    st.keeper->runSeed = 3141592653u;
    st.end();
    EXPECT_TRUE(st.shown(kFirst)) << "the settlement opens on its own page";
    EXPECT_FALSE(st.shown(sd::kPage));
    EXPECT_EQ(st.label(run_menus::kLifeTime), "2:06");
    st.tapOn(sd::kOpen);
    EXPECT_FALSE(st.shown(kFirst));
    ASSERT_TRUE(st.shown(sd::kPage));

    // Both pages show the one time alive.
    const char* strip[][2] = {{"存活时间", "2:06"},
                              {"斩妖总数", "7"},
                              {"同屏最多", "17"},
                              {"最终等级", "5"},
                              {"总伤害", "2.5万"}};
    for (auto [name, value] : strip) EXPECT_EQ(st.label(kStrip + "/" + name + "/值"), value);

    const char* rows[][4] = {
        {"普攻", "2.3万", "95%", "1"}, {"火符", "1234", "5%", "5"}, {"其他", "0", "0%", "1"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string row = kTable + "/行" + std::to_string(i);
        EXPECT_EQ(st.label(row + "/来源"), rows[i][0]);
        EXPECT_EQ(st.label(row + "/伤害"), rows[i][1]);
        EXPECT_EQ(st.label(row + "/占比"), rows[i][2]);
        EXPECT_EQ(st.label(row + "/斩杀"), rows[i][3]);
    }
    EXPECT_FALSE(st.h.scene().find(kTable + "/行3")) << "sources that did nothing are left out";

    // One bar a minute, as tall as its kills; the tallest reaches the top value.
    ASSERT_FALSE(st.h.scene().find(kKills + "/柱3"));
    const float b0 = st.rect(kKills + "/柱0").h, b1 = st.rect(kKills + "/柱1").h,
                b2 = st.rect(kKills + "/柱2").h;
    EXPECT_NEAR(b0 / b1, 2.f / 3.f, 1e-3f);
    EXPECT_NEAR(b2 / b1, 2.f / 3.f, 1e-3f);
    EXPECT_EQ(st.label(kKills + "/顶值"), "3");
    EXPECT_NEAR(st.rect(kKills + "/柱1").y, st.rect(kKills + "/格0").y, 1.f);

    // The level line climbs in steps where the levels came (0:30 to 3, 1:00 to 4, 2:00 to
    // 5): it starts flat at the run's start level, with a dot where each level begins.
    EXPECT_EQ(st.label(kLevels + "/顶值"), "5级");
    EXPECT_EQ(st.label(kLevels + "/底值"), "1级");
    ASSERT_FALSE(st.h.scene().find(kLevels + "/点5"));
    float x[5], y[5];
    for (int i = 0; i < 5; ++i) {
        Rect d = st.rect(kLevels + "/点" + std::to_string(i));
        x[i] = d.x;
        y[i] = d.y;
    }
    const Rect plot = st.rect(kLevels + "/格0");
    EXPECT_NEAR(x[0] + 6.f, plot.x, 1.f) << "the first point is the run's start";
    EXPECT_NEAR(y[0] + 6.f, st.rect(kLevels + "/轴").y, 1.f) << "at the start level, 1";
    EXPECT_NEAR((x[1] - x[0]) / (x[4] - x[0]), 0.5f / 2.1f, 1e-3f) << "the first level-up at 0:30";
    EXPECT_NEAR((x[2] - x[0]) / (x[4] - x[0]), 1.f / 2.1f, 1e-3f);
    EXPECT_GT(y[0], y[1]);
    EXPECT_GT(y[1], y[2]);
    EXPECT_GT(y[2], y[3]);
    EXPECT_FLOAT_EQ(y[3], y[4]);
    GameObject* first = st.h.scene().find(kLevels + "/线0");
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->transform().localRotation(), 0.f) << "no ramp from the start";
    EXPECT_NEAR(st.rect(kLevels + "/线0").w, x[1] - x[0], 1.f);
    EXPECT_EQ(st.label(sd::kSeed), "本局种子：3141592653") << "--seed with it replays the run";

    // The keys turn the pages (nothing past either end); the page's button goes back.
    st.h.tapKey(Key::Right);
    EXPECT_TRUE(st.shown(sd::kPage));
    st.h.tapKey(Key::Left);
    EXPECT_TRUE(st.shown(kFirst));
    EXPECT_FALSE(st.shown(sd::kPage));
    st.h.tapKey(Key::Left);
    EXPECT_TRUE(st.shown(kFirst));
    st.h.tapKey(Key::Right);
    EXPECT_TRUE(st.shown(sd::kPage));
    st.tapOn(sd::kBack);
    EXPECT_TRUE(st.shown(kFirst));
    EXPECT_EQ(st.label(run_menus::kEnemyNum), "0") << "the first page reads the run manager";
}

// A key held through the death turns no page: only a key pressed after the settlement
// opened does. There Up and Down walk the focus over its buttons and Esc goes back a page.
TEST(SettlementPages, OnlyAKeyPressedAfterTheSettlementOpenedTurnsThePage) {
    Settlement st;
    // The run ends; the dying player's key goes down as the settlement's first frame comes.
    st.menu->GameOver();
    st.h.input.setKey(Key::Right, true);
    st.h.step(30);
    EXPECT_TRUE(st.shown(kFirst));
    EXPECT_FALSE(st.shown(sd::kPage)) << "the key held through the death";
    st.h.input.setKey(Key::Right, false);
    st.h.step();
    st.h.tapKey(Key::Right);
    EXPECT_TRUE(st.shown(sd::kPage)) << "pressed again once the settlement shows";

    // Esc (or a pad's B) goes back to the settlement's own page; the arrows up and down
    // move the focus and never the page.
    st.h.tapKey(Key::Pause);
    EXPECT_TRUE(st.shown(kFirst));
    auto* ui = ui::UiSystem::find(st.h.scene());
    ASSERT_TRUE(ui);
    st.h.tapKey(Key::Down);
    ASSERT_TRUE(ui->focusShown());
    ui::Selectable* first = ui->keyFocus();
    st.h.tapKey(Key::Down);
    EXPECT_NE(ui->keyFocus(), first);
    EXPECT_TRUE(st.shown(kFirst));
    st.h.tapKey(Key::Right);
    EXPECT_TRUE(st.shown(sd::kPage));
    st.h.tapKey(Key::Cancel);
    EXPECT_TRUE(st.shown(kFirst));
}

TEST(SettlementPages, NothingOverlapsAndNoFigureIsCutOffOnAWideOrATallScreen) {
    for (Vec2 window : {Vec2{1920.f, 1080.f}, Vec2{2400.f, 1080.f}}) {
        SCOPED_TRACE(window.x);
        for (bool busy : {false, true}) {
            SCOPED_TRACE(busy);
            Settlement st(window);
            RunRecord& r = st.recorder->record;
            if (busy) {
                st.keeper->runSeed = ~std::uint64_t(0);  // the longest a --seed can be
                // Every source at its largest, an hour and more of play.
                for (std::size_t i = 0; i < kHitSources; ++i) {
                    r.AddDamage(HitSource(i), 1.23e12f);
                    for (int k = 0; k < 9999; ++k) r.AddKill(HitSource(i), k % 70);
                }
                for (int m = 0; m < 75; ++m) r.Sample(m, 59, 100 + m, 2000, 60.f);
            }
            st.end();
            checkLayout(*st.h.scene().find(kFirst));
            ASSERT_TRUE(st.h.press(sd::kOpen));
            st.h.step();
            checkLayout(*st.h.scene().find(sd::kPage));
            if (!busy) {
                EXPECT_EQ(st.label(kTable + "/无"), "本局未伤及妖魔");
            } else {
                EXPECT_EQ(st.label(kTable + "/行0/伤害"), "12300亿");
                EXPECT_TRUE(st.h.scene().find(kKills + "/柱59"));
                EXPECT_FALSE(st.h.scene().find(kKills + "/柱60")) << "later minutes share the last";
            }
        }
    }
}

TEST(SettlementPages, AmountsReadInWanAndYiWithOneDecimal) {
    struct Case {
        double v;
        const char* shown;
    } cases[] = {{0, "0"},
                 {-3, "0"},
                 {9999.4, "9999"},
                 {9999.6, "1万"},
                 {10000, "1万"},
                 {12345, "1.2万"},
                 {99949999, "9995万"},
                 {99999999, "1亿"},
                 {123456789, "1.2亿"},
                 {1e300 * 1e300, "0"}};
    for (const Case& c : cases) EXPECT_EQ(formatAmount(c.v), c.shown) << c.v;
}

}  // namespace
}  // namespace lf
