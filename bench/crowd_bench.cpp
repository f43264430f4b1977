// The run scene with a crowd of 2000 live zombies closing on a player who cannot die (the
// cap and the player raised here only): what one simulated frame costs, beside raw Box2D
// stepping the same crowd of circles chasing a point; the crowd with eight brides in it; and
// what drawing the crowd's frame costs beside simulating it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "content/bride_template.hpp"
#include "content/run_scene.hpp"
#include "content/values/difficulty_values.hpp"
#include "core/damage_num.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "crowd_rings.hpp"
#include "enemies/enemy_bride.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_point.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_witch.hpp"
#include "enemies/enemy_zombie.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "progression/custom_date.hpp"
#include "progression/difficulty_option.hpp"
#include "progression/hub_keys.hpp"

namespace {

constexpr int kCrowd = 2000;
constexpr float kDt = 1.f / 60.f;
constexpr int kWarmupFrames = 300;  // the crowd reaches the player and the pools fill
constexpr int kTimedFrames = 600;
// The spawn points' base zombie interval, seconds, the crowd was first measured with.
constexpr float kZombieRefillTime = 4.f;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    std::size_t i =
        std::min(v.size() - 1, std::size_t(std::ceil(p / 100.0 * double(v.size()))) - 1);
    return v[i];
}

using lf::support::crowdPositions;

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

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Times a stretch of work both on the wall clock (what a player waits) and on this thread's
// CPU clock (what the work costs, leaving out the time a shared machine gives to others).
struct Timings {
    std::vector<double> wall, cpu;
    void reserve(std::size_t n) {
        wall.reserve(n);
        cpu.reserve(n);
    }
    void clear() {
        wall.clear();
        cpu.clear();
    }
    template <class F>
    void time(F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        f();
        cpu.push_back(threadCpuMs() - c0);
        wall.push_back(msSince(t0));
    }
};

// The brides' fight hits hundreds of the crowd at once, and the floating numbers' pool grows to
// what the fight's fiercest moment shows: as a long run has had that moment already, the pool
// is given its room (as many numbers as it keeps idle) before the warm-up.
void holdNumbers(lf::Scene& scene, lf::ObjectPool& zombies) {
    lf::GameObject* z = zombies.get();
    const lf::Template* number = z->getComponent<lf::EnemyZombie>()->damageNum;
    zombies.release(z);
    if (!number) return;
    for (int i = 0; i < 1024; ++i) lf::DamageNum::Spawn(scene, *number, {0.f, 0.f});
}

// What a headless run scene is given: a store in memory, the recording audio device, no
// input, a quiet log.
struct HeadlessRig {
    lf::MemoryPrefStore store;
    lf::NullAudioDevice audio;
    lf::InputState input;
    lf::Log log{false};
    lf::Os os;
    lf::Services services;
    HeadlessRig() {
        services.store = &store;
        services.audio = &audio;
        services.input = &input;
        services.log = &log;
        services.os = &os;
        services.headless = true;
    }
};

// The headless run scene with the crowd (and brides) placed round the player and warmed up.
struct Crowd : HeadlessRig {
    std::unique_ptr<lf::Scene> scene;
    lf::PlayerController* player = nullptr;
    int brides = 0;
    int heldPoints = 0;  // spawn points whose interval the bench holds

