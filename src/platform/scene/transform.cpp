/*
 * Keeps each object's position, rotation and scale relative to its parent and works out world
 * values on demand by recursing up the parent links; no world value is cached, so moving a parent
 * needs no update of its children. World setters convert back into the parent's space and store
 * local values. The same links form the tree that setParent edits, keeping parent, child lists and
 * the scene's list of roots in step.
 */
#include "platform/scene/transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.hpp"

namespace lf {

namespace {
// Turns (1, 0) by 90 degrees into (0, 1), up to float rounding.
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0.f) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Every write tells the scene, so the interface knows its last layout may be stale.
void Transform::setLocalPosition(Vec2 p) {
    owner_->scene().noteChange();
    localPosition_ = p;
    if (observer_) observer_->onPositionWritten();
}

void Transform::setLocalRotation(float degrees) {
    owner_->scene().noteChange();
    localRotation_ = degrees;
}

void Transform::setLocalScale(Vec2 s) {
    owner_->scene().noteChange();
    localScale_ = s;
}

// Scale, then rotation, then offset: with scale (2, 1), rotation 90 and position (5, 0), the point
// (1, 0) becomes (2, 0), (0, 2), then (5, 2) in the parent's space.
Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = rotate(p, localRotation_) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint in reverse order, so the outermost ancestor is undone first.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = rotate(p - localPosition_, -localRotation_);
    // An axis scaled to zero cannot be inverted; it answers 0 instead of dividing by zero.
    return {localScale_.x != 0.f ? p.x / localScale_.x : 0.f,
            localScale_.y != 0.f ? p.y / localScale_.y : 0.f};
}

Vec2 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

// A plain sum, not wrapped: 300 under a parent at 100 gives 400.
float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec2 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

void Transform::setPositionSilently(Vec2 world) {
    owner_->scene().noteChange();
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

void Transform::setPosition(Vec2 world) {
    setPositionSilently(world);
    if (observer_) observer_->onPositionWritten();
}

void Transform::setRotation(float degrees) {
    owner_->scene().noteChange();
    localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    owner_->scene().noteChange();
    // Both must be read before parent_ changes, as they are composed through the old parent.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Scene& scene = owner_->scene();
    scene.noteTreeChange();
    // Only a transform without a parent is among the scene's roots, so this test has to come
    // before parent_ is overwritten.
    if (!parent_) scene.detachRoot(*owner_);
    detachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene.attachRoot(*owner_);
    if (keepWorld) {
        // Solved against the new parent, already linked above. The local scale is left alone, so
        // the world scale may change.
        setPositionSilently(worldPos);
        setRotation(worldRot);
    }
    owner_->refreshActiveInHierarchy();
}

bool Transform::isChildOf(const Transform& other) const {
    // The walk starts at this transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// An empty path gives this transform; among children of the same name the first wins.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

}  // namespace lf
