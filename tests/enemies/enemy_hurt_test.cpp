// The damage entry: what each injury type costs each kind of enemy, what it shows, and the
// reactions that come with it (flash, stun and knock-back, burning, slowing).
#include <gtest/gtest.h>

#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_witch.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemy_world.hpp"
#include "services/audio_manager.hpp"

namespace lf {
namespace {

using test::EnemyWorld;

enum class Kind { Zombie, Stone, Ghost, Witch, Boss };

// Makes each kind with 1000 health and the armour given, so a test can read the loss straight from
// health. The boss is a zombie whose trait and type are overwritten once it is made, because the
// damage rules go by those numbers.
Enemy& makeKind(EnemyWorld& w, Kind k, Vec2 at, float defend) {
    const EnemyTemplates& t = enemyTemplates();
    switch (k) {
        case Kind::Stone:
            return w.make<EnemyStone>(t.stone, at, 1000.f, defend);
        case Kind::Ghost:
            return w.make<EnemyGhost>(t.ghost, at, 1000.f, defend);
        case Kind::Witch:
            return w.make<EnemyWitch>(t.witch, at, 1000.f, defend);
        case Kind::Boss: {
            // The bride's rules are the boss trait on a ghost-class enemy.
            Enemy& e = w.make<EnemyZombie>(t.zombie, at, 1000.f, defend);
            e.enemyTrait = 3;
            e.enemyType = 2;
            return e;
        }
        default:
            return w.make<EnemyZombie>(t.zombie, at, 1000.f, defend);
    }
}

// One row of the table. A negative lost means that the enemy gains health. The name becomes part
// of the test's name, so it must be unique and is kept to letters and digits.
struct HurtCase {
    const char* name;
    Kind kind;
    int treasure;
    float defend;
    int id;
    float attack;
    float lost;         // health taken
    const char* shown;  // the number's text; empty: no number
    Color colour;
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kOrange{251, 139, 65, 255};
constexpr Color kViolet{248, 96, 255, 255};

// Googletest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes. It has to stay in the namespace of HurtCase for that.
void PrintTo(const HurtCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyHurtTable : public ::testing::TestWithParam<HurtCase> {};

TEST_P(EnemyHurtTable, TakesAndShows) {
    const HurtCase& c = GetParam();
    EnemyWorld w({-5.f, 0.f});
    w.h.store.setInt("Treasure", c.treasure);
    Enemy& e = makeKind(w, c.kind, {0.f, 0.f}, c.defend);
    float before = e.health;
    e.EnemyHurt(c.attack, c.id);
    EXPECT_NEAR(before - e.health, c.lost, 1e-3f);
    auto nums = w.numbers();
    if (c.shown[0] == '\0') {
        EXPECT_TRUE(nums.empty());
    } else {
        ASSERT_EQ(nums.size(), 1u);
        // The text is rounded while health loses the exact amount: 3.5 shows as 4, 0.5 as 1 and
        // 0.4 as 0.
        EXPECT_EQ(test::textOf(nums[0]), c.shown);
        EXPECT_EQ(test::colourOf(nums[0]), c.colour);
        // Hits put their number somewhere within half a unit of the enemy.
        Vec2 d = nums[0]->transform().position() - e.transform().position();
        EXPECT_LE(std::fabs(d.x), 0.5f);
        EXPECT_LE(std::fabs(d.y), 0.5f);
    }
}

// Physical damage is first halved by a stone, or doubled by treasure 4 on the ghost class, then
// loses the armour, with a floor of 1. A stone with 16 armour turns 40 into 20 - 16 = 4, and 30
// into 15 - 16, which becomes 1. Treasure 4 on a ghost with 2 armour turns 10 into 20 - 2 = 18.
// Types 2, 3 and 5 skip armour and are halved by the witch; type 6 skips both.
INSTANTIATE_TEST_SUITE_P(
    InjuryTypes, EnemyHurtTable,
    ::testing::Values(
        HurtCase{"PhysicalBelowArmourCostsOne", Kind::Zombie, 999, 12, 1, 10, 1, "1", kWhite},
        HurtCase{"PhysicalMinusArmour", Kind::Zombie, 999, 12, 1, 30, 18, "18", kWhite},
        HurtCase{"StoneHalvesPhysicalFirst", Kind::Stone, 999, 16, 1, 30, 1, "1", kWhite},
        HurtCase{"StoneHalvedThenArmour", Kind::Stone, 999, 16, 1, 40, 4, "4", kWhite},
        HurtCase{"TreasureFourDoublesOnGhosts", Kind::Ghost, 4, 2, 1, 10, 18, "18", kWhite},
        HurtCase{"TreasureFourNotOnStones", Kind::Stone, 4, 16, 1, 40, 4, "4", kWhite},
        HurtCase{"TreasureFourOnTheBossClass", Kind::Boss, 4, 5, 1, 20, 35, "35", kWhite},
        HurtCase{"WitchFullPhysical", Kind::Witch, 999, 3, 1, 30, 27, "27", kWhite},
        HurtCase{"SpellIgnoresArmour", Kind::Zombie, 999, 50, 2, 10, 10, "10", kOrange},
        HurtCase{"SpellHasNoFloor", Kind::Zombie, 999, 0, 2, 0.4f, 0.4f, "0", kOrange},
        HurtCase{"NegativeSpellHeals", Kind::Zombie, 999, 0, 2, -5, -5, "-5", kOrange},
        HurtCase{"WitchHalvesSpell", Kind::Witch, 999, 3, 2, 10, 5, "5", kOrange},
        HurtCase{"ReflectIgnoresArmour", Kind::Stone, 999, 18, 5, 7, 7, "7", kOrange},
        HurtCase{"WitchHalvesReflect", Kind::Witch, 999, 3, 5, 7, 3.5f, "4", kOrange},
        HurtCase{"BurnAtOnce", Kind::Zombie, 999, 9, 3, 10, 10, "10", kOrange},
        HurtCase{"WitchHalvesBurn", Kind::Witch, 999, 3, 3, 10, 5, "5", kOrange},
        HurtCase{"SlowDealsNothing", Kind::Zombie, 999, 0, 4, 0.5f, 0, "", kWhite},
        HurtCase{"TreasureWeaponWhole", Kind::Stone, 999, 18, 6, 25, 25, "25", kViolet},
        HurtCase{"TreasureWeaponIgnoresTraits", Kind::Witch, 999, 3, 6, 0.5f, 0.5f, "1", kViolet},
        HurtCase{"UnknownIdDoesNothing", Kind::Zombie, 999, 0, 7, 50, 0, "", kWhite},
        HurtCase{"ZeroIdDoesNothing", Kind::Zombie, 999, 0, 0, 50, 0, "", kWhite}),
    [](const ::testing::TestParamInfo<HurtCase>& i) { return std::string(i.param.name); });

TEST(EnemyHurt, EveryInjuryButTheSlowSoundsTheHurtCue) {
    struct Row {
        int id;
        int cues;
    };
    for (Row r : {Row{1, 1}, Row{2, 1}, Row{3, 1}, Row{4, 0}, Row{5, 1}, Row{6, 1}, Row{9, 0}}) {
        EnemyWorld w({-5.f, 0.f}, [](Scene& s) {
            // Silent stand-ins for the game's cues, so the manager need not synthesise any.
            for (const char* cue : {"AttackAudio", "AttackAudio2", "Role01_SkillAudio",
                                    "Role02_SkillAudio", "Role04_SkillAudio", "GoodsAudio",
                                    "MenuAudio", "PlayerHurtAudio", "EnemyHurtAudio", "SwordAudio",
                                    "LightingAudio", "BellAudio", "NightMusic", "DayMusic"})
                if (!s.services().audio->findClip(cue))
                    s.services().audio->loadClip(cue, std::vector<std::int16_t>(64, 0), 22050);
            // Added after the clips are loaded, so the manager finds them in place when it starts.
            s.createObject("Audio").addComponent<AudioManager>();
        });
        Enemy& e = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
        // Whatever was played while the world was set up is dropped, leaving just the hit to be
        // counted.
        w.h.audio.clearEvents();
        e.EnemyHurt(3.f, r.id);
        EXPECT_EQ(w.h.audio.playCount("EnemyHurtAudio"), r.cues) << "id " << r.id;
    }
}

TEST(EnemyHurt, AnAbsentTreasureKeyReadsAsTreasureZero) {
    EnemyWorld w({-5.f, 0.f});
    w.h.store.deleteKey("Treasure");
    // A ghost is a kind that would give a wrong default away: 10 - 2 = 8 with treasure 0, but 20 -
    // 2 = 18 with treasure 4.
    Enemy& e = makeKind(w, Kind::Ghost, {0.f, 0.f}, 2.f);
    e.EnemyHurt(10.f, 1);
    EXPECT_FLOAT_EQ(1000.f - e.health, 8.f);  // no doubling: treasure 0 is not treasure 4
}

TEST(EnemyHurt, PhysicalHitsStunFlashAndPushAwayFromThePlayer) {
    for (float playerX : {-5.f, 5.f}) {
        EnemyWorld w({playerX, 0.f});
        Enemy& e = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
        e.EnemyHurt(5.f, 1);
        EXPECT_TRUE(e.ishurt);
        EXPECT_TRUE(e.anim->getBool("hurt"));
        EXPECT_FLOAT_EQ(e.hurtCounter, e.hurtLength);
        // A player at -5 sends the enemy right at 2, one at 5 sends it left. The velocity is read
        // before any step, so EnemyHurt itself must have set it.
        EXPECT_FLOAT_EQ(e.rb->velocity().x, playerX < 0.f ? 2.f : -2.f);
        // The push is stopped about 0.2 s later; the stun ends with the flash.
        w.h.stepSeconds(0.26f);
        EXPECT_EQ(e.rb->velocity(), (Vec2{0.f, 0.f}));
        w.h.stepSeconds(e.hurtLength);
        EXPECT_FALSE(e.ishurt);
        EXPECT_FALSE(e.anim->getBool("hurt"));
    }
}

TEST(EnemyHurt, SpellHitsFlashWithoutStunOrPush) {
    EnemyWorld w({-5.f, 0.f});
    Enemy& e = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
    // Checked without a step: the flash flag is set by the call itself, as the stun and the push
    // are for a physical hit, so their absence here means something.
    e.EnemyHurt(5.f, 2);
    EXPECT_TRUE(e.anim->getBool("hurt"));
    EXPECT_FALSE(e.ishurt);
    EXPECT_EQ(e.rb->velocity(), (Vec2{0.f, 0.f}));
}

TEST(EnemyHurt, TheBossIsStunnedButNeverPushed) {
    EnemyWorld w({-5.f, 0.f});
    Enemy& e = makeKind(w, Kind::Boss, {0.f, 0.f}, 0.f);
    e.EnemyHurt(5.f, 1);
    e.EnemyHurt(5.f, 6);
    EXPECT_TRUE(e.ishurt);
    EXPECT_EQ(e.rb->velocity(), (Vec2{0.f, 0.f}));
}

TEST(EnemyHurt, BurnTicksEveryHalfSecondAtTheEnemyWhileBurning) {
    EnemyWorld w({-50.f, 0.f});
    Enemy& e = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
    e.speed = 0.f;
    e.EnemyHurt(10.f, 3);
    EXPECT_FLOAT_EQ(e.health, 990.f);
    // The first hit's number is removed, and the step after it lets the removal take effect, so
    // the numbers gathered later come from the ticks alone.
    for (auto* n : w.numbers()) n->gameObject().destroy();
    w.h.step();
    // Two ticks fall into this second, at about 0.5 and 1 s: 990 - 10 - 10 = 970. The third would
    // not be due until 1.5 s.
    w.h.stepSeconds(1.01f, 0.01f);
    EXPECT_FLOAT_EQ(e.health, 970.f);
    auto ticks = w.numbers();
    ASSERT_FALSE(ticks.empty());
    for (DamageNum* n : ticks) {
        EXPECT_EQ(test::textOf(n), "10");
        EXPECT_EQ(test::colourOf(n), kOrange);
    }
    // A tick's number starts exactly at the enemy (then rises).
    DamageNum* last = ticks.back();
    EXPECT_FLOAT_EQ(last->transform().position().x, e.transform().position().x);
    // A new burn replaces the amount; leaving the fire (the talisman clears the flag) stops it.
    e.EnemyHurt(4.f, 3);
    EXPECT_FLOAT_EQ(e.harm, 4.f);
    e.ishurting = false;
    e.timer1 = 0.f;
    // Taken after the new burn's own 4, so what follows compares the ticks alone. Four of them
    // would be due in the 2 s if the burning went on, 16 health in all.
    float h = e.health;
    w.h.stepSeconds(2.f);
    EXPECT_FLOAT_EQ(e.health, h);
}

TEST(EnemyHurt, SlowsAreReplacedAndWearOffAfterTheBellsTime) {
    EnemyWorld w({-50.f, 0.f});
    w.skills->bellEffectTime = 1.f;
    Enemy& zombie = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
    Enemy& boss = makeKind(w, Kind::Boss, {0.f, 3.f}, 0.f);
    zombie.EnemyHurt(0.5f, 4);
    boss.EnemyHurt(0.5f, 4);
    EXPECT_FLOAT_EQ(zombie.speedDeBuff, 0.5f);
    // The boss takes a tenth of the slow: 0.5 * 0.1 = 0.05.
    EXPECT_FLOAT_EQ(boss.speedDeBuff, 0.05f);
    w.h.stepSeconds(0.6f);
    zombie.EnemyHurt(0.3f, 4);  // restarts the duration
    w.h.stepSeconds(0.6f);
    // At 1.2 s the boss's 1 s slow is over, while the zombie's was restarted at 0.6 s and lasts
    // until 1.6 s. The newer 0.3 replaces the stronger 0.5: neither the larger nor the sum is
    // kept.
    EXPECT_TRUE(zombie.isLessSpeed);
    EXPECT_FLOAT_EQ(zombie.speedDeBuff, 0.3f);
    EXPECT_FALSE(boss.isLessSpeed);
    EXPECT_FLOAT_EQ(boss.speedDeBuff, 0.f);
    w.h.stepSeconds(0.5f);
    EXPECT_FALSE(zombie.isLessSpeed);
    EXPECT_FLOAT_EQ(zombie.speedDeBuff, 0.f);
}

TEST(EnemyHurt, TheLightningMarkFadesAfterItsTime) {
    EnemyWorld w({-50.f, 0.f});
    Enemy& e = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
    e.injuryType = 1;
    e.injuryTypeTimer = 2.f;
    // The 2 s mark is looked at just before and just after its end, at 1.9 s and 2.1 s.
    w.h.stepSeconds(1.9f);
    EXPECT_EQ(e.injuryType, 1);
    w.h.stepSeconds(0.2f);
    EXPECT_EQ(e.injuryType, 0);
}

TEST(EnemyHurt, HealthAtZeroStartsTheDeathClip) {
    EnemyWorld w({-50.f, 0.f});
    Enemy& e = makeKind(w, Kind::Zombie, {0.f, 0.f}, 0.f);
    e.health = 5.f;
    // 5 - 5 leaves exactly 0, so death must start at zero and not just below it.
    e.EnemyHurt(5.f, 2);
    w.h.step();
    EXPECT_TRUE(e.anim->getBool("death"));
    EXPECT_TRUE(e.IsDying());
    // The death clip switches the body off as it starts.
    w.h.step();
    EXPECT_FALSE(e.coll->enabled());
}

}  // namespace
}  // namespace lf
