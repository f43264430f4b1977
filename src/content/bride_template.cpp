/*
 * Assembles the boss and her projectile from components, once as templates that scenes can
 * instantiate. EnemyBride on the root holds the behaviour and is given its timings, its sensor,
 * its after-image and its health bar here. The animator's clips call back by event name
 * (StartDash, EndFlicker, DisableCollider, Death), while its bool parameters decide when a clip is
 * entered and left. The looks sit on a child sprite, so they can move the picture without moving
 * the body that collides.
 */
#include "content/bride_template.hpp"

#include <memory>
#include <string>

#include "art/sprite_bank.hpp"
#include "art/ui/palette.hpp"
#include "content/enemy_templates.hpp"
#include "content/prefab_kit.hpp"
#include "content/values/bride_values.hpp"
#include "content/values/enemy_values.hpp"
#include "content/values/layers.hpp"
#include "enemies/bride_look.hpp"
#include "enemies/enemy_bride.hpp"
#include "enemies/enemy_bride_attack.hpp"
#include "enemies/fire_look.hpp"
#include "enemies/hurt_shader.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

namespace bv = bride_values;
namespace ev = enemy_values;
namespace pal = art::palette;

namespace {

using K = AnimCondition::Kind;

// Walk until `dash` (the wind-up, StartDash at its end) or `flicker` (the teleport,
// EndFlicker at its end); `death` from anywhere: the body goes at once, Death at the end.
const std::shared_ptr<const AnimatorController>& brideController() {
    // One controller, built on the first call and then shared as const by each bride.
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {animBool("hurt"), animBool("death"), animBool("dash"),
                         animBool("flicker")};
        AnimState walk = animState("walk", 1.f, true);
        AnimState windup = animState("windup", bv::kWindUpLength, false);
        // The event sits at the clip's very end, so the dash starts when the wind-up is over. The
        // clip's end does not lead back to walk: that takes dash turning false, and flicker below
        // works the same way.
        windup.events = {{bv::kWindUpLength, "StartDash"}};
        AnimState flicker = animState("flicker", bv::kFlickerLength, false);
        flicker.events = {{bv::kFlickerLength, "EndFlicker"}};
        AnimState death = animState("death", bv::kDeathLength, false);
        // The collider goes at time 0, so a dying bride no longer blocks or touches anything while
        // the clip plays out; Death comes only at its end.
        death.events = {{0.f, "DisableCollider"}, {bv::kDeathLength, "Death"}};
        a->states = {walk, windup, flicker, death};
        // An empty source state stands for any state. No transition leaves death, and windup and
        // flicker are reached only from walk, so neither can cut into the other.
        a->transitions = {
            animTransition("", "death", {{"death", K::IfTrue}}),
            animTransition("walk", "windup", {{"dash", K::IfTrue}}),
            animTransition("windup", "walk", {{"dash", K::IfFalse}}),
            animTransition("walk", "flicker", {{"flicker", K::IfTrue}}),
            animTransition("flicker", "walk", {{"flicker", K::IfFalse}}),
        };
        a->defaultState = "walk";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// A name the bank does not have gives an empty frame instead of a null dereference.
HurtShader::Frame frameOf(const art::SpriteBank& bank, const std::string& name) {
    const art::SpriteRef* s = bank.find(name);
    return s ? prefab::frameOf<HurtShader::Frame>(*s) : HurtShader::Frame{};
}

// A null look becomes an empty sprite name, which is how quad asks for a plain rectangle.
SpriteRenderer& sprite(GameObject& parent, const char* name, Vec2 at, const char* look, int order) {
    return prefab::addSprite(parent, name, at, look ? look : "", order);
}

// A plain quad on the bar's canvas (canvas units), pivot as given.
SpriteRenderer& quad(GameObject& canvas, const char* name, Vec2 at, Vec2 size, Vec2 pivot, Color c,
                     int order) {
    SpriteRenderer& q = sprite(canvas, name, at, nullptr, order);
    q.size = size;
    q.pivot = pivot;
    q.tint = c;
    return q;
}

// The position is in canvas units but the glyphs are not: 0.02 * 50 = 1 cancels the canvas's
// scale, so pixelHeight means the same as elsewhere, while an x of 24 lands 24 * 0.02 = 0.48 from
// the centre.
TextRenderer& text(GameObject& canvas, const char* name, Vec2 at, const char* shown, Color c) {
    GameObject& o = canvas.scene().createObject(name, &canvas);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale({50.f, 50.f});  // back to world size under the 0.02 canvas
    auto& t = o.addComponent<TextRenderer>();
    t.text = shown;
    t.pixelHeight = bv::kBarTextHeight;
    t.color = c;
    // Above the bar's own layers: frame and back are at 7, fill and shine at 8.
    t.sortingOrder = 9;
    return t;
}

// Builds the bar on a child canvas scaled by 0.02 and hands the bride the parts that change: both
// numbers, the fill with its full width, and the canvas's transform.
void buildHealthBar(GameObject& root, EnemyBride& bride) {
    Scene& s = root.scene();
    GameObject& canvas = s.createObject("Canvas", &root);
    canvas.transform().setLocalPosition({0.f, bv::kBarLift});
    canvas.transform().setLocalScale({0.02f, 0.02f});
    const float w = bv::kBarWidth, h = bv::kBarHeight;
    // Six units larger than the bar each way, so a rim of 3 units shows on every side. It shares
    // order 7 with the back and is made before it.
    quad(canvas, "BarFrame", {}, {w + 6.f, h + 6.f}, {0.5f, 0.5f}, pal::kBrideBarFrame, 7);
    quad(canvas, "BarBack", {}, {w, h}, {0.5f, 0.5f}, pal::kBrideBarBack, 7);
    // The pivot is on the left edge and the quad stands at -w/2, so a change of size.x moves only
    // the right end: at half of w the fill runs from -w/2 to 0.
    SpriteRenderer& fill =
        quad(canvas, "health_image", {-w * 0.5f, 0.f}, {w, h}, {0.f, 0.5f}, pal::kBrideBarFill, 8);
    // Centred at 0.22h with a height of 0.3h, it covers 0.07h to 0.37h, inside the bar's upper
    // half.
    quad(canvas, "BarShine", {0.f, h * 0.22f}, {w, h * 0.3f}, {0.5f, 0.5f}, pal::kBrideBarShine, 8);
    const Color gold = pal::kBrideBarText;
    bride.currentHealthText = &text(canvas, "currentHealthText", {-24.f, 20.f}, "0", gold);
    text(canvas, "Slash", {0.f, 20.f}, "/", gold);
    bride.maxHealthText = &text(canvas, "maxHealthText", {24.f, 20.f}, "0", gold);
    bride.health_image = &fill;
    // The width of a full bar, kept apart because the fill's own size is what shrinks.
    bride.health_imageWidth = w;
    bride._canvas = &canvas.transform();
}

void buildBride(GameObject& root) {
    Scene& s = root.scene();
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    root.setTag("Enemy");
    root.setLayer(layers::kEnemy);
    auto& rb = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    rb.setMass(8.f);  // the crowd does not shove a boss about
    root.addComponent<Collider2D>(Shape2D::circle(bv::kRadius, {0.f, bv::kBodyLift}));
    // Added before the look is built, which fetches it from the root with getComponent.
    root.addComponent<Animator>().setController(brideController());
    auto& bride = root.addComponent<EnemyBride>();
    bride.hurtLength = ev::kHurtLength;
    // Points at the shared enemy template and does not copy it.
    bride.damageNum = &enemyTemplates().damageNum;
    bride.dashingTime = bv::kDashingTime;
    bride.noDashTime = bv::kNoDashTime;
    bride.progress = bv::kStartProgress;
    bride.fireNum = bv::kFireNum;
    bride.noFireTime = bv::kNoFireTime;
    bride.noFlickerTime = bv::kNoFlickerTime;

    // A child of its own, because the sensor needs another layer than the body; it is centred at
    // the same height as the body's circle.
    GameObject& check = s.createObject("DashCheckBox", &root);
    check.setLayer(layers::kEnemySensor);
    bride.dashCheckBox = &check.addComponent<Collider2D>(
        Shape2D::circle(bv::kDashCheckRadius, {0.f, bv::kBodyLift}), true);

    // The look: aura under her, the dress, a hit spark; the after-image trailing behind.
    SpriteRenderer& aura = sprite(root, "Aura", {0.f, 0.55f}, "enemy.bride.aura", -1);
    aura.visible = false;
    SpriteRenderer& shadow = sprite(root, "Shadow", {0.f, 0.02f}, "effect.shadow", -1);
    // Scales the size the sprite already has, so this must come after sprite() has set it.
    shadow.size = shadow.size * 1.6f;
    shadow.tint.a = 150;
    GameObject& body = s.createObject("Sprite", &root);
    body.transform().setLocalPosition({0.f, 0.1f});
    auto& sr = body.addComponent<SpriteRenderer>();
    // Must come before baseTint is read from sr below, or the look would keep the tint from before
    // the sprite was applied.
    bank.apply(sr, "enemy.bride.walk0");
    auto& look = body.addComponent<HurtShader>();
    // The number is appended to the prefix, so this takes walk0 to walk3.
    look.walkFrames = prefab::strip<HurtShader::Frame>(bank, "enemy.bride.walk", 4);
    look.castFrames = {frameOf(bank, "enemy.bride.windup0")};
    look.castLength = 0.1f;
    look.frameTime = 0.22f;
    look.floats = true;
    look.bob = 0.07f;
    look.squash = 0.03f;
    look.baseTint = sr.tint;
    look.flashes = ev::kHurtFlashes;
    look.deathLength = bv::kDeathLength;
    look.deathShrink = 0.5f;
    look.shadow = &shadow;
    look.leanDegrees = 4.f;
    // A child of the body sprite, so it follows the bob and lean; at rest it stands 0.1 + 1 = 1.1
    // above the root. The flash below hangs on the root and stays put when the body moves.
    SpriteRenderer& spark = sprite(body, "Spark", {0.f, 1.f}, "effect.spark.0", 1);
    spark.visible = false;
    look.spark = &spark;
    SpriteRenderer& flash = sprite(root, "Flash", {0.f, 0.9f}, "effect.smoke.0", 2);
    flash.tint = pal::kBrideFlash;
    flash.visible = false;
    // Drives the aura and flash, which start invisible, from the bride and her animator; it also
    // gets the walk look that shares its object.
    auto& extra = body.addComponent<BrideLook>();
    extra.bride = &bride;
    extra.anim = root.getComponent<Animator>();
    extra.walk = &look;
    extra.aura = &aura;
    extra.flash = &flash;

    // A separate object under the root, so the whole after-image is switched with setActive. It
    // stands 0.7 to the left, one order behind the body.
    GameObject& ghost = s.createObject("DashGhost", &root);
    ghost.transform().setLocalPosition({-0.7f, 0.1f});
    auto& g = ghost.addComponent<SpriteRenderer>();
    bank.apply(g, "enemy.bride.after");
    g.tint = pal::kBrideAfterImage;
    g.sortingOrder = -1;
    ghost.setActive(false);
    bride.ghost = &ghost;

    buildHealthBar(root, bride);

    auto& light = root.addComponent<PointLight2D>();
    light.radius = 2.2f;
    light.color = pal::kBrideLight;
    light.intensity = 0.6f;
}

void buildBrideFire(GameObject& root) {
    Scene& s = root.scene();
    root.setLayer(layers::kEnemyShot);
    // Kinematic, so forces and collisions do not push the shot off its course.
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    root.addComponent<Collider2D>(Shape2D::circle(bv::kFireRadius, {0.f, bv::kBodyLift + 0.3f}),
                                  true);
    auto& fire = root.addComponent<EnemyBride_attack>();
    fire.moveSpeed = bv::kFireSpeed;
    fire.lifetime = bv::kFireLifetime;
    fire.push = bv::kFirePush;
    auto& light = root.addComponent<PointLight2D>();
    light.radius = 1.3f;
    light.color = pal::kBrideFireLight;
    light.intensity = 0.8f;
    // Raised by the same amount as the collider, so the picture and the area that hits stay
    // together; change both or neither.
    SpriteRenderer& sr =
        sprite(root, "Sprite", {0.f, bv::kBodyLift + 0.3f}, "enemy.bride.fire.0", 1);
    auto& look = sr.gameObject().addComponent<FireLook>();
    look.frames = prefab::strip<HurtShader::Frame>(s, "enemy.bride.fire.", 3);
    look.scale = bv::kFireLook;
}

}  // namespace

const Template& brideTemplate() {
    static const Template t{"EnemyBride", buildBride};
    return t;
}

const Template& brideFireTemplate() {
    static const Template t{"BrideFire", buildBrideFire};
    return t;
}

}  // namespace lf
