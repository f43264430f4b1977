// A text line or block (UTF-8, Chinese included) in the interface font. "\r\n" and "\n"
// break lines; wrap breaks long lines at the rect's width as well. With the interface's
// larger text (DrawArgs::textScale) a label grows as far as its rect has room for.
#pragma once

#include <string>

#include "platform/render/render_backend.hpp"
#include "platform/ui/graphic.hpp"

namespace lf::ui {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }  // text over the game should not swallow presses

    std::string text;
    float fontSize = 32.f;  // canvas units
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = false;
    // Shrinks the font (down to half) so the text fits the rect's width.
    bool bestFit = false;

    // Readability over the game world: a dark outline (1..3 canvas units) and/or a shadow.
    float outline = 0.f;
    Color outlineColor{20, 14, 10, 220};
    Vec2 shadowOffset{};  // canvas units; zero: no shadow
    Color shadowColor{0, 0, 0, 150};

    void draw(UiPainter& painter, const DrawArgs& args) override;

private:
    float grownSize(UiPainter& painter, float px, const DrawArgs& args);
    bool fitsAt(UiPainter& painter, float px, Rect rect);

    // The grown size of the last draw at a larger text scale, and what it was found for.
    float grownPx_ = 0.f;
    std::string grownSource_;
    float grownFrom_ = 0.f, grownScale_ = 0.f;
    Vec2 grownRect_{};
    std::string fitScratch_;
    // Reused when wrap is on.
    std::string wrapped_;
    std::string wrapSource_;
    float wrapPx_ = 0.f;
    float wrapWidth_ = 0.f;
};

}  // namespace lf::ui
