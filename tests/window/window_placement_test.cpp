// The window as the player left it: it opens at the remembered size and fullscreen, the
// command line's size wins for that start, F11 and Alt+Return switch fullscreen (never
// reaching the game as keys) and the choice is remembered; a screenshot neither reads nor
// writes the player's window, and the executable's screenshot takes --window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../app/child_process.hpp"
#include "../platform/store_temp_dir.hpp"
#include "platform/app/app_loop.hpp"
#include "platform/app/window_control.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "shell/window_memory.hpp"

namespace lf {
namespace {

// Counts the frames in which the game heard Return.
class ConfirmProbe : public Behaviour {
public:
    int* heard = nullptr;
    void onFrame() override { *heard += services().input->keyPressed(Key::Confirm) ? 1 : 0; }
};

void pushKey(SDL_Scancode sc, Uint16 mod) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.keysym.mod = mod;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

struct Seen {
    Vec2 firstSize;
    std::vector<bool> fullscreen;  // each frame
    int confirms = 0;
};

// A window run of `frames` frames over the save at path, remembering through the game's own
// keys; the hook presses the keys given for each frame.
int run(const std::string& path, AppConfig config, Seen& seen, long frames,
        std::vector<std::pair<long, std::pair<SDL_Scancode, Uint16>>> keys = {}) {
    config.savePath = path;
    config.frames = frames;
    config.loadWindow = [](PrefStore& s) { return readWindowPlacement(s); };
    config.saveWindow = [](PrefStore& s, const WindowPlacement& p) { writeWindowPlacement(s, p); };
    return runWindow(
        config,
        [&seen](int, Services& services) {
            auto scene = std::make_unique<Scene>(services);
            Scene& s = *scene;
            s.build([&] {
                s.createObject("probe").addComponent<ConfirmProbe>().heard = &seen.confirms;
            });
            return scene;
        },
        [&](Scene&, Services& services, long i) {
            if (i == 0) seen.firstSize = services.render->outputSize();
            seen.fullscreen.push_back(services.window && services.window->fullscreen());
            for (auto& [at, key] : keys)
                if (at == i) pushKey(key.first, key.second);
            return true;
        });
}

TEST(WindowPlacement, OpensAsRememberedSwitchesFullscreenByKeyAndRemembersIt) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    {
        // A first start: the default window; F11 fills the screen, Alt+Return gives the
        // window back, F11 again: the choice left is fullscreen.
        Seen seen;
        ASSERT_EQ(run(save, {}, seen, 12,
                      {{1, {SDL_SCANCODE_F11, KMOD_NONE}},
                       {4, {SDL_SCANCODE_RETURN, KMOD_LALT}},
                       {7, {SDL_SCANCODE_F11, KMOD_NONE}}}),
                  0);
        EXPECT_EQ(seen.firstSize.x, 1280.f);
        EXPECT_EQ(seen.firstSize.y, 720.f);
        ASSERT_EQ(seen.fullscreen.size(), 12u);
        EXPECT_FALSE(seen.fullscreen[1]);
        EXPECT_TRUE(seen.fullscreen[3]);
        EXPECT_FALSE(seen.fullscreen[6]);
        EXPECT_TRUE(seen.fullscreen[11]);
        EXPECT_EQ(seen.confirms, 0) << "Alt+Return is the window's, not a press";
    }
    {
        // The next start fills the screen at once; the windowed size stayed the default.
        Seen seen;
        ASSERT_EQ(run(save, {}, seen, 3, {{0, {SDL_SCANCODE_F11, KMOD_NONE}}}), 0);
        EXPECT_TRUE(seen.fullscreen[0]);
        EXPECT_FALSE(seen.fullscreen[2]);
    }
    {
        // Left windowed last time: the window comes back at its remembered size; the
        // command line's size wins for one start and is not remembered.
        Seen seen;
        ASSERT_EQ(run(save, {}, seen, 2), 0);
        EXPECT_FALSE(seen.fullscreen[0]);
        EXPECT_EQ(seen.firstSize.x, 1280.f);
        AppConfig asked;
        asked.window = {800, 600, false};
        Seen once;
        ASSERT_EQ(run(save, asked, once, 2), 0);
        EXPECT_EQ(once.firstSize.x, 800.f);
        EXPECT_EQ(once.firstSize.y, 600.f);
        AppConfig full;
        full.fullscreen = true;
        Seen filled;
        ASSERT_EQ(run(save, full, filled, 2), 0);
        EXPECT_TRUE(filled.fullscreen[0]);
        Seen after;
        ASSERT_EQ(run(save, {}, after, 2), 0);
        EXPECT_EQ(after.firstSize.x, 1280.f);
        EXPECT_FALSE(after.fullscreen[0]);
    }
}

TEST(WindowPlacement, AScreenshotOpensExactlyAsAskedAndLeavesThePlayersWindow) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    Seen first;
    ASSERT_EQ(run(save, {}, first, 3, {{0, {SDL_SCANCODE_F11, KMOD_NONE}}}), 0);
    ASSERT_TRUE(first.fullscreen[2]);

    AppConfig shot;
    shot.screenshotPath = dir.file("shot.png");
    shot.window = {960, 540, false};
    Seen seen;
    ASSERT_EQ(run(save, shot, seen, 2), 0);
    EXPECT_FALSE(seen.fullscreen[0]) << "the player's fullscreen is not the screenshot's";
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    ASSERT_TRUE(loadPngRgba(shot.screenshotPath, w, h, px));
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);

    Seen after;
    ASSERT_EQ(run(save, {}, after, 2), 0);
    EXPECT_TRUE(after.fullscreen[0]) << "still the player's own choice";
}

TEST(WindowPlacement, TheExecutablesScreenshotTakesTheWindowsSize) {
    test::StoreTempDir dir;
    for (auto [size, w, h] : {std::tuple{"1920x1080", 1920, 1080}, {"2400x1080", 2400, 1080}}) {
        SCOPED_TRACE(size);
        const std::string png = dir.file(std::string("shot_") + size + ".png");
        auto r = test::runChild(LINGFU_EXE, {"--screenshot", png, "--frames", "2", "--window", size,
                                             "--save", dir.file("s.db")});
        ASSERT_EQ(r.status, 0) << r.err;
        int iw = 0, ih = 0;
        std::vector<std::uint32_t> px;
        ASSERT_TRUE(loadPngRgba(png, iw, ih, px));
        EXPECT_EQ(iw, w);
        EXPECT_EQ(ih, h);
    }
}

}  // namespace
}  // namespace lf
