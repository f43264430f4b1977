// What drawing needs of a backend, in window pixels. The SDL backend draws; the null
// backend (headless runs, tests) keeps textures' sizes and measures text, draws nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/math.hpp"

namespace lf {

struct TextureId {
    std::uint32_t value = 0;  // 0 is "no texture": a plain coloured quad
    explicit operator bool() const { return value != 0; }
    bool operator==(const TextureId&) const = default;
};

struct Vertex {
    Vec2 position;  // window pixels
    Color color;
    Vec2 uv;  // 0..1 over the texture
};

enum class TextAlign { Left, Center, Right };

struct QuadDraw {
    TextureId texture;
    Rect source;        // texture pixels; w == 0 means the whole texture
    Rect destination;   // window pixels
    float angle = 0.f;  // degrees, clockwise on screen, around the destination's centre
    Color tint{};
    bool flipX = false;
    bool flipY = false;
};

class RenderBackend {
public:
    RenderBackend() : instanceId_(nextInstanceId()) {}
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Unique for the process's lifetime, unlike the address: caches of textures made on a
    // backend key on it, so a later backend at the same address is never mistaken for it.
    std::uint64_t instanceId() const { return instanceId_; }

    // Window size in pixels.
    virtual Vec2 outputSize() const = 0;

    // Textures from straight RGBA8 pixels (row-major, width*height values 0xRRGGBBAA).
    virtual TextureId createTexture(int width, int height, const std::uint32_t* rgba) = 0;
    virtual Vec2 textureSize(TextureId t) const = 0;
    // Replaces every pixel of a texture (same size as created); for images that change
    // every frame, such as the night overlay's light map.
    virtual void updateTexture(TextureId t, const std::uint32_t* rgba) {}
    // Frees a texture; its id is not reused.
    virtual void destroyTexture(TextureId t) {}

    virtual void beginFrame(Color clear) = 0;
    virtual void drawQuad(const QuadDraw& q) = 0;
    virtual void fillRect(Rect r, Color c) = 0;
    virtual void drawGeometry(TextureId t, const Vertex* vertices, int count, const int* indices,
                              int indexCount) = 0;
    // Text in the interface font (CJK), pixel height px, top-left (or aligned) at pos.
    // "\r\n" and "\n" start a new line.
    virtual void drawText(std::string_view utf8, Vec2 pos, float px, Color c,
                          TextAlign align = TextAlign::Left) = 0;
    virtual Vec2 measureText(std::string_view utf8, float px) = 0;
    // Limits drawing to r until clearClip (scroll views).
    virtual void setClip(Rect r) = 0;
    virtual void clearClip() = 0;
    virtual void endFrame() = 0;

    // Writes the last finished frame as PNG; false (and a log line) when it cannot.
    virtual bool saveScreenshot(const std::string& path) = 0;

private:
    static std::uint64_t nextInstanceId() {
        static std::uint64_t next = 0;
        return ++next;
    }
    std::uint64_t instanceId_;
};

}  // namespace lf
