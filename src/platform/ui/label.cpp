#include "platform/ui/label.hpp"

#include <algorithm>

#include "platform/render/text_lines.hpp"
#include "platform/ui/ui_painter.hpp"

namespace lf::ui {

namespace {

std::size_t charLength(unsigned char b) {
    return b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
}

}  // namespace

// Breaks lines that are wider than width: between any two CJK characters, and for runs of
// Latin text at the last space when there is one.
static void wrapText(UiPainter& p, std::string_view text, float px, float width, std::string& out) {
    out.clear();
    bool firstLine = true;
    forEachLine(text, [&](std::string_view line) {
        if (!firstLine) out.push_back('\n');
        firstLine = false;
        std::size_t lineStart = out.size();
        std::size_t lastSpace = std::string::npos;  // in out
        for (std::size_t i = 0; i < line.size();) {
            std::size_t n =
                std::min(charLength(static_cast<unsigned char>(line[i])), line.size() - i);
            std::string_view ch = line.substr(i, n);
            out.append(ch);
            std::string_view current(out.data() + lineStart, out.size() - lineStart);
            if (out.size() - lineStart > n && p.measure(current, px).x > width) {
                std::size_t breakAt = out.size() - n;
                if (n == 1 && ch[0] != ' ' && lastSpace != std::string::npos &&
                    lastSpace > lineStart) {
                    out[lastSpace] = '\n';
                    lineStart = lastSpace + 1;
                } else {
                    out.insert(breakAt, 1, '\n');
                    lineStart = breakAt + 1;
                }
                lastSpace = std::string::npos;
            }
            if (n == 1 && ch[0] == ' ') lastSpace = out.size() - 1;
            i += n;
        }
    });
}

namespace {
int lineCount(std::string_view s) {
    int lines = 0;
    forEachLine(s, [&](std::string_view) { ++lines; });
    return lines;
}
// The visible height of a block of lines: the last line's leading is not part of it.
float blockHeight(int lines, float px) {
    return float(lines - 1) * lineAdvance(px) + px * 1.15f;
}
}  // namespace

bool Label::fitsAt(UiPainter& p, float px, Rect r) {
    if (wrap) {
        wrapText(p, text, px, r.w, fitScratch_);
        return blockHeight(lineCount(fitScratch_), px) <= r.h;
    }
    return p.measure(text, px).x <= r.w && blockHeight(lineCount(text), px) <= r.h;
}

// Grows by the whole step when the rect has room for it; otherwise to the largest size in
// between that fits (a few halvings are finer than a pixel). A label that does not fit its
// rect even at its own size, or has no rect to measure against, keeps its own size. The
// answer is kept until the text, the size or the rect changes.
float Label::grownSize(UiPainter& p, float px, const DrawArgs& a) {
    if (a.rect.w <= 0.f || a.rect.h <= 0.f) return px;
    Vec2 rect{a.rect.w, a.rect.h};
    if (px == grownFrom_ && a.textScale == grownScale_ && rect.x == grownRect_.x &&
        rect.y == grownRect_.y && text == grownSource_)
        return grownPx_;
    float best = px;
    float big = px * a.textScale;
    if (fitsAt(p, big, a.rect)) {
        best = big;
    } else if (fitsAt(p, px, a.rect)) {
        float lo = px, hi = big;
        for (int i = 0; i < 6; ++i) {
            float mid = 0.5f * (lo + hi);
            (fitsAt(p, mid, a.rect) ? lo : hi) = mid;
        }
        best = lo;
    }
    grownPx_ = best;
    grownSource_ = text;
    grownFrom_ = px;
    grownScale_ = a.textScale;
    grownRect_ = rect;
    return best;
}

void Label::draw(UiPainter& p, const DrawArgs& a) {
    if (text.empty()) return;
    Color c = mul(color, a.tint);
    if (c.a == 0) return;
    float px = fontSize * a.scale;
    if (a.textScale > 1.f) px = grownSize(p, px, a);
    std::string_view shown = text;
    if (wrap && a.rect.w > 0.f) {
        // Wrapping measures character by character; redo it only when something changed.
        if (text != wrapSource_ || px != wrapPx_ || a.rect.w != wrapWidth_) {
            wrapText(p, text, px, a.rect.w, wrapped_);
            wrapSource_ = text;
            wrapPx_ = px;
            wrapWidth_ = a.rect.w;
        }
        shown = wrapped_;
    } else if (bestFit && a.rect.w > 0.f) {
        float w = p.measure(text, px).x;
        if (w > a.rect.w) px = std::max(px * 0.5f, px * a.rect.w / w);
    }
    float x = align == TextAlign::Left     ? a.rect.x
              : align == TextAlign::Center ? a.rect.x + a.rect.w * 0.5f
                                           : a.rect.x + a.rect.w;
    float y = a.rect.y;
    if (verticalAlign != VerticalAlign::Top) {
        float h = blockHeight(lineCount(shown), px);
        y = verticalAlign == VerticalAlign::Middle ? a.rect.y + (a.rect.h - h) * 0.5f
                                                   : a.rect.y + a.rect.h - h;
    }
    Color oc = mul(outlineColor, a.tint);
    Color sc = mul(shadowColor, a.tint);
    p.text(shown, {x, y}, px, c, align, outline * a.scale, oc, shadowOffset * a.scale, sc);
}

}  // namespace lf::ui
