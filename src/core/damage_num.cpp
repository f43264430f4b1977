#include "core/damage_num.hpp"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "art/ui/palette.hpp"
#include "content/values/enemy_values.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_instance.hpp"
#include "platform/time/time.hpp"

namespace lf {

namespace pal = art::palette;

namespace {

struct Style {
    const char* prefix;
    Color color;
};

constexpr Style kStyles[] = {
    {"", pal::kNumberHit},          // 0 physical hit on an enemy
    {"", pal::kNumberHurt},         // 1 damage taken by the player
    {"", pal::kNumberSpell},        // 2 spell, reflect and burn on an enemy
    {"生命+", pal::kNumberHealth},  // 3 health pickup
    {"攻击+", pal::kNumberAttack},  // 4 attack pickup
    {"护甲+", pal::kNumberArmour},  // 5 armour pickup
    {"经验+", pal::kNumberExp},     // 6 experience pickup
    {"", pal::kNumberTreasure},     // 7 treasure-weapon hit on an enemy
};

}  // namespace

// One per scene, made by the first number the scene asks for: the idle numbers of each
// template, kept for the next hits. It lives on an object of its scene, so the idle numbers
// and their pool go together.
class DamageNumPool : public Behaviour,
                      public SceneInstance<DamageNumPool, SecondCopy::DestroyNewcomer> {
public:
    // The pool of `scene`, made there on first use. Registered at once, so a number asked
    // for inside a build batch (onCreate held back) finds the same pool the next time.
    static DamageNumPool& of(Scene& scene) {
        if (DamageNumPool* p = scene.context().find<DamageNumPool>()) return *p;
        DamageNumPool& p = scene.createObject("DamageNumPool").addComponent<DamageNumPool>();
        p.claimInstance();
        return p;
    }
    void onCreate() override { claimInstance(); }

    struct Entry {
        const Template* numberTemplate;
        std::unique_ptr<ReusePool<GameObject*>> pool;
    };
    std::vector<Entry> pools;

    ReusePool<GameObject*>& poolFor(const Template& t) {
        for (Entry& e : pools)
            if (e.numberTemplate == &t) return *e.pool;
        ReusePool<GameObject*>::Callbacks cb;
        cb.create = [this, &t]() -> GameObject* { return &scene().instantiate(t, {}); };
        cb.onGet = [](GameObject*& o) { o->setActive(true); };
        cb.onRelease = [](GameObject*& o) { o->setActive(false); };
        cb.onDestroy = [](GameObject*& o) { o->destroy(); };
        pools.push_back(
            {&t, std::make_unique<ReusePool<GameObject*>>(std::move(cb), false, 64, 1024)});
        return *pools.back().pool;
    }
    void giveBack(DamageNum& n) {
        for (Entry& e : pools)
            if (e.numberTemplate == n.template_) {
                e.pool->release(&n.gameObject());
                return;
            }
        n.gameObject().destroy();
    }
};

DamageNum::DamageNum() {
    registerOperation("DestroySelf", [this] {
        // The pool may have gone before the number (its object destroyed on its own).
        if (pool_ && scene().context().find<DamageNumPool>() == pool_)
            pool_->giveBack(*this);
        else
            gameObject().destroy();
    });
}

DamageNum* DamageNum::Spawn(Scene& scene, const Template& t, Vec2 at) {
    DamageNumPool& pools = DamageNumPool::of(scene);
    GameObject* o = pools.poolFor(t).get();
    o->transform().setPosition(at);
    auto* n = o->getComponent<DamageNum>();
    if (!n) return nullptr;
    n->pool_ = &pools;
    n->template_ = &t;
    n->restart();
    return n;
}

void DamageNum::restart() {
    if (!firstRun_) {
        age_ = 0.f;
        if (damageText) damageText->alpha = baseAlpha_;
        invoke("DestroySelf", lifeTimer);
    }
    firstRun_ = false;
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
// A number taken from the pool again has had its first frame: restart() starts its life.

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