    explicit Crowd(int brideCount) : brides(brideCount) {
        // The player only stands in the crowd: with auto-attack it would soon cut it down.
        store.setInt("C_AutoAttack", 0);
        scene = std::make_unique<lf::Scene>(services);
        scene->build([&] { lf::buildRunScene(*scene); });
        scene->frame(kDt);
        lf::Globalmanager& gm = *lf::Globalmanager::instance;
        // The bench's own crowd whatever the run's tuning, so the figures of one change
        // compare with those of the last.
        lf::support::holdCrowdTuning(gm, kCrowd);
        // And refilled as often: the player's fire thins the crowd and the spawn points bring
        // new zombies in, drawing from the scene's random source as they do, so their interval
        // decides the whole fight that follows, down to which frames have brides dashing
        // together through a crowd pressed into itself (the frames that make the 99th
        // percentile).
        if (lf::GameObject* points = scene->find("EnemyPoints"))
            for (lf::Transform* t : points->transform().children())
                if (auto* p = t->gameObject().getComponent<lf::EnemyPoint>()) {
                    p->zombieTime = kZombieRefillTime;
                    ++heldPoints;
                }
        player = lf::Globalmanager::player;
        player->maxHealth = player->currentHealth = 1e9f;
        auto& pool = *lf::EnemyManagerPool::instance->zombiePool;
        for (lf::Vec2 at : crowdPositions(kCrowd)) {
            lf::GameObject* z = pool.get();
            z->transform().setPosition(player->transform().position() + at);
            if (auto* e = z->getComponent<lf::EnemyZombie>()) e->ReuseStats();
            gm.zombieNum += 1;
        }
        addBrides(*scene, *player, brides);
        if (brides) holdNumbers(*scene, pool);
        // Brides' fire flies five seconds: their pool fills over as long again; the fight
        // round the player then grows the floating numbers' pool until about 16 s in. The
        // frames timed after that are steady play, whose pools have all their objects.
        const int warmup = brides ? 4 * kWarmupFrames : kWarmupFrames;
        for (int i = 0; i < warmup; ++i) frame();
    }

    // No level-up may pause the crowd: the player gains no experience here. The headless
    // audio device records every sound; emptied each frame it keeps its room, so its
    // records do not count as the game's allocations.
    void holdStill() {
        player->currentHealth = 1e9f;
        player->currentExp = 0.f;
        audio.clearEvents();
        if (brides) keepBridesUp(*scene);
    }
    void frame() {
        holdStill();
        scene->frame(kDt);
    }
};

// Raw Box2D: the same number of circles (the zombie's radius, fixed rotation, no gravity)
// walking at a zombie's speed towards a point, one step per frame at the engine's physics step.
struct RawCrowd {
    b2World world{b2Vec2(0.f, 0.f)};
    std::vector<b2Body*> bodies;
    b2Body* player = nullptr;

    RawCrowd() {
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
        player = world.CreateBody(&pdef);
        b2CircleShape pc;
        pc.m_radius = 0.28f;
        player->CreateFixture(&pc, 1.f);
        for (int i = 0; i < kWarmupFrames; ++i) step();
    }
    void step() {
        for (b2Body* b : bodies) {
            b2Vec2 to = player->GetPosition() - b->GetPosition();
            float len = to.Length();
            b->SetLinearVelocity(len > 1e-4f ? (1.f / len) * to : b2Vec2(0.f, 0.f));
        }
        player->SetLinearVelocity(b2Vec2(0.f, 0.f));
        world.Step(0.02f, 8, 3);
    }
    Timings timeSteps() {
        Timings t;
        t.reserve(kTimedFrames);
        for (int i = 0; i < kTimedFrames; ++i) t.time([&] { step(); });
        return t;
    }
};

// Raw Box2D stepping a copy of the crowd's own world: every enabled body with its fixtures
// (so the map's trunks and fences, the player's areas and the sensors too) and the scene's
// layer matrix as the contact filter, each moving body walking at a zombie's speed towards
// the player. What Box2D alone costs for exactly these bodies.
struct MirrorCrowd {
    class Filter final : public b2ContactFilter {
    public:
        explicit Filter(const lf::PhysicsWorld& w) : world_(w) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            return world_.layersCollide(int(a->GetUserData().pointer),
                                        int(b->GetUserData().pointer));
        }

