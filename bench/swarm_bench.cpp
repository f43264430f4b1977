// The swarm: N circles chasing a point that circles the origin, each carrying a sensor
// ring. One physics step per iteration, through the engine layer and through raw Box2D
// doing the same work, so the engine's overhead is the difference.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/scene.hpp"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr float kBodyRadius = 0.3f;
constexpr float kSensorRadius = 0.6f;
// Neighbours start 0.7 apart. That is more than two body radii (0.6), so the solid circles do not
// touch yet, but less than a sensor radius plus a body radius (0.9), so the rings already reach
// the next circles.
constexpr float kSpacing = 0.7f;
constexpr float kOrbit = 5.f;
constexpr float kSpeed = 2.f;
// Steps taken before timing starts. After 60 of them the first timed step has its target at 1
// radian, and the last of the 300 at 359 / 60, about 5.98 radians.
constexpr int kWarmup = 60;
// Both cases time the same trajectory: the swarm's state depends on the step count.
constexpr int kTimedSteps = 300;

// Fills the smallest square grid that holds n points row by row, centred on the origin. For n =
// 500, side is 23 and half is 11, so point 0 is at (-7.7, -7.7) and point 499, in column 16 of row
// 21, at (3.5, 7).
lf::Vec2 gridPoint(int i, int n) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    float half = (side - 1) * 0.5f;
    return {(i % side - half) * kSpacing, (i / side - half) * kSpacing};
}

// Where the target stands at the start of step k (1 radian per second).
lf::Vec2 targetAt(std::int64_t k) {
    float t = static_cast<float>(k) * kDt;
    return {kOrbit * std::cos(t), kOrbit * std::sin(t)};
}

// The speed is 2 whatever the distance, while the target runs its circle at 5 units per second, so
// a chaser cannot keep pace with it.
lf::Vec2 steer(lf::Vec2 from, lf::Vec2 to) {
    return (to - from).normalized() * kSpeed;
}

// ---- raw Box2D ----

class SensorCounter : public b2ContactListener {
public:
    std::int64_t count = 0;
    // Two solid circles add 0, a ring meeting another body's circle adds 1, and two rings add 2.
    void BeginContact(b2Contact* c) override {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (a->GetBody() == b->GetBody()) return;
        // One event per sensor side, as the engine tells each sensor's owner.
        count += static_cast<int>(a->IsSensor()) + static_cast<int>(b->IsSensor());
    }
};

struct RawSwarm {
    b2World world{b2Vec2(0.f, 0.f)};
    SensorCounter counter;
    std::vector<b2Body*> bodies;
    std::int64_t steps = 0;

    explicit RawSwarm(int n) {
        // The world keeps only this pointer, so the counter must live as long as the world is
        // stepped.
        world.SetContactListener(&counter);
        // CreateFixture copies the shape it is given, so these two locals can serve all n bodies.
        b2CircleShape body;
        body.m_radius = kBodyRadius;
        b2CircleShape sensor;
        sensor.m_radius = kSensorRadius;
        for (int i = 0; i < n; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            lf::Vec2 p = gridPoint(i, n);
            def.position.Set(p.x, p.y);
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef solid;
            solid.shape = &body;
            solid.density = 1.f;
            b->CreateFixture(&solid);
            // The density stays at its default of 0, so the ring adds no mass to the body.
            b2FixtureDef area;
            area.shape = &sensor;
            area.isSensor = true;
            b->CreateFixture(&area);
            bodies.push_back(b);
        }
    }

    void step() {
        lf::Vec2 target = targetAt(steps++);
        for (b2Body* b : bodies) {
            const b2Vec2& p = b->GetPosition();
            lf::Vec2 v = steer({p.x, p.y}, target);
            b->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        // The velocities must be set before this call, which moves the bodies by them.
        world.Step(kDt, 8, 3);
    }
};

// ---- through the engine ----

struct SwarmState {
    // Written by the Conductor and read by each Chaser later in the same step; in the other order
    // the chasers would steer by the previous target.
    lf::Vec2 target;
    std::int64_t steps = 0;
    std::int64_t sensorEnters = 0;
};

// Runs first in each step (created first) and moves the target.
struct Conductor : lf::Behaviour {
    SwarmState* state = nullptr;
    void onPhysicsStep() override { state->target = targetAt(state->steps++); }
};

struct Chaser : lf::Behaviour {
    SwarmState* state = nullptr;
    lf::Rigidbody2D* body = nullptr;
    void onPhysicsStep() override { body->setVelocity(steer(body->position(), state->target)); }
    void onSensorEnter(lf::Collider2D&) override { ++state->sensorEnters; }
};

struct EngineSwarm {
    // Declared before the scene so that it outlives the behaviours, which hold pointers to it.
    SwarmState state;
    lf::Scene scene{lf::Services{}};

    explicit EngineSwarm(int n) {
        scene.time().fixedDeltaTime = kDt;
        scene.createObject("conductor").addComponent<Conductor>().state = &state;
        for (int i = 0; i < n; ++i) {
            lf::GameObject& o = scene.createObject("chaser");
            o.transform().setPosition(gridPoint(i, n));
            auto& rb = o.addComponent<lf::Rigidbody2D>();
            o.addComponent<lf::Collider2D>(lf::Shape2D::circle(kBodyRadius));
            o.addComponent<lf::Collider2D>(lf::Shape2D::circle(kSensorRadius), true);
            auto& c = o.addComponent<Chaser>();
            c.state = &state;
            c.body = &rb;
        }
    }

    void step() { scene.frame(kDt); }
};

// enters refers to the swarm's own running count, so it grows as the swarm steps; subtracting its
// value after the warm-up leaves the timed steps' events.
template <class Swarm>
void runSwarm(benchmark::State& st, std::int64_t& enters, Swarm& swarm) {
    for (int i = 0; i < kWarmup; ++i) swarm.step();
    std::int64_t before = enters;
    for (auto _ : st) swarm.step();
    st.counters["sensorEnters/step"] =
        benchmark::Counter(static_cast<double>(enters - before) / st.iterations());
}

void BM_SwarmRawBox2D(benchmark::State& st) {
    RawSwarm swarm(static_cast<int>(st.range(0)));
    runSwarm(st, swarm.counter.count, swarm);
    // A snapshot after the last step, not an average.
    st.counters["contacts"] = swarm.world.GetContactCount();
}

void BM_SwarmEngine(benchmark::State& st) {
    EngineSwarm swarm(static_cast<int>(st.range(0)));
    runSwarm(st, swarm.state.sensorEnters, swarm);
    st.counters["trackedPairs"] = static_cast<double>(swarm.scene.physics().trackedPairCount());
}

BENCHMARK(BM_SwarmRawBox2D)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwarmEngine)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
