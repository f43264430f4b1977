// A scene owns its objects, its clock, its random source and its physics world, and
// runs one frame at a time in a fixed order:
//
//   1. (the caller has polled input)
//   2. physics: while the scaled-time accumulator holds a fixed step: onPhysicsStep of
//      every active behaviour, one world step, bodies copied back, buffered sensor and
//      contact events dispatched;
//   3. onFirstFrame of behaviours that have not had it (also run before step 2, so a
//      behaviour never sees onPhysicsStep before onFirstFrame);
//   4. onFrame of every active behaviour in creation order (objects created during the
//      pass start next frame);
//   5. sequences and delayed calls that are due;
//   6. objects marked for destruction are destroyed. The caller then renders.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene_context.hpp"
#include "platform/services.hpp"
#include "platform/time/coroutine.hpp"
#include "platform/time/time.hpp"

namespace lf {

class PhysicsWorld;

// A reusable recipe for an object tree ("prefab"): build adds components and children
// to the fresh root object. Behaviours' onCreate runs after build, before instantiate returns.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// One scene is alive at a time: constructing a second one while another lives aborts with a
// message. Whoever replaces a scene destroys the old one first.
class Scene {
public:
    explicit Scene(Services services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an empty object (under parent when given). Behaviours added to it get their
    // onCreate inside addComponent, unless a build batch is open.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& t, Vec2 position, GameObject* parent = nullptr);
    // Runs f with onCreate calls held back until f returns (they then run in creation order),
    // so a builder can set fields of behaviours before they start.
    void build(const std::function<void()>& f);

    // Finds an object by a '/'-separated path of names from a root object.
    GameObject* find(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;  // active objects only
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    int countActiveWithTag(std::string_view tag) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return liveObjects_; }

    // Runs one frame (steps 2 to 6 above) with this much unscaled wall time.
    void frame(float unscaledDt);

    Time& time() { return time_; }
    Random& random() { return random_; }
    Services& services() { return services_; }
    PhysicsWorld& physics() { return *physics_; }
    // The scene's managers and per-scene systems, found by type (see scene_context.hpp).
    SceneContext& context() { return context_; }

    // What messages call the scene ("hub", "run"); its builder names it, empty until then.
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    // The scene alive now (see OnlyLiveScene), or null: for messages with no scene at hand.
    static const Scene* live();

    // Counts writes that may change what the interface shows: objects created, shown, hidden,
    // moved, turned, scaled or re-parented, components added, and every frame (behaviours
    // write public fields). The interface lays out again only when it moved on.
    void noteChange() { ++changes_; }
    std::uint64_t changeCount() const { return changes_; }

    // Numbers every object depth-first (Transform::treeOrder), the order a walk of the tree
    // meets them in; only after the tree changed shape. A new root object is numbered last
    // as it is made; re-parenting renumbers at the next call. Removing objects keeps the
    // order of the rest.
    void updateTreeOrder();
    void noteTreeChange() { treeChanged_ = true; }

    // Called when the scene is unloaded, after its objects and its context are gone.
    void addUnloadHook(std::function<void()> f) { unloadHooks_.push_back(std::move(f)); }

    // Internal plumbing used by GameObject and Behaviour.
    GameObject* slotObject(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t slotGeneration(std::uint32_t index) const { return slots_[index].generation; }
    void bumpGeneration(std::uint32_t index) { ++slots_[index].generation; }
    void registerBehaviour(Behaviour& b);
    std::uint32_t tagSlot(std::string_view tag);
    static constexpr std::uint32_t kUncounted = ~0u;
    void moveCounted(std::uint32_t index, std::uint32_t fromTag, std::uint32_t toTag);
    void markForDestroy(GameObject& o);
    void attachRoot(GameObject& o);
    void detachRoot(GameObject& o);
    std::uint64_t addSequence(Behaviour& owner, TimedSequence::Handle h);
    void stopSequence(std::uint64_t id);
    void stopSequencesOf(const Behaviour& owner);
    void addDelayedCall(Behaviour& owner, std::string name, float seconds, float repeat);
    void cancelDelayedCalls(const Behaviour& owner, std::string_view name, bool all);
    bool hasDelayedCall(const Behaviour& owner, std::string_view name) const;

private:
    struct TagCount {
        std::string tag;
        // The slots of its objects active in the hierarchy and not destroyed, in order: a
        // search or count by tag reads this rather than every object.
        std::vector<std::uint32_t> members;
    };
    struct Slot {
        GameObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct Sequence {
        std::uint64_t id;
        Behaviour* owner;
        ObjectRef ownerRef;
        TimedSequence::Handle handle;
        double due;
        std::uint64_t dueFrame;
    };
    struct DelayedCall {
        Behaviour* owner;
        std::string name;
        double due;
        float repeat;
        bool cancelled = false;
    };

    void runFirstFrames();
    void runSequences();
    void runDelayedCalls();
    void flushDestroyed();
    void destroyNow(GameObject& o);
    void scheduleSequence(Sequence& s);
    void compact();

    struct OnlyLiveScene {
        OnlyLiveScene();
        ~OnlyLiveScene();
        OnlyLiveScene(const OnlyLiveScene&) = delete;
        OnlyLiveScene& operator=(const OnlyLiveScene&) = delete;
    };

    OnlyLiveScene onlyLive_;  // first member: counted before anything is made, last to go
    Services services_;
    Time time_;
    Random random_;
    std::unique_ptr<PhysicsWorld> physics_;
    SceneContext context_;
    std::string name_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // indexed by slot
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<GameObject>> grave_;  // flushDestroyed()'s, kept for its room
    std::vector<std::uint32_t> freeSlots_;
    std::vector<GameObject*> roots_;
    std::size_t liveObjects_ = 0;
    std::vector<TagCount> tagCounts_;  // a handful of tags: found by a short search

    std::vector<Behaviour*> frameList_;    // creation order, null where destroyed
    std::vector<Behaviour*> physicsList_;  // behaviours with onPhysicsStep
    std::vector<Behaviour*> pendingFirst_;
    std::vector<Behaviour*> waitingFirst_;  // runFirstFrames' buffer
    std::vector<Behaviour*> pendingCreate_;
    int buildDepth_ = 0;
    std::uint64_t changes_ = 0;
    bool listsDirty_ = false;
    bool treeChanged_ = false;
    std::uint32_t nextTreeOrder_ = 0;
    std::vector<Transform*> treeWalk_;

    std::vector<GameObject*> toDestroy_;
    std::vector<std::uint32_t> dying_;
    std::vector<Sequence> sequences_;
    std::vector<Sequence> newSequences_;
    std::uint64_t nextSequenceId_ = 1;
    std::vector<DelayedCall> delayed_;
    std::vector<DelayedCall> newDelayed_;
    std::vector<std::function<void()>> unloadHooks_;
    bool unloading_ = false;
};

inline GameObject* ObjectRef::get() const {
    return scene ? scene->slotObject(index, generation) : nullptr;
}

}  // namespace lf
