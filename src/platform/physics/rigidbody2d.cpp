/*
 * Keeps a Box2D body and its object's transform in agreement. Before the world steps,
 * prepareStep() turns the wanted velocity and any pending move into the body's linear velocity;
 * afterwards copyBack() writes the position reached to the transform. Both compare against
 * synced_, the position last agreed on, to tell a real move from one already handled. When a body
 * comes or goes, its colliders change bodies by leaving the world and refreshing.
 */
#include "platform/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

namespace {
b2BodyType toBox2d(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody2D::onAttach() {
    world_ = &scene().physics();
    synced_ = transform().position();
    b2BodyDef def;
    def.type = toBox2d(type_);
    def.position.Set(synced_.x, synced_.y);
    def.fixedRotation = true;
    def.enabled = gameObject().activeInHierarchy();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    world_->addBody(*this);
    transform().setObserver(this);
    // Last, because colliders entering the world again look for a body, so body_ must be set by
    // now.
    adoptColliders(gameObject());
}

void Rigidbody2D::adoptColliders(GameObject& o) {
    // Colliders that went into the world before this body existed move over to it; a
    // descendant with a body of its own keeps its subtree.
    if (&o != &gameObject() && o.getComponent<Rigidbody2D>()) return;
    std::vector<Collider2D*> found;
    o.getComponents(found);
    for (Collider2D* c : found)
        if (c->isLive() && c->rigidbody_ != this) {
            c->leaveWorld();
            c->refresh();
        }
    for (Transform* ch : o.transform().children()) adoptColliders(ch->gameObject());
}

void Rigidbody2D::onActiveChanged(bool active) {
    if (!body_) return;
    if (active) {
        // A parent moved while the object was off has reached neither the body nor synced_, since
        // prepareStep() skips disabled bodies.
        teleport(transform().position());
    } else {
        // A pooled object comes back still; a knock-back does not outlive its object's life.
        velocity_ = {};
        hasMove_ = false;
    }
    body_->SetEnabled(active);
}

void Rigidbody2D::onDetach() {
    if (!body_) return;
    b2Body* body = body_;
    body_ = nullptr;  // so the colliders below do not pick this body again
    // A copy, because removeCollider() erases from attached_.
    std::vector<Collider2D*> colliders = attached_;
    for (Collider2D* c : colliders) {
        c->leaveWorld();
        c->refresh();
    }
    transform().setObserver(nullptr);
    world_->removeBody(*this);
    // Only after the colliders have left: Box2D destroys a body's fixtures along with it.
    world_->box2d().DestroyBody(body);
}

void Rigidbody2D::setBodyType(BodyType type) {
    type_ = type;
    if (body_) body_->SetType(toBox2d(type));
    // SetType() makes Box2D recompute the mass from the fixtures, so a mass set by hand has to be
    // put back.
    applyMass();
}

void Rigidbody2D::movePosition(Vec2 target) {
    moveTarget_ = target;
    hasMove_ = true;
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position();
    const b2Vec2& p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : mass_;
}

// Zero, negative and NaN all become 0, which means the mass follows from the fixtures' densities.
void Rigidbody2D::setMass(float kg) {
    mass_ = kg > 0.f ? kg : 0.f;
    if (!body_) return;
    if (mass_ == 0.f)
        body_->ResetMassData();
    else
        applyMass();
}

void Rigidbody2D::applyMass() {
    if (!body_ || mass_ <= 0.f || type_ != BodyType::Dynamic) return;
    b2MassData md;
    md.mass = mass_;
    md.center.SetZero();
    // No rotational inertia is needed, as the body is created with fixed rotation.
    md.I = 0.f;
    body_->SetMassData(&md);
}

void Rigidbody2D::onPositionWritten() {
    teleport(transform().position());
}

void Rigidbody2D::teleport(Vec2 p) {
    synced_ = p;
    if (body_) body_->SetTransform(b2Vec2(p.x, p.y), 0.f);
}

void Rigidbody2D::prepareStep(float dt) {
    if (!body_->IsEnabled()) return;
    // A parent moved by game code does not tell this transform; compare instead.
    if (transform().parent()) {
        Vec2 p = transform().position();
        if (p != synced_) teleport(p);
    }
    if (type_ == BodyType::Static) {
        // Box2D does not move static bodies by velocity, so the move is a jump.
        if (hasMove_) teleport(moveTarget_);
        hasMove_ = false;
        return;
    }
    b2Vec2 v(velocity_.x, velocity_.y);
    if (hasMove_) {
        const b2Vec2& p = body_->GetPosition();
        // The move adds to velocity_: a target 0.1 ahead with dt 0.02 gives 5 units a second on
        // top.
        v.x += (moveTarget_.x - p.x) / dt;
        v.y += (moveTarget_.y - p.y) / dt;
        hasMove_ = false;
    }
    // No continuous collision: a body held to a short step never passes an obstacle.
    const float most = PhysicsWorld::kMaxStepTravel / dt;
    // With dt 0.02 the limit is 20, so (30, 40), length 50, becomes (12, 16). What a move loses
    // here is not carried over to the next step.
    if (const float len2 = v.LengthSquared(); len2 > most * most) v *= most / std::sqrt(len2);
    body_->SetLinearVelocity(v);
}

void Rigidbody2D::copyBack() {
    if (type_ == BodyType::Static || !body_->IsEnabled()) return;
    const b2Vec2& p = body_->GetPosition();
    Vec2 now{p.x, p.y};
    if (now == synced_) return;
    synced_ = now;
    // Silently, or the write would come back through onPositionWritten() as a teleport.
    transform().setPositionSilently(now);
}

void Rigidbody2D::addCollider(Collider2D& c) {
    attached_.push_back(&c);
}

void Rigidbody2D::removeCollider(Collider2D& c) {
    attached_.erase(std::remove(attached_.begin(), attached_.end(), &c), attached_.end());
}

}  // namespace lf
