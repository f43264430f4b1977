// A software vector painter over an Image: anti-aliased fills (non-zero winding) and round
// strokes, gradients, source-over compositing, opacity and a transform stack. Pure and
// deterministic, so every start-up paints the same pixels.
#pragma once

#include <span>
#include <vector>

#include "art/affine.hpp"
#include "art/image.hpp"
#include "art/paint.hpp"
#include "art/path.hpp"

namespace lf::art {

class Painter {
public:
    explicit Painter(Image& target);

    Image& target() { return target_; }

    // Transform and opacity state; restore() without a matching save() does nothing.
    void save();
    void restore();
    void translate(float x, float y);
    void translate(Vec2 v) { translate(v.x, v.y); }
    void rotate(float radians);
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }
    void setOpacity(float opacity);  // multiplies into everything drawn until restore()
    float opacity() const { return state_.opacity; }
    const Affine& transform() const { return state_.transform; }

    void fill(const Path& path, const PaintRef& paint);
    // A stroke of width w (user units) with round joins and caps.
    void stroke(const Path& path, float width, const PaintRef& paint);

    void fillCircle(Vec2 c, float r, const PaintRef& paint);
    void fillEllipse(Vec2 c, float rx, float ry, const PaintRef& paint);
    void fillRoundRect(Rect r, float radius, const PaintRef& paint);
    void fillPolygon(std::initializer_list<Vec2> points, const PaintRef& paint);
    void strokeLine(Vec2 a, Vec2 b, float width, const PaintRef& paint);
    void strokePolyline(std::initializer_list<Vec2> points, float width, const PaintRef& paint);
    void strokeCircle(Vec2 c, float r, float width, const PaintRef& paint);

private:
    struct State {
        Affine transform;
        float opacity = 1.f;
    };
    using Contour = std::vector<Vec2>;

    void flatten(const Path& path, std::vector<Contour>& out, std::vector<bool>* closed) const;
    void fillContours(const std::vector<Contour>& contours, const Paint& paint);

    Image& target_;
    State state_;
    std::vector<State> stack_;
    // Scratch rows reused between fills (coverage and full-pixel run starts).
    std::vector<float> cover_, run_;
};

}  // namespace lf::art
