#include "platform/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace lf {

namespace {
Collider2D& colliderOf(b2Fixture* f) {
    return *reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Bodies, colliders, their objects and Box2D's fixtures lie apart on the heap, and a crowd
// has thousands of each: asking early for what a few places ahead will read hides most of
// the wait. Two stages, because the second address is read out of the first.
constexpr std::size_t kAhead = 16, kNear = 8, kPairAhead = 4;

template <class T, class Second>
void prefetchAhead(const std::vector<T*>& list, std::size_t i, Second second) {
    if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
    if (i + kNear < list.size()) __builtin_prefetch(second(*list[i + kNear]));
}

// A fixture's layer rides in its filter data (the filter below is ours, so Box2D's own
// category rules never read it): the checks below need no trip to the collider.
int layerOf(const b2Fixture* f) {
    return f->GetFilterData().categoryBits;
}
}  // namespace

// Asked by Box2D about new fixture pairs, and about pairs refiltered after a change.
class PhysicsWorld::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerMatrix& m) : matrix_(m) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix_.collides(layerOf(a), layerOf(b));
    }

private:
    const LayerMatrix& matrix_;
};

// Installed while some pair is switched off but still paired by Box2D: each touching solid
// contact of such a pair is disabled for the step before the solver sees it (Box2D enables
// every contact afresh as it updates it, so switching the pair back on needs nothing).
class PhysicsWorld::SwitchedOff final : public b2ContactListener {
public:
    explicit SwitchedOff(const LayerMatrix& m) : matrix_(m) {}
    void PreSolve(b2Contact* c, const b2Manifold*) override {
        if (!matrix_.collides(layerOf(c->GetFixtureA()), layerOf(c->GetFixtureB())))
            c->SetEnabled(false);
    }

private:
    const LayerMatrix& matrix_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      filter_(std::make_unique<LayerFilter>(paired_)),
      switchedOff_(std::make_unique<SwitchedOff>(matrix_)),
      world_(std::make_unique<b2World>(b2Vec2(0.f, 0.f))) {
    world_->SetContactFilter(filter_.get());
    // No listener until a pair needs one: Box2D calls it for every touching contact.
    world_->SetContactListener(nullptr);
    // A sleeping body is not paired with a static collider moved onto it; the crowd moves
    // all the time anyway, so sleeping would save little.
    world_->SetAllowSleeping(false);
    // No time-of-impact pass: it walks every contact once per impact it finds, so a crowd
    // pressed against the trunks and fences paid for it many times a step (and a fast crowd
    // stalled the game). Bodies never pass an obstacle between two steps instead: each moves
    // at most kMaxStepTravel a step (Rigidbody2D), less than the thinnest obstacle and body
    // measure together, and sensors were never swept anyway.
    world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
    if (dt <= 0.f) return;
    auto bodyOf = [](const Rigidbody2D& b) { return b.body_; };
    auto objectOf = [](const Component& c) { return &c.gameObject(); };
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        prefetchAhead(bodies_, i, bodyOf);
        bodies_[i]->prepareStep(dt);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        prefetchAhead(colliders_, i, objectOf);
        colliders_[i]->syncBeforeStep();
    }
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        prefetchAhead(bodies_, i, objectOf);
        bodies_[i]->copyBack();
    }

    // The touching contacts first, their fixtures asked for on the way; then each pair, with
    // the colliders of the ones a few places ahead asked for.
    touching_.clear();
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        __builtin_prefetch(k->GetFixtureA());
        __builtin_prefetch(k->GetFixtureB());
        touching_.push_back(k);
    }
    tracker_.beginStep();
    const std::size_t n = touching_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kNear < n) {
            __builtin_prefetch(&colliderOf(touching_[i + kNear]->GetFixtureA()));
            __builtin_prefetch(&colliderOf(touching_[i + kNear]->GetFixtureB()));
        }
        // The pair's slot only for pairs someone may listen to: most of a crowd's are not.
        if (i + kPairAhead < n) {
            const Collider2D& a = colliderOf(touching_[i + kPairAhead]->GetFixtureA());
            const Collider2D& b = colliderOf(touching_[i + kPairAhead]->GetFixtureB());
            if (a.hooks_ | b.hooks_) tracker_.prefetch(ContactTracker::keyOfIds(a.id_, b.id_));
        }
        b2Contact* k = touching_[i];
        Collider2D& a = colliderOf(k->GetFixtureA());
        Collider2D& b = colliderOf(k->GetFixtureB());
        if (!matrix_.collides(a.layer(), b.layer())) continue;
        tracker_.touch(a, b);
    }
    tracker_.finishStep();
    tracker_.dispatch();
}

std::size_t PhysicsWorld::contactCount() const {
    return std::size_t(world_->GetContactCount());
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (!matrix_.set(a, b, collide)) return;
    a = LayerMatrix::clampLayer(a);
    b = LayerMatrix::clampLayer(b);
    const int pick = layerCounts_[a] <= layerCounts_[b] ? a : b;
    if (collide == paired_.collides(a, b)) {
        // Back on after a switch that kept the contacts: they push again as they are updated.
        if (collide) --softPairs_;
    } else if (!collide && layerCounts_[pick] > kRefilterMax) {
        // Both sides large: refiltering would touch every fixture and drop every contact,
        // which Box2D then finds and builds again when the pair comes back on.
        ++softPairs_;
    } else {
        // Every affected contact has a fixture on each layer, so refiltering the smaller side
        // drops them all, and its proxies touched again find the re-allowed pairs.
        paired_.set(a, b, collide);
        for (Collider2D* c : colliders_)
            if (c->layer() == pick && c->fixture_) c->fixture_->Refilter();
    }
    world_->SetContactListener(softPairs_ > 0 ? switchedOff_.get() : nullptr);
}

void PhysicsWorld::addBody(Rigidbody2D& b) {
    b.index_ = bodies_.size();
    bodies_.push_back(&b);
}

void PhysicsWorld::removeBody(Rigidbody2D& b) {
    Rigidbody2D* last = bodies_.back();
    bodies_[b.index_] = last;
    last->index_ = b.index_;
    bodies_.pop_back();
}

void PhysicsWorld::addCollider(Collider2D& c) {
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    ++layerCounts_[c.layer()];
}

void PhysicsWorld::removeCollider(Collider2D& c) {
    Collider2D* last = colliders_.back();
    colliders_[c.index_] = last;
    last->index_ = c.index_;
    colliders_.pop_back();
    --layerCounts_[c.layer()];
}

void PhysicsWorld::moveLayer(int from, int to) {
    --layerCounts_[from];
    ++layerCounts_[to];
}

const std::vector<std::uint64_t>& PhysicsWorld::likelyPairs(const Collider2D& c) {
    likely_.clear();
    if (!c.fixture_ || c.touching_ == 0) return likely_;
    for (b2ContactEdge* e = c.fixture_->GetBody()->GetContactList(); e; e = e->next) {
        b2Fixture* fa = e->contact->GetFixtureA();
        b2Fixture* fb = e->contact->GetFixtureB();
        if (fa != c.fixture_ && fb != c.fixture_) continue;
        likely_.push_back(ContactTracker::keyOf(c, colliderOf(fa == c.fixture_ ? fb : fa)));
    }
    return likely_;
}

}  // namespace lf
