/*
 * Turns the words of a command line into a CommandLine, writes the usage text, and works out which
 * stored keys a chosen role overrides. parseCommandLine goes through the words once, left to
 * right, filling fields as it meets options. Only after that does it settle the mode and check
 * which options may stand together, since both depend on options that may come later. The first
 * mistake is kept in the error field and parsing goes on, so a caller has to look at error before
 * using the other fields.
 */
#include "tools/command_line.hpp"

#include <charconv>
#include <cmath>

#include "art/app_icon.hpp"
#include "platform/os/number_parse.hpp"
#include "shell/window_memory.hpp"

namespace lf {

namespace {

// Below a millisecond a frame moves the clocks by less than their rounding: time stands still.
constexpr float kMinDt = 0.001f;
// The whole of s has to be the number: "12x", " 12", "+12" and "" are refused, and so is a value
// too large for T. An unsigned T refuses a minus sign as well. After "12x" out already holds 12
// although the result is false, so callers copy it only on true.
template <class T>
bool parseWhole(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && !s.empty();
}

// A file name that is another option was meant as one: "--save --save FILE" must not create
// a file named "--save".
bool isOption(const std::string& s) {
    // A lone "-" still counts as a file name. A file whose name does start with a dash can be
    // given as "./-name".
    return s.size() > 1 && s[0] == '-';
}

// Same whole-word rule as parseWhole. The finite check matters to --minutes, which has no upper
// bound: an infinity would otherwise pass its >= 0 test.
bool parseFloat(const std::string& s, float& out) {
    auto [p, ec] = floatFromChars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

}  // namespace

// The window sizes come from windowSizeRange(), which the --window error uses too, so those two
// agree. The other limits, such as 0.001 to 1 for --dt and 16 to 1024 for --icon-size, are typed
// out here and have to be changed together with the checks in parseCommandLine.
std::string usageText() {
    return "usage: lingfu [options]\n"
           "       lingfu prefs dump | get KEY | set KEY int|float|string VALUE [--force]"
           " | delete KEY [--save FILE]\n"
           "\n"
           "  --save FILE            use FILE as the saved data\n"
           "  --headless             run with no window (null renderer and audio)\n"
           "  --frames N             stop after N frames\n"
           "  --dt SECONDS           headless frame delta, 0.001 to 1 (default 1/60)\n"
           "  --screenshot FILE.png  render --frames N frames in the window, write a PNG, quit\n"
           "  --window WxH           open the window W by H points (" +
           windowSizeRange() +
           ")\n"
           "  --fullscreen           open it filling the screen (F11, Alt+Return switch)\n"
           "  --scene N              open scene N directly (4: continue the kept run)\n"
           "  --bot kite|idle        let the autopilot play (headless, or for a --screenshot)\n"
           "  --seed S               seed every scene's random source with S (a run's seed\n"
           "                         replays it; none: drawn anew at every start)\n"
           "  --minutes M            stop when the run clock reaches M minutes\n"
           "  --loop continue|end    the autopilot's answer at the twenty-minute prompt\n"
           "  --role R               play role R (1-4) this run, leaving the saved role as it is\n"
           "  --summary              print one JSON line about the run at the end\n"
           "  --undying              with --bot: the player cannot die, so the run plays to\n"
           "                         its --minutes (soaks)\n"
           "  --rss-log              print resident memory to stderr as each game minute\n"
           "                         begins, as each run ends and at exit (soaks)\n"
           "  --runs N               with --bot: play N runs through the menus from the start\n"
           "                         scene, one JSON line per run\n"
           "  --write-icon FILE.png  paint the game's icon into FILE.png and quit\n"
           "  --icon-size N          its size in pixels, 16 to 1024 (default 256)\n"
           "  --startup-report       print where start-up's time goes (first frame, start bar)\n"
           "  --state-lines          print a JSON line whenever the screen's state changes\n"
           "                         (scene, copper, where the next buttons are)\n"
           "  --cache-dir DIR        keep the made sounds and sprites in DIR between starts\n"
           "  --no-cache             make them afresh and keep them nowhere\n"
           "  --help, --version\n";
}

// args must not contain the program's own name: reading starts at index 0 and would report it as
// an unknown option. When an option with a value is repeated, the later one wins, so "--seed 1
// --seed 2" leaves seed 2.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    // Held apart from c.mode until the loop is over, because --write-icon takes precedence over
    // --headless in whichever order the two are given.
    bool headless = false;
    // iconSize starts at 256, so the field alone cannot show whether --icon-size was given; the
    // check after the loop needs to know.
    bool sizedIcon = false;
    // Only the first message is kept, as later ones are often its consequences. In "--frams 10"
    // both words are unknown options, and the user is told about "--frams".
    auto fail = [&c](std::string msg) {
        if (c.error.empty()) c.error = std::move(msg);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves i onto it, so that the loop's own ++i then
        // steps past it. The pointer is into args; it is null when no word is left, and the error
        // has been recorded by then. The word itself is not examined here, so each option judges
        // its own.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                fail(a + " needs " + what);
                return nullptr;
            }
            return &args[++i];
        };
        // "prefs" is a command only while no other mode has been chosen. After --help, --version
        // or --headless it falls through to the unknown option error.
        if (a == "prefs" && c.mode == CommandLine::Mode::Window && !headless) {
            c.mode = CommandLine::Mode::Prefs;
            // Everything after "prefs" belongs to it, except --save FILE.
            for (++i; i < args.size(); ++i) {
                if (args[i] == "--save") {
                    if (i + 1 >= args.size() || isOption(args[i + 1])) {
                        fail("--save needs a file");
                        break;
                    }
                    c.savePath = args[++i];
                } else {
                    // Kept as written, dashes and all, so a VALUE such as -5 or the word --force
                    // reaches runPrefsCommand instead of being taken for an option of the game.
                    c.prefsArgs.push_back(args[i]);
                }
            }
            // The inner loop has used up the words or stopped at an error, so this leaves the
            // outer loop. The checks that follow it still apply to options given before "prefs".
            break;
        } else if (a == "--help" || a == "-h") {
            // Parsing does not stop here: a later --version replaces this mode, and a mistake
            // elsewhere on the line still sets error.
            c.mode = CommandLine::Mode::Help;
        } else if (a == "--version") {
            c.mode = CommandLine::Mode::Version;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--save") {
            // The cast to void gives the assignment the same type as fail(), which both arms of
            // the conditional need. The options below use the same form.
            if (auto v = value("a file"))
                isOption(*v) ? fail("--save needs a file, not the option '" + *v + "'")
                             : void(c.savePath = *v);
        } else if (a == "--frames") {
            // 0 is a valid count and differs from leaving --frames out: the field is optional, and
            // later tests of c.frames ask whether it was given.
            long n = 0;
            if (auto v = value("a number of frames"))
                parseWhole(*v, n) && n >= 0
                    ? void(c.frames = n)
                    : fail("--frames wants a whole number >= 0, not '" + *v + "'");
        } else if (a == "--dt") {
            float d = 0;
            if (auto v = value("seconds"))
                parseFloat(*v, d) && d >= kMinDt&& d <= 1.f
                    ? void(c.dt = d)
                    : fail("--dt wants seconds from 0.001 to 1, not '" + *v + "'");
        } else if (a == "--screenshot") {
            if (auto v = value("a PNG file")) c.screenshotPath = *v;
        } else if (a == "--window") {
            if (auto v = value("a size WxH")) {
                // "1920x1080" splits into 1920 and 1080. "1920x" fails on its empty second half,
                // and "1920x1080x2" fails because "1080x2" is not a whole number.
                auto x = v->find_first_of("xX");
                int w = 0, h = 0;
                if (x != std::string::npos && parseWhole(v->substr(0, x), w) &&
                    parseWhole(v->substr(x + 1), h) && windowSizeFits(w, h)) {
                    // Width and height are stored together or not at all, so the check against
                    // --headless can look at the width alone.
                    c.windowWidth = w;
                    c.windowHeight = h;
                } else {
                    fail("--window wants a size such as 1920x1080 (" + windowSizeRange() +
                         "), not '" + *v + "'");
                }
            }
        } else if (a == "--fullscreen") {
            c.fullscreen = true;
        } else if (a == "--scene") {
            // The field has no unset state: naming scene kFirst looks the same as leaving --scene
            // out, so the default chosen at the end applies to it as well.
            int n = 0;
            if (auto v = value("a scene number"))
                parseWhole(*v, n) && n >= scene_number::kStart&& n <= scene_number::kLast
                    ? void(c.scene = n)
                    : fail("--scene wants " + std::to_string(scene_number::kStart) + " to " +
                           std::to_string(scene_number::kLast) + ", not '" + *v + "'");
        } else if (a == "--bot") {
            if (auto v = value("kite or idle"))
                (*v == "kite" || *v == "idle") ? void(c.bot = *v)
                                               : fail("--bot wants kite or idle, not '" + *v + "'");
        } else if (a == "--seed") {
            // Unsigned 64-bit, so "-1" is refused instead of wrapping round to a huge seed.
            std::uint64_t s = 0;
            if (auto v = value("a seed"))
                parseWhole(*v, s) ? void(c.seed = s)
                                  : fail("--seed wants a whole number, not '" + *v + "'");
        } else if (a == "--minutes") {
            // Fractions are allowed: the autopilot compares against minutes times 60, so 1.5 stops
            // the run at 90 seconds on its clock.
            float m = 0;
            if (auto v = value("minutes"))
                parseFloat(*v, m) && m >= 0.f
                    ? void(c.minutes = m)
                    : fail("--minutes wants a number >= 0, not '" + *v + "'");
        } else if (a == "--loop") {
            if (auto v = value("continue or end"))
                (*v == "continue" || *v == "end")
                    ? void(c.loop = *v)
                    : fail("--loop wants continue or end, not '" + *v + "'");
        } else if (a == "--role") {
            int r = 0;
            if (auto v = value("a role number"))
                parseWhole(*v, r) && r >= 1 && r <= 4
                    ? void(c.role = r)
                    : fail("--role wants 1 to 4, not '" + *v + "'");
        } else if (a == "--write-icon") {
            if (auto v = value("a PNG file"))
                isOption(*v) || v->empty() ? fail("--write-icon needs a PNG file, not '" + *v + "'")
                                           : void(c.iconPath = *v);
        } else if (a == "--icon-size") {
            int n = 0;
            if (auto v = value("a size in pixels")) {
                if (parseWhole(*v, n) && n >= art::kMinIconSize && n <= art::kMaxIconSize) {
                    c.iconSize = n;
                    sizedIcon = true;
                } else {
                    fail("--icon-size wants 16 to 1024 pixels, not '" + *v + "'");
                }
            }
        } else if (a == "--startup-report") {
            c.startupReport = true;
        } else if (a == "--state-lines") {
            c.stateLines = true;
        } else if (a == "--no-cache") {
            // An engaged but empty string, which is not the same as unset. --cache-dir refuses an
            // empty name, so only this option produces it. If both are given, the later one wins.
            c.cacheDir = std::string();
        } else if (a == "--cache-dir") {
            if (auto v = value("a folder"))
                isOption(*v) || v->empty() ? fail("--cache-dir needs a folder, not '" + *v + "'")
                                           : void(c.cacheDir = *v);
        } else if (a == "--summary") {
            c.summary = true;
        } else if (a == "--undying") {
            c.undying = true;
        } else if (a == "--rss-log") {
            c.rssLog = true;
        } else if (a == "--runs") {
            int n = 0;
            if (auto v = value("a number of runs"))
                parseWhole(*v, n) && n >= 1
                    ? void(c.runs = n)
                    : fail("--runs wants a whole number >= 1, not '" + *v + "'");
        } else {
            fail("unknown option '" + a + "'");
        }
    }
    // The icon is settled before headless, and both replace only Window, so Prefs, Help and
    // Version stay as they were chosen.
    if (c.mode == CommandLine::Mode::Window && !c.iconPath.empty())
        c.mode = CommandLine::Mode::WriteIcon;
    if (c.error.empty() && sizedIcon && c.iconPath.empty())
        fail("--icon-size goes with --write-icon FILE.png");
    if (c.mode == CommandLine::Mode::Window && headless) c.mode = CommandLine::Mode::Headless;
    // These checks need the final mode, so they come after it is settled. They are skipped once
    // there is an error: "--frames x --screenshot a.png" reports the bad number, not a missing
    // --frames.
    if (c.error.empty() && c.mode == CommandLine::Mode::Headless && !c.screenshotPath.empty())
        fail("--screenshot needs the window; leave out --headless");
    if (c.error.empty() && c.mode == CommandLine::Mode::Headless && (c.windowWidth || c.fullscreen))
        fail("--window and --fullscreen need the window; leave out --headless");
    if (c.error.empty() && !c.screenshotPath.empty() && !c.frames)
        fail("--screenshot needs --frames N");
    // In a window the autopilot only plays for a screenshot (to look at a run in progress).
    if (c.error.empty() && !c.bot.empty() && c.mode != CommandLine::Mode::Headless &&
        c.screenshotPath.empty())
        fail("--bot plays headless or for a --screenshot; add --headless");
    if (c.error.empty() && c.runs && c.bot.empty()) fail("--runs needs --bot kite|idle");
    if (c.error.empty() && c.undying && c.bot.empty()) fail("--undying needs --bot kite|idle");
    // A campaign moves on when a run ends, so its player has to be able to die.
    if (c.error.empty() && c.undying && c.runs) fail("--undying plays one run; leave out --runs");
    // kFirst is also the default, so this passes when --scene is left out. The rule below exempts
    // --runs, which keeps a campaign at the start scene.
    if (c.error.empty() && c.runs && c.scene != scene_number::kFirst)
        fail("--runs starts at the start scene; leave out --scene");
    // The autopilot of one run, and a run stopped by time, play the run scene as they always
    // have; everything else starts where a player starts.
    if (c.scene == scene_number::kFirst && !c.runs && (!c.bot.empty() || c.minutes || c.summary))
        c.scene = scene_number::kRun;
    return c;
}

// --role 3 gives {"Role", 2} and {"Role3", 1}; --role 1 gives only {"Role", 0}. The range 1 to 4
// is not checked here but relied on from parseCommandLine.
std::vector<std::pair<std::string, std::int32_t>> rolePins(const CommandLine& c) {
    if (!c.role) return {};
    // The stored Role counts from 0; a role other than the first is played only when its
    // unlock key says so, which the run reads too.
    std::vector<std::pair<std::string, std::int32_t>> pins{{"Role", *c.role - 1}};
    if (*c.role > 1) pins.emplace_back("Role" + std::to_string(*c.role), 1);
    return pins;
}

}  // namespace lf
