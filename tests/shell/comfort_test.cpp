// The comfort settings: each step stored and read back (an unusable one reads as the start),
// every choice applied at once (the frame cap, the numbers, the flashes, the joystick and the
// left hand), both options panels showing the same choices, and auto-attack remembered.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "../core/run_core_fixture.hpp"
#include "../enemies/enemy_world.hpp"
#include "../harness/layout_check.hpp"
#include "../platform/store_temp_dir.hpp"
#include "../skills/skill_world.hpp"
#include "art/sound/sound_bank.hpp"
#include "content/main_menu_scene.hpp"
#include "content/options_body.hpp"
#include "content/options_panel.hpp"
#include "content/role_skill_templates.hpp"
#include "content/run_scene.hpp"
#include "content/scene_managers.hpp"
#include "content/scenes.hpp"
#include "content/values/skill_values.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemies/hurt_shader.hpp"
#include "platform/app/app_loop.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/comfort_control.hpp"
#include "services/frame_rate_manager.hpp"
#include "services/saved_data.hpp"
#include "shell/options1.hpp"
#include "shell/update_ctrl.hpp"
#include "skills/lightning_control.hpp"

namespace lf {
namespace {

using test::RunCore;

// Loads 800 zero samples at 8000 a second, a tenth of a second of silence, under the name of each
// sound recipe. Scenes with the full managers then find a clip for each name without the real
// sounds being made.
void standInClips(NullAudioDevice& audio) {
    for (const SoundRecipe& r : soundRecipes())
        audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
}

TEST(ComfortSettings, EachStepReadsBackAndAStepTheSettingLacksReadsAsItsStart) {
    MemoryPrefStore store;
    Log log{false};
    // Reads the whole group from the store anew at each call, so each check sees what was stored
    // just before it.
    auto read = [&] { return ComfortSettings::read(SavedData(&store, &log)); };
    for (const ComfortRow& r : comfortRows()) {
        SCOPED_TRACE(r.caption);
        const std::string key(r.key.spec().name);
        const int start = int(r.key.spec().fallback);
        EXPECT_EQ(read().step(r.setting), start);  // nothing stored yet
        for (int i = 0; i < r.stepCount; ++i) {
            store.setInt(key, i);
            EXPECT_EQ(read().step(r.setting), i);
            EXPECT_EQ(read().value(r.setting), r.steps[std::size_t(i)].value);
        }
        // One below the first step, one past the last, and 120, which is a frame rate and not the
        // number of a step. Each must read as the start and not be pulled to the nearest step.
        for (int bad : {-1, r.stepCount, 120}) {
            store.setInt(key, bad);
            EXPECT_EQ(read().step(r.setting), start) << bad;
        }
        // A value of the wrong type counts as unusable too, first a text and then a fraction.
        store.setString(key, "大");
        EXPECT_EQ(read().step(r.setting), start);
        store.setFloat(key, 0.5f);
        EXPECT_EQ(read().step(r.setting), start);
        EXPECT_EQ(store.getFloat(key), 0.5f);  // an unusable value is left as it is
        store.deleteKey(key);
    }
}

TEST(ComfortSettings, TheMigrationFromAnyVersionLeavesTheChosenSteps) {
    // The empty optional is a save with no version at all, traced as -1. It differs from a stored
    // 0, and the migration has to cope with both.
    for (std::optional<int> version : {std::optional<int>{}, std::optional<int>{0}, {1}, {2}}) {
        SCOPED_TRACE(version.value_or(-1));
        MemoryPrefStore store;
        if (version) store.setInt("Version", *version);
        // Step 0 is not the start of each setting: the frame rate starts at 120, which is step 2.
        // A migration that put settings back to their start would therefore be caught.
        for (const ComfortRow& r : comfortRows()) store.setInt(r.key.spec().name, 0);
        Log log{false};
        UpdateCtrl::Migrate(store, &log);
        // The fallback of -1 tells a deleted key from a kept 0.
        for (const ComfortRow& r : comfortRows())
            EXPECT_EQ(store.getInt(r.key.spec().name, -1), 0) << r.caption;
    }
}

TEST(ComfortSettings, TheStartingStepsLeaveTheGameAsItWas) {
    // Made without a store, so these are the values a player has before choosing anything.
    ComfortSettings s;
    EXPECT_EQ(s.frameRate(), 120);
    EXPECT_EQ(s.value(Comfort::StickSize), 1.f);
    EXPECT_EQ(s.value(Comfort::StickOpacity), 1.f);
    EXPECT_FALSE(s.leftHanded());
    EXPECT_TRUE(s.damageNumbers());
    EXPECT_EQ(s.flashStrength(), 1.f);
    EXPECT_EQ(s.textScale(), 1.f);
}

TEST(ComfortFrameRate, TheCapHoldsFromTheSceneStartAndEachChoiceAtOnce) {
    test::SceneHarness h;
    standInClips(h.audio);
    // Stored before the scene is built, since the cap has to hold from the start and not from the
    // first choice.
    h.store.setInt("C_FrameRate", 0);
    h.build([](Scene& s) { buildSceneManagers(s); });
    Time& time = h.scene().time();
    EXPECT_EQ(time.targetFrameRate, 30);  // what the window's pacer is given every frame
    ComfortControl& c = *ComfortControl::instance;
    ASSERT_TRUE(c.Choose(Comfort::FrameRate, 1));
    EXPECT_EQ(time.targetFrameRate, 60);
    EXPECT_EQ(h.store.getInt("C_FrameRate"), 1);
    ASSERT_TRUE(c.Choose(Comfort::FrameRate, 2));
    EXPECT_EQ(time.targetFrameRate, 120);
    // The steps run from 0 to 2. Step 3 is refused as a whole: the store keeps 2 and the rate
    // stays at 120.
    EXPECT_FALSE(c.Choose(Comfort::FrameRate, 3));
    EXPECT_EQ(h.store.getInt("C_FrameRate"), 2);
    EXPECT_EQ(time.targetFrameRate, 120);

    // The cap holds the game's own rate down and never raises it.
    ASSERT_TRUE(c.Choose(Comfort::FrameRate, 0));
    // The lower of the two numbers wins. Under a cap of 30 a request for 20 gives 20, and a
    // request for 120 gives 30.
    FrameRateManager::SetFrameRate(20);
    EXPECT_EQ(time.targetFrameRate, 20);
    FrameRateManager::SetFrameRate(120);
    EXPECT_EQ(time.targetFrameRate, 30);
    h.build([](Scene& s) { buildSceneManagers(s); });  // the next scene starts capped
    // Asks the new scene for its clock, because `time` still refers to the clock of the scene
    // before.
    EXPECT_EQ(h.scene().time().targetFrameRate, 30);
}

TEST(ComfortDamageNumbers, OffNoHitTakesANumberAndOnTheyShowAgainAtOnce) {
    test::EnemyWorld w({-5.f, 0.f});
    // Must come before ComfortControl::of, so that the control finds the numbers already off when
    // it starts.
    w.h.store.setInt("C_DamageNum", 0);
    ComfortControl& c = ComfortControl::of(w.scene());
    // The player gets its number template, so that the missing numbers below come from the setting
    // and not from having nothing to show.
    w.player->damageNum = &enemyTemplates().damageNum;
    auto& e = w.make<EnemyZombie>(enemyTemplates().zombie, {0.f, 0.f}, 1000.f);
    e.EnemyHurt(10.f, 1);
    e.EnemyHurt(10.f, 2);
    e.EnemyHurt(10.f, 3);  // a burn, which ticks on
    w.player->PlayerHurt(30.f);
    w.h.stepSeconds(0.6f);
    // Three hits of 10 take the health to 970 at the lowest, so a value under 970 needs at least
    // one tick of the burn as well.
    EXPECT_LT(e.health, 1000.f - 30.f);  // the hits and the burn's tick still land
    EXPECT_LT(w.player->currentHealth, w.player->maxHealth);
    EXPECT_TRUE(w.numbers().empty());
    EXPECT_EQ(w.scene().find("DamageNumPool"), nullptr);  // nothing made for them at all

    ASSERT_TRUE(c.Choose(Comfort::DamageNumbers, 1));
    // Exactly one: the hits taken while the numbers were off must not turn up late.
    e.EnemyHurt(10.f, 1);
    EXPECT_EQ(w.numbers().size(), 1u);
}

// At each strength: the player's blink (full is the game's red), an enemy's hit flash and
// spark, and role 4's lightning burst, whose light goes with the strength while its bolts
// stay faintly in sight.
TEST(ComfortScreenFlash, BlinksHitFlashesAndBurstsFollowTheStrength) {
    struct Case {
        int step;
        // The red blink keeps red at 255 and lowers green and blue by the strength. At 0.4 that is
        // 255 * (1 - 0.4) = 153, at 1 it is 0, and at 0 the picture stays white, which is no
        // blink.
        Color blink;
        bool enemyReddens;
        // The light equals the strength, while the bolts do not sink with it all the way: at
        // strength 0 the light is out but the bolts keep 0.3, so the player still sees where the
        // burst is.
        float light, bolts;
    } cases[] = {{0, {255, 255, 255, 255}, false, 0.f, 0.3f},
                 {1, {255, 153, 153, 255}, true, 0.4f, 0.4f},
                 {2, {255, 0, 0, 255}, true, 1.f, 1.f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        test::EnemyWorld w({-5.f, 0.f});
        ComfortControl::of(w.scene()).Choose(Comfort::ScreenFlash, k.step);
        // The blink is drawn through `sr`, so the player is given a renderer and pointed at it
        // before the hurt.
        auto& sr = w.player->gameObject().addComponent<SpriteRenderer>();
        w.player->sr = &sr;
        w.player->PlayerHurt(30.f);
        EXPECT_EQ(sr.tint, k.blink);

        auto& e = w.make<EnemyZombie>(enemyTemplates().zombie, {0.f, 0.f}, 1000.f);
        // The flash component sits on one of the enemy's child objects, not on the enemy itself,
        // so the children are searched and the first match is kept.
        HurtShader* look = nullptr;
        for (Transform* t : e.transform().children())
            if (!look) look = t->gameObject().getComponent<HurtShader>();
        ASSERT_NE(look, nullptr);
        auto* body = look->gameObject().getComponent<SpriteRenderer>();
        e.EnemyHurt(10.f, 1);
        w.h.step();  // the flash starts red
        // A red flash shows as less green than the resting tint, so this comparison works whatever
        // that tint is.
        EXPECT_EQ(body->tint.g < look->baseTint.g, k.enemyReddens);
        // The spark pointer may be null. At strength 0 both a spark never made and one made but
        // hidden count as no spark.
        EXPECT_EQ(look->spark && look->spark->visible, k.step > 0);

        GameObject& burst = w.scene().instantiate(lightningBurstTemplate(), {20.f, 20.f});
        w.h.step();
        EXPECT_FLOAT_EQ(burst.getComponent<PointLight2D>()->intensity, k.light);
        auto* bolts = burst.transform().find("Bolts")->gameObject().getComponent<SpriteRenderer>();
        // The alpha is a byte: 0.3 * 255 = 76.5 cannot be stored exactly, hence the tolerance.
        EXPECT_NEAR(bolts->tint.a / 255.f, k.bolts, 0.05f);
    }
}

// The thunder token glows as built while it waits; only its strike flashes, and dims.
TEST(ComfortScreenFlash, AThunderTokenDimsOnlyAsItStrikes) {
    test::SkillWorld w;
    // Step 1 is a strength of 0.4, the factor expected at the strike below.
    ComfortControl::of(w.scene()).Choose(Comfort::ScreenFlash, 1);
    w.learn(6);
    w.h.step(2);
    LightningControl* bolt = w.live<LightningControl>().at(0);
    auto* light = bolt->gameObject().getComponent<PointLight2D>();
    const float built = skill_values::kLightningLight.intensity;
    EXPECT_FLOAT_EQ(light->intensity, built);
    // Close enough to the token to set it off; until then nothing has made it strike.
    w.enemy({0.5f, 0.f});
    w.h.step(2);
    // The light is measured during the strike itself. Without this check, a token that never
    // struck would fail below as if its light had the wrong strength.
    ASSERT_TRUE(bolt->gameObject().getComponent<Animator>()->isInState("strike"));
    EXPECT_FLOAT_EQ(light->intensity, built * 0.4f);
}

// The whole run, left-handed with a large faint joystick: the stick's area and the two
// buttons change sides, the joystick answers on the right, and switching back is at once.
TEST(ComfortControls, LeftHandedTheStickAndTheButtonsChangeSides) {
    test::SceneHarness h(3);
    standInClips(h.audio);
    // All three are stored before the build, so this part proves that a scene comes up with the
    // choices in place. The second half then proves that they change in a running one.
    h.store.setInt("C_LeftHanded", 1);
    h.store.setInt("C_StickSize", 2);
    h.store.setInt("C_StickAlpha", 0);
    h.build(buildRunScene);
    h.step();
    Scene& s = h.scene();
    // Looks the rectangle up again at each call, so a later call sees the layout as it is by then.
    // The path must exist, as the result is used unchecked.
    auto rect = [&](const char* path) {
        return ui::find<ui::RectTransform>(s, path)->canvasRect();
    };
    FloatingJoystick& stick = *Globalmanager::instance->joystick;
    EXPECT_FLOAT_EQ(stick.radius, 150.f);
    EXPECT_FLOAT_EQ(stick.opacity, 0.45f);
    const float width = 1920.f;
    Rect area = rect("HUD/Joystick");
    // The area covers the right half, from 960 to 1920.
    EXPECT_FLOAT_EQ(area.x, width - 960.f);
    EXPECT_FLOAT_EQ(area.x + area.w, width);
    Rect attack = rect("HUD/攻击按钮"), skill = rect("HUD/技能按钮");
    EXPECT_LT(attack.x + attack.w, width * 0.5f);
    EXPECT_LT(skill.x + skill.w, width * 0.5f);
    EXPECT_LT(attack.x, skill.x);  // the big button under the thumb, at the edge

    // x = 1500 lies in the right half, where the stick now listens; 600 below lies in the half it
    // has left. The two touches have their own ids and the first is lifted before the second
    // lands, so the stick cannot still be held by the old one.
    h.input.pushPointer({PointerEvent::Kind::Down, 1, {1500.f, 700.f}});
    h.step();
    EXPECT_TRUE(stick.isHeld());
    h.input.pushPointer({PointerEvent::Kind::Up, 1, {1500.f, 700.f}});
    h.input.pushPointer({PointerEvent::Kind::Down, 2, {600.f, 700.f}});
    h.step();
    EXPECT_FALSE(stick.isHeld());
    h.input.pushPointer({PointerEvent::Kind::Up, 2, {600.f, 700.f}});
    h.step();

    ASSERT_TRUE(MenuControl2::instance);
    // The options are reached as a player reaches them, through the pause menu, so the choices
    // below are made while the game is paused.
    MenuControl2::instance->PauseGame();
    MenuControl2::instance->OpenOption();
    h.step();
    const std::string panel = std::string(run_menus::kOptions) + "/面板/";
    ASSERT_TRUE(ui::setToggle(s, panel + options_body::stepPath(Comfort::LeftHanded, 0), true));
    ASSERT_TRUE(ui::setToggle(s, panel + options_body::stepPath(Comfort::StickSize, 0), true));
    EXPECT_EQ(h.store.getInt("C_LeftHanded", -1), 0);
    // Checked before the next step: the stick takes its size within the choice itself. The
    // rectangles are read after one more step.
    EXPECT_FLOAT_EQ(stick.radius, 96.f);
    h.step();
    EXPECT_FLOAT_EQ(rect("HUD/Joystick").x, 0.f);
    Rect back = rect("HUD/攻击按钮");
    EXPECT_GT(back.x, width * 0.5f);
    // Mirroring swaps the edges: the new left edge is as far from 0 as the old right edge was from
    // 1920. A button from 40 to 240 would go to 1680 to 1880.
    EXPECT_FLOAT_EQ(back.x, width - (attack.x + attack.w));  // the mirror image
}

// The main menu's panel: a fixture scene with the panel under a canvas.
struct MenuPanel {
    RunCore run;
    // Null until open() has built the panel; it belongs to the scene.
    Options1* options = nullptr;
    std::string path(const std::string& below) { return "MainMenu/optionsPanel/面板/" + below; }
    void open() {
        // All the parts of a run are left out, so the panel is tested with the main menu's canvas
        // alone.
        run.start({.player = false, .hud = false, .menus = false, .sky = false}, [this](Scene& s) {
            GameObject& canvas = s.createObject("MainMenu");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            options = &buildOptionsPanel(canvas);
        });
        options->gameObject().setActive(true);
        run.frames(1);
    }
    // False for a button that is off and also for one that is not there, so a false answer alone
    // does not prove that the button exists.
    bool on(Comfort c, int step) {
        auto* t = ui::find<ui::Toggle>(run.h.scene(), path(options_body::stepPath(c, step)));
        return t && t->isOn();
    }
};

// Every row of both panels, the window's among them, stays clear of the panel's own buttons.
TEST(ComfortOptions, NeitherPanelsRowsRunIntoItsButtons) {
    {
        MenuPanel menu;
        menu.open();
        GameObject* panel = menu.run.h.scene().find("MainMenu/optionsPanel/面板");
        ASSERT_TRUE(panel);
        test::checkLayout(*panel);
    }
    RunCore run;
    run.start();
    run.menu->PauseGame();
    run.menu->OpenOption();
    run.frames(1);
    GameObject* panel = run.h.scene().find(std::string(run_menus::kOptions) + "/面板");
    ASSERT_TRUE(panel);
    test::checkLayout(*panel);
}

TEST(ComfortOptions, BothPanelsShowTheSameChoices) {
    const std::pair<Comfort, int> chosen[] = {
        {Comfort::TextSize, 1}, {Comfort::StickSize, 0}, {Comfort::ScreenFlash, 1}};
    std::vector<PrefEntry> save;
    std::vector<std::vector<bool>> shown;  // the main menu's buttons, on or off
    {
        MenuPanel menu;
        menu.open();
        Scene& s = menu.run.h.scene();
        for (auto [c, step] : chosen)
            ASSERT_TRUE(ui::setToggle(s, menu.path(options_body::stepPath(c, step)), true));
        EXPECT_FALSE(menu.on(Comfort::StickSize, 1));
        EXPECT_FLOAT_EQ(ui::UiSystem::of(s).textScale(), 1.25f);  // the menu's text at once
        for (const ComfortRow& r : comfortRows()) {
            shown.emplace_back();
            for (int i = 0; i < r.stepCount; ++i) shown.back().push_back(menu.on(r.setting, i));
        }
        save = menu.run.h.store.entries();
    }

    RunCore run;
    run.h.store.setMany(save);  // the same save, in the run
    run.start();
    run.menu->PauseGame();
    run.menu->OpenOption();
    run.frames(1);
    const std::string panel = std::string(run_menus::kOptions) + "/面板/";
    std::size_t row = 0;
    for (const ComfortRow& r : comfortRows()) {
        // The run's own auto-attack button stands for that row (its test: options_test).
        if (!options_body::inRunPanel(r.setting)) {
            EXPECT_EQ(
                ui::find<ui::Toggle>(run.h.scene(), panel + options_body::stepPath(r.setting, 0)),
                nullptr);
            ++row;
            continue;
        }
        for (int i = 0; i < r.stepCount; ++i) {
            auto* t =
                ui::find<ui::Toggle>(run.h.scene(), panel + options_body::stepPath(r.setting, i));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->isOn(), shown[row][std::size_t(i)]) << r.caption << " " << i;
        }
        ++row;
    }
    EXPECT_FLOAT_EQ(ui::UiSystem::of(run.h.scene()).textScale(), 1.25f);
}

TEST(ComfortOptions, TheWipePutsEverySettingBackAtItsStartAtOnce) {
    MenuPanel menu;
    menu.open();
    Scene& s = menu.run.h.scene();
    ASSERT_TRUE(ui::setToggle(s, menu.path(options_body::stepPath(Comfort::TextSize, 1)), true));
    ASSERT_TRUE(ui::setToggle(s, menu.path(options_body::stepPath(Comfort::LeftHanded, 1)), true));
    const std::string root = "MainMenu/optionsPanel/";
    // The wipe takes two presses, the button and then its confirmation. The settings chosen above
    // are both away from their start, so each has something to lose.
    ASSERT_TRUE(menu.run.h.press(root + options_panel::kDeleteButton));
    ASSERT_TRUE(menu.run.h.press(root + options_panel::kConfirmYes));
    EXPECT_FALSE(menu.run.h.store.hasKey("C_TextSize"));
    // No frame is stepped by hand after the confirmation: the scale, the buttons and the current
    // settings must follow the wipe and not wait for the next scene.
    EXPECT_FLOAT_EQ(ui::UiSystem::of(s).textScale(), 1.f);
    EXPECT_TRUE(menu.on(Comfort::TextSize, 0));
    EXPECT_TRUE(menu.on(Comfort::LeftHanded, 0));
    EXPECT_FALSE(ComfortControl::current().leftHanded());
}

// Auto-attack is chosen in the main menu's panel; the run then starts with that choice,
// again after a restart, and in the next launch over the same save file.
TEST(ComfortAutoAttack, TheMainMenuChoiceStartsTheRunAfterARestartAndInTheNextLaunch) {
    test::StoreTempDir dir;
    AppConfig config;
    config.savePath = dir.file("save.db");
    config.cacheDir = "";
    config.firstScene = scene_number::kMainMenu;
    const std::string offStep = std::string(main_menu::kOptionPanel) + "/面板/" +
                                options_body::stepPath(Comfort::AutoAttack, 0);
    bool chosen = false;
    runHeadless(config, makeSceneFactory(), [&](Scene& s, Services&, long i) {
        if (i < 3) return true;
        if (!chosen) {
            EXPECT_TRUE(ui::pressButton(s, main_menu::kOption));
            chosen = true;
            return true;
        }
        EXPECT_TRUE(ui::setToggle(s, offStep, true));
        return false;
    });

    config.firstScene = scene_number::kRun;
    int checked = 0;
    runHeadless(config, makeSceneFactory(), [&](Scene& s, Services&, long i) {
        Globalmanager* gm = Globalmanager::instance;
        if (!gm) return i < 60;
        if (i == 1) {
            EXPECT_FALSE(gm->isAutoAttack) << "the next launch";
            // Reading the choice costs the scene none of its managers.
            EXPECT_NE(s.find("DataManager"), nullptr);
            EXPECT_NE(AudioManager::instance, nullptr);
            ++checked;
            gm->killNumber = 12345;  // marks this scene's manager
            MenuControl2::instance->ReStartGame();
        } else if (i > 1 && gm->killNumber != 12345) {
            EXPECT_FALSE(gm->isAutoAttack) << "after the restart";
            ++checked;
            return false;
        }
        return i < 60;
    });
    EXPECT_EQ(checked, 2);
}

// Runs the game's program through the shell and returns what it printed. Error output is dropped,
// and the exit status is not looked at, so a failed start shows up as missing text and callers
// must check for that.
std::string runGame(const std::string& args) {
    std::string cmd = std::string(LINGFU_EXE) + " " + args + " 2>/dev/null";
    // The pipe closes itself when the function ends, which also waits for the program. If popen
    // fails the pointer is null, the loop is skipped and the result is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[512];
    while (pipe && fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

// The settings change what the player sees and touches, never the run: a headless run of
// one seed plays the same with every setting away from its start (its fixed steps know no
// frame cap; numbers left out take no random draws away from the game).
TEST(ComfortHeadless, OneSeedPlaysTheSameRunWhateverTheSettings) {
    test::StoreTempDir dir;
    const std::string plain = dir.file("plain.db"), changed = dir.file("changed.db");
    const std::pair<const char*, int> steps[] = {{"C_FrameRate", 0},   {"C_DamageNum", 0},
                                                 {"C_ScreenFlash", 0}, {"C_LeftHanded", 1},
                                                 {"C_StickSize", 0},   {"C_TextSize", 1}};
    // Each call is a process of its own that writes one setting into the second save; the first
    // save is left with none.
    for (auto [key, step] : steps)
        runGame("prefs set " + std::string(key) + " int " + std::to_string(step) + " --save " +
                changed);
    const std::string args = " --headless --scene 3 --bot kite --seed 7 --frames 900 --summary";
    // Cuts the frame timings, which differ from run to run, up to and including the comma after
    // them. {"frameMs":{"avg":1},"kills":4} becomes {"kills":4}. Text without that block comes
    // back unchanged. The cut ends at the first closing brace followed by a comma, so the block
    // must hold no nested object.
    auto withoutTimes = [](std::string s) {
        auto from = s.find("\"frameMs\":{");
        auto to = s.find("},", from);
        return from == std::string::npos || to == std::string::npos ? s
                                                                    : s.erase(from, to + 2 - from);
    };
    std::string a = withoutTimes(runGame("--save " + plain + args));
    // Two runs that both failed to start would print the same nothing and pass as equal, so the
    // first must contain a real summary.
    ASSERT_NE(a.find("\"kills\""), std::string::npos) << a;
    EXPECT_EQ(a, withoutTimes(runGame("--save " + changed + args)));
}

}  // namespace
}  // namespace lf
