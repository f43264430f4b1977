// A fast 64-bit hash of bytes (the xxHash64 scheme): checksums of cached files and keys made
// from many small inputs. Not for secrets: anyone can make two inputs collide on purpose.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/os/byte_io.hpp"

namespace lf {

std::uint64_t hash64(const void* data, std::size_t size, std::uint64_t seed = 0);

// Gathers the inputs of a key, each kept apart from the next (a string carries its length),
// and hashes them at the end.
class KeyHasher {
public:
    KeyHasher& add(std::string_view s) {
        appendValue(bytes_, std::uint64_t(s.size()));
        appendBytes(bytes_, s.data(), s.size());
        return *this;
    }
    template <class T>
    requires std::is_arithmetic_v<T> KeyHasher& add(T v) {
        appendValue(bytes_, v);
        return *this;
    }
    std::uint64_t value() const { return hash64(bytes_.data(), bytes_.size()); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace lf
