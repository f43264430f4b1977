// Text entry: focus asks the window for text input, refused characters, Back, Enter and
// taps elsewhere ending the edit.
#include <string>
#include <vector>

#include "platform/ui/input_field.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

// Drives a text field the way a player would: taps, typed text and keys are queued on the input
// state, and frame() lets the interface handle them before the results are read. Nothing queued
// takes effect until that frame runs. SetUp places one field on a canvas and records the text of
// each finished edit in ended, so the tests can check both that an edit ended and how often. The
// window's side is seen through textInputWanted() and textInputRect().
class UiInputField : public UiFixture {
protected:
    // Not owned: the component belongs to an object in the fixture's scene.
    ui::InputField* field = nullptr;
    std::vector<std::string> ended;
    void SetUp() override {
        GameObject& cv = canvas();
        // Covers x 100 to 500 and y 100 to 170, so the taps at (200, 130) land inside.
        field = &widget<ui::InputField>(cv, "Health", {100, 100, 400, 70});
        field->onEndEdit.addListener([this](const std::string& t) { ended.push_back(t); });
    }
};

TEST_F(UiInputField, TapFocusesAndAsksForTextInputAtTheField) {
    EXPECT_FALSE(input.textInputWanted());
    tap({200, 130});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(input.textInputWanted());
    Rect r = input.textInputRect();
    EXPECT_FLOAT_EQ(r.x, 100.f);
    EXPECT_FLOAT_EQ(r.w, 400.f);
}

TEST_F(UiInputField, NumberFieldsRefuseWhatIsNotPartOfANumber) {
    struct Case {
        ui::ContentType type;
        const char* typed;
        const char* kept;
    };
    // A minus is kept only at the start: "-5-" loses its second one and "4-2" becomes 42. A
    // decimal field keeps one point, so "3.1.4" gives 3.14, and it drops the exponent letter, so
    // "-0.5e3" gives -0.53.
    const Case cases[] = {
        {ui::ContentType::IntegerNumber, "12abc3", "123"},
        {ui::ContentType::IntegerNumber, "-5-", "-5"},
        {ui::ContentType::IntegerNumber, "4-2", "42"},
        {ui::ContentType::IntegerNumber, "1.5", "15"},
        {ui::ContentType::IntegerNumber, "１２七", ""},  // full-width digits do not parse
        {ui::ContentType::DecimalNumber, "3.1.4", "3.14"},
        {ui::ContentType::DecimalNumber, "-0.5e3", "-0.53"},
        {ui::ContentType::DecimalNumber, " 2", "2"},
        {ui::ContentType::Standard, "空模式 1", "空模式 1"},
        {ui::ContentType::Standard, "a\tb\x7f", "ab"},  // control keys are not text
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        // Empties the field between cases; otherwise the text kept from the last case would stand
        // before the new one.
        field->setTextWithoutNotify("");
        tap({200, 130});
        input.pushText(c.typed);
        frame();
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        // Text set from code is held to the same rule.
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
}

TEST_F(UiInputField, BackDeletesWholeCharactersAndTheLimitCountsCharacters) {
    // Each of these Chinese characters takes three bytes in UTF-8, so four make 12 bytes. A limit
    // counted in bytes would cut the text after the first.
    field->characterLimit = 4;
    tap({200, 130});
    input.pushText("道长千合x");
    frame();
    EXPECT_EQ(field->text(), "道长千合");
    input.setKey(Key::Back, true);
    frame();
    EXPECT_EQ(field->text(), "道长千");
    // Releasing the key must not delete a second character.
    input.setKey(Key::Back, false);
    frame();
    EXPECT_EQ(field->text(), "道长千");
}

TEST_F(UiInputField, EnterEndsTheEditWithTheText) {
    field->contentType = ui::ContentType::IntegerNumber;
    std::vector<std::string> changes;
    field->onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    tap({200, 130});
    input.pushText("150");
    frame();
    input.setKey(Key::Confirm, true);
    frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input.textInputWanted());
    EXPECT_EQ(ended, (std::vector<std::string>{"150"}));
    // One notification for the whole pushed text, not one per character, and none added by Enter.
    EXPECT_EQ(changes, (std::vector<std::string>{"150"}));
    input.setKey(Key::Confirm, false);
    input.pushText("9");  // typing after the edit ended changes nothing
    frame();
    EXPECT_EQ(field->text(), "150");
}

TEST_F(UiInputField, TapElsewhereOrHidingEndsTheEdit) {
    tap({200, 130});
    tap({1200, 800});  // empty canvas
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(input.textInputWanted());

    tap({200, 130});
    // No tap ends this edit: the next frame has to notice that the focused field is hidden and
    // also withdraw the request for text input.
    field->gameObject().setActive(false);
    frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FALSE(input.textInputWanted());
}

TEST_F(UiInputField, FocusMovesFromOneFieldToAnother) {
    // roots()[0] is the canvas made in SetUp. This field covers y 300 to 370, so the tap at y 330
    // hits it.
    auto& other = widget<ui::InputField>(*scene.roots()[0], "Attack", {100, 300, 400, 70});
    tap({200, 130});
    // Leaves an unfinished composition in the first field, which must not hold the focus there.
    input.setComposition("gong");
    frame();
    tap({200, 330});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other.isFocused());
    // Only the first field has the listener, so this counts its edit alone.
    EXPECT_EQ(ended.size(), 1u);
    // The field losing focus must not cancel the request that the new one makes; the rectangle has
    // to follow to y 300.
    EXPECT_TRUE(input.textInputWanted());
    EXPECT_FLOAT_EQ(input.textInputRect().y, 300.f);
}

}  // namespace
}  // namespace lf
