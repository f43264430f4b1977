// The window backend over an SDL_Renderer that the window loop creates: static RGBA
// textures, tinted and rotated quads, triangle geometry, cached CJK text, clip rects and
// screenshots read back from the frame.
#pragma once

#include <memory>
#include <string>

#include "platform/render/render_backend.hpp"

struct SDL_Renderer;

namespace lf {

class Log;

class SdlRenderBackend : public RenderBackend {
public:
    // Does not take the renderer; it must outlive the backend. fontPath empty: the env var
    // LINGFU_FONT, else WenQuanYi Micro Hei.
    SdlRenderBackend(SDL_Renderer* renderer, Log* log, std::string fontPath = {});
    ~SdlRenderBackend() override;

    Vec2 outputSize() const override;
    TextureId createTexture(int width, int height, const std::uint32_t* rgba) override;
    Vec2 textureSize(TextureId t) const override;
    void updateTexture(TextureId t, const std::uint32_t* rgba) override;
    void destroyTexture(TextureId t) override;

    void beginFrame(Color clear) override;
    void drawQuad(const QuadDraw& q) override;
    void fillRect(Rect r, Color c) override;
    void drawGeometry(TextureId t, const Vertex* vertices, int count, const int* indices,
                      int indexCount) override;
    void drawText(std::string_view utf8, Vec2 pos, float px, Color c,
                  TextAlign align = TextAlign::Left) override;
    Vec2 measureText(std::string_view utf8, float px) override;
    void setClip(Rect r) override;
    void clearClip() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

    // When on, endFrame keeps a copy of the frame before presenting it, which is what
    // saveScreenshot writes (after a present, the back buffer's content is undefined).
    void setCaptureFrames(bool on) { capture_ = on; }
    // Cached text lines (for tests and the frame-cost overlay).
    std::size_t cachedTextLines() const;
    // Time spent so far opening fonts and rendering new text lines.
    double fontOpenMs() const;
    double textRenderMs() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool capture_ = false;
};

}  // namespace lf
