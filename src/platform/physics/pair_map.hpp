// Flat open-addressing map from a non-zero 64-bit pair key to a 32-bit index. Erasing
// shifts the run back instead of leaving tombstones, so lookups stay short under churn.
#pragma once

#include <cstdint>
#include <vector>

namespace lf {

class PairMap {
public:
    static constexpr std::uint32_t kMissing = ~0u;

    std::uint32_t find(std::uint64_t key) const;
    // Asks the memory for key's home slot ahead of a find.
    void prefetch(std::uint64_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[home(key)]);
    }
    // Inserts or overwrites.
    void put(std::uint64_t key, std::uint32_t value);
    void erase(std::uint64_t key);
    std::size_t size() const { return size_; }
    void clear();

private:
    struct Slot {
        std::uint64_t key = 0;  // 0 marks an empty slot
        std::uint32_t value = 0;
    };
    std::size_t home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow();

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t size_ = 0;
};

}  // namespace lf
