/*
 * Holds the rules the roles share: taking damage, dying, levelling and turning. PlayerHurt only
 * lowers currentHealth; DeathDetection, run at the start of BaseFrame, reacts to it. Two timers
 * counted down there separate hits: isHurtTime blocks further health loss, while noHurtTime, set
 * by the blink, keeps the player and enemy layers from colliding.
 */
#include "player/player_controller.hpp"

#include "art/ui/palette.hpp"
#include "content/values/layers.hpp"
#include "core/damage_num.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "player/player_attack_defend.hpp"
#include "progression/treasure_system.hpp"
#include "services/audio_cue.hpp"
#include "services/comfort_control.hpp"
#include "services/saved_data.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

// Whoever set the pointer (the role point, a test), the player's own end clears it: a scene
// without a run manager must not leave it behind.
PlayerController::~PlayerController() {
    if (Globalmanager::player == this) Globalmanager::player = nullptr;
}

void PlayerController::BaseFirstFrame() {
    coll = gameObject().getComponent<Collider2D>();
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    sr = gameObject().getComponentInChildren<SpriteRenderer>();
    if (Globalmanager::instance) joystick = Globalmanager::instance->joystick;
}

void PlayerController::BaseFrame() {
    DeathDetection();
    // Contact with enemies comes back here, not at the end of the blink, so a blink that starts
    // during another one extends the window by setting noHurtTime again.
    if (noHurtTime <= 0.f) {
        noHurt = false;
        scene().physics().setLayerCollision(layers::kPlayer, layers::kEnemy, true);
    } else {
        noHurtTime -= time().deltaTime();
    }
    if (isHurtTime <= 0.f)
        isHurt = false;
    else
        isHurtTime -= time().deltaTime();
}

void PlayerController::PlayerHurt(float enemyAttack) {
    playCue(Cue::PlayerHurt);
    SavedData saved(services());
    // The counter-attack box bursts on every hit, absorbed and ignored ones too.
    if (saved.getFloat("T_AttackDefendNum") > 0.f && Globalmanager::instance)
        if (PlayerAttackDefend* box = Globalmanager::instance->attackDefendBox)
            if (box->anim) box->anim->setBool("attacking", true);
    SkillUseControl* skills = SkillUseControl::instance;
    if (skills && skills->shielding && !noHurt) {
        noHurt = true;
        // On the last charge shielding goes off first, then the count drops from 1 to 0.
        if (skills->shieldNum < 2) skills->shielding = false;
        skills->shieldNum -= 1;
        skills->startTimer2 = true;
    } else if (!isHurt) {
        isHurt = true;
        isHurtTime = 0.2f;
        // Armour is subtracted before the buff takes its share: attack 30, armour 10 and buff 0.25
        // give 15. A result below 1, negative ones included, costs exactly 1 health, so armour
        // never heals.
        float amount = (enemyAttack - defend) * (1.f - defendBuff);
        float shown = amount;
        if (amount < 1.f) {
            currentHealth -= 1.f;
            shown = 1.f;
        } else {
            currentHealth -= amount;
        }
        if (damageNum && ComfortControl::current().damageNumbers())
            if (DamageNum* d = DamageNum::Spawn(scene(), *damageNum, transform().position()))
                d->ShowUIDamage(shown, 1);
        if (saved.getInt("Treasure") == 0 && TreasureSystem::instance) {
            float& power = TreasureSystem::instance->attackPower_Treasure00;
            // Each hit that costs health also takes a fifth off the treasure's power, with 20 as
            // the floor: 100 becomes 80, 24 becomes 20.
            power = power * 0.8f > 20.f ? power * 0.8f : 20.f;
        }
    }
    // Outside both branches, so a hit absorbed by the shield or ignored during isHurt blinks too.
    startSequence(IsBlinking(flashes, duration));
}

