// The hub's stage and difficulty panel, custom editor and naming window, daily task, prize draw
// with its result, achievements, gift and the run's task pop-up, drawn for real (SDL software
// renderer off screen, CJK font) at 1920x1080 and on a tall phone (2400x1080). Each is written
// as a PNG to look at, and every one-line text shown is checked to fit its box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/ui/palette.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "look_shot.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/ui.hpp"
#include "progression/custom_date.hpp"
#include "progression/difficulty_option.hpp"
#include "progression/prize_panel.hpp"

namespace lf {
namespace {

// Builds the stage, task, prize, achievement and gift panels without the rest of the hub, over a
// store that looks like a profile in progress. A single test per screen size then opens them one
// after another; shoot runs a few frames, saves a PNG and measures the text under the given root.
// Scene and store last for the whole test, so changes made for one panel remain for the later
// ones. Each hub panel is closed before the next opens, which keeps it out of the following
// pictures.
struct Size {
    int w, h;
    // Becomes part of the PNG name and is the whole test case suffix, so it must be unique and
    // hold only letters, digits and underscores, as gtest requires.
    const char* tag;
};

class HubStageAndRewardLook : public ::testing::TestWithParam<Size> {
protected:
    Log log{false};
    MemoryPrefStore store;
    NullAudioDevice audio;
    InputState input;
    FixedDateOs os;
    std::unique_ptr<test::OffscreenBackend> canvas;
    SdlRenderBackend* backend = nullptr;
    // Declared last, so it is destroyed before the store, devices and backend that its services
    // point to.
    std::unique_ptr<Scene> scene;

