/*
 * Pixel effects that read straight-alpha images and do their arithmetic in floats from 0 to 1.
 * Blending goes through over, which composite applies to each overlapping pixel and withOutline
 * uses, through composite, to lay the sprite on its outline. The outline and the blur return new
 * images of the source's size, so whatever would spread past the canvas is cut off; composite and
 * fadeAlpha change their image in place.
 */
#include "art/image_ops.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lf::art {
namespace {

// Blends one straight-alpha pixel. Colours are weighted by their coverage and divided by the
// resulting alpha to become straight again. White at alpha 128 over opaque black: sa is 128/255,
// keep is 127/255, oa is 1, and each channel comes out as 128.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src, float opacity) {
    float sa = alpha(src) / 255.f * opacity;
    // Also keeps the division below away from zero, as oa is at least sa.
    if (sa <= 0.f) return dst;
    float da = alpha(dst) / 255.f;
    float keep = da * (1.f - sa);
    float oa = sa + keep;
    float inv = 1.f / oa;
    auto ch = [&](int s, int d) {
        float v = (s / 255.f * sa + d / 255.f * keep) * inv;
        return int(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    return rgba(ch(red(src), red(dst)), ch(green(src), green(dst)), ch(blue(src), blue(dst)),
                int(oa * 255.f + 0.5f));
}

}  // namespace

// The canvas does not grow, so a sprite needs about radius pixels of empty margin for its outline
// to show whole.
Image withOutline(const Image& src, float radius, std::uint32_t color) {
    const int W = src.width(), H = src.height();
    Image out(W, H);
    if (src.empty()) return out;
    const int r = int(std::ceil(radius));
    // Offsets of the round brush and their weights (1 inside, fading over the last pixel).
    struct Tap {
        int dx, dy;
        float w;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float d = std::sqrt(float(dx * dx + dy * dy));
            // For radius 2, a tap at distance 1 weighs 1, one at distance 2 weighs 0.5, and one at
            // (2, 1), distance 2.24, about 0.26.
            float w = std::clamp(radius + 0.5f - d, 0.f, 1.f);
            if (w > 0.f) taps.push_back({dx, dy, w});
        }
    // Grey-scale dilation: the outline's alpha is the brush-weighted maximum around a pixel.
    std::vector<float> a(std::size_t(W) * H);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = alpha(src.pixels()[i]) / 255.f;
    PixelBox box = opaqueBounds(src);
    const float ca = alpha(color) / 255.f;
    // No tap reaches further than r pixels, so everything outside the grown box stays transparent
    // and is skipped.
    for (int y = std::max(0, box.y - r); y < std::min(H, box.y + box.h + r); ++y) {
        for (int x = std::max(0, box.x - r); x < std::min(W, box.x + box.w + r); ++x) {
            float m = 0.f;
            for (const Tap& t : taps) {
                int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= W || sy >= H) continue;
                m = std::max(m, a[std::size_t(sy) * W + sx] * t.w);
                // Neither alpha nor weight exceeds 1, so no later tap can raise the maximum.
                if (m >= 1.f) break;
            }
            if (m > 0.f) out.set(x, y, withAlpha(color, int(m * ca * 255.f + 0.5f)));
        }
    }
    composite(out, src, 0, 0);
    return out;
}

Image blurred(const Image& src, int radius) {
    const int W = src.width(), H = src.height();
    if (radius <= 0 || src.empty()) return src;
    std::vector<float> buf(std::size_t(W) * H * 4), tmp(buf.size());
    for (std::size_t i = 0; i < std::size_t(W) * H; ++i) {
        std::uint32_t p = src.pixels()[i];
        float a = alpha(p) / 255.f;
        buf[i * 4 + 0] = red(p) / 255.f * a;
        buf[i * 4 + 1] = green(p) / 255.f * a;
        buf[i * 4 + 2] = blue(p) / 255.f * a;
        buf[i * 4 + 3] = a;
    }
    // Averages along rows or columns with a running sum, so the cost per pixel does not depend on
    // the radius. The divisor stays 2 * radius + 1 even at the borders, where outside pixels count
    // as transparent, so edges fade out.
    auto pass = [&](std::vector<float>& from, std::vector<float>& to, bool horizontal) {
        const int len = horizontal ? W : H, lines = horizontal ? H : W;
        const float inv = 1.f / float(2 * radius + 1);
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) {
                i = std::clamp(i, -1, len);
                if (i < 0 || i >= len) return std::size_t(-1);
                return horizontal ? (std::size_t(l) * W + i) : (std::size_t(i) * W + l);
            };
            float sum[4] = {0, 0, 0, 0};
            for (int i = -radius; i <= radius; ++i) {
                std::size_t k = idx(i);
                if (k == std::size_t(-1)) continue;
                for (int c = 0; c < 4; ++c) sum[c] += from[k * 4 + c];
            }
            for (int i = 0; i < len; ++i) {
                std::size_t k = idx(i);
                for (int c = 0; c < 4; ++c) to[k * 4 + c] = sum[c] * inv;
                // Slides the window one step. With radius 2 at i = 5 it covers 3 to 7; pixel 8
                // enters and pixel 3 leaves.
                std::size_t add = idx(i + radius + 1), sub = idx(i - radius);
                for (int c = 0; c < 4; ++c) {
                    if (add != std::size_t(-1)) sum[c] += from[add * 4 + c];
                    if (sub != std::size_t(-1)) sum[c] -= from[sub * 4 + c];
                }
            }
        }
    };
    // Each round goes from buf to tmp and back, so the result ends in buf.
    for (int k = 0; k < 3; ++k) {
        pass(buf, tmp, true);
        pass(tmp, buf, false);
    }
    Image out(W, H);
    for (std::size_t i = 0; i < std::size_t(W) * H; ++i) {
        float a = std::clamp(buf[i * 4 + 3], 0.f, 1.f);
        // Such an alpha would round to 0 anyway, and skipping it avoids dividing by almost
        // nothing.
        if (a < 1.f / 512.f) continue;
        auto ch = [&](int c) {
            return int(std::clamp(buf[i * 4 + c] / a, 0.f, 1.f) * 255.f + 0.5f);
        };
        out.pixels()[i] = rgba(ch(0), ch(1), ch(2), int(a * 255.f + 0.5f));
    }
    return out;
}

// Parts of src that fall outside dst are skipped, so x and y may be negative.
void composite(Image& dst, const Image& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height(); ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.height()) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst.width()) continue;
            dst.set(dx, dy, over(dst.at(dx, dy), src.at(sx, sy), opacity));
        }
    }
}

void fadeAlpha(Image& img, float opacity) {
    for (std::uint32_t& p : img.pixels())
        p = withAlpha(p, int(alpha(p) * std::clamp(opacity, 0.f, 1.f) + 0.5f));
}

PixelBox opaqueBounds(const Image& img, std::uint8_t threshold) {
    // The box starts inside out, so the first hit sets all four sides; x1 still at -1 means there
    // was none. Both ends are inclusive: columns 3 to 7 give a width of 5.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.alphaAt(x, y) > threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace lf::art
