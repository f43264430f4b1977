/*
 * Computes how much darkness is left at each cell of a coarse grid over the window, tints it by
 * nearby lights, and draws the result as one stretched quad. build fills the per-cell sums and
 * packs them into rgba_; alphaAt and draw both read that image, so they reflect the latest build.
 * Until the first build the width is 0, and they return 0 or draw nothing. The texture is made on
 * the first draw and kept until the grid changes size or release is called.
 */
#include "platform/render/night_lightmap.hpp"

#include <algorithm>
#include <cmath>

namespace lf {

void NightLightmap::build(Vec2 output, Color dark, float alpha, const std::vector<Light>& lights) {
    // Rounded up so a partial cell at the right or bottom edge is still covered: 1921 pixels in
    // cells of 4 give 481 columns. The minimum of 1 keeps the image non-empty for a zero-sized
    // window.
    w_ = std::max(1, int(std::ceil(output.x / float(cell_))));
    h_ = std::max(1, int(std::ceil(output.y / float(cell_))));
    const std::size_t n = std::size_t(w_) * std::size_t(h_);
    keep_.assign(n, 1.f);
    glowR_.assign(n, 0.f);
    glowG_.assign(n, 0.f);
    glowB_.assign(n, 0.f);
    glowW_.assign(n, 0.f);

    const float cell = float(cell_);
    for (const Light& l : lights) {
        float intensity = std::clamp(l.intensity, 0.f, 1.f);
        // Besides saving work, this keeps the division by the squared radius below away from zero.
        if (l.radius <= 0.f || intensity <= 0.f) continue;
        // Only the image pixels under the light's square are touched.
        int x0 = std::max(0, int(std::floor((l.center.x - l.radius) / cell)));
        int x1 = std::min(w_ - 1, int(std::ceil((l.center.x + l.radius) / cell)));
        int y0 = std::max(0, int(std::floor((l.center.y - l.radius) / cell)));
        int y1 = std::min(h_ - 1, int(std::ceil((l.center.y + l.radius) / cell)));
        const float inv = 1.f / (l.radius * l.radius);
        for (int y = y0; y <= y1; ++y) {
            float dy = (float(y) + 0.5f) * cell - l.center.y;
            for (int x = x0; x <= x1; ++x) {
                float dx = (float(x) + 0.5f) * cell - l.center.x;
                float d2 = (dx * dx + dy * dy) * inv;
                if (d2 >= 1.f) continue;
                // (1 - d^2)^2: full at the centre, zero slope at the rim, so no visible edge.
                float f = intensity * (1.f - d2) * (1.f - d2);
                std::size_t i = std::size_t(y) * std::size_t(w_) + std::size_t(x);
                // Multiplying keeps overlapping lights within 0..1: two that each clear half leave
                // 0.25 of the darkness, in whatever order they come.
                keep_[i] *= 1.f - f;
                glowR_[i] += f * float(l.color.r);
                glowG_[i] += f * float(l.color.g);
                glowB_[i] += f * float(l.color.b);
                glowW_[i] += f;
            }
        }
    }

    rgba_.resize(n);
    const float a = std::clamp(alpha, 0.f, 1.f) * 255.f;
    for (std::size_t i = 0; i < n; ++i) {
        float r = dark.r, g = dark.g, b = dark.b;
        if (glowW_[i] > 0.f) {
            // The darkness that is left takes on the lights' colour towards their rims.
            float t = 0.6f * (1.f - keep_[i]);
            // The sum divided by its weight is the lights' average colour, the stronger light
            // counting for more. With half the darkness left, t is 0.3, so the colour moves 30% of
            // the way there.
            r += (glowR_[i] / glowW_[i] - r) * t;
            g += (glowG_[i] / glowW_[i] - g) * t;
            b += (glowB_[i] / glowW_[i] - b) * t;
        }
        auto u8 = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 255.f) + 0.5f); };
        rgba_[i] = u8(r) << 24 | u8(g) << 16 | u8(b) << 8 | u8(a * keep_[i]);
    }
}

float NightLightmap::alphaAt(Vec2 screen) const {
    if (w_ == 0) return 0.f;
    int x = std::clamp(int(screen.x / float(cell_)), 0, w_ - 1);
    int y = std::clamp(int(screen.y / float(cell_)), 0, h_ - 1);
    return float(rgba_[std::size_t(y) * std::size_t(w_) + std::size_t(x)] & 0xFFu) / 255.f;
}

void NightLightmap::draw(RenderBackend& r) {
    if (w_ == 0) return;
    // updateTexture needs the size the texture was created with, so a resized image gets a new
    // texture.
    if (!texture_ || textureW_ != w_ || textureH_ != h_) {
        release(r);
        texture_ = r.createTexture(w_, h_, rgba_.data());
        textureW_ = w_;
        textureH_ = h_;
    } else {
        r.updateTexture(texture_, rgba_.data());
    }
    QuadDraw q;
    q.texture = texture_;
    q.destination = {0.f, 0.f, float(w_ * cell_), float(h_ * cell_)};
    r.drawQuad(q);
}

void NightLightmap::release(RenderBackend& r) {
    if (texture_) r.destroyTexture(texture_);
    texture_ = {};
    textureW_ = textureH_ = 0;
}

}  // namespace lf
