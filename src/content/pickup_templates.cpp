/*
 * Defines the four pickups as templates and sets up the points that place them. Each template
 * pairs a name with a builder that turns an object into that pickup, and addGoodsPoint gives a
 * point the addresses of all four.
 */
#include "content/pickup_templates.hpp"

#include "content/enemy_templates.hpp"
#include "content/prefab_kit.hpp"
#include "content/values/item_values.hpp"
#include "content/values/layers.hpp"
#include "items/goods_control.hpp"
#include "items/goods_point.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

namespace {

// The builder runs later, so it copies the kind and the sprite pointer. The text behind that
// pointer must outlive the template, as string literals do.
Template pickup(const char* name, int kind, const char* sprite) {
    return {
        name, [kind, sprite](GameObject& root) {
            root.setLayer(layers::kPickup);
            auto& goods = root.addComponent<GoodsControl>();
            goods.goodsNum = kind;
            goods.buffNum = &enemyTemplates().damageNum;
            goods.look = &prefab::addSprite(root, "look", {}, sprite, 0, item_values::kPickupScale)
                              .transform();
            // The area sits on the pickup itself: sensor events go to the area's owner.
            root.addComponent<Collider2D>(
                Shape2D::circle(item_values::kPickupRadius, {0.f, item_values::kPickupLift}), true);
        }};
}

}  // namespace

const PickupTemplates& pickupTemplates() {
    // A pickup's kind equals its position here, so keep both in step when reordering. The static
    // storage keeps the addresses that addGoodsPoint stores valid.
    static const PickupTemplates t{{
        pickup("Goods_Health", 0, "pickup.health"),
        pickup("Goods_Attack", 1, "pickup.attack"),
        pickup("Goods_Defend", 2, "pickup.defend"),
        pickup("Goods_Exp", 3, "pickup.exp"),
    }};
    return t;
}

void addGoodsPoint(GameObject& point, int n) {
    auto& gp = point.addComponent<GoodsPoint>();
    gp.goodsPoint = &point;
    gp.goods_parent = &point.transform();
    gp.goodsNum = n;
    gp.isGoods = true;
    for (const Template& t : pickupTemplates().goods) gp.goods.push_back(&t);
}

}  // namespace lf
