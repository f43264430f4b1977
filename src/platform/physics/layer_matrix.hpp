// Which of the 32 physics layers collide with which: a symmetric bit matrix, all pairs
// colliding at start.
#pragma once

#include <array>
#include <cstdint>

namespace lf {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    // Layers outside 0..31 count as layer 0, so a stray value never indexes out of range.
    static constexpr int clampLayer(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }

    bool collides(int a, int b) const { return (rows_[clampLayer(a)] >> clampLayer(b)) & 1u; }
    // Returns whether the entry changed.
    bool set(int a, int b, bool collide) {
        a = clampLayer(a);
        b = clampLayer(b);
        if (collides(a, b) == collide) return false;
        if (collide) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
        return true;
    }

private:
    std::array<std::uint32_t, kLayers> rows_ = [] {
        std::array<std::uint32_t, kLayers> r{};
        r.fill(~0u);
        return r;
    }();
};

}  // namespace lf
