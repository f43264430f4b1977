// Whole runs of the run scene, headless, with the autopilot: how many game seconds pass per
// wall second, what a frame costs, whether steady play allocates, and whether memory stays
// flat over a long run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "alloc_counter.hpp"
#include "content/bride_template.hpp"
#include "content/scenes.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_bride.hpp"
#include "platform/app/app_loop.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/player_controller.hpp"
#include "tools/command_line.hpp"
#include "tools/run_autopilot.hpp"

namespace {

// Resident and peak resident memory of this process, kB (Linux).
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::char_traits<char>::length(field));
    return 0;
}

struct RunFigures {
    double wallSeconds = 0;
    double gameSeconds = 0;
    double p50 = 0, p99 = 0;
    double allocsPerFrame = 0;  // after the first game minute
    long rssAfterMinute = 0, rssAtEnd = 0, peakRss = 0;
    long rssAtMinute[21] = {};  // resident memory as each game minute began
    int peakEnemies = 0, kills = 0, level = 0;
    std::string ended;
};

// immortal: the player's health is topped up every frame (this bench only), so a long run
// lasts its whole length whatever the bot does.
RunFigures playRun(float minutes, std::uint64_t seed, bool immortal = false, int role = 1) {
    lf::AutopilotOptions o;
    o.bot = "kite";
    o.minutes = minutes;
    lf::RunAutopilot bot(o);
    lf::AppConfig config;
    config.firstScene = lf::scene_number::kRun;
    config.seed = seed;
    lf::CommandLine asked;
    asked.role = role;
    config.pinnedInts = lf::rolePins(asked);
    RunFigures f;
    std::uint64_t allocsAtMinute = 0;
    long framesAtMinute = -1, lastFrame = 0;
    // Timed from the first frame: building the scene and generating the sounds happen once.
    std::chrono::steady_clock::time_point start;
    // Reading /proc allocates: those allocations are the bench's, not the game's.
    std::uint64_t ownAllocs = 0;
    auto residentKb = [&] {
        const std::uint64_t before = lf::support::allocationCount();
        const long kb = statusKb("VmRSS:");
        ownAllocs += lf::support::allocationCount() - before;
        return kb;
    };
    lf::runHeadless(config, lf::makeSceneFactory(), [&](lf::Scene& s, lf::Services& sv, long i) {
        if (i == 0) start = std::chrono::steady_clock::now();
        lastFrame = i;
        if (lf::Globalmanager* gm = lf::Globalmanager::instance;
            gm && gm->minute <= 20 && !f.rssAtMinute[gm->minute])
            f.rssAtMinute[gm->minute] = residentKb();
        if (framesAtMinute < 0 && lf::Globalmanager::instance &&
            lf::Globalmanager::instance->minute >= 1) {
            framesAtMinute = i;
            f.rssAfterMinute = residentKb();
            allocsAtMinute = lf::support::allocationCount();
            ownAllocs = 0;
        }
        if (immortal && lf::Globalmanager::player) lf::Globalmanager::player->currentHealth = 1e6f;
        return bot.frame(s, sv, i);
    });
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (framesAtMinute >= 0 && lastFrame > framesAtMinute)
        f.allocsPerFrame = double(lf::support::allocationCount() - allocsAtMinute - ownAllocs) /
                           double(lastFrame - framesAtMinute);
    f.rssAtEnd = statusKb("VmRSS:");
    f.peakRss = statusKb("VmHWM:");
    std::string line = bot.summaryLine();
    std::printf("%s\n", line.c_str());
    auto grab = [&](const char* key) {
        auto at = line.find(key);
        return at == std::string::npos ? 0.0 : std::atof(line.c_str() + at + std::strlen(key));
    };
    f.gameSeconds = grab("\"minute\":") * 60.0 + grab("\"second\":");
    f.p50 = grab("\"p50\":");
    f.p99 = grab("\"p99\":");
    f.peakEnemies = int(grab("\"peakEnemies\":"));
    f.kills = int(grab("\"kills\":"));
    f.level = int(grab("\"level\":"));
    f.ended = bot.ended();
    return f;
}

void report(benchmark::State& state, const RunFigures& f) {
    state.counters["gameSecPerWallSec"] = f.gameSeconds / f.wallSeconds;
    state.counters["frameP50ms"] = f.p50;
    state.counters["frameP99ms"] = f.p99;
    state.counters["allocsPerFrame"] = f.allocsPerFrame;
    state.counters["rssMinute1MB"] = double(f.rssAfterMinute) / 1024.0;
    state.counters["rssEndMB"] = double(f.rssAtEnd) / 1024.0;
    state.counters["peakEnemies"] = f.peakEnemies;
    for (int m : {5, 10, 15, 20})
        if (f.rssAtMinute[m])
            state.counters["rssMinute" + std::to_string(m) + "MB"] =
                double(f.rssAtMinute[m]) / 1024.0;
    state.counters["kills"] = f.kills;
    state.counters["level"] = f.level;
}

