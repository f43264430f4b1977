// Whole-image effects for sprite recipes: the dark actor outline, soft blur, layering.
#pragma once

#include <cstdint>

#include "art/image.hpp"

namespace lf::art {

// The image over a copy of its own alpha grown by `radius` pixels (round, anti-aliased) and
// painted in `color`: the dark outline that lets an actor read on any ground.
Image withOutline(const Image& src, float radius, std::uint32_t color);

// A box blur of `radius` pixels run three times (close to a Gaussian), on premultiplied colour
// so transparent neighbours do not darken the edges.
Image blurred(const Image& src, int radius);

// Source-over of src onto dst with its top-left at (x, y), scaled by opacity.
void composite(Image& dst, const Image& src, int x, int y, float opacity = 1.f);

// Multiplies every pixel's alpha by `opacity` (a translucent layer such as a ghost).
void fadeAlpha(Image& img, float opacity);

// The bounding box of pixels whose alpha exceeds `threshold`; w == 0 when there are none.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};
PixelBox opaqueBounds(const Image& img, std::uint8_t threshold = 0);

}  // namespace lf::art
