// The counter-attack box on the real role point and template: made only with the talent,
// following the player, bursting on every hit taken (shielded ones too) and hurting each
// enemy its area reaches once per burst by armour x bonus, at least 1, armour ignored.
#include "player/player_attack_defend.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content/player_attack_templates.hpp"
#include "content/role_templates.hpp"
#include "content/run_scene.hpp"
#include "content/values/layers.hpp"
#include "content/values/player_attack_values.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy.hpp"
#include "harness/scene_harness.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"
#include "player/role_point.hpp"
#include "progression/treasure_system.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {
namespace {

// Sets up a player from the first role template with the counter box, hits the player through
// PlayerHurt and reads the enemies' health afterwards. The store is filled before the scene is
// built, so the talents are in place when the role starts; enemy() then adds targets and
// hitAndWait() lands one hit and runs its burst to the end. Manager, player and box are all
// reached through Globalmanager, whose static members allow one world at a time. The enemies run
// just the base first-frame and frame steps, so their health changes by what hits them.
class StandInEnemy : public Enemy {
public:
    void onFirstFrame() override { BaseFirstFrame(); }
    void onFrame() override { BaseFrame(); }
};

// gm is declared before h, so the harness is destroyed first and the manager outlives the scene.
struct CounterWorld {
    std::unique_ptr<Globalmanager> gm = std::make_unique<Globalmanager>();
    test::SceneHarness h;
    PlayerController* player = nullptr;
    SkillUseControl* skills = nullptr;

    // A bonus of 0 means the talent is not owned; defendTalent adds to the role's own armour.
    CounterWorld(float bonus, int defendTalent = 0) {
        Globalmanager::instance = gm.get();
        h.store.setInt("Treasure", 999);
        h.store.setFloat("T_AttackDefendNum", bonus);
        h.store.setInt("T_DefendNum", defendTalent);
        h.build([&](Scene& s) {
            configurePlayerLayers(s.physics());
            skills = &s.createObject("SkillUseControl").addComponent<SkillUseControl>();
            s.createObject("TreasureSystem").addComponent<TreasureSystem>();
            auto& point = s.createObject("RolePoint").addComponent<RolePoint>();
            // One slot is enough: with no role stored, the choice falls to role 0.
            point.roles[0] = &roleTemplates().roles[0];
            point.attackDefendBox = &counterAttackBoxTemplate();
        });
        player = Globalmanager::player;
        h.step();
    }
    ~CounterWorld() {
        // An empty build replaces the scene while the manager is still set. The members are
        // destroyed after this body, when the static pointer is already null.
        h.build([](Scene&) {});
        Globalmanager::instance = nullptr;
    }

