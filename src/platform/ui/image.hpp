// A coloured rectangle, a panel or a picture, optionally partly filled (bars, cool-down
// sweeps). fillAmount is kept in 0..1.
#pragma once

#include "platform/render/render_backend.hpp"
#include "platform/ui/graphic.hpp"

namespace lf::ui {

enum class FillMethod {
    Horizontal,  // grows from the left edge (fillOrigin 1: from the right)
    Vertical,    // grows from the bottom edge (fillOrigin 1: from the top)
    Radial360,   // a sweep from 12 o'clock, clockwise (fillClockwise false: anticlockwise)
};

class Image : public Graphic {
public:
    // Picture: texture with an optional source rect (w == 0: the whole texture), tinted by
    // color. Without a texture the image is a plain or panel-styled shape in color.
    TextureId texture;
    Rect source{};
    bool preserveAspect = false;

    // Panel look: rounded corners and a border (canvas units); 0 keeps sharp corners.
    float cornerRadius = 0.f;
    float borderWidth = 0.f;
    Color borderColor{0, 0, 0, 0};
    // A soft darker band along the bottom and a light top edge, for a raised look.
    bool bevel = false;

    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamps to 0..1; NaN counts as 0 (an empty bar, not a broken one).
    void setFillAmount(float f);

    void draw(UiPainter& painter, const DrawArgs& args) override;

private:
    float fillAmount_ = 1.f;
};

}  // namespace lf::ui
