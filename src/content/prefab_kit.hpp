// The pieces every template is made of: sprite frames and strips from the sprite bank, a
// sprite child, a skill-style look, an animator, a light and a child area. Enemy, skill,
// role and player-attack templates build with these, and so should every new template.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprite_bank.hpp"
#include "content/values/light_values.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

class Animator;
struct AnimatorController;
class Collider2D;
class GameObject;
class PointLight2D;
class SkillLook;
class SpriteRenderer;

namespace prefab {

// One drawn frame of a look (HurtShader::Frame, SkillLook::Frame: texture, source, pivot,
// size), sized `scale` times its painted size.
template <class Frame>
Frame frameOf(const art::SpriteRef& s, float scale = 1.f) {
    return {s.texture, s.source, s.pivot, s.size * scale};
}

// The frames prefix0 .. prefix(n-1) that the bank knows, in order (unknown names are
// skipped, so a strip may come out shorter).
template <class Frame>
std::vector<Frame> strip(const art::SpriteBank& bank, std::string_view prefix, int n,
                         float scale = 1.f) {
    std::vector<Frame> out;
    std::string name(prefix);
    for (int i = 0; i < n; ++i) {
        name.resize(prefix.size());
        name += std::to_string(i);
        if (const art::SpriteRef* s = bank.find(name)) out.push_back(frameOf<Frame>(*s, scale));
    }
    return out;
}

template <class Frame>
std::vector<Frame> strip(Scene& scene, std::string_view prefix, int n, float scale = 1.f) {
    return strip<Frame>(art::SpriteBank::of(scene.services()), prefix, n, scale);
}

// A child object `name` at `at` (local) showing `sprite` at `scale`, drawn at `order`.
SpriteRenderer& addSprite(GameObject& parent, const char* name, Vec2 at, std::string_view sprite,
                          int order, float scale = 1.f);

// A sprite child with a SkillLook driven by the root's animator (add the animator first).
SkillLook& addSkillLook(GameObject& root, const char* name, Vec2 at, std::string_view sprite,
                        int order, float scale = 1.f);

Animator& addAnimator(GameObject& root, std::shared_ptr<const AnimatorController> controller);

PointLight2D& addLight(GameObject& root, const LightValues& light);

// A circle area on a child object on `layer`, its centre `lift` above the root, moving with
// the root's body.
Collider2D& addArea(GameObject& root, const char* name, float radius, float lift, int layer,
                    bool sensor = true);

}  // namespace prefab
}  // namespace lf
