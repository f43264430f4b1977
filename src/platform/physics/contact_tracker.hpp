// Keeps the set of touching collider pairs from one step to the next and turns its
// changes into enter, stay and exit events for behaviours.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/pair_map.hpp"

namespace lf {

class Collider2D;

class ContactTracker {
public:
    // One step's sweep: begin, touch() for every touching pair, finish, then dispatch.
    void beginStep();
    void touch(Collider2D& a, Collider2D& b);
    void finishStep();
    // Delivers the buffered events. Handlers may switch colliders and objects off;
    // events whose pair has gone meanwhile are skipped.
    void dispatch();

    // Removes every pair of c and tells both sides that c left. `likely` holds the keys
    // of c's pairs that Box2D still has contacts for; pairs it misses are found by a scan.
    void drop(Collider2D& c, const std::vector<std::uint64_t>& likely);

    static std::uint64_t keyOf(const Collider2D& a, const Collider2D& b);
    static std::uint64_t keyOfIds(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }
    // Asks the memory for where the pair with this key would be found, ahead of touch().
    void prefetch(std::uint64_t key) const { index_.prefetch(key); }

    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum Flags : std::uint8_t {
        kSensorPair = 1,
        kToldA = 2,  // the A side has had its enter (so it may have an exit)
        kToldB = 4,
    };
    struct Pair {
        std::uint64_t key;
        Collider2D* a;  // the lower id
        Collider2D* b;
        std::uint32_t stamp;
        std::uint8_t flags;
    };
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        std::uint8_t flags;
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
    };

    void erase(std::uint32_t index);
    void exitPair(const Pair& p);
    void deliverExit(Collider2D& a, Collider2D& b, std::uint8_t flags);

    PairMap index_;
    std::vector<Pair> pairs_;
    std::vector<Event> events_;
    std::vector<Pair> dropped_;  // drop()'s exits waiting to be delivered
    std::uint32_t stamp_ = 0;
    std::size_t refreshed_ = 0;
};

}  // namespace lf
