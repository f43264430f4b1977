// The bride: her fire ring, the dash with its one end, the teleport and berserk thresholds,
// her growth on death, her health bar, and the enemy-enemy switch coming back on however a
// bride or a ghost leaves.
#include "enemies/enemy_bride.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/sound/sound_bank.hpp"
#include "content/bride_template.hpp"
#include "enemies/boss_point.hpp"
#include "enemies/enemy_bride_attack.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemy_world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "services/audio_manager.hpp"

namespace lf {
namespace {

using test::EnemyWorld;
namespace ev = enemy_values;

bool enemiesCollide(EnemyWorld& w) {
    return w.scene().physics().layersCollide(layers::kEnemy, layers::kEnemy);
}

// Gathers the active shots in child order, and the ring test relies on that order to match shot i
// with the i-th angle. A spent shot goes inactive, so it drops out of the count.
std::vector<EnemyBride_attack*> liveFires(EnemyWorld& w) {
    std::vector<EnemyBride_attack*> out;
    for (Transform* t : w.shots->brideAttackParent->children())
        if (t->gameObject().activeSelf())
            out.push_back(t->gameObject().getComponent<EnemyBride_attack>());
    return out;
}

// A bride far from the player unless told otherwise, with no ring or teleport due soon.
EnemyBride& bride(EnemyWorld& w, Vec2 at = {0.f, 0.f}) {
    auto& b = w.make<EnemyBride>(brideTemplate(), at, 1000.f);
    b.maxHealth = 1000.f;
    b.noFireTime = 1000.f;
    return b;
}

TEST(EnemyBride, ThrowsARingOfFireEveryIntervalFromAFullTurnSpacedBy628Hundredths) {
    EnemyWorld w({100.f, 0.f});
    EnemyBride& b = bride(w);
    b.noFireTime = 2.f;
    b.fireNum = 8;
    b.progress = 6.28f;
    b.attackPower = 40.f;
    // The night value is a fraction added on top: 40 * (1 + 0.5) = 60, the power expected of each
    // shot.
    w.gm->enemy_NgihtAttack = 0.5f;
    w.h.stepSeconds(2.05f);
    auto fires = liveFires(w);
    ASSERT_EQ(fires.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // The spacing is 6.28 / 8 = 0.785, so the last shot leaves at 6.28 + 7 * 0.785 = 11.775.
        // Starting from an exact two pi instead would be about 0.003 off, far outside the 1e-4
        // tolerance.
        const float a = 6.28f + float(i) * 0.785f;
        EXPECT_NEAR(fires[std::size_t(i)]->attackDirection.x, std::cos(a), 1e-4f) << i;
        EXPECT_NEAR(fires[std::size_t(i)]->attackDirection.y, std::sin(a), 1e-4f) << i;
        EXPECT_FLOAT_EQ(fires[std::size_t(i)]->attackPower, 60.f);
    }
    EXPECT_FLOAT_EQ(b.progress, 6.28f);
    w.h.stepSeconds(2.f);
    EXPECT_EQ(liveFires(w).size(), 16u) << "the next ring comes as long as the first flies";

    // No fires per ring: nothing thrown, yet the timer starts over.
    b.fireNum = 0;
    // About 2 s have passed since the second ring, so a timer that waited for a shot would now
    // read about 2 instead of nearly 0. The count of 16 also needs both earlier rings to be still
    // flying.
    w.h.stepSeconds(2.05f);
    EXPECT_EQ(liveFires(w).size(), 16u);
    EXPECT_LT(b.skillTimer2, 0.1f);
}

TEST(EnemyBride, TeleportsFromHalfHealthAndGoesBerserkOnceAtATenth) {
    struct Case {
        float health;  // of 1000
        bool teleports;
        bool berserk;
    } cases[] = {{600.f, false, false}, {500.f, true, false}, {100.f, true, true}};
    // The healths 500 and 100 sit exactly on the limits, so both comparisons must include
    // equality; 600 shows that nothing happens above half.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        EnemyWorld w({40.f, 0.f});
        EnemyBride& b = bride(w);
        b.health = c.health;
        b.speed = 0.f;
        b.noFlickerTime = 1.f;
        const float attack = b.attackPower, defend = b.defend = 10.f;
        const Vec2 from = b.transform().position();
        w.h.stepSeconds(1.05f);
        Vec2 at = b.transform().position();
        if (c.teleports) {
            EXPECT_LE(std::fabs(at.x - 40.f), 5.f);
            EXPECT_LE(std::fabs(at.y), 5.f);
        } else {
            EXPECT_FLOAT_EQ(at.x, from.x);
            EXPECT_FLOAT_EQ(b.skillTimer3, 0.f) << "above half health the timer stands";
        }
        EXPECT_EQ(b.isBerserker, c.berserk);
        // Berserk raises attack and armour by a tenth and halves the two waits: armour 10 becomes
        // 11, noDashTime 4 becomes 2 and noFlickerTime 1 becomes 0.5.
        const float k = c.berserk ? 1.1f : 1.f, half = c.berserk ? 0.5f : 1.f;
        EXPECT_FLOAT_EQ(b.attackPower, attack * k);
        EXPECT_FLOAT_EQ(b.defend, defend * k);
        EXPECT_FLOAT_EQ(b.noDashTime, 4.f * half);
        EXPECT_FLOAT_EQ(b.noFlickerTime, 1.f * half);
        // Further damage changes nothing more.
        b.health -= 50.f;
        w.h.step();
        // In the last case health is now 50, still within the berserk range, so a second boost
        // would show as attack times 1.21.
        EXPECT_FLOAT_EQ(b.attackPower, attack * k);
    }
}

TEST(EnemyBride, ADyingBrideNeitherTeleportsNorShowsNegativeHealth) {
    EnemyWorld w({40.f, 0.f});
    EnemyBride& b = bride(w);
    b.noFlickerTime = 0.1f;
    b.speed = 0.f;
    const float x = b.transform().position().x;
    // Type 2 damage ignores armour, so health drops to -4000. That is below half with a teleport
    // due after 0.1 s, so her dying has to hold it back.
    b.EnemyHurt(5000.f, 2);
    w.h.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(b.transform().position().x, x);
    EXPECT_EQ(b.currentHealthText->text, "0");
    EXPECT_FLOAT_EQ(b.health_image->size.x, 0.f);
}

TEST(EnemyBride, HerBarShowsHealthOverMaximumAndItsNumbersStayReadableFacingLeft) {
    EnemyWorld w({-40.f, 0.f});
    EnemyBride& b = bride(w);
    w.h.step();
    EXPECT_EQ(b.maxHealthText->text, "1000");
    EXPECT_EQ(b.currentHealthText->text, "1000");
    b.EnemyHurt(250.f, 2);
    w.h.stepSeconds(0.1f, 0.02f);
    EXPECT_EQ(b.currentHealthText->text, "750");
    EXPECT_FLOAT_EQ(b.HealthFill(), 0.75f);
    // Facing the player on her left: she turns, her canvas turns back, her companion (a
    // child) turns with her and no further.
    EXPECT_EQ(b.transform().localScale().x, -1.f);
    EXPECT_GT(b._canvas->localScale().x * b.transform().localScale().x, 0.f);
    // This is the local scale: at 1 the companion inherits the parent's flip, while -1 would
    // cancel it and leave the companion facing the other way.
    EXPECT_EQ(b.ghost->transform().localScale().x, 1.f);
}

// A bride standing near a player who does not move; contacts between the two are off so
// the dash runs its whole length through the player.
struct DashWorld {
    EnemyWorld w{{2.f, 0.f}};
    // Declared after w because bride(w) needs that world already built, and members are
    // initialised in this order. The reference dangles once she is destroyed or the scene is
    // replaced, so the test that ends her goes on with w alone.
    EnemyBride& b = bride(w);
    explicit DashWorld(float speed, float dashingTime = 0.5f) {
        w.player->holdStill = true;
        w.scene().physics().setLayerCollision(layers::kPlayer, layers::kEnemy, false);
        b.speed = speed;
        b.dashingTime = dashingTime;
    }
    // Steps until the dash sets off; false if it never does.
    bool untilDashing(float seconds = 3.f) {
        // Stops on the first frame in which she is dashing, after about 150 steps at most by
        // default; a bride already dashing gives true without a step.
        for (float t = 0.f; t < seconds && !b.isDashing; t += 0.02f) w.h.step(1, 0.02f);
        return b.isDashing;
    }
};

TEST(EnemyBride, WindsUpThenDashesTenTimesDashingTimeAtAnySpeedAndRearms) {
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        DashWorld d(speed);
        for (int i = 0; i < 5 && !d.b.isDash; ++i) d.w.h.step(1, 0.02f);
        ASSERT_TRUE(d.b.isDash) << "the player came into her check area";
        EXPECT_FALSE(d.b.dashCheckBox->enabled());
        const Vec2 from = d.b.transform().position();
        d.w.h.stepSeconds(0.3f, 0.02f);
        EXPECT_FLOAT_EQ(d.b.transform().position().x, from.x) << "she stands for the wind-up";
        ASSERT_TRUE(d.untilDashing());
        EXPECT_FALSE(enemiesCollide(d.w));
        EXPECT_TRUE(d.b.ghost->activeSelf());
        while (d.b.isDashing) d.w.h.step(1, 0.02f);
        // 5 units in 0.5 s is 10 units per second whatever her speed, so one 0.02 s step covers
        // 0.2 units. The tolerance of 0.45 allows for about two steps at the ends.
        EXPECT_NEAR((d.b.transform().position() - from).length(), 5.f, 0.45f);
        EXPECT_TRUE(enemiesCollide(d.w));
        EXPECT_FALSE(d.b.ghost->activeSelf());
        EXPECT_TRUE(d.b.isDashTimer);
        d.w.h.stepSeconds(d.b.noDashTime + 0.1f, 0.02f);
        // Armed again after noDashTime, and the player is still in reach: another wind-up.
        EXPECT_TRUE(d.b.dashCheckBox->enabled() || d.b.isDash);
    }
}

