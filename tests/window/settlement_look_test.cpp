// The settlement's second page drawn for real (SDL software renderer off screen, CJK font)
// after a long run, on a wide and a tall screen: the strip of figures, the table by source,
// the two charts and the run's seed. Written as PNGs to look at and checked for what must show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "content/settlement_details.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/run_record.hpp"
#include "look_shot.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/os/log.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "services/audio_manager.hpp"
#include "shell/run_keeper.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;
namespace sd = settlement_details;

// Twenty minutes and a few seconds of a fire-and-thunder run: kills rising with the crowd,
// a level-up or two a minute, most damage from the skills.
void fillLongRun(RunRecord& r) {
    const struct {
        HitSource s;
        float damage;
        int share;  // kills out of every 20
    } sources[] = {{HitSource::Fire, 182400.f, 10},     {HitSource::Lightning, 96300.f, 4},
                   {HitSource::RoleAttack, 41250.f, 3}, {HitSource::Puppet, 23800.f, 2},
                   {HitSource::Sword, 9100.f, 1},       {HitSource::CounterAttack, 640.f, 0}};
    for (const auto& s : sources) r.AddDamage(s.s, s.damage);
    r.AddKill(HitSource::CounterAttack, 3);
    r.AddKill(HitSource::Other, 9);  // a revive's shock
    int n = 0;
    for (int m = 0; m <= 20; ++m) {
        // The crowd grows by the minute; a bride and her escort every fifth.
        const int kills = m == 20 ? 14 : 28 + 7 * m + (m % 5 == 4 ? 45 : 0);
        for (int k = 0; k < kills; ++k, ++n) {
            int pick = n % 20;
            for (const auto& s : sources) {
                if (pick < s.share) {
                    r.AddKill(s.s, m);
                    break;
                }
                pick -= s.share;
            }
        }
    }
    for (int m = 0; m <= 20; ++m)
        for (int f = 0; f < 60; ++f) {
            if (m == 20 && f > 12) break;
            const int level = 1 + m * 2 - (m > 12 ? (m - 12) : 0) + (f > 40 ? 1 : 0);
            r.Sample(m, f, level, 30 + m * 9 + (f % 7), 1.f);
        }
}

class SettlementLook : public ::testing::Test {
protected:
    Log log{false};
    MemoryPrefStore store;
    NullAudioDevice audio;
    std::unique_ptr<test::OffscreenBackend> canvas;
    SdlRenderBackend* backend = nullptr;
    std::unique_ptr<Scene> scene;

    void open(int w, int h) {
        canvas = std::make_unique<test::OffscreenBackend>(log, w, h);
        backend = canvas->backend();
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        Services sv;
        sv.store = &store;
        sv.audio = &audio;
        sv.render = backend;
        sv.log = &log;
        scene = std::make_unique<Scene>(sv);
        Scene& s = *scene;
        s.build([&] {
            s.createObject("AudioManager").addComponent<AudioManager>();
            auto& gm = s.createObject("Globalmanager").addComponent<Globalmanager>();
            setRunValues(gm);
            buildRunHud(s, gm);
            buildRunMenus(s, &gm);
            auto& recorder = s.createObject("RunRecorder").addComponent<RunRecorder>();
            fillLongRun(recorder.record);
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            Globalmanager::player = &p.addComponent<PlayerController>();
            s.createObject("RunKeeper").addComponent<RunKeeper>();
        });
        RunKeeper::instance->runSeed = 2718281828u;
        Globalmanager::instance->minute = 20;
        Globalmanager::instance->second = 12;
        Globalmanager::instance->isLoop = true;  // past the prompt
    }
    void TearDown() override {
        scene.reset();
        Globalmanager::player = nullptr;
        backend = nullptr;
        canvas.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Shot draw(const std::string& png) {
        backend->setCaptureFrames(true);
        backend->beginFrame({40, 44, 36, 255});
        SceneRenderer r(*backend);
        r.render(*scene, [this](RenderBackend& b) { ui::drawAll(*scene, b); });
        backend->endFrame();
        Shot s;
        EXPECT_TRUE(backend->saveScreenshot(png));
        EXPECT_TRUE(loadPngRgba(png, s.w, s.h, s.px));
        return s;
    }
    Rect screen(const std::string& path) {
        auto* rt = ui::find<ui::RectTransform>(*scene, path);
        return rt ? rt->screenRect() : Rect{};
    }
};

TEST_F(SettlementLook, TheRunInNumbersOnAWideAndATallScreen) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        open(w, h);
        MenuControl2::instance->GameOver();
        scene->frame(0.25f);
        // The settlement's own page, then the figures: both opaque, the one time alive on both.
        draw(outPath("run_settlement_" + std::to_string(w) + ".png"));
        const auto seeThrough = [&](const char* panel) {
            return test::seeThroughPixels(*scene, panel, [&] { return draw(test::scratchPath()); });
        };
        EXPECT_EQ(seeThrough("Menus/deathMenu/面板"), 0);
        const auto label = [&](const std::string& path) {
            return ui::labelText(*scene, path).value_or("<none>");
        };
        EXPECT_EQ(label(run_menus::kLifeTime), "20:12");
        ASSERT_TRUE(ui::pressButton(*scene, sd::kOpen));
        scene->frame(0.25f);
        Shot s = draw(outPath("run_settlement_numbers_" + std::to_string(w) + ".png"));
        EXPECT_EQ(seeThrough("Menus/deathMenu/详情/面板"), 0);
        EXPECT_EQ(label(std::string(sd::kStrip) + "/存活时间/值"), "20:12");
        ASSERT_EQ(s.w, w);
        // The tallest bar in gold, the others in cinnabar; the level line in jade.
        Rect kills = screen(sd::kKillChart);
        EXPECT_GT(s.count(kills, {214, 168, 82, 255}, 30), 200);
        EXPECT_GT(s.count(kills, {176, 54, 40, 255}, 30), 2000);
        EXPECT_GT(s.count(screen(sd::kLevelChart), {64, 138, 108, 255}, 30), 600);
        // The table's first row: the fire talisman's share bar, nearly full of gold.
        Rect bar = screen(std::string(sd::kTable) + "/行0/比条");
        EXPECT_GT(s.count(bar, {214, 168, 82, 255}, 60), int(bar.w * bar.h * 0.3f));
        // The seed's small line in the page's dim paper colour.
        EXPECT_GT(s.count(screen(sd::kSeed), {0xBE, 0xAC, 0x8C, 255}, 40), 100);
        TearDown();
    }
}

}  // namespace
}  // namespace lf
