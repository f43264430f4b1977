// The headless loop in process: frames and the hook, scene replacement, the errors that end
// a run with status 1, and the saved data written through --save.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../platform/store_temp_dir.hpp"
#include "platform/app/app_loop.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/backup_files.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_backups.hpp"
#include "platform/store/sqlite_pref_store.hpp"

namespace lf {
namespace {

// Each test plays a Game through runHeadless and judges the run by its return value and by what
// was recorded. The factory gives each scene one object with a Probe, and that Probe calls the
// test's perFrame once a frame with the number of its scene. Builds and unloads are appended to
// the Game's events, which outlast the scenes, so their order can be compared after the run. The
// factory's lambdas point back into the Game, so it has to stay in place until the run is over.
class Probe : public Behaviour {
public:
    // Receives the probe itself, so the callback reaches the time and services of the scene it
    // runs in. Left empty, the frame does nothing.
    std::function<void(Probe&)> frameFn;
    void onFrame() override {
        if (frameFn) frameFn(*this);
    }
};

// Builds scene n as an object named "scene n" with a Probe whose frame runs perFrame(n, probe).
struct Game {
    std::vector<std::string> events;
    // Looked up at each frame rather than copied into the probe, so a test may exchange it between
    // two runs of the same Game.
    std::function<void(int, Probe&)> perFrame;
    std::function<bool(int)> buildFails;  // the factory returns null for these

