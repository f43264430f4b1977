// A keyed hash of short messages (SipHash-2-4): without the 128-bit key nobody can work out
// the hash of a message of their choosing, so it signs values the game keeps in the save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lf {

struct HashKey {
    std::uint64_t k0 = 0, k1 = 0;
    bool operator==(const HashKey&) const = default;
};

std::uint64_t keyedHash(const HashKey& key, std::string_view message);

// The hash as 16 lower-case hex digits.
std::string keyedHashHex(const HashKey& key, std::string_view message);

}  // namespace lf
