// Game logic attached to an object, driven by the scene at fixed moments (see Scene::frame).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/time/timed_sequence.hpp"

namespace lf {

class Collider2D;
class Time;
class Random;
struct Services;

// Which moments a behaviour class overrides; the scene only calls those.
enum BehaviourHook : std::uint32_t {
    kHookFrame = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookSensorEnter = 1u << 2,
    kHookSensorStay = 1u << 3,
    kHookSensorExit = 1u << 4,
    kHookContactEnter = 1u << 5,
    kHookContactStay = 1u << 6,
    kHookAllEvents =
        kHookSensorEnter | kHookSensorStay | kHookSensorExit | kHookContactEnter | kHookContactStay,
};

class Behaviour : public Component {
public:
    bool enabled = true;

    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Moments. onCreate runs inside the call that created the object (after a template's
    // build), onFirstFrame once before the first onPhysicsStep or onFrame.
    virtual void onCreate() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onSensorEnter(Collider2D& other) {}
    virtual void onSensorStay(Collider2D& other) {}
    virtual void onSensorExit(Collider2D& other) {}
    virtual void onContactEnter(Collider2D& other) {}
    virtual void onContactStay(Collider2D& other) {}
    virtual void onDestroy() {}

    // Named operations, called by animation events, buttons and delayed calls.
    void registerOperation(std::string name, std::function<void()> op);
    bool hasOperation(std::string_view name) const;
    bool callOperation(std::string_view name);

    // Starts a sequence owned by this behaviour's object; it stops when the object is
    // deactivated, recycled or destroyed. Returns an id for stopSequence.
    std::uint64_t startSequence(TimedSequence seq);
    void stopSequence(std::uint64_t id);
    void stopAllSequences();

    // Calls the named operation after `seconds` of scaled time (repeating every `repeat`
    // seconds when repeat > 0). Calls survive deactivation and end with the behaviour.
    void invoke(std::string_view name, float seconds, float repeat = 0.f);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    Time& time() const;
    Random& random() const;
    Services& services() const;

    std::uint32_t hooks() const { return hooks_; }
    bool firstFrameDone() const { return firstFrameDone_; }

protected:
    // Sequences stop when the object leaves the hierarchy's active part.
    void onActiveChanged(bool active) override;

private:
    friend class GameObject;
    friend class Scene;
    struct Operation {
        std::string name;
        std::function<void()> op;
    };
    std::vector<Operation> operations_;
    std::uint32_t hooks_ = 0;
    bool firstFrameDone_ = false;
};

namespace detail {
// Detects at compile time which moments T overrides (a method not overridden keeps
// Behaviour's member-pointer type).
template <class T>
constexpr std::uint32_t behaviourHooks() {
    std::uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>) h |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Behaviour::*)()>)
        h |= kHookPhysicsStep;
    using Ev = void (Behaviour::*)(Collider2D&);
    if constexpr (!std::is_same_v<decltype(&T::onSensorEnter), Ev>) h |= kHookSensorEnter;
    if constexpr (!std::is_same_v<decltype(&T::onSensorStay), Ev>) h |= kHookSensorStay;
    if constexpr (!std::is_same_v<decltype(&T::onSensorExit), Ev>) h |= kHookSensorExit;
    if constexpr (!std::is_same_v<decltype(&T::onContactEnter), Ev>) h |= kHookContactEnter;
    if constexpr (!std::is_same_v<decltype(&T::onContactStay), Ev>) h |= kHookContactStay;
    return h;
}
}  // namespace detail

}  // namespace lf
