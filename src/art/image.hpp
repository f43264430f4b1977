// An RGBA8 picture in memory: straight alpha, one 0xRRGGBBAA value per pixel, row-major.
#pragma once

#include <cstdint>
#include <vector>

namespace lf::art {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Neither at nor set checks bounds: callers must keep x in 0..width-1 and y in 0..height-1.
    std::uint32_t at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    void set(int x, int y, std::uint32_t rgba) { pixels_[std::size_t(y) * width_ + x] = rgba; }
    std::uint8_t alphaAt(int x, int y) const { return std::uint8_t(at(x, y) & 0xFF); }

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // For whole-image edits in place. The vector must keep its width * height length, since the
    // accessors compute indices from width_ and do not look at its size.
    std::vector<std::uint32_t>& pixels() { return pixels_; }
    const std::uint32_t* data() const { return pixels_.data(); }

    // Equal means the same width, height and pixel values, including the colour hidden under zero
    // alpha.
    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Colour channels of a packed 0xRRGGBBAA value.
constexpr std::uint8_t red(std::uint32_t c) {
    return std::uint8_t(c >> 24);
}
constexpr std::uint8_t green(std::uint32_t c) {
    return std::uint8_t(c >> 16);
}
constexpr std::uint8_t blue(std::uint32_t c) {
    return std::uint8_t(c >> 8);
}
constexpr std::uint8_t alpha(std::uint32_t c) {
    return std::uint8_t(c);
}
// Each channel keeps its low 8 bits and is not clamped: 256 becomes 0, so callers round and clamp
// first.
constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) {
    return (std::uint32_t(r & 0xFF) << 24) | (std::uint32_t(g & 0xFF) << 16) |
           (std::uint32_t(b & 0xFF) << 8) | std::uint32_t(a & 0xFF);
}
// Replaces the alpha and leaves the colour as it is, which suits straight alpha.
constexpr std::uint32_t withAlpha(std::uint32_t c, int a) {
    return (c & 0xFFFFFF00u) | (a & 0xFF);
}

}  // namespace lf::art
