// The interface's larger text: a label grows by the whole step where its rect has room,
// only as far as the room goes where it has less, and never below its own size.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/render/text_lines.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

// The headless metrics (a CJK glyph is px wide), remembering what each text was drawn at.
class SizeRecorder : public NullRenderBackend {
public:
    float lastPx = 0.f;
    std::string lastText;
    void drawText(std::string_view utf8, Vec2, float px, Color, TextAlign) override {
        lastPx = px;
        lastText = std::string(utf8);
    }
};

struct GrowCase {
    const char* name;
    Vec2 rect;
    float font;
    const char* text;
    bool wrap;
    float scale;
    float minPx, maxPx;  // what the text is drawn at
};

void PrintTo(const GrowCase& c, std::ostream* os) {
    *os << c.name;
}

class UiTextScale : public UiFixture, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(UiTextScale, GrowsOnlyIntoTheRoomItsRectHas) {
    const GrowCase& c = GetParam();
    GameObject& cv = canvas();
    auto& label = widget<ui::Label>(cv, "label", {100, 100, c.rect.x, c.rect.y});
    label.text = c.text;
    label.fontSize = c.font;
    label.wrap = c.wrap;
    label.verticalAlign = ui::VerticalAlign::Middle;
    ui::UiSystem::of(scene).setTextScale(c.scale);
    SizeRecorder backend;
    ui::drawAll(scene, backend);
    EXPECT_GE(backend.lastPx, c.minPx);
    EXPECT_LE(backend.lastPx, c.maxPx);
    // Whatever it grew to, it still fits the rect it had room in.
    if (c.minPx > c.font) {
        int lines = 0;
        forEachLine(backend.lastText, [&](std::string_view) { ++lines; });
        EXPECT_LE(float(lines - 1) * lineAdvance(backend.lastPx) + backend.lastPx * 1.15f,
                  c.rect.y + 0.01f);
        if (!c.wrap) {
            EXPECT_LE(backend.measureText(c.text, backend.lastPx).x, c.rect.x + 0.01f);
        }
    }
    // Drawn again unchanged, it keeps the same size.
    float first = backend.lastPx;
    ui::drawAll(scene, backend);
    EXPECT_EQ(backend.lastPx, first);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, UiTextScale,
    ::testing::Values(
        GrowCase{"as built at scale 1", {400, 80}, 32, "设置", false, 1.f, 32, 32},
        GrowCase{"room for the whole step", {400, 80}, 32, "设置", false, 1.25f, 40, 40},
        // Four glyphs: 160 wide at 40, the rect gives 150.
        GrowCase{"as wide as the rect allows", {150, 80}, 32, "界面字号", false, 1.25f, 37, 37.5f},
        GrowCase{"as tall as the rect allows", {400, 40}, 32, "设置", false, 1.25f, 34.3f, 34.8f},
        GrowCase{"too long even at its own size", {100, 80}, 32, "界面字号", false, 1.25f, 32, 32},
        // Eighteen glyphs wrap in two lines up to 33.3 (nine a line in 300); larger needs three.
        GrowCase{"a wrapped block keeps its lines in the rect",
                 {300, 100},
                 32,
                 "清除后铜钱天赋关卡与设置都将回到初始",
                 true,
                 1.25f,
                 32.5f,
                 33.34f}),
    [](const auto& p) {
        std::string n;
        for (const char* c = p.param.name; *c; ++c) n += std::isalnum(*c) ? *c : '_';
        return n;
    });

}  // namespace
}  // namespace lf
