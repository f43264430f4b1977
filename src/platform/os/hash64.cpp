/*
 * Folds the input into one 64-bit value: 32-byte blocks first, then 8-byte words, at most one
 * 4-byte word, single bytes and a last mix. Each stage starts where the previous one left p, so 47
 * bytes go as 32 + 8 + 4 + 3. Changing a constant, a rotation or the order changes the results,
 * and checksums or keys stored earlier no longer match.
 */
#include "platform/os/hash64.hpp"

#include <bit>

namespace lf {

namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ull;

// memcpy allows p any alignment; bytes are taken in the machine's own order, so results differ
// between little- and big-endian machines.
std::uint64_t read64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

std::uint32_t read32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

std::uint64_t round(std::uint64_t acc, std::uint64_t input) {
    acc += input * kP2;
    acc = std::rotl(acc, 31);
    return acc * kP1;
}

std::uint64_t merge(std::uint64_t acc, std::uint64_t lane) {
    acc ^= round(0, lane);
    return acc * kP1 + kP4;
}

}  // namespace

// With size 0 nothing is read, so an empty KeyHasher still gets a value, made from the seed alone.
std::uint64_t hash64(const void* data, std::size_t size, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    std::uint64_t h;
    // Four independent lanes over 32-byte blocks keep the multiplier busy: several GB/s.
    if (size >= 32) {
        std::uint64_t v1 = seed + kP1 + kP2, v2 = seed + kP2, v3 = seed, v4 = seed - kP1;
        for (; end - p >= 32; p += 32) {
            v1 = round(v1, read64(p));
            v2 = round(v2, read64(p + 8));
            v3 = round(v3, read64(p + 16));
            v4 = round(v4, read64(p + 24));
        }
        // Unequal rotations make each lane's position count.
        h = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) + std::rotl(v4, 18);
        h = merge(h, v1);
        h = merge(h, v2);
        h = merge(h, v3);
        h = merge(h, v4);
    } else {
        h = seed + kP5;
    }
    h += std::uint64_t(size);
    for (; end - p >= 8; p += 8) {
        h ^= round(0, read64(p));
        h = std::rotl(h, 27) * kP1 + kP4;
    }
    if (end - p >= 4) {
        h ^= std::uint64_t(read32(p)) * kP1;
        h = std::rotl(h, 23) * kP2 + kP3;
        p += 4;
    }
    for (; p < end; ++p) {
        h ^= std::uint64_t(*p) * kP5;
        h = std::rotl(h, 11) * kP1;
    }
    // The final mix spreads every input bit over the whole value.
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

}  // namespace lf
