#include "content/role_skill_templates.hpp"

#include <memory>
#include <string>

#include "art/sprite_bank.hpp"
#include "content/layers.hpp"
#include "content/values/role_skill_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_role04.hpp"
#include "skills/skill_look.hpp"

namespace lf {

namespace rv = role_skill_values;

namespace {

std::vector<SkillLook::Frame> frames(const art::SpriteBank& bank, const std::string& prefix,
                                     int n) {
    std::vector<SkillLook::Frame> out;
    for (int i = 0; i < n; ++i)
        if (const art::SpriteRef* f = bank.find(prefix + std::to_string(i)))
            out.push_back({f->texture, f->source, f->pivot, f->size});
    return out;
}

// One clip that ends in DestroyObj.
const std::shared_ptr<const AnimatorController>& burstController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        AnimState burst = animState("burst", rv::kBurstLength, false);
        burst.events = {{rv::kBurstLength, "DestroyObj"}};
        a->states = {burst};
        a->defaultState = "burst";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

void buildBurst(GameObject& root) {
    Scene& s = root.scene();
    root.setLayer(layers::kPlayerAttack);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    root.addComponent<Collider2D>(Shape2D::circle(rv::kBurstRadius, {0.f, 0.3f}), true);
    auto& anim = root.addComponent<Animator>();
    anim.setController(burstController());
    root.addComponent<Player04_skill>();
    auto& light = root.addComponent<PointLight2D>();
    light.radius = rv::kBurstRadius + 1.f;
    light.color = Color{200, 180, 255, 255};
    light.intensity = 1.f;

    // The look: a ring of bolts that spreads to the edge of the area and fades.
    GameObject& ring = s.createObject("Bolts", &root);
    ring.transform().setLocalPosition({0.f, 0.3f});
    auto& sr = ring.addComponent<SpriteRenderer>();
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    bank.apply(sr, "player.burst.0");
    sr.sortingOrder = 3;
    auto& look = ring.addComponent<SkillLook>();
    look.anim = &anim;
    look.sprite = &sr;
    look.baseTint = sr.tint;
    look.basePosition = ring.transform().localPosition();
    look.baseScale = rv::kBurstRadius / 1.2f;  // the painted ring reaches 1.2 units
    SkillLook::StateLook st;
    st.state = "burst";
    st.frames = frames(bank, "player.burst.", 3);
    st.frameTime = rv::kBurstLength / 3.f;
    st.loopFrames = false;
    st.scaleFrom = 0.5f;
    st.scaleTo = 1.f;
    st.alphaFrom = 1.f;
    st.alphaTo = 0.2f;
    look.looks = {st};
}

}  // namespace

const Template& lightningBurstTemplate() {
    static const Template t{"Player04_skill", buildBurst};
    return t;
}

}  // namespace lf
