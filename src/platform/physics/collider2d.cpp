#include "platform/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

namespace {
// Box2D cannot mass or collide a zero-area shape; a collider scaled to nothing has none.
constexpr float kMinExtent = 1e-4f;

Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0.f) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

bool Collider2D::compareTag(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

void Collider2D::setShape(const Shape2D& shape) {
    shape_ = shape;
    if (inWorld_) rebuildFixture();
}

void Collider2D::setSensor(bool sensor) {
    if (sensor == sensor_) return;
    // A pair changes kind with the flag: leave and come back so it is reported afresh.
    if (inWorld_) leaveWorld();
    sensor_ = sensor;
    if (inWorld_) rebuildFixture();  // an exit handler brought it back already
    refresh();
}

void Collider2D::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    refresh();
}

void Collider2D::onAttach() {
    world_ = &scene().physics();
    id_ = world_->nextColliderId();
    layer_ = LayerMatrix::clampLayer(gameObject().layer());
    refresh();
}

void Collider2D::onActiveChanged(bool) {
    refresh();
}

void Collider2D::onLayerChanged() {
    int old = layer_;
    layer_ = LayerMatrix::clampLayer(gameObject().layer());
    if (!inWorld_ || old == layer_) return;
    world_->moveLayer(old, layer_);
    if (fixture_) {
        b2Filter f = fixture_->GetFilterData();
        f.categoryBits = std::uint16_t(layer_);
        fixture_->SetFilterData(f);  // refilters its contacts
    }
}

void Collider2D::onDetach() {
    enabled_ = false;
    refresh();
    world_ = nullptr;
}

void Collider2D::refresh() {
    // Leaving runs exit handlers, which may flip the state again: settle it.
    for (int settle = 0; settle < 8; ++settle) {
        const GameObject& o = gameObject();
        bool want = enabled_ && world_ && o.activeInHierarchy() && !o.isGone();
        if (want && !inWorld_)
            enterWorld();
        else if (!want && inWorld_)
            leaveWorld();
        else
            return;
    }
}

void Collider2D::enterWorld() {
    rigidbody_ = nullptr;
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody2D>(); rb && rb->body_) {
            rigidbody_ = rb;
            break;
        }
    if (!rigidbody_) {
        staticPosition_ = transform().position();
        staticRotation_ = transform().rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(staticPosition_.x, staticPosition_.y);
        def.angle = staticRotation_ * kDegToRad;
        staticBody_ = world_->box2d().CreateBody(&def);
    }
    inWorld_ = true;
    world_->addCollider(*this);
    pose_ = currentPose();
    buildFixture();
    if (rigidbody_) rigidbody_->addCollider(*this);
    seenOwn_ = ~std::size_t{0};
    refreshListeners();
}

void Collider2D::leaveWorld() {
    // Everything is taken down before anyone is told, so the exit handlers see a
    // consistent world (and may even switch this collider back on; refresh settles it).
    const std::vector<std::uint64_t>& likely = world_->likelyPairs(*this);
    b2World& w = world_->box2d();
    if (staticBody_) {
        w.DestroyBody(staticBody_);  // takes the fixture with it
        staticBody_ = nullptr;
    } else if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
    }
    fixture_ = nullptr;
    if (rigidbody_) {
        rigidbody_->removeCollider(*this);
        rigidbody_->applyMass();
    }
    rigidbody_ = nullptr;
    inWorld_ = false;
    world_->removeCollider(*this);
    world_->tracker().drop(*this, likely);
}

Collider2D::Pose Collider2D::currentPose() const {
    const Transform& t = transform();
    Pose p{{}, t.lossyScale(), 0.f};
    if (rigidbody_) {
        // The body never turns, so the object's rotation goes into the shape.
        p.rotation = t.rotation();
        if (&rigidbody_->gameObject() != &gameObject())
            p.relative = t.position() - rigidbody_->transform().position();
    }
    return p;
}

void Collider2D::buildFixture() {
    b2Body* body = rigidbody_ ? rigidbody_->box2dBody() : staticBody_;
    const Vec2 s = pose_.scale;
    Vec2 center = rotated({shape_.offset.x * s.x, shape_.offset.y * s.y}, pose_.rotation);
    center += pose_.relative;

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (shape_.kind == Shape2D::Kind::Circle) {
        circle.m_radius = shape_.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        circle.m_p.Set(center.x, center.y);
        if (!(circle.m_radius >= kMinExtent)) return;
        def.shape = &circle;
    } else {
        float hx = std::fabs(shape_.size.x * s.x) * 0.5f;
        float hy = std::fabs(shape_.size.y * s.y) * 0.5f;
        if (!(hx >= kMinExtent && hy >= kMinExtent)) return;
        box.SetAsBox(hx, hy, b2Vec2(center.x, center.y), pose_.rotation * kDegToRad);
        def.shape = &box;
    }
    def.isSensor = sensor_;
    def.filter.categoryBits = std::uint16_t(layer_);  // the world's filter reads it
    def.density = sensor_ ? 0.f : 1.f;                // sensor areas add no mass
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
    if (rigidbody_) rigidbody_->applyMass();
}

void Collider2D::rebuildFixture() {
    // Pairs are tracked by collider, not by fixture: a rebuilt fixture that still touches
    // its partners after the next step keeps its pairs without new events.
    if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
    }
    buildFixture();
}

void Collider2D::syncBeforeStep() {
    refreshListeners();
    Pose p = currentPose();
    if (!(p == pose_)) {
        pose_ = p;
        rebuildFixture();
    }
    if (staticBody_) {
        const Transform& t = transform();
        Vec2 pos = t.position();
        float rot = t.rotation();
        if (pos != staticPosition_ || rot != staticRotation_) {
            staticPosition_ = pos;
            staticRotation_ = rot;
            staticBody_->SetTransform(b2Vec2(pos.x, pos.y), rot * kDegToRad);
        }
    }
}

void Collider2D::refreshListeners() {
    // Components are only ever added, so a count that did not move means nothing changed.
    const GameObject& own = gameObject();
    const GameObject* body = rigidbody_ ? &rigidbody_->gameObject() : nullptr;
    if (body == &own) body = nullptr;
    std::size_t nOwn = own.components().size();
    std::size_t nBody = body ? body->components().size() : 0;
    if (nOwn == seenOwn_ && nBody == seenBody_) return;
    seenOwn_ = nOwn;
    seenBody_ = nBody;
    listeners_.clear();
    hooks_ = 0;
    for (const GameObject* o : {&own, body}) {
        if (!o) continue;
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                listeners_.push_back(b);
                hooks_ |= b->hooks();
            }
    }
}

void Collider2D::notify(std::uint32_t hook, Collider2D& other) {
    if (!(hooks_ & hook)) return;
    // Indexing: a handler may switch this collider off and on, which rebuilds the list.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        Behaviour* b = listeners_[i];
        if (!(b->hooks() & hook) || b->gameObject().isGone() || !b->isActiveAndEnabled()) continue;
        switch (hook) {
            case kHookSensorEnter:
                b->onSensorEnter(other);
                break;
            case kHookSensorStay:
                b->onSensorStay(other);
                break;
            case kHookSensorExit:
                b->onSensorExit(other);
                break;
            case kHookContactEnter:
                b->onContactEnter(other);
                break;
            case kHookContactStay:
                b->onContactStay(other);
                break;
            default:
                break;
        }
    }
}

}  // namespace lf
