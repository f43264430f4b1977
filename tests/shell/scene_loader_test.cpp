// Scene changes behind the fade: cover, change, uncover, with the player's taps withheld
// while any of it covers the screen and a second load turned away while one runs.
#include "shell/scene_loader.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/ui/ui_kit.hpp"
#include "content/scene_managers.hpp"
#include "host_rig.hpp"
#include "platform/app/screen_fade.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "services/frame_rate_manager.hpp"

namespace lf {
namespace {

// Scene n: the managers, a marker "scene n", and a button "Canvas/Go" that counts its
// presses and loads scene `next` with the fade.
struct TwoScenes {
    int presses[4] = {};
    int built = 0;
    SceneFactory factory() {
        return [this](int n, Services& services) {
            auto scene = std::make_unique<Scene>(services);
            Scene& s = *scene;
            s.build([&] {
                buildSceneManagers(s);
                s.createObject("scene " + std::to_string(n));
                GameObject& canvas = s.createObject("Canvas");
                canvas.addComponent<ui::Canvas>();
                ui::makeButton(canvas, "Go", "走", {ui::Anchor::Center, {0, 0}, {300, 120}})
                    .onClick.addListener(canvas, [this, n] {
                        ++presses[n];
                        SceneLoader::instance->LoadScene2();
                    });
            });
            ++built;
            return scene;
        };
    }
};

bool isScene(Scene& s, int n) {
    return s.find("scene " + std::to_string(n)) != nullptr;
}

TEST(SceneLoader, CoversLoadsThenUncoversWithTapsWithheldUnderTheFade) {
    TwoScenes game;
    test::HostRig rig(game.factory());
    ASSERT_TRUE(rig.host->load(1));
    rig.step();  // lay out once
    ScreenFade& fade = rig.fade();
    EXPECT_FALSE(fade.covering());

    ASSERT_TRUE(rig.tap("Canvas/Go"));
    rig.step();
    EXPECT_EQ(game.presses[1], 1);
    EXPECT_TRUE(fade.fadeIn());
    EXPECT_TRUE(fade.loading);

    // Half a second of cover in the old scene; a tap meanwhile goes nowhere.
    rig.stepSeconds(0.25f);
    EXPECT_TRUE(isScene(rig.scene(), 1));
    EXPECT_GT(fade.alpha(), 0.4f);
    EXPECT_LT(fade.alpha(), 0.7f);
    rig.tap("Canvas/Go");
    rig.step();
    EXPECT_EQ(game.presses[1], 1);
    rig.stepSeconds(0.25f);
    ASSERT_TRUE(isScene(rig.scene(), 2));
    EXPECT_EQ(game.built, 2);
    EXPECT_GT(fade.alpha(), 0.9f);  // the cover is down (to a frame) when the scene goes
    EXPECT_FALSE(fade.fadeIn());
    EXPECT_TRUE(fade.fadeOut());

    // Uncovering the new scene: still withheld until it is clear.
    rig.stepSeconds(0.25f);
    EXPECT_GT(fade.alpha(), 0.f);
    rig.tap("Canvas/Go");
    rig.step();
    EXPECT_EQ(game.presses[2], 0);
    rig.stepSeconds(0.3f);
    EXPECT_FALSE(fade.covering());
    EXPECT_FALSE(fade.loading);
    rig.tap("Canvas/Go");
    rig.step();
    EXPECT_EQ(game.presses[2], 1);
    EXPECT_EQ(FrameRateManager::targetFrameRate, 120);
    EXPECT_EQ(rig.scene().time().targetFrameRate, 120);
}

TEST(SceneLoader, ASecondLoadDuringTheFadeIsIgnored) {
    TwoScenes game;
    test::HostRig rig(game.factory());
    ASSERT_TRUE(rig.host->load(1));
    rig.step();
    SceneLoader::instance->LoadScene2();
    rig.stepSeconds(0.2f);
    SceneLoader::instance->LoadScene3();  // "back" while the first is under way
    rig.stepSeconds(0.4f);
    ASSERT_TRUE(isScene(rig.scene(), 2));
    // From the new scene, during its uncover, too.
    SceneLoader::instance->LoadScene1();
    rig.stepSeconds(1.5f);
    EXPECT_TRUE(isScene(rig.scene(), 2));
    EXPECT_EQ(game.built, 2);
    EXPECT_FALSE(rig.fade().covering());
    // Once clear, a load goes again.
    SceneLoader::instance->LoadScene1();
    rig.stepSeconds(0.6f);
    EXPECT_TRUE(isScene(rig.scene(), 1));
}

// A scene changed at once while the cover was coming down (the loader's sequence ends with
// its scene) is uncovered all the same: the screen never stays dark and input never stays
// withheld.
TEST(SceneLoader, ALoadCutShortStillUncoversTheNextScene) {
    TwoScenes game;
    test::HostRig rig(game.factory());
    ASSERT_TRUE(rig.host->load(1));
    rig.step();
    SceneLoader::instance->LoadScene2();
    rig.stepSeconds(0.1f);
    rig.scene().services().loadScene(3);
    rig.step();
    ASSERT_TRUE(isScene(rig.scene(), 3));
    rig.stepSeconds(1.f);
    EXPECT_FALSE(rig.fade().covering());
    EXPECT_FALSE(rig.fade().loading);
    EXPECT_TRUE(isScene(rig.scene(), 3));
}

}  // namespace
}  // namespace lf
