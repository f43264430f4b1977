/*
 * Places one random pickup per opening and closes the point once that pickup is gone. isGoods asks
 * for a placement; ClosePoint runs right after it each frame and returns early while the pickup
 * still shows. Closing sets isGoods again, so the next activation places anew.
 */
#include "items/goods_point.hpp"

#include <algorithm>

#include "content/values/item_values.hpp"
#include "core/globalmanager.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

void GoodsPoint::onFrame() {
    GenerateGoods();
    ClosePoint();
}

void GoodsPoint::GenerateGoods() {
    if (!isGoods) return;
    isGoods = false;
    // A point with nothing to place lists nothing and closes at once below, so the run
    // manager never counts it as holding a pickup.
    if (goods.empty()) return;
    const std::size_t a = std::size_t(random().range(0, int(goods.size())));
    const float r = item_values::kPickupScatter;
    randomPoint = {random().range(-r, r), random().range(-r, r)};
    const Vec2 at = transform().position() + randomPoint;
    made_.resize(goods.size());
    // Slots in made_ match those in goods. A handle that no longer resolves falls through to a new
    // instance.
    if (GameObject* kept = made_[a].get()) {
        kept->transform().setPosition(at);
        kept->setActive(true);
        placed_ = made_[a];
    } else if (goods[a]) {
        GameObject* parent = goods_parent ? &goods_parent->gameObject() : &gameObject();
        placed_ = made_[a] = scene().instantiate(*goods[a], at, parent).ref();
    }
    // If the chosen entry was null, placed_ is still empty and ClosePoint removes this number in
    // the same frame.
    Globalmanager::required().goodsNum.push_back(goodsNum);
}

GameObject* GoodsPoint::placed() const {
    GameObject* o = placed_.get();
    return o && o->activeSelf() && !o->isDestroyed() ? o : nullptr;
}

void GoodsPoint::ClosePoint() {
    if (placed()) return;
    placed_ = {};
    auto& listed = Globalmanager::required().goodsNum;
    // The number may be absent, as when goods is empty, so it is looked up before erasing.
    if (auto it = std::find(listed.begin(), listed.end(), goodsNum); it != listed.end())
        listed.erase(it);
    isGoods = true;
    if (GameObject* o = goodsPoint ? goodsPoint : &gameObject(); o->activeSelf())
        o->setActive(false);
}

}  // namespace lf
