// The run scene with a crowd of 2000 live zombies closing on a player who cannot die (the
// cap and the player raised here only): what one simulated frame costs, beside raw Box2D
// stepping the same crowd of circles chasing a point; and the crowd with eight brides in it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "alloc_counter.hpp"
#include "content/bride_template.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_bride.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_zombie.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "player/player_controller.hpp"

namespace {

constexpr int kCrowd = 2000;
constexpr float kDt = 1.f / 60.f;
constexpr int kWarmupFrames = 300;  // the crowd reaches the player and the pools fill
constexpr int kTimedFrames = 600;
constexpr float kRingInner = 4.f;  // the crowd starts on a ring around the player
constexpr float kSpacing = 0.62f;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    std::size_t i =
        std::min(v.size() - 1, std::size_t(std::ceil(p / 100.0 * double(v.size()))) - 1);
    return v[i];
}

// Positions on rings around the origin, two bodies' widths apart.
std::vector<lf::Vec2> crowdPositions(int n) {
    std::vector<lf::Vec2> out;
    for (float r = kRingInner; int(out.size()) < n; r += kSpacing) {
        int onRing = int(2.f * 3.14159265f * r / kSpacing);
        for (int k = 0; k < onRing && int(out.size()) < n; ++k) {
            float a = 2.f * 3.14159265f * float(k) / float(onRing);
            out.push_back({r * std::cos(a), r * std::sin(a)});
        }
    }
    return out;
}

// Eight brides close round the player, throwing their rings every second and dashing as
// soon as they are armed again, none of them dying.
void addBrides(lf::Scene& scene, lf::PlayerController& player, int n) {
    lf::GameObject* point = scene.find("BossPoint");
    for (int i = 0; i < n; ++i) {
        float a = 2.f * 3.14159265f * float(i) / float(n);
        lf::Vec2 at = player.transform().position() + lf::Vec2{std::cos(a), std::sin(a)} * 2.6f;
        lf::GameObject& o = scene.instantiate(lf::brideTemplate(), at, point);
        auto* b = o.getComponent<lf::EnemyBride>();
        b->noFireTime = 1.f;
        b->noDashTime = 0.5f;
    }
}

void keepBridesUp(lf::Scene& scene) {
    if (lf::GameObject* point = scene.find("BossPoint"))
        for (lf::Transform* t : point->transform().children())
            if (auto* b = t->gameObject().getComponent<lf::EnemyBride>()) {
                b->health = 1e9f;
                b->maxHealth = 1e9f;
            }
}

void crowdRun(benchmark::State& state, int brides) {
    lf::MemoryPrefStore store;
    lf::NullAudioDevice audio;
    lf::InputState input;
    lf::Log log(false);
    lf::Os os;
    lf::Services services;
    services.store = &store;
    services.audio = &audio;
    services.input = &input;
    services.log = &log;
    services.os = &os;
    services.headless = true;
    std::vector<double> frameMs;
    double allocsPerFrame = 0;
    for (auto _ : state) {
        lf::Scene scene(services);
        scene.build([&] { lf::buildRunScene(scene); });
        scene.frame(kDt);
        lf::Globalmanager& gm = *lf::Globalmanager::instance;
        gm.zombieNumMax = float(kCrowd) + 1.f;
        lf::PlayerController& player = *lf::Globalmanager::player;
        player.maxHealth = player.currentHealth = 1e9f;
        auto& pool = *lf::EnemyManagerPool::instance->zombiePool;
        for (lf::Vec2 at : crowdPositions(kCrowd)) {
            lf::GameObject* z = pool.get();
            z->transform().setPosition(player.transform().position() + at);
            if (auto* e = z->getComponent<lf::EnemyZombie>()) e->ReuseStats();
            gm.zombieNum += 1;
        }
        addBrides(scene, player, brides);
        // No level-up may pause the crowd: the player gains no experience here. The headless
        // audio device records every sound; emptied each frame it keeps its room, so its
        // records do not count as the game's allocations.
        auto holdStill = [&] {
            player.currentHealth = 1e9f;
            player.currentExp = 0.f;
            audio.clearEvents();
            if (brides) keepBridesUp(scene);
        };
        // Brides' fire flies five seconds: their pool fills over as long again.
        const int warmup = brides ? 2 * kWarmupFrames : kWarmupFrames;
        for (int i = 0; i < warmup; ++i) {
            holdStill();
            scene.frame(kDt);
        }
        // The timings are stored in room taken before counting, so only the game's own
        // allocations show.
        frameMs.clear();
        frameMs.reserve(kTimedFrames);
        std::uint64_t allocs = lf::support::allocationCount();
        for (int i = 0; i < kTimedFrames; ++i) {
            holdStill();
            auto t0 = std::chrono::steady_clock::now();
            scene.frame(kDt);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        allocsPerFrame = double(lf::support::allocationCount() - allocs) / kTimedFrames;
        state.counters["liveEnemies"] = scene.countActiveWithTag("Enemy");
        state.counters["timeScale"] = scene.time().timeScale();
    }
    state.counters["frameP50ms"] = percentile(frameMs, 50);
    state.counters["frameP99ms"] = percentile(frameMs, 99);
    state.counters["allocsPerFrame"] = allocsPerFrame;
}

void BM_RunCrowd2000(benchmark::State& state) {
    crowdRun(state, 0);
}
BENCHMARK(BM_RunCrowd2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same crowd with eight brides dashing and throwing rings at once among it.
void BM_RunCrowd2000Brides8(benchmark::State& state) {
    crowdRun(state, 8);
}
BENCHMARK(BM_RunCrowd2000Brides8)->Unit(benchmark::kMillisecond)->Iterations(1);

// Raw Box2D: the same number of circles (the zombie's radius, fixed rotation, no gravity)
// walking at a zombie's speed towards a point, one step per frame at the engine's physics step.
void BM_RawCrowd2000(benchmark::State& state) {
    b2World world(b2Vec2(0.f, 0.f));
    std::vector<b2Body*> bodies;
    for (lf::Vec2 at : crowdPositions(kCrowd)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(at.x, at.y);
        b2Body* b = world.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 0.28f;
        b->CreateFixture(&c, 1.f);
        bodies.push_back(b);
    }
    // The player: a body the crowd presses against.
    b2BodyDef pdef;
    pdef.type = b2_dynamicBody;
    pdef.fixedRotation = true;
    b2Body* player = world.CreateBody(&pdef);
    b2CircleShape pc;
    pc.m_radius = 0.28f;
    player->CreateFixture(&pc, 1.f);
    auto step = [&] {
        for (b2Body* b : bodies) {
            b2Vec2 to = player->GetPosition() - b->GetPosition();
            float len = to.Length();
            b->SetLinearVelocity(len > 1e-4f ? (1.f / len) * to : b2Vec2(0.f, 0.f));
        }
        player->SetLinearVelocity(b2Vec2(0.f, 0.f));
        world.Step(0.02f, 8, 3);
    };
    for (int i = 0; i < kWarmupFrames; ++i) step();
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < kTimedFrames; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            step();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    }
    state.counters["stepP50ms"] = percentile(ms, 50);
    state.counters["stepP99ms"] = percentile(ms, 99);
    state.counters["contacts"] = world.GetContactCount();
}
BENCHMARK(BM_RawCrowd2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
