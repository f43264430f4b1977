// Driving widgets by object path, as tests and the autopilot do.
#include "platform/ui/input_field.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

// Drives widgets through slash-separated object paths instead of pointer positions. SetUp builds a
// board holding a group with one captioned button; the tests then press, read, toggle, slide and
// type by path, checking both what the call returns and what happened to the widget. A path that
// leads to no suitable widget gives false, or nullopt when a label's text is asked for.
class UiPaths : public UiFixture {
protected:
    int clicks = 0;
    GameObject* board = nullptr;
    void SetUp() override {
        GameObject& cv = canvas("Canvas");
        board = &box(cv, "背景板", {0, 0, 1920, 1080});
        GameObject& modes = box(*board, "选择难度", {0, 0, 800, 400});
        ui::Button& b = button(modes, "标准模式", {0, 0, 300, 100}, &clicks);
        widget<ui::Label>(b.gameObject(), "Text", {0, 0, 300, 100}).text = "标准模式";
    }
};

TEST_F(UiPaths, PressButtonByFullOrCanvasRelativePath) {
    EXPECT_TRUE(ui::pressButton(scene, "Canvas/背景板/选择难度/标准模式"));
    EXPECT_TRUE(ui::pressButton(scene, "背景板/选择难度/标准模式"));
    // Both spellings of the path reach the same button, so the two presses add up.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(ui::pressButton(scene, "背景板/选择难度/快速模式"));
    EXPECT_FALSE(ui::pressButton(scene, "背景板/选择难度"));  // no button there
    EXPECT_EQ(ui::labelText(scene, "背景板/选择难度/标准模式/Text"), "标准模式");
    EXPECT_EQ(ui::labelText(scene, "背景板/选择难度/标准模式"), "标准模式");  // its caption
    EXPECT_EQ(ui::labelText(scene, "背景板/无"), std::nullopt);
}

TEST_F(UiPaths, InactiveOrDisabledWidgetsRefuseButLabelsStillRead) {
    board->setActive(false);
    EXPECT_FALSE(ui::pressButton(scene, "背景板/选择难度/标准模式"));
    EXPECT_EQ(ui::labelText(scene, "背景板/选择难度/标准模式/Text"), "标准模式");
    board->setActive(true);
    // The board is active again by now, so the refusal below can only come from this flag.
    ui::find<ui::Button>(scene, "背景板/选择难度/标准模式")->interactable = false;
    EXPECT_FALSE(ui::pressButton(scene, "背景板/选择难度/标准模式"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPaths, OtherWidgetsByPath) {
    auto& t = widget<ui::Toggle>(*board, "自动攻击", {0, 500, 200, 60});
    auto& s = widget<ui::Slider>(*board, "音效", {0, 600, 400, 60});
    auto& f = widget<ui::InputField>(*board, "生命", {0, 700, 400, 60});
    f.contentType = ui::ContentType::IntegerNumber;
    std::string ended;
    f.onEndEdit.addListener([&](const std::string& x) { ended = x; });
    EXPECT_TRUE(ui::setToggle(scene, "背景板/自动攻击", true));
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(ui::setSlider(scene, "背景板/音效", 0.4f));
    EXPECT_FLOAT_EQ(s.value(), 0.4f);
    // The integer content type drops the x, so the listener gets "20"; the call also ends the
    // edit, which leaves the field unfocused.
    EXPECT_TRUE(ui::typeInto(scene, "背景板/生命", "2x0"));
    EXPECT_EQ(ended, "20");
    EXPECT_FALSE(f.isFocused());
    EXPECT_FALSE(ui::setSlider(scene, "背景板/自动攻击", 1.f));  // not a slider
}

}  // namespace
}  // namespace lf
