/*
 * Owns the objects, sequences and delayed calls of a running scene and drives them frame by frame.
 * Objects live in numbered slots whose generation tells a stale handle from a current one, while
 * behaviours are also listed by the hooks they use. A frame runs first frames, physics steps,
 * onFrame, sequences and delayed calls, and only then takes down what was marked for destruction.
 * Code called along the way may add or cancel work, so additions wait in separate lists and
 * cancelled entries stay in place until their loop is over.
 */
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/physics/physics_world.hpp"

namespace lf {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // float deltas summed in double must still meet a wait
int gLiveScenes = 0;
const Scene* gLiveScene = nullptr;

// Behaviours and their objects lie apart on the heap, and a crowd lists thousands of them:
// asking for the ones a few places ahead hides most of the wait for each. The object is
// asked for once its behaviour (which points to it) has had time to arrive.
void prefetchAhead(const std::vector<Behaviour*>& list, std::size_t i) {
    constexpr std::size_t kBehaviourAhead = 16, kObjectAhead = 8;
    if (i + kBehaviourAhead < list.size()) __builtin_prefetch(list[i + kBehaviourAhead]);
    if (i + kObjectAhead < list.size()) __builtin_prefetch(&list[i + kObjectAhead]->gameObject());
}
}  // namespace

// Managers keep one static instance each, cleared only when their scene is destroyed: two
// live scenes would hand one scene's managers to the other's objects. Checked in every build
// type (the tests run optimised), and before any member is made.
Scene::OnlyLiveScene::OnlyLiveScene() {
    if (gLiveScenes > 0) {
        std::fputs(
            "scene: a second scene was created while another is alive; destroy the old "
            "scene before building the next\n",
            stderr);
        std::abort();
    }
    ++gLiveScenes;
}

Scene::OnlyLiveScene::~OnlyLiveScene() {
    --gLiveScenes;
}

Scene::Scene(Services services)
    : services_(services), random_(services.seed), physics_(std::make_unique<PhysicsWorld>(*this)) {
    gLiveScene = this;
}

// Teardown order matters. Coroutine frames go first, while the objects they may use still exist;
// the context outlives the components because their onDetach can look up its lists. Setting
// unloading_ turns any destroy() made from onDestroy into a no-op.
Scene::~Scene() {
    unloading_ = true;
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
    for (auto& s : newSequences_)
        if (s.handle) s.handle.destroy();
    sequences_.clear();
    newSequences_.clear();
    // All objects are marked in a pass of their own, so that the first onDestroy already sees
    // every other object as destroyed.
    for (auto& o : objects_)
        if (o) o->destroyed_ = o->gone_ = true;
    for (auto& o : objects_)
        if (o) o->detachComponents();
    objects_.clear();
    physics_.reset();
    context_.clear();
    for (auto& h : unloadHooks_) h();
    gLiveScene = nullptr;
}

const Scene* Scene::live() {
    return gLiveScene;
}

// Reuses the most recently freed slot, or grows slots_ and objects_ together so that one index
// serves both. The object always starts as a root, and setParent then moves it if a parent was
// given. Its tree order puts it after everything numbered so far, until updateTreeOrder renumbers
// the tree.
GameObject& Scene::createObject(std::string name, GameObject* parent) {
    noteChange();
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
        objects_.emplace_back();
    }
    objects_[index] = std::make_unique<GameObject>(*this, std::move(name), index);
    GameObject& o = *objects_[index];
    slots_[index].object = &o;
    ++liveObjects_;
    roots_.push_back(&o);
    o.transform().treeOrder_ = nextTreeOrder_++;
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

