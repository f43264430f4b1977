/*
 * Feeds argument lists to parseCommandLine and compares the CommandLine it returns, field by
 * field, with what each list asks for. A refusal is read from error: it is empty after accepted
 * input and holds a message after bad input, so several accepting cases check it as well. The
 * tables of good and bad rows meet at the same window limits, so moving a limit means changing
 * both. The last test hands the parsed result to rolePins, which turns a chosen role into
 * preference pairs.
 */
#include "tools/command_line.hpp"

#include <gtest/gtest.h>

namespace lf {
namespace {

// Takes the list by value so a case can write its words in braces. They are the words after the
// program's own name, which no case supplies.
CommandLine parse(std::vector<std::string> a) {
    return parseCommandLine(a);
}

TEST(CommandLineTest, ModesAndValues) {
    EXPECT_EQ(parse({}).mode, CommandLine::Mode::Window);
    auto h = parse({"--headless", "--frames", "120", "--dt", "0.02", "--save", "x.db"});
    EXPECT_EQ(h.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(*h.frames, 120);
    EXPECT_FLOAT_EQ(h.dt, 0.02f);
    EXPECT_EQ(h.savePath, "x.db");
    EXPECT_TRUE(h.error.empty());

    // The words after prefs keep their order, while --save and its file are taken out although
    // they come last: seven words go in and four reach prefsArgs.
    auto p = parse({"prefs", "set", "Name", "string", "道长", "--save", "s.db"});
    EXPECT_EQ(p.mode, CommandLine::Mode::Prefs);
    EXPECT_EQ(p.prefsArgs, (std::vector<std::string>{"set", "Name", "string", "道长"}));
    EXPECT_EQ(p.savePath, "s.db");

    auto b = parse({"--headless", "--scene", "3", "--bot", "kite", "--seed", "9", "--minutes", "5",
                    "--loop", "end", "--summary"});
    EXPECT_TRUE(b.error.empty()) << b.error;
    EXPECT_EQ(b.scene, 3);
    EXPECT_EQ(b.bot, "kite");
    EXPECT_EQ(b.seed, 9u);
    EXPECT_FALSE(parse({"--headless", "--bot", "kite"}).seed) << "none given: drawn at start";
    EXPECT_FLOAT_EQ(*b.minutes, 5.f);
    EXPECT_EQ(b.loop, "end");

    // Where each way of starting begins: a player at the start scene, the one-run autopilot
    // in the run, the campaign at the start scene.
    EXPECT_EQ(parse({}).scene, scene_number::kFirst);
    EXPECT_EQ(parse({"--headless", "--frames", "10"}).scene, scene_number::kFirst);
    EXPECT_EQ(parse({"--headless", "--bot", "kite"}).scene, scene_number::kRun);
    // An explicit --scene wins over the default scene that --bot brings with it.
    EXPECT_EQ(parse({"--headless", "--bot", "idle", "--scene", "1"}).scene, 1);
    auto campaign = parse({"--headless", "--bot", "kite", "--runs", "5", "--seed", "3"});
    EXPECT_TRUE(campaign.error.empty()) << campaign.error;
    EXPECT_EQ(campaign.scene, scene_number::kFirst);
    EXPECT_EQ(campaign.runs, 5);

    // The made art's folder: the player's own unless named, none with --no-cache.
    EXPECT_FALSE(parse({}).cacheDir);
    EXPECT_EQ(parse({"--no-cache"}).cacheDir, "");
    auto cached = parse({"--headless", "--cache-dir", "c", "--startup-report"});
    EXPECT_EQ(cached.cacheDir, "c");
    EXPECT_TRUE(cached.startupReport);
    EXPECT_FALSE(parse({}).startupReport);

    auto icon = parse({"--write-icon", "i.png", "--icon-size", "48"});
    EXPECT_EQ(icon.mode, CommandLine::Mode::WriteIcon);
    EXPECT_EQ(icon.iconPath, "i.png");
    EXPECT_EQ(icon.iconSize, 48);

    auto soak = parse({"--headless", "--bot", "kite", "--minutes", "20", "--undying", "--rss-log"});
    EXPECT_TRUE(soak.error.empty()) << soak.error;
    EXPECT_TRUE(soak.undying && soak.rssLog);
    // Both flags must stay off unless asked for; the || makes this fail if either one is on by
    // default.
    EXPECT_FALSE(parse({"--headless"}).undying || parse({"--headless"}).rssLog);
}

TEST(CommandLineTest, WrongInputIsAnErrorWithAMessage) {
    // Each row is one whole command line that must be refused. Some sit just past a limit: a
    // window 319 wide fails here while 320x240 is accepted in the next test, and 16385 fails while
    // 16384 is accepted. The --dt value 1e-45 rounds to the smallest float above zero, so checking
    // only for a positive number would not catch it.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},
        {"--frames"},
        {"--frames", "12abc"},
        {"--frames", "-3"},
        {"--dt", "0"},
        {"--dt", "nan"},
        {"--dt", "1e-45"},  // a frame that moves no clock
        {"--headless", "--save", "--frames", "3"},
        {"--scene", "7"},
        {"--headless", "--bot", "fast"},
        {"--bot", "kite"},          // the autopilot needs --headless
        {"--screenshot", "a.png"},  // needs --frames
        {"--headless", "--screenshot", "a.png", "--frames", "3"},
        {"--headless", "--minutes", "x"},
        {"--cache-dir"},
        {"--cache-dir", "--no-cache"},
        {"--cache-dir", ""},
        {"--write-icon"},
        {"--write-icon", "i.png", "--icon-size", "8"},
        {"--write-icon", "i.png", "--icon-size", "2000"},
        {"--icon-size", "64"},  // sizes nothing without --write-icon
        {"--headless", "--role", "0"},
        {"--headless", "--role", "5"},
        {"prefs", "get", "--save"},
        {"--headless", "--runs", "5"},  // the campaign needs the autopilot
        {"--headless", "--bot", "kite", "--runs", "0"},
        {"--headless", "--bot", "kite", "--runs", "2", "--scene", "3"},
        {"prefs", "get", "--save", "--save", "s.db"},                 // not a file named "--save"
        {"--headless", "--undying"},                                  // nobody plays to keep alive
        {"--headless", "--bot", "kite", "--runs", "2", "--undying"},  // a campaign needs deaths
        {"--window"},
        {"--window", "1920"},
        {"--window", "1920x"},
        {"--window", "x1080"},
        {"--window", "1920x1080x3"},
        {"--window", "-1920x1080"},
        {"--window", "319x1080"},  // smaller than any screen the game lays out on
        {"--window", "1920x239"},
        {"--window", "16385x1080"},
        {"--headless", "--window", "1920x1080"},  // no window to size
        {"--headless", "--fullscreen"},
    };
    for (auto& args : bad) {
        auto c = parse(args);
        // A row needs at least one word, since args[0] and args.back() are read for the message.
        // An empty command line would not belong here anyway: it is valid and opens the window.
        EXPECT_FALSE(c.error.empty()) << args[0] << " " << args.back();
    }
}

TEST(CommandLineTest, TheWindowsSizeAndFullscreenForThisStart) {
    // A width and height of 0 mean that the command line gave no size.
    struct Case {
        std::vector<std::string> args;
        int width, height;
        bool fullscreen;
    };
    // The smallest and largest accepted sizes are in the table, so both limits are inclusive. The
    // row with 2400X1080 shows that a capital X separates the numbers as well.
    const Case cases[] = {
        {{}, 0, 0, false},  // as remembered
        {{"--window", "1920x1080"}, 1920, 1080, false},
        {{"--window", "2400X1080", "--fullscreen"}, 2400, 1080, true},
        {{"--fullscreen"}, 0, 0, true},
        {{"--window", "320x240"}, 320, 240, false},
        {{"--window", "16384x16384"}, 16384, 16384, false},
        // The look tests' real window at a tall phone's size.
        {{"--screenshot", "a.png", "--frames", "3", "--window", "2400x1080"}, 2400, 1080, false},
    };
    for (const Case& c : cases) {
        auto cl = parse(c.args);
        // The first row has no words, so front() must not be called on it.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        EXPECT_TRUE(cl.error.empty()) << cl.error;
        EXPECT_EQ(cl.mode, CommandLine::Mode::Window);
        EXPECT_EQ(cl.windowWidth, c.width);
        EXPECT_EQ(cl.windowHeight, c.height);
        EXPECT_EQ(cl.fullscreen, c.fullscreen);
    }
}

// Roles count from 1 on the command line and from 0 in the Role preference, so --role 4 gives Role
// 3. The unlock key keeps the command line's number, Role4. The lists are compared in order, so
// Role has to come first.
TEST(CommandLineTest, ARoleIsHeldWithItsUnlockForTheRunOnly) {
    using Pins = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(rolePins(parse({"--headless"})), Pins{});
    EXPECT_EQ(rolePins(parse({"--headless", "--role", "1"})), (Pins{{"Role", 0}}));
    EXPECT_EQ(rolePins(parse({"--headless", "--role", "4"})), (Pins{{"Role", 3}, {"Role4", 1}}));
}

}  // namespace
}  // namespace lf