    private:
        const lf::PhysicsWorld& world_;
    };

    Filter filter;
    b2World world{b2Vec2(0.f, 0.f)};
    std::vector<b2Body*> walkers;
    b2Body* player = nullptr;

    MirrorCrowd(const lf::PhysicsWorld& physics, const b2Body* playerBody) : filter(physics) {
        world.SetContactFilter(&filter);
        world.SetAllowSleeping(false);
        for (const b2Body* from = physics.box2dWorld().GetBodyList(); from;
             from = from->GetNext()) {
            if (!from->IsEnabled()) continue;
            b2BodyDef def;
            def.type = from->GetType();
            def.position = from->GetPosition();
            def.angle = from->GetAngle();
            def.fixedRotation = from->IsFixedRotation();
            def.bullet = from->IsBullet();
            b2Body* to = world.CreateBody(&def);
            for (const b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.isSensor = f->IsSensor();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                const auto* c = reinterpret_cast<const lf::Collider2D*>(
                    const_cast<b2Fixture*>(f)->GetUserData().pointer);
                fd.userData.pointer = std::uintptr_t(c->layer());
                to->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData md;
                from->GetMassData(&md);
                to->SetMassData(&md);
                if (from == playerBody)
                    player = to;
                else
                    walkers.push_back(to);
            }
        }
        for (int i = 0; i < kWarmupFrames; ++i) step();
    }
    void step() {
        const b2Vec2 goal = player ? player->GetPosition() : b2Vec2(0.f, 0.f);
        for (b2Body* b : walkers) {
            b2Vec2 to = goal - b->GetPosition();
            float len = to.Length();
            b->SetLinearVelocity(len > 1e-4f ? (1.f / len) * to : b2Vec2(0.f, 0.f));
        }
        if (player) player->SetLinearVelocity(b2Vec2(0.f, 0.f));
        world.Step(0.02f, lf::PhysicsWorld::kVelocityIterations,
                   lf::PhysicsWorld::kPositionIterations);
    }
    Timings timeSteps() {
        Timings t;
        t.reserve(kTimedFrames);
        for (int i = 0; i < kTimedFrames; ++i) t.time([&] { step(); });
        return t;
    }
};

// What a simulated frame of the crowd may cost: its median within 1.25 times raw Box2D's step
// of the same crowd (timed in the same run, after it), its 99th percentile within 8.3 ms.
constexpr double kFrameToRawGoal = 1.25;
constexpr double kFrameP99GoalMs = 8.3;

// The frames' wall and processor times beside their goal.
void reportFrames(benchmark::State& state, const Timings& frame, double p99GoalMs) {
    state.counters["frameP50ms"] = percentile(frame.wall, 50);
    state.counters["frameP99ms"] = percentile(frame.wall, 99);
    state.counters["frameP99GoalMs"] = p99GoalMs;
    state.counters["frameCpuP50ms"] = percentile(frame.cpu, 50);
    state.counters["frameCpuP99ms"] = percentile(frame.cpu, 99);
}

