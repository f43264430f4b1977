// The skill record and scheduler of the run: every skill's level and numbers, read by the
// skill objects while they act and by the player and enemies (shield charges, slow length,
// lightning bonus). Every frame it casts each learned skill whose cool-down has run out and
// counts the cool-downs. Single live instance.
//
// Skill numbers: 0 sword, 1 shield, 2 fire, 3 jade, 4 bell, 5 puppet, 6 thunder token.
// The objects it makes come from pools of its own (one per template), so after the first
// casts a cast reuses idle objects instead of making new ones.
#pragma once

#include <memory>
#include <vector>

#include "content/values/skill_values.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;
class PlayerController;
class SkillObjectPool;
class Transform;
struct Template;

class SkillUseControl : public Behaviour,
                        public SceneInstance<SkillUseControl, SecondCopy::DestroyNewcomer> {
public:
    // The player's transform: every skill spawns at or around it (set at the first frame).
    Transform* playerPos = nullptr;

    // Skill levels (0: not learned, 1 to 5 once learned).
    int swordLevel = 0;
    int shieldLevel = 0;
    int fireLevel = 0;
    int jadeLevel = 0;
    int bellLevel = 0;
    int puppetLevel = 0;
    int lightningLevel = 0;

    // The cool-down of skill 0..6 is counting (startTimer6, the puppet's, is never used).
    bool startTimer1 = false;
    bool startTimer2 = false;
    bool startTimer3 = false;
    bool startTimer4 = false;
    bool startTimer5 = false;
    bool startTimer6 = false;
    bool startTimer7 = false;

    // Seconds counted in the current cool-down (puppetTimer is not used).
    float swordTimer = 0.f;
    float shieldTimer = 0.f;
    float fireTimer = 0.f;
    float jadeTimer = 0.f;
    float bellTimer = 0.f;
    float puppetTimer = 0.f;
    float lightningTimer = 0.f;

    // Sword.
    const Template* copperSword = nullptr;
    bool isSword = true;
    float swordSpeed = skill_values::kSwordSpeed;
    float swordAttackPower = skill_values::kSwordAttackPower;
    float swordFlyingTime = skill_values::kSwordFlyingTime;
    float noSwordTime = skill_values::kNoSwordTime;
    float swordRange = skill_values::kSwordRange;
    int swordNum = skill_values::kSwordNum;
    int swordDirection = 1;

    // Shield (the bagua mirror): charges build up from the start of the run.
    const Template* shield = nullptr;
    bool isShield = true;
    bool shielding = false;
    float noShieldTime = skill_values::kNoShieldTime;
    int shieldNum = skill_values::kShieldNum;
    int shieldMaxNum = skill_values::kShieldMaxNum;

    // Fire talisman.
    const Template* fire = nullptr;
    float fireAttackPower = skill_values::kFireAttackPower;
    bool isFire = true;
    float fireSpeed = skill_values::kFireSpeed;
    float noFireTime = skill_values::kNoFireTime;
    float fireNum = skill_values::kFireNum;
    int fireDirection = 1;

    // Jade pendant.
    const Template* jade = nullptr;
    float jadeAttackPower = skill_values::kJadeAttackPower;
    bool isJade = true;
    float jadeing = skill_values::kJadeing;
    float jadeSpeed = skill_values::kJadeSpeed;
    float noJadeTime = skill_values::kNoJadeTime;
    int jadeNum = skill_values::kJadeNum;
    float jadePosition = skill_values::kJadePosition;
    float jadeRadius = skill_values::kJadeRadius;

    // Soul bell.
    const Template* bell = nullptr;
    float bellEffectPower = skill_values::kBellEffectPower;
    bool isBell = true;
    float belling = skill_values::kBelling;
    float noBellTime = skill_values::kNoBellTime;
    float bellEffectTime = skill_values::kBellEffectTime;  // how long a slow lasts, seconds
    float bellRange = skill_values::kBellRange;

    // Wooden puppet.
    const Template* puppet = nullptr;
    float puppetAttack = skill_values::kPuppetAttack;
    float puppetSpeed = skill_values::kPuppetSpeed;
    float puppetAttackTiming = skill_values::kPuppetAttackTiming;
    int puppetNum = skill_values::kPuppetNum;
    int currentPuppetNum = 0;

    // Thunder token.
    const Template* lightning = nullptr;
    bool isLightning = true;
    float lightningAttackPower = skill_values::kLightningAttackPower;
    float noLightningTime = skill_values::kNoLightningTime;
    // Bonus bolt damage earned by enemies dying marked by a bolt.
    float additionalLightningPower = 0.f;

    SkillUseControl();
    ~SkillUseControl() override;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The scheduler's steps, run every frame in this order.
    void FlySword();
    void Shield();
    void Fire();
    void Jade();
    void Bell();
    void Puppet();
    void Lightning();

    // The skill is in the icon control's list of learned skills and has a level.
    bool IsLearned(int skillNum) const;
    // The level field of a skill number (0 for a number out of range).
    int LevelOf(int skillNum) const;
    // The same field to change, or null for a number out of range.
    int* LevelField(int skillNum);

    // Makes an object of the template at a world position, from its pool (a fresh one the
    // first times). Null when the template is missing.
    GameObject* Spawn(const Template* t, Vec2 at);
    // Takes an object made by Spawn back into its pool; false when it has no pool here.
    bool Recycle(GameObject& o, const Template* origin);
    // The pool of a template, made on first use (for warming up and for measurements).
    SkillObjectPool& PoolOf(const Template& t);

    // The live player, when there is one.
    static PlayerController* Player();

private:
    // Where the player stands now (the scheduler's own position without a player).
    Vec2 CastPoint();
    void FindPlayer();

    ObjectRef playerRef_;
    std::vector<std::unique_ptr<SkillObjectPool>> pools_;
};

}  // namespace lf
