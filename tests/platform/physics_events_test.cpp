// What the game hears from physics: sensor enter/stay/exit, solid contacts that push, the
// layer matrix changed while things touch, and colliders that go away mid-contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/scene_harness.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {
namespace {

// Writes down, in order, what the object it sits on is told, each entry naming the other party.
// Contact exits are not recorded, so a lost solid contact shows up as a second contactEnter.
class Recorder : public Behaviour {
public:
    std::vector<std::string> events;
    void onSensorEnter(Collider2D& o) override {
        events.push_back("sensorEnter " + o.gameObject().name());
    }
    void onSensorStay(Collider2D& o) override { note("sensorStay " + o.gameObject().name()); }
    void onSensorExit(Collider2D& o) override {
        events.push_back("sensorExit " + o.gameObject().name());
    }
    void onContactEnter(Collider2D& o) override {
        events.push_back("contactEnter " + o.gameObject().name());
    }
    void onContactStay(Collider2D& o) override { note("contactStay " + o.gameObject().name()); }
    // Matches whole entries, so for stays it counts unbroken runs rather than frames.
    int count(const std::string& e) const {
        return int(std::count(events.begin(), events.end(), e));
    }

private:
    // A run of stays is kept as one entry, so sequences read enter, stay, exit.
    void note(std::string e) {
        // Looks at the last entry only: two bodies staying at once would alternate and add entries
        // every step, so exact sequences need a single visitor.
        if (events.empty() || events.back() != e) events.push_back(std::move(e));
    }
};

// Borrowed pointers into the scene: they hold while the harness lives and the object has not been
// destroyed.
struct Body {
    GameObject* object;
    Rigidbody2D* rb;
    Collider2D* collider;
    Recorder* rec;
};

// Without a type the body is dynamic, and with the default radius of 0.5 two bodies touch when
// their centres are 1 apart. The recorder sits beside the collider, so it hears this body's
// events.
Body makeBody(Scene& s, const char* name, Vec2 at, int layer, bool sensor, float radius = 0.5f,
              BodyType type = BodyType::Dynamic) {
    GameObject& o = s.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<Rigidbody2D>(type);
    auto& c = o.addComponent<Collider2D>(Shape2D::circle(radius), sensor);
    auto& rec = o.addComponent<Recorder>();
    return {&o, &rb, &c, &rec};
}

TEST(PhysicsEvents, ASensorReportsEnterStayExitAsABodyPassesThrough) {
    test::SceneHarness h;
    Body zone{}, walker{};
    h.build([&](Scene& s) {
        zone = makeBody(s, "zone", {0.f, 0.f}, 0, true, 1.f, BodyType::Static);
        walker = makeBody(s, "walker", {-4.f, 0.f}, 0, false, 0.3f);
    });
    // At 4 units a second the walker covers about 8 units in the two seconds, from -4 to about 4.
    // It overlaps the zone while its x lies between -1.3 and 1.3, the sum of the two radii.
    walker.rb->setVelocity({4.f, 0.f});
    h.stepSeconds(2.f);
    EXPECT_EQ(zone.rec->events, (std::vector<std::string>{"sensorEnter walker", "sensorStay walker",
                                                          "sensorExit walker"}));
    EXPECT_TRUE(walker.rec->events.empty()) << "only the owner of the sensor area hears of it";
    EXPECT_GT(walker.object->transform().position().x, 3.f) << "a sensor does not hold a body back";
}

TEST(PhysicsEvents, SolidBodiesPushEachOtherAndReportContactOnce) {
    test::SceneHarness h;
    Body a{}, b{};
    h.build([&](Scene& s) {
        a = makeBody(s, "a", {-1.f, 0.f}, 6, false);
        b = makeBody(s, "b", {1.f, 0.f}, 7, false);
    });
    // The velocities are set anew each frame because the collision takes them away. The gap of 2
    // closes at 4 units a second, so they touch after about 15 frames and lean on each other for
    // the rest.
    for (int i = 0; i < 60; ++i) {
        a.rb->setVelocity({2.f, 0.f});
        b.rb->setVelocity({-2.f, 0.f});
        h.step();
    }
    float gap = (b.object->transform().position() - a.object->transform().position()).length();
    EXPECT_GT(gap, 0.9f) << "two radii of 0.5 stay about apart";
    EXPECT_EQ(a.rec->count("contactEnter b"), 1);
    EXPECT_EQ(b.rec->count("contactEnter a"), 1);
    // One entry means that the stays followed each other without another event between them.
    EXPECT_EQ(a.rec->count("contactStay b"), 1);
}

TEST(PhysicsEvents, IgnoringALayerPairMidContactGivesExitAndStopsPushingThenEnterAgain) {
    test::SceneHarness h;
    Body player{}, enemy{}, aura{};
    h.build([&](Scene& s) {
        player = makeBody(s, "player", {0.f, 0.f}, 6, false);
        enemy = makeBody(s, "enemy", {0.8f, 0.f}, 7, false);
        aura = makeBody(s, "aura", {0.f, 3.f}, 7, true, 0.5f, BodyType::Static);
    });
    // Holding the player's velocity at zero each frame keeps the enemy from shoving it along, so
    // the enemy's x alone shows whether it is held off.
    auto push = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            enemy.rb->setVelocity({-1.f, 0.f});
            player.rb->setVelocity({});
            h.step();
        }
    };
    // The player stands in the aura (a sensor on the enemy layer) and the enemy leans on it.
    player.object->transform().setPosition({0.f, 3.f});
    // At 0.9 apart the two radii of 0.5 already overlap, so contact begins without a walk.
    enemy.object->transform().setPosition({0.9f, 3.f});
    push(20);
    ASSERT_EQ(aura.rec->count("sensorEnter player"), 1);
    ASSERT_EQ(player.rec->count("contactEnter enemy"), 1);
    float heldAt = enemy.object->transform().position().x;
    EXPECT_GT(heldAt, 0.5f) << "the player holds the enemy off";

    // The aura shares layer 7 with the enemy, so this one call ends both the sensor overlap and
    // the solid contact.
    h.scene().physics().setLayerCollision(6, 7, false);
    // Thirty frames at 1 unit a second carry a free enemy about 0.5, comfortably more than the
    // 0.35 asked for below.
    push(30);
    EXPECT_EQ(aura.rec->count("sensorExit player"), 1);
    EXPECT_LT(enemy.object->transform().position().x, heldAt - 0.35f)
        << "ignored layers pass through";

    h.scene().physics().setLayerCollision(6, 7, true);
    push(5);
    // The player has not left the aura, so the second enter comes from the layers being switched
    // back, not from movement.
    EXPECT_EQ(aura.rec->count("sensorEnter player"), 2);
}

