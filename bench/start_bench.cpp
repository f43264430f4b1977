// The start: from launch to the first frame a player can use, and to the start bar's 100 %,
// beside their goals; and the two pieces of art a start makes or loads (the sound bank, the
// sprite atlas), fresh and from the cache. The launches run the game itself as a child
// (headless always; in the window when there is a display: xvfb-run -a lingfu_bench ...).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../tests/app/child_process.hpp"
#include "art/atlas_cache.hpp"
#include "art/sound/sound_cache.hpp"
#include "platform/os/asset_cache.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kFirstFrameGoalMs = 300.0;
constexpr double kBarGoalMs = 2000.0;  // the bar fills in two seconds of game time

// The game beside this program (build/lingfu for build/bench/lingfu_bench), or LINGFU_EXE.
std::string gameProgram() {
    if (const char* e = std::getenv("LINGFU_EXE"); e && *e) return e;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (self.parent_path().parent_path() / "lingfu").string();
}

// A folder of this process's own for the cache and the save, removed at exit.
struct Scratch {
    fs::path dir;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "lingfu-start-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The game's and this program's own: each build keys its entries by its build id, so
    // sharing one folder would have each replace the other's.
    std::string cache() const { return (dir / "cache").string(); }
    std::string benchCache() const { return (dir / "bench-cache").string(); }
    std::string save() const { return (dir / "save.db").string(); }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// "startup: <moment> N ms after launch" from the game's report, or a negative value.
double momentMs(const std::string& err, const std::string& moment) {
    std::smatch m;
    if (std::regex_search(err, m, std::regex("startup: " + moment + " ([0-9.]+) ms after launch")))
        return std::stod(m[1]);
    return -1.0;
}

void reportLaunch(benchmark::State& state, const std::vector<std::string>& args, bool window) {
    const std::string exe = gameProgram();
    if (exe.empty() || !fs::exists(exe)) return state.SkipWithError("the game program is missing");
    if (window && !std::getenv("DISPLAY")) return state.SkipWithError("no display (xvfb-run -a)");
    double first = 0.0, bar = 0.0;
    std::string line;
    lf::test::runChild(exe, args);  // fills the cache when the launch keeps one
    for (auto _ : state) {
        auto r = lf::test::runChild(exe, args);
        double f = momentMs(r.err, "first frame");
        double b = momentMs(r.err, "start bar full");
        if (r.status != 0 || f < 0.0)
            return state.SkipWithError(("the game failed: " + r.err).c_str());
        state.SetIterationTime(f / 1000.0);
        first += f;
        bar += b;
        std::smatch m;
        if (std::regex_search(r.err, m, std::regex("startup: first frame [^\n]*"))) line = m[0];
    }
    double n = double(state.iterations());
    state.counters["firstFrameMs"] = first / n;
    state.counters["firstFrameGoalMs"] = kFirstFrameGoalMs;
    if (window) {
        state.counters["barFullMs"] = bar / n;
        state.counters["barAfterFirstMs"] = (bar - first) / n;
        state.counters["barGoalAfterFirstMs"] = kBarGoalMs;
    }
    state.SetLabel(line);  // where the last launch's time went
}

// Launch to the first frame, headless (no window, no sprites): the sound bank is all it makes.
void StartLaunchHeadless(benchmark::State& state) {
    std::vector<std::string> args{"--headless", "--frames", "1", "--startup-report"};
    if (state.range(0) != 0)
        args.insert(args.end(), {"--cache-dir", scratch().cache()});
    else
        args.push_back("--no-cache");
    reportLaunch(state, args, false);
}

// Launch to the first frame and to the full bar in the window, with the art made beforehand.
void StartLaunchWindow(benchmark::State& state) {
    std::vector<std::string> args{"--frames", "150", "--startup-report", "--save",
                                  scratch().save()};
    if (state.range(0) != 0)
        args.insert(args.end(), {"--cache-dir", scratch().cache()});
    else
        args.push_back("--no-cache");
    reportLaunch(state, args, true);
}

void StartSoundBank(benchmark::State& state) {
    bool cached = state.range(0) != 0;
    lf::AssetCache cache(scratch().benchCache(), nullptr);
    if (cached) lf::sound::makeSoundBank(&cache);  // so that it is there
    for (auto _ : state) {
        auto made = cached ? lf::sound::makeSoundBank(&cache)
                           : lf::sound::MadeSounds{lf::sound::synthesiseSoundBank(), false};
        benchmark::DoNotOptimize(made.clips.data());
    }
}

void StartSpriteAtlas(benchmark::State& state) {
    bool cached = state.range(0) != 0;
    lf::AssetCache cache(scratch().benchCache(), nullptr);
    if (cached) lf::art::makeGameAtlas(&cache);
    for (auto _ : state) {
        auto made = cached ? lf::art::makeGameAtlas(&cache)
                           : lf::art::MadeAtlas{lf::art::buildGameAtlas(), false};
        benchmark::DoNotOptimize(made.atlas.pages.data());
    }
}

}  // namespace

BENCHMARK(StartSoundBank)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartSpriteAtlas)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The cached launches run after the fresh ones have filled the cache.
BENCHMARK(StartLaunchHeadless)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartLaunchWindow)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
