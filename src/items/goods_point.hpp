// A pickup point of the map: opened by the run manager, it places one random pickup from its
// list near itself, lists its number with the run manager while the pickup lies there, and
// closes (hides, number removed) at its first frame step after the pickup is taken. Each kind
// it placed once is kept, hidden, and placed again: a run makes at most one of each per point.
#pragma once

#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class Transform;
struct Template;

class GoodsPoint : public Behaviour {
public:
    GameObject* goodsPoint = nullptr;    // the point's own object, hidden when it closes
    std::vector<const Template*> goods;  // what it may place
    Transform* goods_parent = nullptr;   // where a placed pickup becomes a child
    bool isGoods = true;                 // place a pickup at the next frame
    int goodsNum = 0;                    // its index in Globalmanager::goodsPoint
    Vec2 randomPoint;                    // offset of the last pickup from the point

    void onFrame() override;
    void GenerateGoods();
    void ClosePoint();

    // The pickup lying at the point now, or null.
    GameObject* placed() const;

private:
    // The pickup this point placed: the point closes when that one is taken (hidden) or
    // gone, whatever else hangs below it (a look, a light).
    ObjectRef placed_;
    // The pickups made so far, by their place in `goods`.
    std::vector<ObjectRef> made_;
};

}  // namespace lf