// Numbers the tree depth-first with an explicit stack. Roots and children are pushed in reverse so
// that the first is popped first: root A with children B and C, followed by root D, gets A 0, B 1,
// C 2, D 3.
void Scene::updateTreeOrder() {
    if (!treeChanged_) return;
    treeChanged_ = false;
    std::uint32_t next = 0;
    std::vector<Transform*>& stack = treeWalk_;
    stack.clear();
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(&(*it)->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->treeOrder_ = next++;
        const auto& ch = t->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    nextTreeOrder_ = next;
}

// Holds back onCreate until the outermost build has finished, so a behaviour can rely on the parts
// added after it. A nested build leaves its behaviours in the same pending list for the outermost
// one to run.
void Scene::build(const std::function<void()>& f) {
    ++buildDepth_;
    struct Guard {
        int& depth;
        ~Guard() { --depth; }
    } guard{buildDepth_};
    f();
    if (buildDepth_ == 1) {
        // onCreate may create more objects; those run at once (the batch is closing).
        std::vector<Behaviour*> batch;
        batch.swap(pendingCreate_);
        // At depth 0, components added by an onCreate get their own onCreate immediately. The
        // depth is raised again afterwards because the guard lowers it once more on leaving.
        --buildDepth_;
        for (Behaviour* b : batch)
            if (!b->gameObject().isDestroyed()) b->onCreate();
        ++buildDepth_;
    }
}

// Parent and position are set before the template's build function runs, so that function can read
// them. Inside another build, onCreate has not yet run when this returns.
GameObject& Scene::instantiate(const Template& t, Vec2 position, GameObject* parent) {
    GameObject* made = nullptr;
    build([&] {
        made = &createObject(t.name, parent);
        made->transform().setPosition(position);
        if (t.build) t.build(*made);
    });
    return *made;
}

// Splits off the first name and leaves the rest to the transform: "hud/panel/label" looks for root
// "hud", then "panel/label" below it. If the rest is not found there, the search goes on to
// further roots of the same name.
GameObject* Scene::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const TagCount& t : tagCounts_)
        if (t.tag == tag) {
            // The front member has the lowest slot index, which need not be the oldest object,
            // since slots are reused.
            if (t.members.empty()) return nullptr;
            // Unloading marks every object destroyed without taking it off its tag's list.
            GameObject* first = slots_[t.members.front()].object;
            return first->destroyed_ ? nullptr : first;
        }
    return nullptr;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    // Each tag keeps the slots of its counted objects (active and not destroyed) in slot
    // order, the order of a scan over every object.
    for (const TagCount& t : tagCounts_)
        if (t.tag == tag) {
            for (std::uint32_t index : t.members) out.push_back(slots_[index].object);
            return;
        }
}

// Keeps each member list sorted by slot, so both removal and insertion find their place by binary
// search: adding 7 to 2, 5, 9 puts it before 9. kUncounted on either side means that there is no
// list to leave or to join.
void Scene::moveCounted(std::uint32_t index, std::uint32_t fromTag, std::uint32_t toTag) {
    if (fromTag == toTag) return;
    if (fromTag != kUncounted) {
        std::vector<std::uint32_t>& m = tagCounts_[fromTag].members;
        auto at = std::lower_bound(m.begin(), m.end(), index);
        if (at != m.end() && *at == index) m.erase(at);
    }
    if (toTag != kUncounted) {
        std::vector<std::uint32_t>& m = tagCounts_[toTag].members;
        m.insert(std::lower_bound(m.begin(), m.end(), index), index);
    }
}

int Scene::countActiveWithTag(std::string_view tag) const {
    for (const TagCount& t : tagCounts_)
        if (t.tag == tag) return int(t.members.size());
    return 0;
}

// Finds the tag's entry or appends one. Objects store the returned index, so entries must not be
// removed or reordered, even when their member list is empty.
std::uint32_t Scene::tagSlot(std::string_view tag) {
    for (std::size_t i = 0; i < tagCounts_.size(); ++i)
        if (tagCounts_[i].tag == tag) return std::uint32_t(i);
    tagCounts_.push_back({std::string(tag), {}});
    return std::uint32_t(tagCounts_.size() - 1);
}

// A handle made at generation 1 stops matching once the slot moves to 2, even if a new object
// already occupies it.
GameObject* Scene::slotObject(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.object : nullptr;
}

void Scene::attachRoot(GameObject& o) {
    roots_.push_back(&o);
}
// Erasing keeps the other roots in order, which both updateTreeOrder and find depend on.
void Scene::detachRoot(GameObject& o) {
    auto it = std::find(roots_.begin(), roots_.end(), &o);
    if (it != roots_.end()) roots_.erase(it);
}

// Needs hooks_ to be filled in already. Every behaviour queues for its first frame, whatever it
// overrides, because onFrame and onPhysicsStep are withheld until firstFrameDone_ is set.
void Scene::registerBehaviour(Behaviour& b) {
    if (b.hooks_ & kHookFrame) frameList_.push_back(&b);
    if (b.hooks_ & kHookPhysicsStep) physicsList_.push_back(&b);
    pendingFirst_.push_back(&b);
    if (buildDepth_ > 0)
        pendingCreate_.push_back(&b);
    else
        b.onCreate();
}

// Only queues the object, and only once; destroyNow reaches its descendants later. recount takes
// it out of tag searches at once, although it keeps running until the frame ends.
void Scene::markForDestroy(GameObject& o) {
    if (unloading_ || o.destroyed_) return;
    o.destroyed_ = true;
    o.recount();
    toDestroy_.push_back(&o);
}

