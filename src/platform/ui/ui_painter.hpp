// Drawing helpers for widgets over a RenderBackend, in window pixels: rounded panels,
// circles and rings, pie sweeps, outlined text, nested clip rects. Keeps its vertex
// buffers between frames so that drawing allocates nothing in steady state.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/render_backend.hpp"

namespace lf::ui {

// Multiplies two colours channel by channel (a tint applied to a colour).
constexpr Color mul(Color a, Color b) {
    return {std::uint8_t(a.r * b.r / 255), std::uint8_t(a.g * b.g / 255),
            std::uint8_t(a.b * b.b / 255), std::uint8_t(a.a * b.a / 255)};
}

class UiPainter {
public:
    UiPainter() = default;
    explicit UiPainter(RenderBackend& b) : backend_(&b) {}
    void setBackend(RenderBackend& b) { backend_ = &b; }
    RenderBackend& backend() const { return *backend_; }

    void rect(Rect r, Color c);
    // A filled rounded rectangle (radius in pixels; 0: plain).
    void roundedRect(Rect r, float radius, Color c);
    // A rounded outline of the given width, inside r.
    void roundedFrame(Rect r, float radius, float width, Color c);
    // A filled rounded rect whose colour runs from top to bottom (a soft vertical gradient).
    void roundedGradient(Rect r, float radius, Color top, Color bottom);
    void circle(Vec2 centre, float radius, Color c);
    void ring(Vec2 centre, float radius, float width, Color c);
    // A pie slice of a circle from 12 o'clock, `fraction` of a full turn.
    void pie(Vec2 centre, float radius, float fraction, bool clockwise, Color c);
    // The part of rect r covered by a radial sweep from its centre (for cool-down fills).
    void radialRect(Rect r, float fraction, bool clockwise, Color c, TextureId tex = {},
                    Rect uv = {0, 0, 1, 1});
    // A textured or plain quad rotated by angle (degrees clockwise) about pivot.
    void quad(Rect r, float angle, Vec2 pivot, Color c, TextureId tex = {}, Rect source = {});
    void line(Vec2 a, Vec2 b, float width, Color c);

    // Text with an optional outline (pixels) and shadow, at pos as RenderBackend::drawText.
    void text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align,
              float outline = 0.f, Color outlineColor = {}, Vec2 shadow = {},
              Color shadowColor = {});
    Vec2 measure(std::string_view utf8, float px) { return backend_->measureText(utf8, px); }

    // The clip of a region of widgets (a scroll view's viewport), or none; replaces any
    // pushed clips.
    void setRegionClip(const Rect* r);
    // Clip rects nest: each push intersects with the one in force.
    void pushClip(Rect r);
    void popClip();
    Rect currentClip() const;
    bool clipping() const { return !clips_.empty(); }

private:
    void flushShape(TextureId tex = {});
    void addQuad(Rect r, Color top, Color bottom, float y0, float h);
    void span(Rect r, Color c);
    void flushRun();
    RenderBackend* backend_ = nullptr;
    std::vector<Vertex> verts_;
    std::vector<int> idx_;
    std::vector<Rect> clips_;
    Rect run_{};
    Color runColor_{};
    bool pendingRun_ = false;
};

}  // namespace lf::ui
