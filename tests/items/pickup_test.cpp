// Pickups on the map: each kind's gain and what it shows, a point's life from opening to
// closing, and the run manager's four-at-a-time rule with the points placing pickups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../core/run_core_fixture.hpp"
#include "content/pickup_templates.hpp"
#include "content/values/layers.hpp"
#include "core/damage_num.hpp"
#include "items/goods_control.hpp"
#include "items/goods_point.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/text_renderer.hpp"

namespace lf {
namespace {

using test::RunCore;

// The text of every floating number on screen.
std::vector<std::string> floatingNumbers(Scene& s) {
    std::vector<std::string> out;
    std::vector<GameObject*> stack(s.roots().begin(), s.roots().end());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (auto* n = o->getComponent<DamageNum>(); n && n->damageText)
            out.push_back(n->damageText->text);
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    return out;
}

// A run with six pickup points wired as the map's, and a player body that can walk into them.
struct PickupRun : RunCore {
    std::vector<GoodsPoint*> points;

    void startWithPoints(int n = 6) {
        start(Parts{}, [&](Scene& s) {
            configurePlayerLayers(s.physics());
            GameObject& body = player->gameObject();
            body.setLayer(layers::kPlayer);
            body.transform().setPosition({100.f, 100.f});
            body.addComponent<Rigidbody2D>(BodyType::Dynamic);
            body.addComponent<Collider2D>(Shape2D::circle(0.3f));
            for (int i = 0; i < n; ++i) {
                GameObject& p = s.createObject("point" + std::to_string(i));
                p.transform().setPosition({float(i) * 10.f, 0.f});
                addGoodsPoint(p, i);
                p.setActive(false);
                gm->goodsPoint.push_back(&p);
                points.push_back(p.getComponent<GoodsPoint>());
            }
        });
    }
    int placedCount() const {
        return int(std::count_if(points.begin(), points.end(),
                                 [](GoodsPoint* p) { return p->placed() != nullptr; }));
    }
    // The player steps onto the pickup of point i.
    void walkOnto(int i) {
        player->transform().setPosition(points[std::size_t(i)]->placed()->transform().position());
        frames(2);
    }
};

TEST(Pickup, EachKindGivesItsGainAndShowsIt) {
    struct Case {
        int kind;
        float health, maxExp, addExp;
        const char* shown;  // the floating number, or a prefix when the gain is drawn at random
        float healthAfter, expAfter;
    } cases[] = {
        {0, 70.f, 100.f, 0.f, "生命+30", 100.f, 0.f},
        {0, 50.f, 100.f, 0.f, "生命+40", 90.f, 0.f},
        // Above full health (life steal, a meat bun) nothing is added and nothing is lost.
        {0, 103.f, 100.f, 0.f, "生命+0", 103.f, 0.f},
        {3, 100.f, 200.f, 0.1f, "经验+110", 100.f, 110.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        RunCore run;
        run.start();
        Scene& s = run.h.scene();
        run.player->currentHealth = c.health;
        run.player->maxExp = c.maxExp;
        run.player->addExp = c.addExp;
        auto* g = s.instantiate(pickupTemplates().goods[std::size_t(c.kind)], {})
                      .getComponent<GoodsControl>();
        ASSERT_TRUE(g->Give());
        EXPECT_FLOAT_EQ(run.player->currentHealth, c.healthAfter);
        EXPECT_FLOAT_EQ(run.player->currentExp, c.expAfter);
        EXPECT_EQ(floatingNumbers(s), std::vector<std::string>{c.shown});
    }
}

TEST(Pickup, AttackAndArmourRiseByAWholeNumberInTheirRange) {
    RunCore run;
    run.start();
    Scene& s = run.h.scene();
    for (int i = 0; i < 40; ++i) {
        float attack = run.player->attackPower, defend = run.player->defend;
        s.instantiate(pickupTemplates().goods[1], {}).getComponent<GoodsControl>()->Give();
        s.instantiate(pickupTemplates().goods[2], {}).getComponent<GoodsControl>()->Give();
        float a = run.player->attackPower - attack, d = run.player->defend - defend;
        EXPECT_TRUE(a == 3.f || a == 4.f || a == 5.f) << a;
        EXPECT_TRUE(d == 2.f || d == 3.f) << d;
    }
}

TEST(Pickup, WalkingOntoItGivesTheGainChimesAndFreesThePointAtItsNextStep) {
    PickupRun run;
    run.startWithPoints();
    run.player->attackPower = 10.f;
    GoodsPoint& p = *run.points[2];
    p.goods = {&pickupTemplates().goods[1]};
    p.gameObject().setActive(true);
    run.frames(1);
    GameObject* pickup = p.placed();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(run.gm->goodsNum, std::vector<int>{2});
    Vec2 off = pickup->transform().position() - p.transform().position();
    EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), 1.f);

    run.player->transform().setPosition(pickup->transform().position());
    run.h.step(1, 0.02f);  // the physics step finds the player in the area, the frame closes
    EXPECT_GE(run.player->attackPower, 13.f);
    EXPECT_EQ(run.h.audio.playCount("GoodsAudio"), 1);
    EXPECT_TRUE(run.gm->goodsNum.empty());
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_TRUE(p.isGoods);
    // Opened again, the point places the pickup it kept rather than making another.
    run.player->transform().setPosition({100.f, 100.f});
    p.gameObject().setActive(true);
    run.h.step(1, 0.02f);
    EXPECT_EQ(p.placed(), pickup);
    EXPECT_EQ(run.gm->goodsNum, std::vector<int>{2});
}

TEST(Pickup, APointClosesOnItsPickupAloneAndAPointWithNothingToPlaceListsNothing) {
    PickupRun run;
    run.startWithPoints(2);
    GoodsPoint& p = *run.points[0];
    // Something else hangs below the point (a look, a light): it does not keep it open.
    run.h.scene().createObject("glow", &p.gameObject());
    p.gameObject().setActive(true);
    run.frames(1);
    ASSERT_NE(p.placed(), nullptr);
    run.walkOnto(0);
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_TRUE(run.gm->goodsNum.empty());

    GoodsPoint& empty = *run.points[1];
    empty.goods.clear();
    empty.gameObject().setActive(true);
    run.frames(1);
    EXPECT_FALSE(empty.gameObject().activeSelf());
    EXPECT_TRUE(run.gm->goodsNum.empty());
}

TEST(Pickup, AtMostFourPickupsLieOnTheMapAndATakenOneFreesItsPointForTheNextInterval) {
    PickupRun run;
    run.startWithPoints();
    run.gm->goodsGeneratingTime = 60.f;
    std::vector<int> placed;
    for (int minute = 1; minute <= 7; ++minute) {
        run.minutes(1);
        run.frames(1);  // an opened point places its pickup at its first frame
        placed.push_back(run.placedCount());
        EXPECT_EQ(int(run.gm->goodsNum.size()), run.placedCount());
    }
    EXPECT_EQ(placed, (std::vector<int>{1, 2, 3, 4, 4, 4, 4}));

    int taken = run.gm->goodsNum.front();
    run.walkOnto(taken);
    EXPECT_EQ(run.placedCount(), 3);
    EXPECT_EQ(run.gm->goodsNum.size(), 3u);
    run.minutes(1);
    run.frames(1);
    EXPECT_EQ(run.placedCount(), 4);
}

}  // namespace
}  // namespace lf