// Five game minutes at the designed caps.
void BM_RunAutopilot5Min(benchmark::State& state) {
    RunFigures f;
    for (auto _ : state) f = playRun(5.f, 1);
    report(state, f);
}
BENCHMARK(BM_RunAutopilot5Min)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten game minutes of each role with its skills, level-up cards and the brides from minute
// 5, on a seed the autopilot lives through with that role.
void BM_RunAutopilot10MinRole(benchmark::State& state) {
    const int role = int(state.range(0));
    const std::uint64_t seeds[] = {1, 4, 6, 2};  // roles 1 to 4
    RunFigures f;
    for (auto _ : state) f = playRun(10.f, seeds[role - 1], false, role);
    report(state, f);
    state.counters["seed"] = double(seeds[role - 1]);
    state.counters["lived"] = f.ended == "limit" ? 1 : 0;
}
BENCHMARK(BM_RunAutopilot10MinRole)
    ->ArgName("role")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One bride that cannot die against a player who cannot die, nobody else on the map, for
// three game minutes, her health held at full or at 40 % (so she also teleports next to the
// player every noFlickerTime seconds): how many hits of her fire and her dashes the player takes,
// with the kite bot (which steps off her dashes and away from her fire) and with a player standing
// still. A hit is a frame in which the player's health fell (the blink after a hit lets no
// second one land for a second).
struct Duel {
    int hits = 0;
    double minutes = 0;
};

Duel playDuel(const char* botName, int role, std::uint64_t seed, float healthKept) {
    lf::AutopilotOptions o;
    o.bot = botName;
    o.minutes = 3.f;
    lf::RunAutopilot bot(o);
    lf::AppConfig config;
    config.firstScene = lf::scene_number::kRun;
    config.seed = seed;
    lf::CommandLine asked;
    asked.role = role;
    config.pinnedInts = lf::rolePins(asked);
    Duel d;
    float last = -1.f;
    lf::runHeadless(config, lf::makeSceneFactory(), [&](lf::Scene& s, lf::Services& sv, long i) {
        lf::Globalmanager* gm = lf::Globalmanager::instance;
        lf::PlayerController* p = lf::Globalmanager::player;
        if (!gm || !p) return bot.frame(s, sv, i);
        if (i == 0) {
            for (const lf::EnemyKindFields& k : lf::kEnemyKinds)
                if (k.num) gm->*k.numMax = 0.f;  // no walker of any kind
            gm->brideGeneratingNode = 1e9f;
            s.instantiate(lf::brideTemplate(), p->transform().position() + lf::Vec2{5.f, 0.f},
                          s.find("BossPoint"));
        }
        if (lf::GameObject* point = s.find("BossPoint"))
            for (lf::Transform* t : point->transform().children())
                if (auto* b = t->gameObject().getComponent<lf::EnemyBride>())
                    if (b->maxHealth > 0.f) b->health = b->maxHealth * healthKept;
        if (last >= 0.f && p->currentHealth < last) ++d.hits;
        p->currentExp = 0.f;  // no level-up pauses the duel
        bool more = bot.frame(s, sv, i);
        p->currentHealth = p->maxHealth;
        last = p->currentHealth;
        d.minutes = double(gm->minute) + double(gm->second) / 60.0;
        return more;
    });
    return d;
}

void BM_AutopilotAgainstOneBride(benchmark::State& state) {
    const int role = int(state.range(0));
    const float kept = float(state.range(1)) / 100.f;
    Duel kite, still;
    for (auto _ : state) {
        kite = playDuel("kite", role, 5, kept);
        still = playDuel("idle", role, 5, kept);
    }
    state.counters["hitsPerMinuteKite"] = kite.hits / std::max(kite.minutes, 1e-3);
    state.counters["hitsPerMinuteStill"] = still.hits / std::max(still.minutes, 1e-3);
}
BENCHMARK(BM_AutopilotAgainstOneBride)
    ->ArgNames({"role", "healthPercent"})
    ->ArgsProduct({{1, 2, 3, 4}, {100, 40}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Twenty game minutes with a player who cannot die: is resident memory after the first
// minute what it is at the end?
void BM_RunAutopilot20MinMemory(benchmark::State& state) {
    RunFigures f;
    for (auto _ : state) f = playRun(20.f, 2, true);
    report(state, f);
}
BENCHMARK(BM_RunAutopilot20MinMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