    // The offset counts from where the player stands at the time of the call. The closing step
    // gives the enemy its first frame before a test hits anyone.
    StandInEnemy& enemy(Vec2 offset) {
        GameObject& o = h.scene().createObject("Enemy");
        o.setTag("Enemy");
        o.setLayer(layers::kEnemy);
        o.transform().setPosition(player->transform().position() + offset);
        o.addComponent<Rigidbody2D>(BodyType::Dynamic).setMass(50.f);
        // Centre height equals radius, so the circle rests on the object's origin.
        o.addComponent<Collider2D>(Shape2D::circle(0.28f, {0.f, 0.28f}));
        auto& e = o.addComponent<StandInEnemy>();
        // High enough to survive every burst, so the health lost is the damage dealt.
        e.health = 1000.f;
        e.defend = 50.f;  // a reflect hit ignores it
        h.step();
        return e;
    }
    // A hit taken, then long enough for the burst to play out.
    void hitAndWait() {
        // The size of the hit plays no part in the burst: 5 is below an armour of 6, yet the burst
        // still deals 3.
        player->PlayerHurt(5.f);
        // The extra 0.2 s also carries the player past the hit lockout, so a second call counts as
        // a new hit.
        h.stepSeconds(player_attack_values::kCounterBurstLength + 0.2f);
    }
};

TEST(CounterAttackBox, HurtsEachEnemyInReachOncePerHitByArmourTimesBonus) {
    struct Case {
        int defendTalent;  // role 1's armour is 2 plus this
        float bonus, damage;
    } cases[] = {
        {4, 0.5f, 3.f},  // 6 x 0.5
        {0, 0.1f, 1.f},  // 0.2 is raised to 1
        {5, 0.3f, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bonus " + std::to_string(c.bonus));
        CounterWorld w(c.bonus, c.defendTalent);
        ASSERT_NE(w.gm->attackDefendBox, nullptr);
        StandInEnemy& near = w.enemy({1.f, 0.f});
        StandInEnemy& far = w.enemy({4.f, 0.f});
        w.hitAndWait();
        EXPECT_FLOAT_EQ(near.health, 1000.f - c.damage);
        EXPECT_FLOAT_EQ(far.health, 1000.f);
        // The same figure straight from the formula: armour 2 + 4 = 6, times 0.5, is 3.
        EXPECT_FLOAT_EQ(PlayerAttackDefend::Damage(w.player->defend, w.player->attackDefend),
                        c.damage);
    }
}

TEST(CounterAttackBox, TheAreaIsOpenOnlyDuringTheBurst) {
    CounterWorld w(0.5f, 4);
    auto* box = w.gm->attackDefendBox;
    auto* area = box->gameObject().getComponent<Collider2D>();
    EXPECT_FALSE(area->enabled());
    StandInEnemy& first = w.enemy({0.f, 1.f});
    w.hitAndWait();
    EXPECT_FALSE(area->enabled());
    EXPECT_FALSE(box->anim->getBool("attacking"));  // Boom ended the burst
    // An enemy that walks in between hits is left alone ...
    StandInEnemy& second = w.enemy({-1.f, 0.f});
    // The enemy stands within reach the whole time, so an area left open would hurt it here.
    w.h.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(second.health, 1000.f);
    // ... and the next hit reaches both.
    w.hitAndWait();
    // Two bursts of 6 x 0.5 = 3 leave the first enemy at 994; the second met just the last one.
    EXPECT_FLOAT_EQ(first.health, 994.f);
    EXPECT_FLOAT_EQ(second.health, 997.f);
}

TEST(CounterAttackBox, AHitTheShieldTakesStillBursts) {
    CounterWorld w(0.5f, 4);
    StandInEnemy& e = w.enemy({1.f, 0.f});
    w.skills->shielding = true;
    // One charge, which this hit uses up.
    w.skills->shieldNum = 1;
    const float health = w.player->currentHealth;
    w.hitAndWait();
    EXPECT_FLOAT_EQ(w.player->currentHealth, health);  // absorbed
    EXPECT_FLOAT_EQ(e.health, 997.f);
}

TEST(CounterAttackBox, FollowsThePlayer) {
    CounterWorld w(0.5f);
    w.player->transform().setPosition({3.f, -2.f});
    // The box takes over the player's position during a frame, so it needs a step to catch up.
    w.h.step();
    Vec2 at = w.gm->attackDefendBox->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3.f);
    EXPECT_FLOAT_EQ(at.y, -2.f);
}

TEST(CounterAttackBox, IsNotMadeWithoutTheTalentAndHitsThenTriggerNothing) {
    CounterWorld w(0.f);
    EXPECT_EQ(w.gm->attackDefendBox, nullptr);
    // A null pointer alone would not rule out a box that was made but never registered, so the
    // scene's root objects are searched too.
    for (GameObject* r : w.h.scene().roots())
        EXPECT_EQ(r->getComponent<PlayerAttackDefend>(), nullptr);
    StandInEnemy& e = w.enemy({1.f, 0.f});
    w.hitAndWait();
    EXPECT_FLOAT_EQ(e.health, 1000.f);
}

}  // namespace
}  // namespace lf