// A layer switched off against itself, with a few bodies on it (refiltered) and with a crowd
// (its contacts kept and disabled): either way the overlapping pairs pass through each other
// while it is off, push apart once it is back on, and a listening pair is told afresh.
TEST(PhysicsEvents, ALayerSwitchedOffAgainstItselfPassesThroughItselfSmallOrCrowded) {
    for (int pairs : {2, PhysicsWorld::kRefilterMax}) {
        SCOPED_TRACE(pairs);
        test::SceneHarness h;
        std::vector<Body> left, right;
        // Sixteen pairs to a row, 3 apart: pair 17 stands at (3, 3). Partners start 1 apart and
        // the next pair 2 further on, so no pair touches another.
        auto spot = [](int i) { return Vec2{float(i % 16) * 3.f, float(i / 16) * 3.f}; };
        h.build([&](Scene& s) {
            for (int i = 0; i < pairs; ++i) {
                left.push_back(makeBody(s, "l", spot(i), 7, false, 0.3f));
                right.push_back(makeBody(s, "r", spot(i) + Vec2{1.f, 0.f}, 7, false, 0.3f));
            }
        });
        PhysicsWorld& physics = h.scene().physics();
        auto press = [&](int frames) {  // each pair walks into one another
            for (int f = 0; f < frames; ++f) {
                for (int i = 0; i < pairs; ++i) {
                    Vec2 mid = spot(i) + Vec2{0.5f, 0.f};
                    for (Body* b : {&left[std::size_t(i)], &right[std::size_t(i)]}) {
                        Vec2 d = mid - b->object->transform().position();
                        // Within 0.02 of the middle a body stands still, so two that pass through
                        // each other end at most about 0.04 apart, below the 0.1 checked later.
                        b->rb->setVelocity(d.length() > 0.02f ? d.normalized() * 2.f : Vec2{});
                    }
                }
                h.step();
            }
        };
        // Both extremes are kept so that one comparison speaks for every pair: the narrowest
        // proves that all are held apart, the widest that all have merged.
        struct Gaps {
            float narrowest = 1e9f, widest = 0.f;
        };
        auto gaps = [&] {  // between the two bodies of each pair
            Gaps g;
            for (std::size_t i = 0; i < left.size(); ++i) {
                const float d = Vec2::distance(left[i].object->transform().position(),
                                               right[i].object->transform().position());
                g.narrowest = std::min(g.narrowest, d);
                g.widest = std::max(g.widest, d);
            }
            return g;
        };
        press(40);
        ASSERT_GT(gaps().narrowest, 0.5f) << "two radii of 0.3 hold each other off";
        ASSERT_EQ(left[0].rec->count("contactEnter r"), 1);

        physics.setLayerCollision(7, 7, false);
        // Each pair puts two bodies on the layer, hence the halved limit: the second round has
        // twice kRefilterMax bodies and must take the path that disables contacts.
        EXPECT_EQ(physics.switchesContactsOff(), pairs > PhysicsWorld::kRefilterMax / 2);
        press(40);
        EXPECT_LT(gaps().widest, 0.1f) << "switched off, each pair walks into one spot";

        physics.setLayerCollision(7, 7, true);
        EXPECT_FALSE(physics.switchesContactsOff());
        // The bodies start this round almost on one spot and still walk inward, so the solver has
        // to part them against their own velocity.
        press(40);
        EXPECT_GT(gaps().narrowest, 0.5f) << "back on, the pairs push apart again";
        EXPECT_EQ(left[0].rec->count("contactEnter r"), 2);
    }
}

