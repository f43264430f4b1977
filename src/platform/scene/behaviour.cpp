/*
 * Keeps a behaviour's named operations and passes its sequences and delayed calls to the scene,
 * with itself as their owner. Delayed calls carry a name, not a function, so registering the name
 * again changes what a pending call runs.
 */
#include "platform/scene/behaviour.hpp"

#include "platform/scene/scene.hpp"

namespace lf {

bool Behaviour::isActiveAndEnabled() const {
    return enabled && gameObject().activeInHierarchy();
}

void Behaviour::registerOperation(std::string name, std::function<void()> op) {
    // Replacing an existing entry keeps names unique, which lets the lookups stop at the first
    // match.
    for (auto& o : operations_)
        if (o.name == name) {
            o.op = std::move(op);
            return;
        }
    operations_.push_back({std::move(name), std::move(op)});
}

bool Behaviour::hasOperation(std::string_view name) const {
    for (auto& o : operations_)
        if (o.name == name) return true;
    return false;
}

bool Behaviour::callOperation(std::string_view name) {
    for (auto& o : operations_)
        if (o.name == name) {
            auto op = o.op;  // the operation may re-register itself
            op();
            return true;
        }
    return false;
}

std::uint64_t Behaviour::startSequence(TimedSequence seq) {
    // A sequence that is already done never reaches the scene, and the caller gets 0 instead of an
    // id.
    if (seq.done()) return 0;
    return scene().addSequence(*this, seq.release());
}
void Behaviour::stopSequence(std::uint64_t id) {
    scene().stopSequence(id);
}
void Behaviour::stopAllSequences() {
    scene().stopSequencesOf(*this);
}

void Behaviour::invoke(std::string_view name, float seconds, float repeat) {
    scene().addDelayedCall(*this, std::string(name), seconds, repeat);
}
void Behaviour::cancelInvoke(std::string_view name) {
    scene().cancelDelayedCalls(*this, name, false);
}
void Behaviour::cancelInvoke() {
    scene().cancelDelayedCalls(*this, {}, true);
}
bool Behaviour::isInvoking(std::string_view name) const {
    return scene().hasDelayedCall(*this, name);
}

void Behaviour::onActiveChanged(bool active) {
    // Delayed calls are left pending, and reactivation does not restart the stopped sequences. An
    // override must call this version to keep the stop.
    if (!active) stopAllSequences();
}

Time& Behaviour::time() const {
    return scene().time();
}
Random& Behaviour::random() const {
    return scene().random();
}
Services& Behaviour::services() const {
    return scene().services();
}

}  // namespace lf
