// The night overlay as a small image: the darkness colour and alpha, with a soft radial
// hole around each light, computed on the CPU at a fraction of the window's resolution and
// stretched over the window with linear filtering (the holes are smooth, so little is lost,
// and every renderer, software included, can draw it with plain alpha blending).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/render_backend.hpp"

namespace lf {

class NightLightmap {
public:
    struct Light {
        Vec2 center;   // window pixels
        float radius;  // window pixels
        Color color;
        float intensity;
    };

    explicit NightLightmap(int cellPixels = 4) : cell_(cellPixels < 1 ? 1 : cellPixels) {}

    // Recomputes the image for a window of this size.
    void build(Vec2 output, Color darkness, float alpha, const std::vector<Light>& lights);

    int width() const { return w_; }
    int height() const { return h_; }
    int cell() const { return cell_; }  // window pixels per image pixel
    const std::vector<std::uint32_t>& pixels() const { return rgba_; }
    // The overlay's alpha (0..1) at a window pixel.
    float alphaAt(Vec2 screen) const;

    // Draws the image over the window, keeping its texture across frames.
    void draw(RenderBackend& r);
    // Frees the texture (the backend must still exist).
    void release(RenderBackend& r);

private:
    int cell_;
    int w_ = 0, h_ = 0;
    std::vector<float> keep_;  // fraction of the darkness left, per image pixel
    std::vector<float> glowR_, glowG_, glowB_, glowW_;
    std::vector<std::uint32_t> rgba_;
    TextureId texture_;
    int textureW_ = 0, textureH_ = 0;
};

}  // namespace lf
