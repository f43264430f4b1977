/*
 * Looks up, inserts and erases keys by linear probing from a hashed home slot, wrapping round with
 * mask_. Key 0 ends a probe, so put() keeps at least half the slots empty and erase() must leave
 * no gap inside a run.
 */
#include "platform/physics/pair_map.hpp"

namespace lf {

std::uint32_t PairMap::find(std::uint64_t key) const {
    if (slots_.empty()) return kMissing;
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.key == key) return s.value;
        if (s.key == 0) return kMissing;
    }
}

void PairMap::put(std::uint64_t key, std::uint32_t value) {
    // Probe loops have no other bound than an empty slot. With 64 slots, the 33rd key gives 66 >
    // 64 and doubles the table first.
    if ((size_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.key == key) {
            s.value = value;
            return;
        }
        if (s.key == 0) {
            s = {key, value};
            ++size_;
            return;
        }
    }
}

void PairMap::erase(std::uint64_t key) {
    if (slots_.empty()) return;
    std::size_t i = home(key);
    while (slots_[i].key != key) {
        if (slots_[i].key == 0) return;
        i = (i + 1) & mask_;
    }
    // Backward-shift: pull later members of the run into the hole when their home allows.
    std::size_t hole = i;
    for (std::size_t j = (hole + 1) & mask_; slots_[j].key != 0; j = (j + 1) & mask_) {
        std::size_t h = home(slots_[j].key);
        // An entry moves only if its home is not after the hole: with hole 5 and j 7, home 5 moves
        // (2 >= 2), home 6 stays (1 < 2).
        if (((j - h) & mask_) >= ((j - hole) & mask_)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = {};
    --size_;
}

void PairMap::clear() {
    for (auto& s : slots_) s = {};
    size_ = 0;
}

void PairMap::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    std::size_t cap = old.empty() ? 64 : old.size() * 2;
    slots_.assign(cap, {});
    mask_ = cap - 1;
    shift_ = 64;
    // For 64 slots shift_ ends at 58, so home() keeps the hash's top 6 bits.
    for (std::size_t c = cap; c > 1; c >>= 1) --shift_;
    size_ = 0;
    for (const Slot& s : old)
        if (s.key != 0) put(s.key, s.value);
}

}  // namespace lf
