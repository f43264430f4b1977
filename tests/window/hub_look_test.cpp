// The hub and each of its panels drawn for real (SDL software renderer off screen) at
// 1920x1080 and on a tall phone (2400x1080), written as PNGs to look at; on the hub and its
// own panels every label that shows text stands out from what is behind it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "look_shot.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/render/png_file.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"

namespace lf {
namespace {

using test::outPath;

// Runs a table of hub views at two screen sizes. Each view gets its own store, input and scene, so
// presses and purchases in one cannot affect the next, while the render backend is shared by all
// views of a size. After the listed presses the view is drawn to a PNG, and that picture is tested
// for up to three things: a panel that hides what is below it, the gold share of one button, and
// the contrast of each label.
struct View {
    const char* name;
    std::vector<const char*> presses;  // in order, one frame apart
    const char* top;                   // whose labels are checked
    bool checked = true;           // the panels built in their own files have their own look test
    const char* button = nullptr;  // a gold button that shows lit, or greyed while unavailable
    bool lit = true;
    const char* solid = nullptr;  // a panel nothing below shows through
};

// Collects labels parent first. An inactive object ends the descent, so its whole subtree is left
// out even if children are active themselves. The pointers belong to the scene and are good only
// until it is rebuilt.
void collectLabels(GameObject& o, std::vector<ui::Label*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* l = o.getComponent<ui::Label>()) out.push_back(l);
    for (Transform* c : o.transform().children()) collectLabels(c->gameObject(), out);
}

TEST(HubLook, EveryPanelIsDrawnWithReadableText) {
    static constexpr const char* kEquip = "HubCanvas/treasure/面板/详情/EnterTreasure";
    // The entries are positional, so a view that sets solid must also spell out checked, button
    // and lit before it, as the shop does with true, nullptr, true.
    const View views[] = {
        {"hub", {}, hub_paths::kCanvas},
        {"hub_role4", {"HubCanvas/SelectRoles/Role4"}, hub_paths::kCanvas},
        {"talents",
         {hub_paths::kOpenFlair, "HubCanvas/technology/面板/天赋/Tile11"},
         hub_paths::kTechnology},
        {"shop",
         {hub_paths::kOpenShop, "HubCanvas/shop/面板/货架/Good4"},
         hub_paths::kShop,
         true,
         nullptr,
         true,
         "HubCanvas/shop/面板"},
        {"shop_tip",
         {hub_paths::kOpenShop, "HubCanvas/shop/面板/货架/Good1/Buy"},
         "HubCanvas/shop/tips"},
        {"treasures",
         {hub_paths::kOpenTreasure, "HubCanvas/treasure/面板/列表/Viewport/Content/Treasure1"},
         hub_paths::kTreasure,
         true,
         kEquip},
        // Nothing tapped yet: equipping is unavailable and looks it.
        {"treasures_none", {hub_paths::kOpenTreasure}, hub_paths::kTreasure, false, kEquip, false},
        {"revive_tip", {hub_paths::kStartGame}, hub_paths::kRebornNumTips},
        {"support",
         {"HubCanvas/菜单/OpenSupportDeveloper"},
         "HubCanvas/supportDeveloper",
         true,
         nullptr,
         true,
         "HubCanvas/supportDeveloper/面板"},
        {"difficulty", {hub_paths::kOpenDifficulty}, hub_paths::kDifficulty, false},
        {"task", {hub_paths::kOpenTask}, hub_paths::kTask, false},
        {"prize", {hub_paths::kOpenPrize}, hub_paths::kPrize, false},
    };
    for (Vec2 size : {Vec2{1920.f, 1080.f}, Vec2{2400.f, 1080.f}}) {
        Log log{false};
        auto offscreen = std::make_unique<test::OffscreenBackend>(log, int(size.x), int(size.y));
        SdlRenderBackend* backend = offscreen->backend();
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        for (const View& v : views) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(int(size.x)));
            MemoryPrefStore store;
            // Filled before buildHubScene runs, so whatever is read while building already finds
            // these values.
            store.setInt("CopperCoin", 123456);
            store.setInt("GoldIngot", 7);
            store.setInt("Treasure01", 1);
            store.setInt("Treasure03", 1);
            store.setInt("Treasure", 1);
            store.setInt("T_AttackDefendLevel", 2);
            store.setFloat("T_AttackDefendNum", 0.2f);
            InputState input;
            Services sv;
            sv.store = &store;
            sv.render = backend;
            sv.log = &log;
            sv.input = &input;
            Scene s(sv);
            s.build([&] { buildHubScene(s); });
            // One step of the game: the UI and then the scene run on the current input, and only
            // after both is the input's frame closed.
            auto frame = [&] {
                ui::update(s, input, size);
                s.frame(1.f / 60.f);
                input.endFrame();
            };
            frame();
            frame();
            for (const char* p : v.presses) {
                // The table mixes buttons and toggles: a path that pressButton does not accept is
                // switched on as a toggle instead.
                if (!ui::pressButton(s, p)) ui::setToggle(s, p, true);
                frame();
                frame();
            }
            // Uses EXPECT because a fatal ASSERT cannot return from a function with a result. A
            // failed load leaves the shot without pixels, which the caller then tests for.
            auto drawTo = [&](const std::string& file) {
                backend->beginFrame({0, 0, 0, 255});
                ui::drawAll(s, *backend);
                backend->endFrame();
                test::Shot shot;
                EXPECT_TRUE(backend->saveScreenshot(file));
                EXPECT_TRUE(loadPngRgba(file, shot.w, shot.h, shot.px));
                return shot;
            };
            std::string png =
                outPath("hub_" + std::string(v.name) + "_" + std::to_string(int(size.x)) + ".png");
            const test::Shot shot = drawTo(png);
            ASSERT_FALSE(shot.px.empty());
            if (v.solid) {
                // The extra drawings go to a scratch file, so the view's own PNG is not
                // overwritten.
                EXPECT_EQ(
                    test::seeThroughPixels(s, v.solid, [&] { return drawTo(test::scratchPath()); }),
                    0)
                    << "the hub shows through " << v.solid;
            }
            // Brightness from 0 to 255, as the weights add up to 1. The button gold (214, 168, 82)
            // comes to about 172.
            auto luma = [&](int x, int y) {
                Color c = shot.at(x, y);
                return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            };
            if (v.button) {
                Rect r = ui::find<ui::RectTransform>(s, v.button)->screenRect();
                // Within 29 of the gold face on each channel.
                const int gold = shot.count(r, Color{214, 168, 82, 255}, 29);
                // The share makes the limits independent of button size: of 12000 pixels, a lit
                // button needs more than 3600 gold ones and a greyed one fewer than 240.
                const float share = float(gold) / (r.w * r.h);
                if (v.lit)
                    EXPECT_GT(share, 0.3f) << v.button << " shows its gold face";
                else
                    EXPECT_LT(share, 0.02f) << v.button << " is greyed";
            }
            GameObject* top = ui::findObject(s, v.top);
            ASSERT_NE(top, nullptr);
            std::vector<ui::Label*> labels;
            // For unchecked views the list stays empty and the loop below does nothing; the PNG
            // and the button check still happen.
            if (v.checked) collectLabels(*top, labels);
            for (ui::Label* l : labels) {
                if (l->text.empty() || l->text == " ") continue;
                // The text's strokes differ from the ground of its rect by a clear margin.
                Rect r = l->rectTransform()->screenRect();
                std::vector<float> values;
                for (int y = std::max(0, int(r.y)); y < std::min(shot.h, int(r.y + r.h)); ++y)
                    for (int x = std::max(0, int(r.x)); x < std::min(shot.w, int(r.x + r.w)); ++x)
                        values.push_back(luma(x, y));
                // A label lying wholly off the picture yields no values and fails here, before the
                // median is taken from an empty list.
                ASSERT_FALSE(values.empty()) << l->gameObject().name();
                std::sort(values.begin(), values.end());
                // The median stands for the background as long as strokes cover less than half of
                // the rectangle: with 200 stroke pixels in 1000, the middle value is still ground.
                float ground = values[values.size() / 2];
                int strokes = int(std::count_if(values.begin(), values.end(), [&](float y) {
                    // The absolute difference accepts light text on dark and dark on light. On a
                    // ground of 40, a pixel of 200 counts and one of 120 does not.
                    return std::abs(y - ground) > 90.f;
                }));
                EXPECT_GT(strokes, 20) << l->gameObject().name() << " \"" << l->text << "\"";
            }
            s.build([] {});
        }
        offscreen.reset();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace lf
