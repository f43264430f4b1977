// Checks a screen's layout as the player would meet it: no two controls of what is shown
// overlap (unless one holds the other), and every label's text fits its rect, measured with
// the headless text metrics (wrapped labels by their wrapped lines).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/null_render_backend.hpp"
#include "platform/render/text_lines.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace lf::test {

inline bool isAncestor(const GameObject& a, const GameObject& b) {
    for (const Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

// Lines of text once wrapped at width, measured with the headless metrics.
inline int wrappedLines(const std::string& text, float px, float width) {
    int lines = 0;
    forEachLine(text, [&](std::string_view line) {
        ++lines;
        float w = 0.f;
        for (std::size_t i = 0; i < line.size();) {
            std::size_t n = 1;
            auto b = static_cast<unsigned char>(line[i]);
            n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
            float cw = NullRenderBackend::fixedTextSize(line.substr(i, n), px).x;
            if (w > 0.f && w + cw > width) ++lines, w = 0.f;
            w += cw;
            i += n;
        }
    });
    return lines;
}

inline void collect(GameObject& o, std::vector<ui::Selectable*>& controls,
                    std::vector<ui::Label*>& labels) {
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    if (auto* s = o.getComponent<ui::Selectable>()) controls.push_back(s);
    if (auto* l = o.getComponent<ui::Label>()) labels.push_back(l);
    for (Transform* c : o.transform().children()) collect(c->gameObject(), controls, labels);
}

// No two controls of what is on top overlap (unless one holds the other), and every label's
// text fits its rect.
inline void checkLayout(GameObject& top) {
    std::vector<ui::Selectable*> controls;
    std::vector<ui::Label*> labels;
    collect(top, controls, labels);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            GameObject &a = controls[i]->gameObject(), &b = controls[j]->gameObject();
            if (isAncestor(a, b) || isAncestor(b, a)) continue;
            Rect ra = a.getComponent<ui::RectTransform>()->canvasRect();
            Rect rb = b.getComponent<ui::RectTransform>()->canvasRect();
            float w = std::min(ra.x + ra.w, rb.x + rb.w) - std::max(ra.x, rb.x);
            float h = std::min(ra.y + ra.h, rb.y + rb.h) - std::max(ra.y, rb.y);
            EXPECT_FALSE(w > 1.f && h > 1.f) << a.name() << " overlaps " << b.name();
        }
    for (ui::Label* l : labels) {
        if (l->text.empty() || l->text == " ") continue;
        Rect r = l->rectTransform()->canvasRect();
        float px = l->fontSize;
        int lines;
        if (l->wrap) {
            lines = wrappedLines(l->text, px, r.w);
        } else {
            Vec2 size = NullRenderBackend::fixedTextSize(l->text, px);
            float shrink = l->bestFit ? 0.5f : 1.f;
            EXPECT_LE(size.x * shrink, r.w + 2.f)
                << l->gameObject().name() << " \"" << l->text << "\" is cut off at the side";
            lines = 0;
            forEachLine(l->text, [&](std::string_view) { ++lines; });
        }
        float height = float(lines - 1) * lineAdvance(px) + px * 1.15f;
        EXPECT_LE(height, r.h + 2.f)
            << l->gameObject().name() << " \"" << l->text << "\" is cut off below";
    }
}

}  // namespace lf::test
