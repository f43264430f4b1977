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

void Label::draw(UiPainter& p, const DrawArgs& a) {
    if (text.empty()) return;
    Color c = mul(color, a.tint);
    if (c.a == 0) return;
    float px = fontSize * a.scale;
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
        int lines = 0;
        forEachLine(shown, [&](std::string_view) { ++lines; });
        // The last line's leading is not part of the text's visible height.
        float h = float(lines - 1) * lineAdvance(px) + px * 1.15f;
        y = verticalAlign == VerticalAlign::Middle ? a.rect.y + (a.rect.h - h) * 0.5f
                                                   : a.rect.y + a.rect.h - h;
    }
    Color oc = mul(outlineColor, a.tint);
    Color sc = mul(shadowColor, a.tint);
    p.text(shown, {x, y}, px, c, align, outline * a.scale, oc, shadowOffset * a.scale, sc);
}

}  // namespace lf::ui