    void SetUp() override {
        canvas = std::make_unique<test::OffscreenBackend>(log, GetParam().w, GetParam().h);
        backend = canvas->backend();
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        // The fixed clock and the TaskDate stored below name the same day; change them together.
        os.date = LocalDate{2026, 12, 24, 10, 0, 0};
        // A profile part-way: some stages and difficulties open, a preset saved, kills.
        store.setInt("GameLevelMax", 4);
        store.setInt("GameLevel", 3);
        store.setInt("GameMode", 1);
        // Keys 2, 3 and 5 are set and 4 is left out; the test later expects entry 难度4 to show its
        // lock.
        store.setInt("Difficulty2", 1);
        store.setInt("Difficulty3", 1);
        store.setInt("Difficulty5", 1);
        store.setInt("Difficulty", 4);
        store.setInt("KillNumber", 12345);
        store.setInt("GameLevelEnd", 0);
        store.setInt("Achievement01", 1);
        CustomDate d = CustomDate::resetValues();
        d.gameModeName = "百鬼夜行";
        // The index is used straight away, so the name must be one that customFieldIndex knows.
        d.values[std::size_t(customFieldIndex("brideBaseHealth"))] = 12345.6f;
        d.values[std::size_t(customFieldIndex("enemyHealth"))] = 2.5f;
        store.setString("GameMode01", d.toJson());
        store.setInt("CustomSlot", 1);
        store.setInt("TaskNum", 4);
        store.setString("TaskDate", "2026-12-24");
        store.setInt("TaskEnd", 1);

        Services sv;
        sv.store = &store;
        sv.audio = &audio;
        sv.input = &input;
        sv.render = backend;
        sv.log = &log;
        sv.os = &os;
        scene = std::make_unique<Scene>(sv);
        Scene& s = *scene;
        s.build([&] {
            // The test finds its panels by paths that start with this name. The task tracker takes
            // no parent and is found under TaskCanvas instead.
            GameObject& c = s.createObject("HubCanvas");
            c.addComponent<ui::Canvas>();
            c.addComponent<ui::RectTransform>().fill();
            buildDifficultyPanel(s, c);
            buildTaskPanel(s, c);
            buildPrizePanel(s, c);
            buildAchievementPanel(s, c);
            buildGiftPanel(s, c);
            buildTaskTracker(s);
        });
    }
    // gtest calls this even when SetUp stopped at its assertion, so scene may still be null; reset
    // accepts that. The scene goes first, then the backend, then SDL video.
    void TearDown() override {
        scene.reset();
        backend = nullptr;
        canvas.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GameObject* at(const std::string& path) { return ui::findObject(*scene, path); }
    // The update after the loop lets the UI take in what the last scene frame changed: frames(3)
    // makes three scene frames and four UI updates.
    void frames(int n) {
        Vec2 window{float(GetParam().w), float(GetParam().h)};
        for (int i = 0; i < n; ++i) {
            ui::update(*scene, input, window);
            scene->frame(1.f / 60.f);
            input.endFrame();
        }
        ui::update(*scene, input, window);
    }
    // Draws, writes the PNG and checks that every shown one-line text under root fits.
    test::Shot shoot(const std::string& root, const std::string& name) {
        frames(3);
        backend->beginFrame({30, 40, 38, 255});
        ui::drawAll(*scene, *backend);
        backend->endFrame();
        std::string png =
            test::outPath("hub_stage_and_reward_" + name + "_" + GetParam().tag + ".png");
        test::Shot shot;
        EXPECT_TRUE(backend->saveScreenshot(png));
        EXPECT_TRUE(loadPngRgba(png, shot.w, shot.h, shot.px));
        // A wrong root is reported and returns early, since checkFits needs a real object. The
        // count checked afterwards stops a panel with no measurable text from passing unnoticed.
        GameObject* r = at(root);
        EXPECT_NE(r, nullptr) << root;
        if (!r) return shot;
        int checked = 0;
        checkFits(*r, checked);
        EXPECT_GT(checked, 0) << root;
        return shot;
    }
    // A path that is not found gives a zero Rect instead of a crash.
    Rect screen(const std::string& path) {
        auto* rt = ui::find<ui::RectTransform>(*scene, path);
        return rt ? rt->screenRect() : Rect{};
    }
    void checkFits(GameObject& o, int& checked) {
        if (!o.activeInHierarchy()) return;
        auto* l = o.getComponent<ui::Label>();
        auto* rt = o.getComponent<ui::RectTransform>();
        // Labels that wrap or shrink to fit adapt to their box, so only fixed-size text is
        // measured.
        if (l && rt && !l->wrap && !l->bestFit && !l->text.empty()) {
            Rect box = rt->screenRect();
            std::string text = l->text;
            // Measures each line by itself: "ab\ncd" gives "ab" from 0 and "cd" from 3. The <=
            // lets a text ending in a newline finish with one empty last line, where find returns
            // npos and the loop breaks.
            for (std::size_t start = 0; start <= text.size();) {
                std::size_t end = text.find('\n', start);
                std::string line = text.substr(start, end == std::string::npos ? end : end - start);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // The font size is scaled to the screen, because the box is in screen pixels too.
                // Only width is compared, with two pixels to spare.
                Vec2 size = backend->measureText(line, l->fontSize * rt->screenScale());
                EXPECT_LE(size.x, box.w + 2.f) << o.name() << ": " << line;
                ++checked;
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
        for (Transform* t : o.transform().children()) checkFits(t->gameObject(), checked);
    }
};

TEST_P(HubStageAndRewardLook, EveryPanelFitsItsText) {
    at("HubCanvas/difficulty")->setActive(true);
    test::Shot levels = shoot("HubCanvas/difficulty", "difficulty");
    // Purgatory is locked: its name reads as clearly as an open entry's, its seal hangs under
    // the button instead of over the name.
    const std::string entries = "HubCanvas/difficulty/面板/level/背景板/选择难度/";
    // Counts bright pixels where the name stands: 8 pixels are cut off the left, right and top,
    // and 60 percent of the height is kept. A 200 by 100 entry is read as 184 by 60. The loops do
    // not clip, so the entry must lie inside the picture.
    const auto strokes = [&](const std::string& entry) {
        Rect r = screen(entries + entry);
        r = {r.x + 8.f, r.y + 8.f, r.w - 16.f, r.h * 0.6f};
        int bright = 0;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) {
                Color c = levels.at(x, y);
                bright += (c.r + c.g + c.b) / 3 > 120;  // paper strokes on the dark face
            }
        return bright;
    };
    EXPECT_TRUE(at(entries + "难度4/Lock")->activeInHierarchy());
    // If the open entry has 900 bright pixels, the locked one needs more than 450.
    EXPECT_GT(strokes("难度4"), strokes("难度3") / 2) << "the locked name stays readable";
    const Rect locked = screen(entries + "难度4"), seal = screen(entries + "难度4/Lock/印");
    // Screen y grows downwards: a button from 400 to 480 needs the seal's centre below 480.
    EXPECT_GT(seal.y + seal.h * 0.5f, locked.y + locked.h) << "the seal sits under the name";
    ui::find<DifficultyOption>(*scene, "HubCanvas/difficulty/面板/level")->Difficulty3();
    shoot("HubCanvas/difficulty", "difficulty_hard");
    at("HubCanvas/difficulty/custom")->setActive(true);
    shoot("HubCanvas/difficulty/custom", "custom");
    auto* slots = ui::find<ui::Dropdown>(*scene, "HubCanvas/difficulty/custom/面板/gameModeList");
    slots->show();
    shoot("HubCanvas/difficulty/custom", "custom_slots");
    slots->hide();
    at("HubCanvas/difficulty/custom/naming")->setActive(true);
    shoot("HubCanvas/difficulty/custom/naming", "naming");
    // The custom editor and naming window are still active themselves, but they sit under this
    // object and disappear with it.
    at("HubCanvas/difficulty")->setActive(false);

    at("HubCanvas/task")->setActive(true);
    shoot("HubCanvas/task", "task");
    at("HubCanvas/task")->setActive(false);

    at("HubCanvas/prize")->setActive(true);
    shoot("HubCanvas/prize", "prize");
    store.setInt("Treasure03", 1);
    ui::find<PrizePanel>(*scene, "HubCanvas/prize/面板")->OpenPrizeContent();
    ui::labelText(*scene, "HubCanvas/prize/面板/result/框/prizeText");
    // The text Pay returns for fixed arguments is put in the label directly, so the picture does
    // not depend on the outcome of a draw.
    ui::find<ui::Label>(*scene, "HubCanvas/prize/面板/result/框/prizeText")->text =
        ui::find<PrizePanel>(*scene, "HubCanvas/prize/面板")->Pay(92, 15000, 0);
    shoot("HubCanvas/prize", "prize_result");
    at("HubCanvas/prize")->setActive(false);

    at("HubCanvas/achievement")->setActive(true);
    shoot("HubCanvas/achievement", "achievement");
    ui::find<ui::ScrollView>(*scene, "HubCanvas/achievement/面板/背景板1/ScrollView")
        ->setVerticalNormalizedPosition(0.f);
    shoot("HubCanvas/achievement", "achievement_end");
    at("HubCanvas/achievement")->setActive(false);

    // The gift's button in gold until the gift is taken, then greyed.
    at("HubCanvas/gift")->setActive(true);
    const std::string claim = "HubCanvas/gift/面板/GetGift";
    const Color gold = art::palette::kUiGold;
    test::Shot gift = shoot("HubCanvas/gift", "gift");
    // Read after shoot has run its frames, so the layout is settled. The same rectangle serves the
    // second picture, so the button must not move when pressed.
    const Rect button = screen(claim);
    EXPECT_GT(gift.count(button, gold, 30), int(button.w * button.h * 0.3f));
    ASSERT_TRUE(ui::pressButton(*scene, claim));
    test::Shot taken = shoot("HubCanvas/gift", "gift_taken");
    EXPECT_EQ(ui::labelText(*scene, claim + "/Text").value_or(""), "已领取");
    EXPECT_LT(taken.count(button, gold, 30), int(button.w * button.h * 0.02f));
    at("HubCanvas/gift")->setActive(false);

    // The pop-up has its own canvas, so its root differs; by now the hub panels opened above are
    // closed.
    at("TaskCanvas/taskTips")->setActive(true);
    shoot("TaskCanvas", "task_tips");
}

INSTANTIATE_TEST_SUITE_P(Screens, HubStageAndRewardLook,
                         ::testing::Values(Size{1920, 1080, "1920x1080"},
                                           Size{2400, 1080, "2400x1080"}),
                         [](const ::testing::TestParamInfo<Size>& p) {
                             return std::string(p.param.tag);
                         });

}  // namespace
}  // namespace lf