TEST(EnemyBride, ADashHasOneEndSoAGhostHidingAfterItKeepsItsHide) {
    DashWorld d(1.f);
    auto& g = d.w.make<EnemyGhost>(enemyTemplates().ghost, {0.f, 30.f});
    g.hideTime = 3.f;
    ASSERT_TRUE(d.untilDashing());
    while (d.b.isDashing) d.w.h.step(1, 0.02f);
    g.EnemyHide();
    // The wait of 0.6 s outlasts the 0.5 s dash length, so a second end timed from the dash would
    // fall inside it, while the 3 s hide is still running.
    d.w.h.stepSeconds(0.6f, 0.02f);
    EXPECT_FALSE(enemiesCollide(d.w)) << "a stale end of the dash cut the ghost's hide short";
}

// Zombies standing in pairs on one spot while she dashes stay there, a few of them or a crowd
// of them alike; after her dash each pair is pushed apart again.
TEST(EnemyBride, TheCrowdPassesThroughItselfWhileSheDashesAndPushesAgainAfter) {
    // Four zombies and twice kRefilterMax zombies take two different paths in the physics: the few
    // are refiltered, the crowd keeps its contacts and has them switched off. Both must behave the
    // same from outside.
    for (int pairs : {2, PhysicsWorld::kRefilterMax}) {
        SCOPED_TRACE(pairs);
        DashWorld d(1.f, 1.f);
        std::vector<GameObject*> made;
        // Sixteen spots to a row, 3 units apart, clear of the bride and the player near the
        // origin: index 17 stands at (3, 33). Callers pass i / 2, so both members of a pair get
        // the same spot.
        auto spot = [](int i) { return Vec2{float(i % 16) * 3.f, 30.f + float(i / 16) * 3.f}; };
        for (int i = 0; i < 2 * pairs; ++i)
            made.push_back(&d.w.scene().instantiate(enemyTemplates().zombie, spot(i / 2)));
        d.w.h.step(1, 0.02f);  // their first frames
        std::vector<EnemyZombie*> crowd;
        for (GameObject* o : made) {
            crowd.push_back(o->getComponent<EnemyZombie>());
            crowd.back()->speed = 0.f;  // standing where they are put
        }
        // The widest gap is what matters during the dash, when no pair may have parted, and the
        // narrowest afterwards, when each pair must have.
        auto gaps = [&] {
            std::pair<float, float> g{1e9f, 0.f};  // narrowest, widest
            for (int i = 0; i < pairs; ++i) {
                float gap = Vec2::distance(crowd[std::size_t(2 * i)]->transform().position(),
                                           crowd[std::size_t(2 * i + 1)]->transform().position());
                g = {std::min(g.first, gap), std::max(g.second, gap)};
            }
            return g;
        };
        ASSERT_TRUE(d.untilDashing());
        // The zombies could push each other until the dash began, so the pairs are put back
        // together now. The 0.02 offset keeps the two centres distinct, giving them a direction to
        // part in, and stays under the 0.05 limit below.
        for (int i = 0; i < 2 * pairs; ++i)
            crowd[std::size_t(i)]->transform().setPosition(spot(i / 2) +
                                                           Vec2{i % 2 ? 0.02f : 0.f, 0.f});
        d.w.h.stepSeconds(0.2f, 0.02f);
        ASSERT_TRUE(d.b.isDashing);
        EXPECT_EQ(d.w.scene().physics().switchesContactsOff(), pairs > 2)
            << "a crowd keeps its contacts, a few enemies are refiltered";
        EXPECT_LT(gaps().second, 0.05f) << "while she dashes, enemies pass through each other";
        while (d.b.isDashing) d.w.h.step(1, 0.02f);
        d.w.h.stepSeconds(0.5f, 0.02f);
        EXPECT_GT(gaps().first, 0.3f) << "after her dash they push each other apart";
    }
}

