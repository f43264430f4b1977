#include "platform/physics/contact_tracker.hpp"

#include <utility>

#include "platform/physics/collider2d.hpp"
#include "platform/scene/behaviour.hpp"

namespace lf {

namespace {
constexpr std::uint32_t kSensorHooks = kHookSensorEnter | kHookSensorStay | kHookSensorExit;
constexpr std::uint32_t kContactHooks = kHookContactEnter | kHookContactStay;
}  // namespace

std::uint64_t ContactTracker::keyOf(const Collider2D& a, const Collider2D& b) {
    return keyOfIds(a.id_, b.id_);
}

void ContactTracker::beginStep() {
    ++stamp_;
    refreshed_ = 0;
    events_.clear();
}

void ContactTracker::touch(Collider2D& first, Collider2D& second) {
    Collider2D* a = &first;
    Collider2D* b = &second;
    if (a->id_ > b->id_) std::swap(a, b);
    const bool sensorPair = a->sensor_ || b->sensor_;
    std::uint32_t wanted;
    if (sensorPair)
        wanted = ((a->sensor_ ? a->hooks_ : 0u) | (b->sensor_ ? b->hooks_ : 0u)) & kSensorHooks;
    else
        wanted = (a->hooks_ | b->hooks_) & kContactHooks;
    // A pair nobody listens to is not tracked at all: most solid pairs of a crowd.
    if (!wanted) return;

    const std::uint64_t key = keyOfIds(a->id_, b->id_);
    const std::uint8_t flags = sensorPair ? kSensorPair : 0;
    std::uint32_t i = index_.find(key);
    if (i == PairMap::kMissing) {
        index_.put(key, static_cast<std::uint32_t>(pairs_.size()));
        pairs_.push_back({key, a, b, stamp_, flags});
        ++a->touching_;
        ++b->touching_;
        ++refreshed_;
        events_.push_back({Kind::Enter, flags, key, a, b});
        return;
    }
    Pair& p = pairs_[i];
    if (p.stamp != stamp_) {
        p.stamp = stamp_;
        ++refreshed_;
    }
    if (wanted & (kHookSensorStay | kHookContactStay))
        events_.push_back({Kind::Stay, flags, key, a, b});
}

void ContactTracker::finishStep() {
    if (refreshed_ == pairs_.size()) return;
    for (std::size_t i = pairs_.size(); i-- > 0;) {
        if (pairs_[i].stamp == stamp_) continue;
        Pair p = pairs_[i];
        erase(static_cast<std::uint32_t>(i));
        if (p.flags & kSensorPair) events_.push_back({Kind::Exit, p.flags, p.key, p.a, p.b});
    }
}

void ContactTracker::erase(std::uint32_t i) {
    Pair& p = pairs_[i];
    --p.a->touching_;
    --p.b->touching_;
    index_.erase(p.key);
    if (i + 1 != pairs_.size()) {
        p = pairs_.back();
        index_.put(p.key, i);
    }
    pairs_.pop_back();
}

void ContactTracker::dispatch() {
    // Indexing: handlers never add events, but a nested drop() may run inside them.
    for (std::size_t n = 0; n < events_.size(); ++n) {
        const Event e = events_[n];
        if (e.kind == Kind::Exit) {
            deliverExit(*e.a, *e.b, e.flags);
            continue;
        }
        const bool sensor = e.flags & kSensorPair;
        const bool enter = e.kind == Kind::Enter;
        const std::uint32_t hook = sensor ? (enter ? kHookSensorEnter : kHookSensorStay)
                                          : (enter ? kHookContactEnter : kHookContactStay);
        // Each side is told in turn; the first handler may already have ended the pair.
        std::uint32_t i = index_.find(e.key);
        if (i == PairMap::kMissing) continue;
        if (!sensor || e.a->sensor_) {
            pairs_[i].flags |= kToldA;
            e.a->notify(hook, *e.b);
            i = index_.find(e.key);
            if (i == PairMap::kMissing) continue;
        }
        if (!sensor || e.b->sensor_) {
            pairs_[i].flags |= kToldB;
            e.b->notify(hook, *e.a);
        }
    }
    events_.clear();
}

void ContactTracker::deliverExit(Collider2D& a, Collider2D& b, std::uint8_t flags) {
    if (!(flags & kSensorPair)) return;  // solid contacts have no exit moment
    if (a.sensor_ && (flags & kToldA)) a.notify(kHookSensorExit, b);
    if (b.sensor_ && (flags & kToldB)) b.notify(kHookSensorExit, a);
}

void ContactTracker::drop(Collider2D& c, const std::vector<std::uint64_t>& likely) {
    if (c.touching_ == 0) return;
    // Collected first: the exit handlers may drop other colliders while we deliver. The
    // buffer is kept between calls and used as a stack, so nested drops append after ours.
    std::vector<Pair>& gone = dropped_;
    const std::size_t first = gone.size();
    for (std::uint64_t key : likely) {
        std::uint32_t i = index_.find(key);
        if (i == PairMap::kMissing) continue;
        gone.push_back(pairs_[i]);
        erase(i);
    }
    if (c.touching_ > 0) {
        for (std::size_t i = pairs_.size(); i-- > 0;) {
            if (pairs_[i].a != &c && pairs_[i].b != &c) continue;
            gone.push_back(pairs_[i]);
            erase(static_cast<std::uint32_t>(i));
        }
    }
    for (std::size_t i = first; i < gone.size(); ++i) {
        const Pair p = gone[i];  // a copy: a nested drop may grow the buffer
        deliverExit(*p.a, *p.b, p.flags);
    }
    gone.resize(first);
}

}  // namespace lf