// Each way of ending runs in a fresh scene, and afterwards only the zone's recorder is read, since
// the visitor's pointers may no longer be valid.
TEST(PhysicsEvents, AColliderSwitchedOffDeactivatedOrDestroyedReportsExit) {
    struct Case {
        const char* how;
        void (*end)(Body&);
    } cases[] = {
        {"switched off", [](Body& b) { b.collider->setEnabled(false); }},
        {"deactivated", [](Body& b) { b.object->setActive(false); }},
        {"destroyed", [](Body& b) { b.object->destroy(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.how);
        test::SceneHarness h;
        Body zone{}, visitor{};
        h.build([&](Scene& s) {
            zone = makeBody(s, "zone", {0.f, 0.f}, 0, true, 1.f, BodyType::Static);
            visitor = makeBody(s, "visitor", {0.2f, 0.f}, 0, false, 0.3f);
        });
        h.step(3);
        ASSERT_EQ(zone.rec->count("sensorEnter visitor"), 1);
        c.end(visitor);
        h.step(3);
        // The recorder reads the visitor's name during the exit, so even a destroyed object must
        // still be readable when its exit is told.
        EXPECT_EQ(zone.rec->count("sensorExit visitor"), 1);
        // Being last in the list shows that no stay is reported after the exit.
        EXPECT_EQ(zone.rec->events.back(), "sensorExit visitor");
    }
}

}  // namespace
}  // namespace lf
