/*
 * Makes the table of role templates: for each role a name and a function that fills a given root
 * object with components. Each function runs buildRole for the parts the roles share, then adds
 * what its own role needs, such as a swing area, a hidden skill image, a firing point or pointers
 * to further templates. The parts are tied together by plain pointers set during the build, and
 * the child objects hang under the same root. The table and the animator controller are
 * function-local statics, made on the first call and shared afterwards.
 */
#include "content/role_templates.hpp"

#include <memory>

#include "art/sprite_bank.hpp"
#include "art/ui/palette.hpp"
#include "content/enemy_templates.hpp"
#include "content/prefab_kit.hpp"
#include "content/role_skill_templates.hpp"
#include "content/run_scenery.hpp"
#include "content/values/layers.hpp"
#include "content/values/role_skill_values.hpp"
#include "content/values/role_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_attack_range.hpp"
#include "player/player_role01.hpp"
#include "player/player_role02.hpp"
#include "player/player_role03.hpp"
#include "player/player_role04.hpp"
#include "player/role_look.hpp"

namespace lf {

namespace {

namespace pal = art::palette;
using namespace role_values;

// One controller serves the four roles, because they differ in their sprites and not in their
// states. The pointee is const, so no role can change it for the others.
std::shared_ptr<const AnimatorController> roleAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        // The transitions below refer to these parameters by their text, so a renamed parameter
        // has to be renamed there as well.
        c->parameters = {animBool("death"), animBool("walk"), animTrigger("attacking")};
        c->states = {animState("idle", 0.9f, true), animState("walk", 0.44f, true),
                     animState("attack", 0.35f, false), animState("death", 1.5f, false)};
        using K = AnimCondition::Kind;
        // The first two name no source state, and they are the only ways into death and attack.
        // The death check on the attack transition keeps an attack raised while dying from pulling
        // the role out of its death state, which has no transition of its own leading out. Attack
        // ends in idle and not in walk, so a role that strikes while walking passes through idle
        // before it walks again.
        c->transitions = {
            animTransition("", "death", {{"death", K::IfTrue}}),
            animTransition("", "attack", {{"attacking", K::Trigger}, {"death", K::IfFalse}}),
            animTransition("attack", "idle", {}, true),
            animTransition("idle", "walk", {{"walk", K::IfTrue}}),
            animTransition("walk", "idle", {{"walk", K::IfFalse}}),
        };
        c->defaultState = "idle";
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Role must offer the fields set below, since they are written on the concrete class. The new
// component is returned so that the caller can add the pointers that belong to one role alone.
template <class Role>
Role& buildRole(GameObject& root, const char* look, float skillTime, float skillCooldown) {
    Scene& s = root.scene();
    root.setTag("Player");
    root.setLayer(layers::kPlayer);
    auto& rb = root.addComponent<Rigidbody2D>();
    root.addComponent<Collider2D>(Shape2D::circle(kBodyRadius, {0.f, kBodyLift}));
    auto& sprite = root.addComponent<SpriteRenderer>();
    // The look is the middle part of the sprite name: "simu" gives "role.simu.idle0" here and the
    // prefix "role.simu." for RoleLook below. A new look therefore needs sprites under that
    // naming.
    art::SpriteBank::of(s.services()).apply(sprite, std::string("role.") + look + ".idle0");
    auto& anim = prefab::addAnimator(root, roleAnimator());
    auto& lookBehaviour = root.addComponent<RoleLook>();
    lookBehaviour.spritePrefix = std::string("role.") + look + ".";
    lookBehaviour.anim = &anim;
    lookBehaviour.body = &rb;
    lookBehaviour.sprite = &sprite;

    auto& role = root.addComponent<Role>();
    role.level = kStartLevel;
    role.flashes = kFlashes;
    role.duration = kBlinkDuration;
    role.skillingTime = skillTime;
    role.noSkillTime = skillCooldown;
    // Only the address is kept, so the enemy templates must outlive the roles.
    role.damageNum = &enemyTemplates().damageNum;

    GameObject& light = s.createObject("PlayerLight", &root);
    light.transform().setLocalPosition({0.f, 0.6f});
    addPlayerLight(light);
    role.playerLight = &light;

    // The danger sign a ghost raises over the player's head while it is near (the ghost
    // switches it on and off). Only a look: a sensor here would reach the role's own hit step.
    GameObject& danger = s.createObject("PlayerDangerCheck", &root);
    danger.transform().setLocalPosition({0.f, kDangerSignHeight});
    // Together with the sign's own scale this gives 0.02 × 50 = 1, so the mark keeps its plain
    // size. Changing one of the two numbers alone would resize it.
    danger.transform().setLocalScale({0.02f, 0.02f});
    GameObject& sign = s.createObject("Sign", &danger);
    sign.transform().setLocalScale({50.f, 50.f});  // undoes the facing scale's size
    auto& mark = sign.addComponent<TextRenderer>();
    mark.text = "!";
    mark.pixelHeight = 54.f;
    mark.color = pal::kDangerMark;
    mark.sortingOrder = 5;
    // The sign below stays active in itself and is hidden through this parent, so switching the
    // parent on is enough to show it.
    danger.setActive(false);
    role.playerDangerCheck = &danger;
    return role;
}

// The swing's sensor area in front of the role, grown by the attack range (its object's
// scale), switched on by the swing.
Collider2D& addSwingArea(GameObject& root) {
    GameObject& area = root.scene().createObject("AttackArea", &root);
    area.setLayer(layers::kPlayerAttack);
    // The offset is local to the area object, so scaling that object moves the circle outwards as
    // well as widening it: at scale 1.5 its centre lies 1.5 times as far away.
    auto& c = area.addComponent<Collider2D>(
        Shape2D::circle(kSwingRadius, {kSwingReach, kBodyLift + 0.3f}), true);
    area.addComponent<PlayerAttackRange>();
    return c;
}

// An image of the role itself as a child object, hidden until its skill shows it.
GameObject& addSkillImage(GameObject& root, const char* name, const std::string& sprite, Color tint,
                          Vec2 at, float scale, int order) {
    Scene& s = root.scene();
    GameObject& image = s.createObject(name, &root);
    auto& g = image.addComponent<SpriteRenderer>();
    art::SpriteBank::of(s.services()).apply(g, sprite);
    g.tint = tint;
    g.sortingOrder = order;
    image.transform().setLocalPosition(at);
    image.transform().setLocalScale({scale, scale});
    // The object is inactive from here on, so the returned reference is what the role keeps in
    // order to show it later.
    image.setActive(false);
    return image;
}

}  // namespace

const RoleTemplates& roleTemplates() {
    // Making the table builds no role: the stored functions run later, when they are called with a
    // root object.
    static const RoleTemplates all = [] {
        RoleTemplates t;
        // The index is one below the number in the name: roles[0] builds Player_role01 and
        // roles[3] builds Player_role04.
        t.roles[0] = {"Player_role01", [](GameObject& root) {
                          auto& r = buildRole<Player_role01>(root, "zhengyi", kRole1DashTime,
                                                             kRole1DashCooldown);
                          r.attackArea = &addSwingArea(root);
                          GameObject& ghost =
                              addSkillImage(root, "DashGhost", "role.zhengyi.walk1",
                                            pal::kDashAfterImage, {-0.35f, 0.f}, 1.f, 0);
                          r.ghost = &ghost;
                      }};
        t.roles[1] = {"Player_role02", [](GameObject& root) {
                          namespace rv = role_skill_values;
                          auto& r = buildRole<Player_role02>(root, "qianhe", rv::kRole2SkillTime,
                                                             rv::kRole2SkillCooldown);
                          r.attackArea = &addSwingArea(root);
                          // The war spirit: the role's own strike, larger and crimson,
                          // looming behind her while the boost lasts.
                          r.ghost = &addSkillImage(
                              root, "SpiritGhost", "role.qianhe.attack1", pal::kWarSpirit,
                              {-rv::kRole2SpiritBehind, 0.05f}, rv::kRole2SpiritScale, -1);
                      }};
        t.roles[2] = {
            "Player_role03", [](GameObject& root) {
                namespace rv = role_skill_values;
                auto& r = buildRole<Player_role03>(root, "simu", rv::kRole3SkillTime,
                                                   rv::kRole3SkillCooldown);
                // This role gets a point instead of a swing area. It is a bare child, so the point
                // moves along with the role.
                GameObject& at = root.scene().createObject("AttackPosition", &root);
                at.transform().setLocalPosition({rv::kAttackPositionX, rv::kAttackPositionY});
                r.attackPosition = &at.transform();
                // Both ghosts are kept as templates; nothing is spawned while the role is being
                // built.
                r.smallGhost = &smallGhostTemplate();
                r.bigGhost = &bigGhostTemplate();
            }};
        t.roles[3] = {"Player_role04", [](GameObject& root) {
                          namespace rv = role_skill_values;
                          auto& r = buildRole<Player_role04>(root, "shijian", rv::kRole4SkillTime,
                                                             rv::kRole4SkillCooldown);
                          r.attackArea = &addSwingArea(root);
                          r.skillObj = &lightningBurstTemplate();
                      }};
        return t;
    }();
    return all;
}

}  // namespace lf
