/*
 * Mixes the message eight bytes at a time into four state words begun from the key, then folds
 * them into 64 bits, printed as hex on request.
 */
#include "platform/os/keyed_hash.hpp"

#include <cstdio>

namespace lf {

namespace {

std::uint64_t rotl(std::uint64_t x, int b) {
    return (x << b) | (x >> (64 - b));
}

}  // namespace

std::uint64_t keyedHash(const HashKey& key, std::string_view m) {
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ key.k0, v1 = 0x646f72616e646f6dULL ^ key.k1,
                  v2 = 0x6c7967656e657261ULL ^ key.k0, v3 = 0x7465646279746573ULL ^ key.k1;
    auto round = [&] {
        v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
        v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
    };
    const std::size_t n = m.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        // Built byte by byte, lowest first, so the hash does not depend on the machine's byte
        // order.
        for (int b = 0; b < 8; ++b) w |= std::uint64_t(std::uint8_t(m[i + b])) << (8 * b);
        v3 ^= w;
        round(), round();
        v0 ^= w;
    }
    // The 0 to 7 bytes left over sit below the length's low byte: 11 bytes leave three under 0x0b.
    // Even an empty message mixes in this word.
    std::uint64_t last = std::uint64_t(n & 0xff) << 56;
    for (int b = 0; i + b < n; ++b) last |= std::uint64_t(std::uint8_t(m[i + b])) << (8 * b);
    v3 ^= last;
    round(), round();
    v0 ^= last;
    v2 ^= 0xff;
    round(), round(), round(), round();
    return v0 ^ v1 ^ v2 ^ v3;
}

std::string keyedHashHex(const HashKey& key, std::string_view message) {
    // 16 digits and the terminator take 17.
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx",
                  static_cast<unsigned long long>(keyedHash(key, message)));
    return buf;
}

}  // namespace lf