TEST(EnemyBride, TheCrowdCollidesAgainHoweverADashingBrideLeaves) {
    enum class Leave { Destroyed, Killed, Deactivated, SceneEnds };
    for (Leave how : {Leave::Destroyed, Leave::Killed, Leave::Deactivated, Leave::SceneEnds}) {
        SCOPED_TRACE(int(how));
        DashWorld d(1.f, 30.f);  // a dash far longer than anything that follows
        ASSERT_TRUE(d.untilDashing());
        ASSERT_FALSE(enemiesCollide(d.w));
        switch (how) {
            case Leave::Destroyed:
                d.b.gameObject().destroy();
                break;
            case Leave::Killed:
                d.b.EnemyHurt(1e6f, 2);
                break;
            case Leave::Deactivated:
                d.b.gameObject().setActive(false);
                break;
            case Leave::SceneEnds:
                d.w.h.build([](Scene&) {});
                break;
        }
        // The dash would run 30 s, so its own end cannot restore the switch within these 2 s; the
        // way she left must do it. For a kill, that is long enough for her death to end and
        // destroy her.
        d.w.h.stepSeconds(2.f, 0.02f);
        EXPECT_TRUE(enemiesCollide(d.w));
    }
}

TEST(EnemyBride, HerDeathCountsAndMakesTheNextBrideStronger) {
    EnemyWorld w({40.f, 0.f});
    Globalmanager& gm = *w.gm;
    gm.brideBaseHealth = 1000.f;
    EnemyBride& b = bride(w);
    b.exp = 1000.f;
    // A handle taken while she lives: b may not be touched once she is destroyed, whereas the
    // handle then reads null.
    const ObjectRef gone = b.gameObject().ref();
    const float health = gm.brideBaseHealth, attack = gm.brideBaseAttack, speed = gm.brideBaseSpeed,
                exp = gm.brideBaseExp;
    b.EnemyHurt(1e6f, 2);
    w.h.stepSeconds(2.f);
    EXPECT_EQ(gone.get(), nullptr) << "her death ending destroys her";
    EXPECT_EQ(gm.brideDeathNum, 1);
    EXPECT_EQ(gm.killNumber, 1);
    EXPECT_FLOAT_EQ(w.player->currentExp, 1000.f);
    EXPECT_FLOAT_EQ(gm.brideBaseHealth, health + gm.brideGrowHealth);
    EXPECT_FLOAT_EQ(gm.brideBaseAttack, attack + gm.brideGrowAttack);
    EXPECT_FLOAT_EQ(gm.brideBaseSpeed, speed + gm.brideGrowSpeed);
    EXPECT_FLOAT_EQ(gm.brideBaseExp, exp + gm.brideGrowExp);
    GameObject& next = w.scene().instantiate(brideTemplate(), {0.f, 0.f});
    w.h.step();
    auto* n = next.getComponent<EnemyBride>();
    EXPECT_FLOAT_EQ(n->health, health + gm.brideGrowHealth);
    EXPECT_FLOAT_EQ(n->maxHealth, n->health);
    EXPECT_EQ(n->enemyTrait, 3);
    EXPECT_EQ(n->enemyType, 2);
}