    SceneFactory factory() {
        return [this](int n, Services& services) -> std::unique_ptr<Scene> {
            // A refused scene leaves no "build" entry, since this returns before anything is
            // recorded. An exception from buildFails passes straight out of the factory.
            if (buildFails && buildFails(n)) return nullptr;
            auto scene = std::make_unique<Scene>(services);
            events.push_back("build " + std::to_string(n));
            // Takes n by value: the hook runs long after this call of the factory has returned.
            scene->addUnloadHook([this, n] { events.push_back("unload " + std::to_string(n)); });
            auto& o = scene->createObject("scene " + std::to_string(n));
            auto& p = o.addComponent<Probe>();
            p.frameFn = [this, n](Probe& self) {
                if (perFrame) perFrame(n, self);
            };
            return scene;
        };
    }
};

// The factory makes one object per scene, so the first root names the scene. The check keeps
// front() from being called on an empty list.
std::string sceneName(Scene& s) {
    return s.roots().empty() ? std::string() : s.roots().front()->name();
}

TEST(HeadlessLoop, RunsTheFramesAtTheFixedDeltaAndShowsEachToTheHook) {
    Game game;
    AppConfig config;
    config.frames = 5;
    config.dt = 0.05f;
    config.seed = 77;
    std::vector<long> seen;
    int status = runHeadless(config, game.factory(), [&](Scene& s, Services& sv, long i) {
        seen.push_back(i);
        EXPECT_TRUE(sv.headless);
        EXPECT_EQ(sv.seed, 77u);
        EXPECT_NE(sv.store, nullptr);
        EXPECT_NE(sv.audio, nullptr);
        EXPECT_NE(sv.os, nullptr);
        EXPECT_EQ(sv.render->outputSize(), (Vec2{1920.f, 1080.f}));
        // The clock has already moved on when the hook is called: index 0 reads 0.05 s and index 4
        // reads 0.25 s.
        EXPECT_NEAR(s.time().unscaledTime(), 0.05 * double(i + 1), 1e-5);
        return true;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen, (std::vector<long>{0, 1, 2, 3, 4}));
    EXPECT_EQ(game.events, (std::vector<std::string>{"build 0", "unload 0"}));
}

TEST(HeadlessLoop, EndsWhenTheHookSaysSoOrAfterZeroFrames) {
    Game game;
    int frames = 0;
    game.perFrame = [&](int, Probe&) { ++frames; };
    AppConfig config;  // no frame limit: only the hook stops it
    // The hook is asked after its frame has run, so the refusal at index 9 comes once ten frames
    // (0 to 9) are done.
    EXPECT_EQ(runHeadless(config, game.factory(), [](Scene&, Services&, long i) { return i < 9; }),
              0);
    EXPECT_EQ(frames, 10);

    frames = 0;
    // Zero is a limit of its own and not the same as the unset limit above: no frame runs and the
    // status is still 0.
    config.frames = 0;
    EXPECT_EQ(runHeadless(config, game.factory()), 0);
    EXPECT_EQ(frames, 0);
}

TEST(HeadlessLoop, ReplacesTheSceneAfterTheFrameThatAsked) {
    Game game;
    game.perFrame = [](int n, Probe& p) {
        // The test on n keeps the replacing scene from asking again, whatever its own frame count
        // comes to.
        if (n == 0 && p.time().frameCount() == 3) {
            p.services().loadScene(1);
            p.services().loadScene(3);  // the last request of a frame wins
        }
    };
    AppConfig config;
    config.frames = 6;
    config.firstScene = -1;  // handed on as it stands: the factory decides what -1 means
    std::vector<std::string> hookSaw;
    int status = runHeadless(
        config, [&](int n, Services& s) { return game.factory()(n == -1 ? 0 : n, s); },
        [&](Scene& s, Services&, long) {
            hookSaw.push_back(sceneName(s));
            return true;
        });
    EXPECT_EQ(status, 0);
    // The old scene is gone before the new one is built.
    EXPECT_EQ(game.events,
              (std::vector<std::string>{"build 0", "unload 0", "build 3", "unload 3"}));
    // The asking frame is still shown with the old scene. The limit of six counts on across the
    // change, so each scene gets three frames.
    EXPECT_EQ(hookSaw, (std::vector<std::string>{"scene 0", "scene 0", "scene 0", "scene 3",
                                                 "scene 3", "scene 3"}));
}

// Every scene built gets the launch's seed when one is given, and one of its own drawn from
// the launch's entropy when none is: a second visit to a scene differs, and so does a launch.
TEST(HeadlessLoop, EachSceneIsSeededWithTheGivenSeedOrOneOfItsOwn) {
    auto seedsOfALaunch = [](std::optional<std::uint64_t> given) {
        std::vector<std::uint64_t> seeds;
        Game game;
        game.perFrame = [](int n, Probe& p) { p.services().loadScene(1 - n); };
        AppConfig config;
        config.frames = 3;
        config.seed = given;
        runHeadless(config, [&](int n, Services& s) {
            seeds.push_back(s.seed);
            return game.factory()(n, s);
        });
        return seeds;
    };
    const std::vector<std::uint64_t> given = seedsOfALaunch(42);
    ASSERT_GE(given.size(), 3u);
    for (std::uint64_t s : given) EXPECT_EQ(s, 42u);
    const std::vector<std::uint64_t> a = seedsOfALaunch(std::nullopt),
                                     b = seedsOfALaunch(std::nullopt);
    ASSERT_GE(a.size(), 3u);
    EXPECT_EQ(std::set<std::uint64_t>(a.begin(), a.end()).size(), a.size()) << "a seed each";
    EXPECT_NE(a, b);
}

TEST(HeadlessLoop, InternalErrorsEndTheRunWithStatusOne) {
    // Every case arranges a Game of its own, so nothing set for one error reaches the next. An
    // empty hook stands for a run without one.
    struct Case {
        const char* what;
        std::function<void(Game&)> arrange;
        FrameHook hook;
    };
    // The errors fall at different moments: building the first scene, replacing it, during a
    // frame, and in the hook. The last one throws an int, which a handler for std::exception alone
    // would not catch.
    const Case cases[] = {
        {"no first scene", [](Game& g) { g.buildFails = [](int) { return true; }; }, {}},
        {"no scene to load",
         [](Game& g) {
             // Scene 0 still builds, so the failure comes at the replacement and not at the start.
             g.buildFails = [](int n) { return n == 2; };
             g.perFrame = [](int, Probe& p) { p.services().loadScene(2); };
         },
         {}},
        {"a behaviour throws",
         [](Game& g) {
             g.perFrame = [](int, Probe& p) {
                 if (p.time().frameCount() == 2) throw std::runtime_error("boom");
             };
         },
         {}},
        {"the factory throws",
         [](Game& g) { g.buildFails = [](int) -> bool { throw std::logic_error("bad"); }; },
         {}},
        {"the hook throws", [](Game&) {}, [](Scene&, Services&, long) -> bool { throw 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        c.arrange(game);
        AppConfig config;
        // An error that went unnoticed would let the run end after five frames with status 0 and
        // fail the check, not hang the test.
        config.frames = 5;
        EXPECT_EQ(runHeadless(config, game.factory(), c.hook), 1);
    }
}

TEST(HeadlessLoop, QuittingTheGameEndsTheRunNormally) {
    Game game;
    int frames = 0;
    game.perFrame = [&](int, Probe& p) {
        // With no frame limit set, this request is the only thing that ends the run. The count
        // stays at 4, so no further frame follows it.
        if (++frames == 4) p.services().os->quit();
    };
    AppConfig config;
    EXPECT_EQ(runHeadless(config, game.factory()), 0);
    EXPECT_EQ(frames, 4);
}

// The frame under way ends, then one more at a standstill tells the game it is being closed
// (a run keeps itself there), and only that one.
TEST(HeadlessLoop, AStopSignalEndsTheFrameTellsTheGameAndReportsTheSignal) {
    Game game;
    int frames = 0;
    std::vector<int> closingHeard;
    game.perFrame = [&](int, Probe& p) {
        // Counted before the check below, so closingHeard holds frame numbers starting at 1.
        ++frames;
        if (p.services().input->appEvent(AppEvent::Closing)) closingHeard.push_back(frames);
        // raise() returns only after the handler has run, so the signal falls inside frame 3 and
        // frame 4 is the closing one.
        if (frames == 3) std::raise(SIGINT);
    };
    AppConfig config;
    config.frames = 100;
    // The status follows the shell's custom for signals: SIGINT is 2, which gives 130. The limit
    // of 100 is far off, so it cannot be what ended the run.
    EXPECT_EQ(runHeadless(config, game.factory()), 128 + SIGINT);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(closingHeard, std::vector<int>{4});
}

TEST(HeadlessLoop, KeepsWhatTheSceneWroteInTheSaveFile) {
    // Declared first and therefore destroyed last, after the reopened store has let go of its file
    // in this folder.
    test::StoreTempDir dir;
    Game game;
    game.perFrame = [](int, Probe& p) { p.services().store->setInt("CopperCoin", 1234); };
    AppConfig config;
    config.frames = 2;
    config.savePath = dir.file("save.db");
    ASSERT_EQ(runHeadless(config, game.factory()), 0);
    Log log(false);
    // A second store on the same path reads the value from the file, not from the memory of the
    // run.
    SqlitePrefStore reopened(config.savePath, log);
    EXPECT_EQ(reopened.getInt("CopperCoin"), 1234);
}

// The copy is made once the frame that asked has ended: it holds what the frame wrote after
// asking. Without a save file there is nothing to copy and nobody to ask.
TEST(HeadlessLoop, ABackupAskedForHoldsEverythingItsFrameWrote) {
    test::StoreTempDir dir;
    Game game;
    int frame = 0;
    game.perFrame = [&](int, Probe& p) {
        if (++frame != 2) return;
        // A failed ASSERT leaves only this lambda, not the test, but that is enough to keep the
        // null pointer from being used below.
        ASSERT_NE(p.services().backups, nullptr);
        p.services().backups->requestBackup();
        p.services().backups->requestBackup();
        p.services().store->setInt("CopperCoin", 77);
    };
    AppConfig config;
    config.frames = 4;
    config.savePath = dir.file("save.db");
    ASSERT_EQ(runHeadless(config, game.factory()), 0);
    // Two requests in one frame are answered by one copy. A second copy would have put a file in
    // slot 2.
    EXPECT_FALSE(std::filesystem::exists(backupFileName(config.savePath, 2))) << "one copy";
    const std::string peek = dir.file("peek.db");
    // The store is opened on a duplicate, so the backup stays as the run left it. If no backup was
    // made, copy_file throws and the test fails here.
    std::filesystem::copy_file(backupFileName(config.savePath, 1), peek);
    Log log(false);
    EXPECT_EQ(SqlitePrefStore(peek, log).getInt("CopperCoin"), 77);

    game.perFrame = [](int, Probe& p) { EXPECT_EQ(p.services().backups, nullptr); };
    // An empty path means a run without a save file, and then the backups service is null.
    config.savePath.clear();
    EXPECT_EQ(runHeadless(config, game.factory()), 0);
}

TEST(HeadlessLoop, SavedDataThatCouldNotBeWrittenIsNoSuccess) {
    test::StoreTempDir dir;
    Game game;
    game.perFrame = [](int, Probe& p) { p.services().store->setInt("CopperCoin", 1); };
    AppConfig config;
    config.frames = 2;
    // SQLite creates a missing file but not a missing folder, so the store cannot open this path.
    // The frames still run, and the loss shows in the status.
    config.savePath = dir.file("missing-folder/save.db");
    EXPECT_EQ(runHeadless(config, game.factory()), 1);
}

}  // namespace
}  // namespace lf
