// The window loop in a real window (under Xvfb): Chinese text through the interface, the
// world behind it, and the screenshot read back from the file; then the executable's own
// screenshot run with each renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../app/child_process.hpp"
#include "../platform/store_temp_dir.hpp"
#include "platform/app/app_loop.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

namespace lf {
namespace {

// Far enough apart that the tolerances used below, 30 at the most, cannot take one for another.
constexpr Color kBackground{40, 36, 52, 255};
constexpr Color kTextColor{250, 230, 170, 255};
constexpr Color kTileColor{200, 50, 40, 255};

// A picture read back from a PNG, stored row by row. at() does no bounds check, so callers keep x
// and y inside w and h.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    Color at(int x, int y) const {
        return Color::rgba(px[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
    }
    bool load(const std::string& path) { return loadPngRgba(path, w, h, px); }
};

// Compares channel by channel, so each may differ by the tolerance at the same time. Alpha is
// ignored.
bool near(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Cuts the rectangle to the picture, so callers may pass one that reaches beyond it, as the check
// below the text box does. Fractions are dropped and the right and lower edges are excluded.
int countIn(const Image& img, Rect r, Color c, int tolerance) {
    int n = 0;
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(img.w, int(r.x + r.w)), y1 = std::min(img.h, int(r.y + r.h));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += near(img.at(x, y), c, tolerance);
    return n;
}

std::size_t distinctColours(const Image& img) {
    std::set<std::uint32_t> s(img.px.begin(), img.px.end());
    return s.size();
}

// The share of the picture taken by its most common colour.
double dominantShare(const Image& img) {
    // Sorting a copy brings equal pixels together, so the longest run is the commonest colour.
    // Three pixels a, a, b give a run of 2 and a share of 2/3. An empty picture gives 1.0, which
    // fails the caller's upper limit as a single-colour picture does.
    std::vector<std::uint32_t> sorted(img.px);
    std::sort(sorted.begin(), sorted.end());
    std::size_t best = 0;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        best = std::max(best, j - i);
        i = j;
    }
    return sorted.empty() ? 1.0 : double(best) / double(sorted.size());
}

// Builds world and interface in one scene: a tile from -7 to -5 across and 2 to 4 up, and a
// centred title on a canvas. The title is a child of the canvas, so the test finds it as
// canvas/title.
std::unique_ptr<Scene> textScene(Services& services) {
    auto scene = std::make_unique<Scene>(services);
    Scene& s = *scene;
    s.build([&] {
        s.createObject("camera").addComponent<Camera2D>().background = kBackground;
        auto& tile = s.createObject("tile");
        tile.transform().setLocalPosition({-6.f, 3.f});
        auto& sprite = tile.addComponent<SpriteRenderer>();
        sprite.tint = kTileColor;
        sprite.size = {2.f, 2.f};
        auto& canvas = s.createObject("canvas");
        canvas.addComponent<ui::Canvas>();
        auto& title = s.createObject("title", &canvas);
        title.addComponent<ui::RectTransform>().place(ui::Anchor::Center, {0.f, 0.f},
                                                      {1500.f, 200.f});
        auto& label = title.addComponent<ui::Label>();
        label.text = "天黑了，怪物开始暴躁";
        label.fontSize = 110.f;
        label.color = kTextColor;
        label.align = TextAlign::Center;
        label.verticalAlign = ui::VerticalAlign::Middle;
    });
    return scene;
}

TEST(WindowLoop, DrawsChineseTextAndTheWorldIntoTheScreenshot) {
    test::StoreTempDir dir;
    AppConfig config;
    config.savePath = dir.file("save.db");
    // Kept in the test's working folder (the build's tests/) for a person to look at.
    config.screenshotPath = "window_loop_text.png";
    config.frames = 3;
    // Filled in by the frame callback, because the scene belongs to the run and cannot be asked
    // for its layout afterwards.
    Rect textBox;
    long frames = 0;
    bool headless = true;
    int status = runWindow(
        config, [](int, Services& s) { return textScene(s); },
        [&](Scene& s, Services& services, long i) {
            // The index starts at 0, so three frames leave 3 here.
            frames = i + 1;
            headless = services.headless;
            auto* rt = s.find("canvas/title")->getComponent<ui::RectTransform>();
            textBox = rt->screenRect();
            return true;
        });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(headless);

    Image img;
    ASSERT_TRUE(img.load(config.screenshotPath));
    EXPECT_EQ(img.w, 1280);
    EXPECT_EQ(img.h, 720);
    EXPECT_GT(distinctColours(img), 8u);  // anti-aliased glyph edges, at least
    ASSERT_GT(textBox.w, 100.f);

    // Glyph pixels inside the label's box, none above or below it.
    int text = countIn(img, textBox, kTextColor, 30);
    EXPECT_GT(text, 2000) << "text box " << textBox.x << "," << textBox.y << " " << textBox.w << "x"
                          << textBox.h;
    // With the lower limit above, this brackets the ink: too little means missing glyphs, too much
    // a filled block.
    EXPECT_LT(text, int(textBox.w * textBox.h * 0.6f));  // strokes, not a filled box
    // The strips above and below stop 2 pixels short of the box, so a smoothed edge does not count
    // as text outside it. The lower strip is given the full picture height and is cut at the
    // bottom edge.
    EXPECT_EQ(countIn(img, {0.f, 0.f, float(img.w), textBox.y - 2.f}, kTextColor, 30), 0);
    EXPECT_EQ(countIn(img, {0.f, textBox.y + textBox.h + 2.f, float(img.w), float(img.h)},
                      kTextColor, 30),
              0);
    // The world behind: the camera's background and the tile up left.
    EXPECT_TRUE(near(img.at(img.w - 5, img.h - 5), kBackground, 2));
    // Searches the upper left quarter only; 5000 pixels is about a square of 71 by 71.
    EXPECT_GT(countIn(img, {0.f, 0.f, float(img.w) / 2.f, float(img.h) / 2.f}, kTileColor, 4),
              5000);
}

TEST(WindowLoop, TheExecutableWritesAScreenshotWithEitherRenderer) {
    test::StoreTempDir dir;
    for (const char* renderer : {"", "software", "accelerated"}) {
        SCOPED_TRACE(renderer);
        // Each pass writes a file of its own, so no pass can read the picture of an earlier one.
        std::string png =
            std::string("window_loop_exe_") + (*renderer ? renderer : "auto") + ".png";
        test::ChildEnv env;
        // In the first pass the variable is removed from the child's environment, so a value set
        // for the test run itself cannot choose the renderer.
        if (*renderer)
            env.set["LINGFU_RENDERER"] = renderer;
        else
            env.unset.push_back("LINGFU_RENDERER");
        auto r = test::runChild(
            LINGFU_EXE, {"--screenshot", png, "--frames", "5", "--save", dir.file("s.db")}, env);
        ASSERT_EQ(r.status, 0) << r.err;
        Image img;
        ASSERT_TRUE(img.load(png));
        EXPECT_EQ(img.w, 1280);
        EXPECT_EQ(img.h, 720);
        EXPECT_GT(distinctColours(img), 16u);
        // A window filled with one colour would score 1.0, whichever colour it was.
        EXPECT_LT(dominantShare(img), 0.95);
    }
}

// The folder named missing is never created, so the write has to fail. The run must then end with
// status 1 and name the file in its error output.
TEST(WindowLoop, AScreenshotThatCannotBeWrittenFailsTheRun) {
    test::StoreTempDir dir;
    auto r = test::runChild(LINGFU_EXE, {"--screenshot", dir.file("missing/shot.png"), "--frames",
                                         "1", "--save", dir.file("s.db")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("shot.png"), std::string::npos) << r.err;
}

// Hears what the system tells the app, frame by frame.
class AppEventProbe : public Behaviour {
public:
    struct Heard {
        bool focusLost, background, closing;
        float dt;
    };
    // Belongs to the test, since the results are read after the run. It has to be set before the
    // first frame, as onFrame uses it unchecked.
    std::vector<Heard>* heard = nullptr;
    void onFrame() override {
        const InputState& in = *services().input;
        heard->push_back({in.appEvent(AppEvent::FocusLost), in.appEvent(AppEvent::Background),
                          in.appEvent(AppEvent::Closing), time().unscaledDeltaTime()});
    }
};

// SDL copies the event into its queue, so a local one is enough; fields not set here are zero.
void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

void pushEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

// The window's and the system's events reach the game as its own signals: focus lost and
// minimised in the next frame; going to the background and closing in a frame at a
// standstill that runs at once, before the loop stops drawing or ends.
TEST(WindowLoop, TellsTheGameWhenItLosesTheFocusGoesToTheBackgroundOrCloses) {
    test::StoreTempDir dir;
    AppConfig config;
    config.savePath = dir.file("save.db");
    // Only an upper limit: the quit pushed in the callback ends the run long before it.
    config.frames = 200;
    std::vector<AppEventProbe::Heard> heard;
    int status = runWindow(
        config,
        [&heard](int, Services& services) {
            auto scene = std::make_unique<Scene>(services);
            Scene& s = *scene;
            s.build([&] { s.createObject("probe").addComponent<AppEventProbe>().heard = &heard; });
            return scene;
        },
        [](Scene&, Services&, long i) {
            // The callback for index i comes after that frame has been recorded, so an event
            // pushed at 2 is heard in entry 3, and one pushed at 4 in entry 5.
            if (i == 2) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            if (i == 4) pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            if (i == 6) {
                // Going to the background adds a frame of its own, entry 7, with no time passing.
                // The return to the foreground is queued right behind it, so the run carries on.
                pushEvent(SDL_APP_WILLENTERBACKGROUND);
                pushEvent(SDL_APP_DIDENTERFOREGROUND);
            }
            if (i == 8) pushEvent(SDL_QUIT);
            return true;
        });
    EXPECT_EQ(status, 0);
    // Guards the fixed indexes below, which go up to 8.
    ASSERT_GE(heard.size(), 10u);
    EXPECT_TRUE(heard[3].focusLost);
    EXPECT_TRUE(heard[5].background);
    EXPECT_TRUE(heard[7].background) << "the background's own frame";
    EXPECT_FLOAT_EQ(heard[7].dt, 0.f);
    EXPECT_FALSE(heard[8].background) << "back in the foreground";
    // Indexes 0 to 8 make nine ordinary frames; one more for the background and one for closing
    // make 11. From entry 8 on, an entry is therefore one ahead of the callback's index.
    ASSERT_EQ(heard.size(), 11u) << "the frame after the quit is the last";
    EXPECT_TRUE(heard.back().closing);
    EXPECT_FLOAT_EQ(heard.back().dt, 0.f);
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) EXPECT_FALSE(heard[i].closing) << i;
}

}  // namespace
}  // namespace lf