TEST(EnemyBride, HerFireHurtsPushesAndTurnsThePlayerWholly) {
    EnemyWorld w({0.f, 0.f});
    EnemyBride& b = bride(w, {3.f, 30.f});
    b.speed = 0.f;
    GameObject* fire = w.shots->brideAttackPool->get();
    fire->transform().setPosition({1.5f, 0.f});
    auto* a = fire->getComponent<EnemyBride_attack>();
    a->attackDirection = {-1.f, 0.f};
    a->attackPower = 30.f;
    // He faces left while the fire comes from his right, so the hit has to turn him. The facing
    // value and the sign of the danger check's scale must change together.
    w.player->TurnTo(-1);
    const float before = w.player->currentHealth;
    w.h.stepSeconds(1.f, 0.02f);
    EXPECT_NEAR(before - w.player->currentHealth, 30.f, 1e-3f);
    EXPECT_EQ(w.player->x_direction, 1);
    EXPECT_FLOAT_EQ(w.player->playerDangerCheck->transform().localScale().x, 0.02f);
    EXPECT_FALSE(fire->activeSelf());
}

TEST(EnemyBride, HerWindUpRingAndTeleportEachHaveTheirCue) {
    EnemyWorld w({2.f, 0.f},
                 [](Scene& s) { s.createObject("Audio").addComponent<AudioManager>(); });
    for (const SoundRecipe& r : soundRecipes())
        w.h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
    EnemyBride& b = bride(w);
    b.noFireTime = 0.5f;
    b.health = 400.f;  // below half: she teleports too
    b.noFlickerTime = 0.3f;
    // One second holds all three: the player 2 units away sets off the wind-up, the teleport is
    // due after 0.3 s and the ring after 0.5 s. Presence alone is checked, so repeats and order do
    // not matter.
    w.h.stepSeconds(1.f);
    auto played = w.h.audio.played();
    for (const char* cue : {"BrideDashAudio", "BrideFireAudio", "BrideFlickerAudio"})
        EXPECT_NE(std::find(played.begin(), played.end(), cue), played.end()) << cue;
}

}  // namespace
}  // namespace lf
