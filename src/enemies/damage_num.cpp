#include "enemies/damage_num.hpp"

#include <cmath>
#include <cstdio>

#include "content/enemy_values.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

namespace {

struct Style {
    const char* prefix;
    Color color;
};

constexpr Style kStyles[] = {
    {"", {255, 255, 255, 255}},       // 0 physical hit on an enemy
    {"", {253, 99, 115, 255}},        // 1 damage taken by the player
    {"", {251, 139, 65, 255}},        // 2 spell, reflect and burn on an enemy
    {"生命+", {100, 243, 109, 255}},  // 3 health pickup
    {"攻击+", {250, 217, 105, 255}},  // 4 attack pickup
    {"护甲+", {105, 220, 250, 255}},  // 5 armour pickup
    {"经验+", {131, 147, 250, 255}},  // 6 experience pickup
    {"", {248, 96, 255, 255}},        // 7 treasure-weapon hit on an enemy
};

}  // namespace

DamageNum::DamageNum() {
    registerOperation("DestroySelf", [this] { gameObject().destroy(); });
}

void DamageNum::ShowUIDamage(float amout, int num) {
    if (num < 0 || num >= int(std::size(kStyles)) || !damageText) return;
    const Style& s = kStyles[num];
    // Half away from zero, as every whole-number display of the game.
    double whole = std::round(double(amout));
    if (whole == 0.0) whole = 0.0;  // no "-0" for a tiny negative amount
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%.0f", s.prefix, whole);
    damageText->text = buf;
    damageText->color = s.color;
}

void DamageNum::onFirstFrame() {
    if (damageText) baseAlpha_ = damageText->alpha;
    invoke("DestroySelf", lifeTimer);
}

void DamageNum::onFrame() {
    float dt = time().deltaTime();
    Vec2 p = transform().position();
    transform().setPosition({p.x, p.y + upSpeed * dt});
    age_ += dt;
    if (!damageText || lifeTimer <= 0.f) return;
    // Full strength first, then a fade over the rest of its life.
    float from = enemy_values::kDamageNumFadeFrom;
    float t = age_ / lifeTimer;
    float k = t <= from ? 1.f : std::max(0.f, 1.f - (t - from) / (1.f - from));
    damageText->alpha = baseAlpha_ * k;
}

}  // namespace lf