TimedSequence PlayerController::IsBlinking(int flashCount, float length) {
    scene().physics().setLayerCollision(layers::kPlayer, layers::kEnemy, false);
    noHurtTime = duration;
    // Each flash is half tinted, half plain: 3 flashes over 1 second make each half about 0.167
    // seconds.
    float half = length / static_cast<float>(flashCount) * 0.5f;
    // Red at full flash strength; towards plain white as the player turns flashes down.
    const auto gb = std::uint8_t(255.f * (1.f - ComfortControl::current().flashStrength()) + 0.5f);
    for (int i = 0; i < flashCount; ++i) {
        if (sr) sr->tint = Color{255, gb, gb, 255};
        co_await waitSeconds(half);
        if (sr) sr->tint = art::palette::kUntinted;
        co_await waitSeconds(half);
    }
}

void PlayerController::DeathDetection() {
    if (currentHealth > 0.f) return;
    Globalmanager* gm = Globalmanager::instance;
    int reborn = SavedData(services()).getInt("RebornNum");
    // Dying goes ahead when any condition for a revival fails: no run manager, isReborn already
    // set, or no RebornNum or useNum left.
    if (!gm || gm->isReborn || reborn <= 0 || gm->useNum <= 0) {
        if (anim) anim->setBool("death", true);
        // This check runs again while health stays at 0 or below; the flag lets Death be scheduled
        // only once.
        if (!deathStarted_) {
            deathStarted_ = true;
            registerOperation("Death", [this] { Death(); });
            invoke("Death", 1.5f);
        }
        return;
    }
    // A revival is still possible, so time stops and health is left as it is; the menu is asked
    // for on every call until health rises.
    time().setTimeScale(0.f);
    if (MenuControl2::instance) MenuControl2::instance->OpenAdvertisingMenu();
}

void PlayerController::Death() {
    if (MenuControl2::instance) MenuControl2::instance->GameOver();
}

void PlayerController::LevelSystem() {
    if (currentExp < maxExp) return;
    MenuControl2* menu = MenuControl2::instance;
    bool menuOpen = menu && menu->upgradeMenu && menu->upgradeMenu->activeSelf();
    // No level is gained while the upgrade menu is open. Experience for several levels stays in
    // currentExp and is spent one level per call.
    if (!menuOpen) {
        level += 1;
        // The order matters at multiples of 50, where both steps apply: upExp 5 becomes 5 x 2 =
        // 10, then 11.
        if (level % 50 == 0) upExp = upExp * static_cast<float>(static_cast<int>(upExp * 0.5f));
        if (level % 10 == 0) upExp += 1.f;
        if (level % 5 == 0) isPassiveSkill = true;
        // The old threshold is paid before it grows, so 130 of 100 leaves 30 towards the next
        // level.
        currentExp -= maxExp;
        maxExp = maxExp + upExp * static_cast<float>(random().range(45, 56));
        playCue(Cue::Menu);
    }
    if (menu) menu->OpenPlayerUpgradeMenu();
}

void PlayerController::onContactEnter(Collider2D& other) {
    scenery.touched(other);
    GameObject& enemy = other.gameObject();
    if (!enemy.compareTag("Enemy")) return;
    // The side is read from the enemy's facing, not from positions: an x scale of exactly 1 turns
    // the player left and pushes it right, anything else the reverse. A swing keeps its facing but
    // is still pushed, and vertical speed is kept.
    bool enemyFacesRight = enemy.transform().localScale().x == 1.f;
    if (!attacking) TurnTo(enemyFacesRight ? -1 : 1);
    if (rb) rb->setVelocity({enemyFacesRight ? 4.f : -4.f, rb->velocity().y});
}

void PlayerController::onContactStay(Collider2D& other) {
    scenery.touched(other);
}

void PlayerController::TurnTo(int dir) {
    x_direction = dir >= 0 ? 1 : -1;
    const float f = static_cast<float>(x_direction);
    // The whole scale is overwritten, so another size set on the player would last only until the
    // next turn.
    transform().setLocalScale({f, 1.f});
    if (playerDangerCheck) playerDangerCheck->transform().setLocalScale({0.02f * f, 0.02f});
}

}  // namespace lf