void crowdRun(benchmark::State& state, int brides) {
    Timings frame, raw, mirror;
    double allocsPerFrame = 0;
    for (auto _ : state) {
        Crowd crowd(brides);
        if (crowd.heldPoints == 0) {
            state.SkipWithError("the run scene has no spawn points to hold");
            return;
        }
        // The timings are stored in room taken before counting, so only the game's own
        // allocations show.
        frame.clear();
        frame.reserve(kTimedFrames);
        std::uint64_t allocs = lf::support::allocationCount();
        for (int i = 0; i < kTimedFrames; ++i) {
            crowd.holdStill();
            frame.time([&] { crowd.scene->frame(kDt); });
        }
        allocsPerFrame = double(lf::support::allocationCount() - allocs) / kTimedFrames;
        state.counters["liveEnemies"] = crowd.scene->countActiveWithTag("Enemy");
        state.counters["timeScale"] = crowd.scene->time().timeScale();
        state.counters["contacts"] = double(crowd.scene->physics().contactCount());
        if (!brides) {
            auto* body = crowd.player->gameObject().getComponent<lf::Rigidbody2D>();
            MirrorCrowd copy(crowd.scene->physics(), body->box2dBody());
            state.counters["mirrorContacts"] = copy.world.GetContactCount();
            crowd.scene.reset();
            mirror = copy.timeSteps();
            raw = RawCrowd().timeSteps();
        }
    }
    reportFrames(state, frame, kFrameP99GoalMs);
    if (!raw.wall.empty()) {
        state.counters["rawStepP50ms"] = percentile(raw.wall, 50);
        state.counters["rawStepCpuP50ms"] = percentile(raw.cpu, 50);
        state.counters["frameToRawP50"] = percentile(frame.wall, 50) / percentile(raw.wall, 50);
        state.counters["frameToRawCpuP50"] = percentile(frame.cpu, 50) / percentile(raw.cpu, 50);
        state.counters["frameToRawGoal"] = kFrameToRawGoal;
        state.counters["mirrorStepCpuP50ms"] = percentile(mirror.cpu, 50);
        state.counters["frameToMirrorCpuP50"] =
            percentile(frame.cpu, 50) / percentile(mirror.cpu, 50);
    }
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

// Drawing the crowd's world into the null backend (the scene's sprites, texts and lights
// collected, culled to the window, sorted and submitted) beside the simulated frame of the
// same scene, each frame timing both; the interface is timed on its own. Goal: the draw's
// 99th percentile at most half the frame's.
void BM_DrawCrowd2000(benchmark::State& state) {
    Timings frame, draw, ui;
    double drawAllocs = 0;
    lf::SceneDrawStats last;
    for (auto _ : state) {
        Crowd crowd(0);
        lf::NullRenderBackend backend;
        lf::SceneRenderer renderer(backend);
        for (int i = 0; i < kWarmupFrames; ++i) {
            crowd.frame();
            renderer.render(*crowd.scene);
        }
        frame.clear();
        draw.clear();
        ui.clear();
        frame.reserve(kTimedFrames);
        draw.reserve(kTimedFrames);
        ui.reserve(kTimedFrames);
        std::uint64_t allocs = 0;
        for (int i = 0; i < kTimedFrames; ++i) {
            crowd.holdStill();
            frame.time([&] { crowd.scene->frame(kDt); });
            const std::uint64_t before = lf::support::allocationCount();
            draw.time([&] { last = renderer.render(*crowd.scene); });
            allocs += lf::support::allocationCount() - before;
            ui.time([&] { lf::ui::drawAll(*crowd.scene, backend); });
        }
        drawAllocs = double(allocs) / kTimedFrames;
    }
    state.counters["frameP50ms"] = percentile(frame.wall, 50);
    state.counters["frameP99ms"] = percentile(frame.wall, 99);
    state.counters["drawP50ms"] = percentile(draw.wall, 50);
    state.counters["drawP99ms"] = percentile(draw.wall, 99);
    state.counters["drawP99GoalMs"] = percentile(frame.wall, 99) / 2.0;
    state.counters["frameCpuP99ms"] = percentile(frame.cpu, 99);
    state.counters["drawCpuP50ms"] = percentile(draw.cpu, 50);
    state.counters["drawCpuP99ms"] = percentile(draw.cpu, 99);
    state.counters["drawCpuP99GoalMs"] = percentile(frame.cpu, 99) / 2.0;
    state.counters["uiP50ms"] = percentile(ui.wall, 50);
    state.counters["uiP99ms"] = percentile(ui.wall, 99);
    state.counters["sprites"] = last.sprites;
    state.counters["culled"] = last.culled;
    state.counters["drawAllocsPerFrame"] = drawAllocs;
}
BENCHMARK(BM_DrawCrowd2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The worst custom preset the editor accepts: every value at the top of its range (the eternal
// night, so ghosts come too; every kind from second 0), played as the custom difficulty. The
// run is not waited through: as many of each walker as the run lets the preset have stand
// round the player at once, with as many brides as may live at once, none of them able to
// die (the preset's health is far beyond any hit). Goal: its frames' 99th percentile within a
// 60 Hz frame, 16.7 ms.
constexpr double kWorstPresetP99GoalMs = 16.7;

struct WorstPresetCrowd : HeadlessRig {
    std::unique_ptr<lf::Scene> scene;
    lf::PlayerController* player = nullptr;
    int walkers = 0, brides = 0;

    WorstPresetCrowd() {
        lf::CustomDate worst = lf::CustomDate::resetValues();
        const auto fields = lf::customFields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            worst.values[i] = fields[i].shown == lf::CustomShown::AtSecond ? 0.f : fields[i].max;
        worst.writeWorking(store);
        store.setInt(lf::hub_keys::kDifficulty, 4);
        store.setInt(lf::DifficultyOption::FlagOf(4), 1);
        scene = std::make_unique<lf::Scene>(services);
        scene->build([&] { lf::buildRunScene(*scene); });
        scene->frame(kDt);  // the run reads its difficulty
        lf::Globalmanager& gm = *lf::Globalmanager::instance;
        player = lf::Globalmanager::player;
        holdStill();
        auto& pools = *lf::EnemyManagerPool::instance;
        // The walkers' caps and live counts are their rows of the kinds' table.
        struct Kind {
            const lf::EnemyKindFields& row;
            lf::ObjectPool* pool;
        } kinds[] = {
            {lf::enemyKind(lf::EnemyKind::Zombie), pools.zombiePool.get()},
            {lf::enemyKind(lf::EnemyKind::Witch), pools.witchPool.get()},
            {lf::enemyKind(lf::EnemyKind::Ghost), pools.ghostPool.get()},
            {lf::enemyKind(lf::EnemyKind::Stone), pools.stonePool.get()},
        };
        int total = 0;
        for (const Kind& k : kinds) total += int(gm.*k.row.numMax);
        const std::vector<lf::Vec2> at = crowdPositions(total);
        std::size_t next = 0;
        for (const Kind& k : kinds)
            for (int i = 0, cap = int(gm.*k.row.numMax); i < cap; ++i) {
                lf::GameObject* o = k.pool->get();
                o->transform().setPosition(player->transform().position() + at[next++]);
                o->getComponent<lf::Enemy>()->ReuseStats();
                gm.*k.row.num += 1.f;
                ++walkers;
            }
        brides = lf::difficulty_values::kMaxLiveBrides;
        addBrides(*scene, *player, brides);
        for (int i = 0; i < 2 * kWarmupFrames; ++i) frame();
    }
    // The preset's blows are 1e8 each and thousands land at once: the player must outlast them.
    void holdStill() {
        player->maxHealth = player->currentHealth = 1e30f;
        player->currentExp = 0.f;
        audio.clearEvents();
    }
    void frame() {
        holdStill();
        scene->frame(kDt);
    }
};

void BM_RunCrowdWorstPreset(benchmark::State& state) {
    Timings frame;
    int walkers = 0, brides = 0, live = 0;
    for (auto _ : state) {
        WorstPresetCrowd crowd;
        frame.clear();
        frame.reserve(kTimedFrames);
        for (int i = 0; i < kTimedFrames; ++i) {
            crowd.holdStill();
            frame.time([&] { crowd.scene->frame(kDt); });
        }
        walkers = crowd.walkers;
        brides = crowd.brides;
        live = crowd.scene->countActiveWithTag("Enemy");
        state.counters["timeScale"] = crowd.scene->time().timeScale();
    }
    state.counters["walkersPlaced"] = walkers;
    state.counters["bridesPlaced"] = brides;
    state.counters["liveEnemies"] = live;
    reportFrames(state, frame, kWorstPresetP99GoalMs);
}
BENCHMARK(BM_RunCrowdWorstPreset)->Unit(benchmark::kMillisecond)->Iterations(1);

// Raw Box2D alone, the figure the crowd's frame is held against.
void BM_RawCrowd2000(benchmark::State& state) {
    RawCrowd raw;
    Timings t;
    for (auto _ : state) t = raw.timeSteps();
    state.counters["stepP50ms"] = percentile(t.wall, 50);
    state.counters["stepP99ms"] = percentile(t.wall, 99);
    state.counters["stepCpuP50ms"] = percentile(t.cpu, 50);
    state.counters["contacts"] = raw.world.GetContactCount();
}
BENCHMARK(BM_RawCrowd2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
