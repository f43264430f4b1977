/*
 * Negative sides become zero, giving an empty image; otherwise every pixel starts as fill.
 */
#include "art/image.hpp"

namespace lf::art {

Image::Image(int width, int height, std::uint32_t fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(std::size_t(width_) * height_, fill) {}

}  // namespace lf::art
