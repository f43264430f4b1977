// Writing plain values into a byte buffer and reading them back in order, refusing to read
// past the end: the layouts of files the game keeps for itself (the art cache's entries).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace lf {

inline void appendBytes(std::vector<std::uint8_t>& out, const void* data, std::size_t size) {
    std::size_t at = out.size();
    out.resize(at + size);
    if (size) std::memcpy(out.data() + at, data, size);
}

template <class T>
requires std::is_arithmetic_v<T>
void appendValue(std::vector<std::uint8_t>& out, T v) {
    appendBytes(out, &v, sizeof v);
}

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <class T>
    requires std::is_arithmetic_v<T>
    bool get(T& v) { return take(&v, sizeof v); }
    // Copies the next n bytes out; false (nothing read) when fewer are left.
    bool take(void* dst, std::size_t n) {
        if (bytes_.size() - at_ < n) return false;
        if (n) std::memcpy(dst, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace lf