void Scene::frame(float unscaledDt) {
    noteChange();
    time_.beginFrame(unscaledDt);
    runFirstFrames();
    while (time_.takePhysicsStep()) {
        time_.setInPhysicsStep(true);
        // The size is fixed before the loop, so behaviours added by a step are left for later.
        // Access goes by index because such an addition may reallocate the list.
        std::size_t n = physicsList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            prefetchAhead(physicsList_, i);
            Behaviour* b = physicsList_[i];
            if (b->firstFrameDone_ && !b->gameObject().gone_ && b->isActiveAndEnabled())
                b->onPhysicsStep();
        }
        physics_->step(time_.fixedDeltaTime);
        time_.setInPhysicsStep(false);
    }
    // Picks up behaviours created during the physics steps, so they get onFirstFrame and then
    // onFrame within this same frame.
    runFirstFrames();
    std::size_t n = frameList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        prefetchAhead(frameList_, i);
        Behaviour* b = frameList_[i];
        if (b->firstFrameDone_ && !b->gameObject().gone_ && b->isActiveAndEnabled()) b->onFrame();
    }
    runSequences();
    runDelayedCalls();
    flushDestroyed();
}

void Scene::runFirstFrames() {
    if (pendingFirst_.empty()) return;
    // Behaviours still inactive wait for a later pass; the buffer is kept, so a frame with
    // idle pooled objects allocates nothing.
    std::vector<Behaviour*>& waiting = waitingFirst_;
    waiting.clear();
    // Index loop: onFirstFrame may create behaviours, which join this pass.
    for (std::size_t i = 0; i < pendingFirst_.size(); ++i) {
        Behaviour* b = pendingFirst_[i];
        // Dropped from the queue for good, unlike an inactive behaviour, which is kept for another
        // try.
        if (b->gameObject().gone_) continue;
        if (!b->isActiveAndEnabled()) {
            waiting.push_back(b);
            continue;
        }
        b->firstFrameDone_ = true;
        b->onFirstFrame();
    }
    pendingFirst_.swap(waiting);
}

// Goes into the separate list because runSequences may be in the middle of sequences_, holding a
// reference that growth would invalidate.
std::uint64_t Scene::addSequence(Behaviour& owner, TimedSequence::Handle h) {
    Sequence s{nextSequenceId_++, &owner, owner.gameObject().ref(), h, 0.0, 0};
    scheduleSequence(s);
    newSequences_.push_back(s);
    return s.id;
}

// Both conditions must be met: a later frame and the due time. At time 2.0 a wait of 0.5 is due at
// 2.499999; a frame wait sets the time to 0 so that only the frame count decides.
void Scene::scheduleSequence(Sequence& s) {
    auto& p = s.handle.promise();
    s.dueFrame = time_.frameCount() + 1;
    s.due = p.waitFrame ? 0.0 : time_.time() + static_cast<double>(p.waitSeconds) - kTimeEpsilon;
}

void Scene::stopSequence(std::uint64_t id) {
    for (auto* list : {&sequences_, &newSequences_})
        for (auto& s : *list)
            if (s.id == id && s.handle) {
                s.handle.destroy();
                s.handle = {};
            }
}

// Empties the entries without erasing them, since a sequence may call this while runSequences is
// walking the list by index.
void Scene::stopSequencesOf(const Behaviour& owner) {
    for (auto* list : {&sequences_, &newSequences_})
        for (auto& s : *list)
            if (s.owner == &owner && s.handle) {
                s.handle.destroy();
                s.handle = {};
            }
}

void Scene::runSequences() {
    for (auto& s : newSequences_) sequences_.push_back(s);
    newSequences_.clear();
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        Sequence& s = sequences_[i];
        if (!s.handle) continue;
        GameObject* o = s.ownerRef.get();
        // An owner that was recycled, destroyed or deactivated ends the sequence here instead of
        // pausing it.
        if (!o || o->gone_ || !o->activeInHierarchy()) {
            s.handle.destroy();
            s.handle = {};
            continue;
        }
        if (time_.frameCount() < s.dueFrame || time_.time() < s.due) continue;
        auto h = s.handle;
        h.resume();
        // The resumed body may have stopped itself (stopAllSequences) and so reset s.handle.
        Sequence& again = sequences_[i];
        if (!again.handle) continue;
        if (h.done()) {
            // The error is copied out first because it lives in the promise, which destroy()
            // frees. The entry is emptied before rethrowing so that the dead handle is not used
            // again.
            auto error = h.promise().error;
            h.destroy();
            again.handle = {};
            if (error) std::rethrow_exception(error);
        } else {
            scheduleSequence(again);
        }
    }
    std::erase_if(sequences_, [](const Sequence& s) { return !s.handle; });
    for (auto& s : newSequences_) sequences_.push_back(s);
    newSequences_.clear();
}

