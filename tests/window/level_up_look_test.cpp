// The level-up panel drawn for real (SDL software renderer off screen, CJK font) over the
// run: four cards side by side, each with its frame, picture, title and text, and the
// refresh button under them. Written as a PNG to look at and checked for what must show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/level_up_panel.hpp"
#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "content/run_scenery.hpp"
#include "content/skill_bar.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/skill_icon_control.hpp"
#include "look_shot.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/os/log.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "services/audio_manager.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

class LevelUpLook : public ::testing::Test {
protected:
    Log log{false};
    MemoryPrefStore store;
    NullAudioDevice audio;
    std::unique_ptr<test::OffscreenBackend> canvas;
    SdlRenderBackend* backend = nullptr;
    std::unique_ptr<Scene> scene;
    MenuControl2* menu = nullptr;
    SkillUseControl* skills = nullptr;
    SkillIconControl* icons = nullptr;

    void SetUp() override {
        canvas = std::make_unique<test::OffscreenBackend>(log);
        backend = canvas->backend();
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);

        Services sv;
        sv.store = &store;
        sv.audio = &audio;
        sv.render = backend;
        sv.log = &log;
        sv.seed = 7;
        scene = std::make_unique<Scene>(sv);
        Scene& s = *scene;
        s.build([&] {
            s.createObject("AudioManager").addComponent<AudioManager>();
            auto& gm = s.createObject("Globalmanager").addComponent<Globalmanager>();
            setRunValues(gm);
            GameObject& hud = buildRunHud(s, gm);
            icons = &buildSkillBar(s, hud);
            skills = &s.createObject("SkillUseControl").addComponent<SkillUseControl>();
            menu = &buildRunMenus(s, &gm);
            Rect map{-12.f, -8.f, 24.f, 16.f};
            buildGround(s, map, 5);
            buildTrees(s, map, {0.f, 0.f}, 8, 11);
            GameObject& p = s.createObject("Player");
            auto& player = p.addComponent<PlayerController>();
            player.maxHealth = player.currentHealth = 120.f;
            Globalmanager::player = &player;
            auto& cam = s.createObject("camera").addComponent<Camera2D>();
            cam.follow(&p);
            cam.orthographicSize = 6.f;
        });
        s.time().maximumDeltaTime = 0.25f;
    }
    void TearDown() override {
        scene.reset();
        backend = nullptr;
        canvas.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) scene->frame(dt);
    }
    Shot draw(const std::string& png) {
        backend->beginFrame({0, 0, 0, 255});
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

TEST_F(LevelUpLook, FourCardsSideBySideWithTheRefreshButton) {
    frames(2);
    // A role part-way into its run: the fire talisman at level 2, the bell just learned.
    icons->AddFireIcon();
    skills->fireLevel = 2;
    icons->AddBellIcon();
    skills->bellLevel = 1;
    UpgradeOptions* offer = UpgradeOptions::instance;
    ASSERT_NE(offer, nullptr);
    menu->OpenPlayerUpgradeMenu();
    // Deal until the offer shows both kinds of card.
    for (int tries = 0; tries < 40; ++tries) {
        frames(5);
        int skillCards = 0;
        for (auto& c : offer->Offered()) skillCards += c.isSkill();
        if (skillCards >= 1 && skillCards <= 3) break;
        offer->DestroyReward();  // as a card taken would, and the next level-up opens
        menu->ClosePlayerUpgradeMenu();
        menu->OpenPlayerUpgradeMenu();
    }
    frames(30);  // the cards finish growing in
    auto cards = offer->Offered();
    ASSERT_EQ(cards.size(), 4u);
    Shot shot = draw(outPath("level_up_panel.png"));
    ASSERT_EQ(shot.w, 1920);

    const Color gold{232, 184, 74, 255};    // the skill cards' rim
    const Color bronze{201, 149, 90, 255};  // the stat cards' rim
    const Color titleGold{246, 212, 130, 255};
    const Color paper{244, 230, 200, 255};
    float lastX = -1e9f;
    for (const auto& c : cards) {
        SCOPED_TRACE(c.name);
        std::string path = std::string(level_up_panel::kCards) + "/" + c.name;
        Rect r = screen(path);
        EXPECT_GT(r.x, lastX + 300.f);  // side by side, left to right, not overlapping
        lastX = r.x;
        EXPECT_NEAR(r.w, level_up_panel::kCardSize.x, 2.f);
        EXPECT_GT(shot.count(r, c.isSkill() ? gold : bronze, 24), 1500);  // the frame's rim
        EXPECT_GT(shot.count(screen(path + "/" + level_up_panel::kCardTitle), titleGold, 40), 150);
        EXPECT_GT(shot.count(screen(path + "/" + level_up_panel::kCardText), paper, 40), 300);
        // The picture in the medallion is not the bare medallion.
        Rect pic = screen(path + "/" + level_up_panel::kCardIcon);
        EXPECT_GT(pic.w, 100.f);
    }
    Rect refresh = screen(level_up_panel::kRefresh);
    EXPECT_GT(refresh.w, 200.f);
    EXPECT_GT(shot.count(refresh, {214, 168, 82, 255}, 50), 200);  // gold rim and mark

    // After the reroll the button is gone and the row is dealt again.
    frames(30);
    ASSERT_TRUE(ui::pressButton(*scene, level_up_panel::kRefresh));
    frames(40);
    Shot again = draw(outPath("level_up_panel_rerolled.png"));
    EXPECT_EQ(offer->CardCount(), 4u);
    EXPECT_LT(again.count(refresh, {214, 168, 82, 255}, 50), 50);
}

}  // namespace
}  // namespace lf
