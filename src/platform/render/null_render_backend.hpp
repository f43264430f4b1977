// The headless backend: remembers texture sizes and measures text with fixed metrics
// (a CJK glyph is px wide, an ASCII character 0.55 px, a line 1.25 px high), draws nothing.
#pragma once

#include <vector>

#include "platform/render/render_backend.hpp"

namespace lf {

class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(Vec2 outputSize = {1920.f, 1080.f}) : output_(outputSize) {}

    void setOutputSize(Vec2 s) { output_ = s; }
    Vec2 outputSize() const override { return output_; }

    TextureId createTexture(int width, int height, const std::uint32_t* rgba) override;
    Vec2 textureSize(TextureId t) const override;
    void destroyTexture(TextureId t) override;

    void beginFrame(Color clear) override {}
    void drawQuad(const QuadDraw& q) override {}
    void fillRect(Rect r, Color c) override {}
    void drawGeometry(TextureId t, const Vertex* vertices, int count, const int* indices,
                      int indexCount) override {}
    void drawText(std::string_view utf8, Vec2 pos, float px, Color c,
                  TextAlign align = TextAlign::Left) override {}
    Vec2 measureText(std::string_view utf8, float px) override;
    void setClip(Rect r) override {}
    void clearClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string& path) override { return false; }

    // The fixed metrics, shared with the SDL backend when its font is missing.
    static Vec2 fixedTextSize(std::string_view utf8, float px);

private:
    Vec2 output_;
    std::vector<Vec2> sizes_;  // by id - 1; destroyed textures keep a zero size
};

}  // namespace lf