void Scene::addDelayedCall(Behaviour& owner, std::string name, float seconds, float repeat) {
    newDelayed_.push_back({&owner, std::move(name),
                           time_.time() + static_cast<double>(seconds) - kTimeEpsilon, repeat});
}

// Only flags the entries, so it can be called from within a delayed call; runDelayedCalls erases
// them after its loop.
void Scene::cancelDelayedCalls(const Behaviour& owner, std::string_view name, bool all) {
    for (auto* list : {&delayed_, &newDelayed_})
        for (auto& d : *list)
            if (d.owner == &owner && (all || d.name == name)) d.cancelled = true;
}

bool Scene::hasDelayedCall(const Behaviour& owner, std::string_view name) const {
    for (auto* list : {&delayed_, &newDelayed_})
        for (auto& d : *list)
            if (d.owner == &owner && !d.cancelled && d.name == name) return true;
    return false;
}

void Scene::runDelayedCalls() {
    for (auto& d : newDelayed_) delayed_.push_back(std::move(d));
    newDelayed_.clear();
    double now = time_.time();
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        if (delayed_[i].cancelled || delayed_[i].owner->gameObject().gone_) continue;
        if (now < delayed_[i].due) continue;
        // The entry is settled before the call, so the operation can cancel its own repeat, and a
        // one-shot no longer counts as pending. Repeats advance from the due time, not from now,
        // to avoid drift: due at 1.0 with repeat 0.5 and run at 1.2, the next is due at 1.5. An
        // entry runs at most once per pass, however late it is.
        if (delayed_[i].repeat > 0.f)
            delayed_[i].due += delayed_[i].repeat;
        else
            delayed_[i].cancelled = true;
        Behaviour* owner = delayed_[i].owner;
        std::string name = delayed_[i].name;  // the call may add entries
        owner->callOperation(name);
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
    for (auto& d : newDelayed_) delayed_.push_back(std::move(d));
    newDelayed_.clear();
}

// Takes children down completely before the parent's own components are detached. The object's
// memory stays in objects_ for now, so a second queue entry for it can still be checked against
// its slot.
void Scene::destroyNow(GameObject& o) {
    if (slots_[o.index_].object != &o) return;  // already taken down with its parent
    o.destroyed_ = true;
    o.gone_ = true;
    o.recount();
    // A copy, because each child removes itself from this list as it goes.
    std::vector<Transform*> kids = o.transform().children();
    for (Transform* k : kids) destroyNow(k->gameObject());
    o.detachComponents();
    for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) stopSequencesOf(*b);
    if (o.transform().parent())
        o.transform().detachFromParent();
    else
        detachRoot(o);
    Slot& slot = slots_[o.index_];
    slot.object = nullptr;
    // From here on, handles to this life no longer match the slot.
    ++slot.generation;
    dying_.push_back(o.index_);
    --liveObjects_;
    listsDirty_ = true;
}

void Scene::flushDestroyed() {
    if (toDestroy_.empty()) return;
    // onDestroy may destroy more objects: keep going until the queue is empty.
    for (std::size_t i = 0; i < toDestroy_.size(); ++i) destroyNow(*toDestroy_[i]);
    toDestroy_.clear();
    // Drop every reference to the dead objects before their memory goes; only then may
    // their slots be reused.
    // (The grave is kept between flushes, so a frame in which something dies allocates nothing.)
    for (std::uint32_t index : dying_) grave_.push_back(std::move(objects_[index]));
    compact();
    // The destructors run here, after compact has read gone_ through the listed behaviours, which
    // needs their objects still in memory.
    grave_.clear();
    for (std::uint32_t index : dying_) freeSlots_.push_back(index);
    dying_.clear();
}

// Does nothing unless destroyNow has taken something down since the last pass. Sequences need no
// filter here: destroyNow has already emptied theirs, and runSequences erases the empty entries.
void Scene::compact() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto gone = [](Behaviour* b) { return b->gameObject().gone_; };
    std::erase_if(frameList_, gone);
    std::erase_if(physicsList_, gone);
    std::erase_if(pendingFirst_, gone);
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.owner->gameObject().gone_; });
    std::erase_if(newDelayed_, [](const DelayedCall& d) { return d.owner->gameObject().gone_; });
}

}  // namespace lf
