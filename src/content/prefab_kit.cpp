/*
 * Small builders that templates call to put an object together: each adds a component, fills it
 * from its arguments and returns a reference for further tuning. Sprites, looks and areas get a
 * child object of their own, while the animator and the light go on the root itself.
 */
#include "content/prefab_kit.hpp"

#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "skills/skill_look.hpp"

namespace lf::prefab {

SpriteRenderer& addSprite(GameObject& parent, const char* name, Vec2 at, std::string_view sprite,
                          int order, float scale) {
    Scene& scene = parent.scene();
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& sr = o.addComponent<SpriteRenderer>();
    art::SpriteBank::of(scene.services()).apply(sr, sprite, scale);
    sr.sortingOrder = order;
    return sr;
}

SkillLook& addSkillLook(GameObject& root, const char* name, Vec2 at, std::string_view sprite,
                        int order, float scale) {
    SpriteRenderer& sr = addSprite(root, name, at, sprite, order, scale);
    // The look remembers the sprite's resting tint and place: its states animate from there.
    auto& look = sr.gameObject().addComponent<SkillLook>();
    // Looked up once, here: if the root has no Animator yet, the look is left with a null one.
    look.anim = root.getComponent<Animator>();
    look.sprite = &sr;
    // addSprite has already applied the bank's sprite, so a tint set by it is the one remembered.
    look.baseTint = sr.tint;
    look.basePosition = at;
    return look;
}

Animator& addAnimator(GameObject& root, std::shared_ptr<const AnimatorController> controller) {
    auto& anim = root.addComponent<Animator>();
    anim.setController(std::move(controller));
    return anim;
}

PointLight2D& addLight(GameObject& root, const LightValues& values) {
    auto& light = root.addComponent<PointLight2D>();
    light.radius = values.radius;
    light.color = values.color;
    light.intensity = values.intensity;
    return light;
}

Collider2D& addArea(GameObject& root, const char* name, float radius, float lift, int layer,
                    bool sensor) {
    // The child lets the area sit on a different layer from the root. It gets no offset itself;
    // the lift goes into the circle's centre.
    GameObject& o = root.scene().createObject(name, &root);
    o.setLayer(layer);
    return o.addComponent<Collider2D>(Shape2D::circle(radius, {0.f, lift}), sensor);
}

}  // namespace lf::prefab
