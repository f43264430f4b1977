/*
 * Builds a scene object around its transform and components, and keeps the scene's records in step
 * with it. Changes of tag, active state or destruction end in recount or moveCounted, which hold
 * the object under its tag only while it is active in the hierarchy and not destroyed. Handles
 * draw their generation from the object's slot in the scene, so recycling it changes no component.
 */
#include "platform/scene/game_object.hpp"

#include "platform/scene/scene.hpp"

namespace lf {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
SceneContext& Component::sceneContext() const {
    return owner_->scene().context();
}

GameObject::GameObject(Scene& scene, std::string name, std::uint32_t index)
    : scene_(&scene), index_(index), name_(std::move(name)), transform_(*this) {
    tagSlot_ = scene.tagSlot(tag_);
    recount();
}

// The old slot is saved first because moveCounted needs both ends of the move. An uncounted object
// only stores its new slot, which recount uses later.
void GameObject::setTag(std::string t) {
    const std::uint32_t was = tagSlot_;
    tag_ = std::move(t);
    tagSlot_ = scene_->tagSlot(tag_);
    if (counted_) scene_->moveCounted(index_, was, tagSlot_);
}

void GameObject::recount() {
    const bool now = activeInHierarchy_ && !destroyed_;
    if (now == counted_) return;
    counted_ = now;
    if (now)
        scene_->moveCounted(index_, Scene::kUncounted, tagSlot_);
    else
        scene_->moveCounted(index_, tagSlot_, Scene::kUncounted);
}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

ObjectRef GameObject::ref() const {
    return ObjectRef{scene_, index_, scene_->slotGeneration(index_)};
}
std::uint32_t GameObject::generation() const {
    return scene_->slotGeneration(index_);
}
void GameObject::recycle() {
    scene_->bumpGeneration(index_);
}

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (auto& c : components_) c->onLayerChanged();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    scene_->noteChange();
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

// Stops where the effective state is unchanged, so a child that is switched off itself shields its
// whole subtree. The new value is stored before recursing because children read it from their
// parent.
void GameObject::refreshActiveInHierarchy() {
    GameObject* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    recount();
    for (auto& c : components_) c->onActiveChanged(now);
    for (Transform* ch : transform_.children()) ch->gameObject().refreshActiveInHierarchy();
}

void GameObject::destroy() {
    if (destroyed_) return;
    scene_->noteChange();
    scene_->markForDestroy(*this);
}

// The component joins the list before onAttach, since ListedComponent takes its index from the
// list's size. The hooks must be set before registerBehaviour reads them.
void GameObject::attach(std::unique_ptr<Component> c, std::uint32_t hooks) {
    c->owner_ = this;
    scene_->noteChange();
    Component* raw = c.get();
    components_.push_back(std::move(c));
    raw->onAttach();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        b->hooks_ = hooks;
        scene_->registerBehaviour(*b);
    }
}

// Every onDestroy runs before the first onDetach, so game code still finds its sibling components
// attached.
void GameObject::detachComponents() {
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->onDestroy();
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->onDetach();
}

bool GameObject::sendMessage(std::string_view op) {
    bool any = false;
    // Indexing: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) any |= b->callOperation(op);
    return any;
}

}  // namespace lf
