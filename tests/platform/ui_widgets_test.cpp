// Toggles and their groups, sliders, drop-downs and the image fill.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/dropdown.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

class UiToggles : public UiFixture {
protected:
    std::vector<std::string> log;
    ui::ToggleGroup* group = nullptr;
    std::vector<ui::Toggle*> toggles;

    // Three toggles side by side at x 100, 400, 700 in one group, the first on.
    void SetUp() override {
        GameObject& cv = canvas();
        GameObject& g = box(cv, "Group", {0, 0, 1000, 200});
        group = &g.addComponent<ui::ToggleGroup>();
        const char* names[] = {"Role1", "Role2", "Role3"};
        for (int i = 0; i < 3; ++i) {
            auto& t = widget<ui::Toggle>(g, names[i], {100.f + 300.f * float(i), 50, 200, 100});
            t.setIsOnWithoutNotify(i == 0);
            t.setGroup(group);
            std::string n = names[i];
            t.onValueChanged.addListener(
                [this, n](bool on) { log.push_back(n + (on ? ":on" : ":off")); });
            toggles.push_back(&t);
        }
    }
};

TEST_F(UiToggles, TurningOneOnReportsTheOneGoingOffFirst) {
    tap({450, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Role1:off", "Role2:on"}));
    log.clear();
    toggles[2]->setIsOn(true);  // from code: same order
    EXPECT_EQ(log, (std::vector<std::string>{"Role2:off", "Role3:on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->firstOn(), toggles[2]);
}

TEST_F(UiToggles, TheOnlyOnToggleStaysOnWhenSwitchOffIsNotAllowed) {
    tap({150, 100});  // already on: stays on, the tap is still reported
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"Role1:on"}));
    log.clear();
    toggles[0]->setIsOn(false);  // from code: refused silently
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(log.empty());

    group->allowSwitchOff = true;
    tap({150, 100});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"Role1:off"}));
}

TEST_F(UiToggles, SilentSetterKeepsTheGroupExclusiveWithoutListeners) {
    toggles[1]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[1]->setIsOn(true);  // no change, no report
    EXPECT_TRUE(log.empty());
}

TEST_F(UiToggles, GraphicFollowsTheStateAndDestroyedTogglesLeaveTheGroup) {
    GameObject& tick = scene.createObject("Tick", &toggles[1]->gameObject());
    toggles[1]->setGraphic(&tick);
    EXPECT_FALSE(tick.activeSelf());
    toggles[1]->setIsOn(true);
    EXPECT_TRUE(tick.activeSelf());

    toggles[2]->gameObject().destroy();
    scene.frame(0.016f);
    EXPECT_EQ(group->toggles().size(), 2u);
    toggles[0]->setIsOn(true);
    EXPECT_FALSE(toggles[1]->isOn());
}

class UiSlider : public UiFixture {
protected:
    ui::Slider* slider = nullptr;
    std::vector<float> seen;
    // Track from x 100 to 600 with a 22-unit handle: the handle's centre runs 122..578.
    void SetUp() override {
        GameObject& cv = canvas();
        slider = &widget<ui::Slider>(cv, "Volume", {100, 100, 500, 60});
        slider->onValueChanged.addListener([this](float v) { seen.push_back(v); });
    }
};

TEST_F(UiSlider, DraggingAlongTheTrackSetsTheValue) {
    down({122, 130});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    move({122 + 456 * 0.75f, 10});  // off the track vertically still drags
    frame();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    move({900, 130});
    up({900, 130});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_EQ(seen.size(), 2u);  // 0 was already the value: no report for it
}

TEST_F(UiSlider, WholeNumbersAndClampingFromCode) {
    slider->minValue = 0.f;
    slider->maxValue = 10.f;
    slider->wholeNumbers = true;
    down({122 + 456 * 0.33f, 130});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    move({122 + 456 * 0.36f, 130});  // 3.6 rounds to 4
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
    move({122 + 456 * 0.38f, 130});  // 3.8 -> 4: unchanged, not reported again
    up({122 + 456 * 0.38f, 130});
    frame();
    EXPECT_EQ(seen, (std::vector<float>{3.f, 4.f}));

    const std::pair<float, float> cases[] = {
        {-5.f, 0.f}, {12.f, 10.f}, {6.5f, 7.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (auto [in, out] : cases) {
        slider->setValue(in);
        EXPECT_FLOAT_EQ(slider->value(), out) << in;
    }
    seen.clear();
    slider->setValueWithoutNotify(9.f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.9f);
}

class UiDropdown : public UiFixture {
protected:
    ui::Dropdown* dd = nullptr;
    std::vector<int> seen;
    int under = 0;
    void SetUp() override {
        GameObject& cv = canvas();
        dd = &widget<ui::Dropdown>(cv, "GameMode", {100, 100, 400, 68});
        dd->options = {"空", "空", "空"};
        dd->onValueChanged.addListener([this](int v) { seen.push_back(v); });
        button(cv, "Under", {100, 180, 400, 300},
               &under);  // below the caption, where the list opens
    }
    // Centre of option i of the open list (8-unit padding, 68-unit items).
    Vec2 option(int i) const { return {300, 100 + 68 + 4 + 8 + 68.f * float(i) + 34}; }
};

TEST_F(UiDropdown, TapOpensTheListAndATapOnAnOptionPicksIt) {
    tap({300, 130});
    ASSERT_TRUE(dd->isExpanded());
    frame();  // layout places the list
    tap(option(2));
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(under, 0);  // the list lay over the button

    tap({300, 130});
    frame();
    tap(option(2));  // the same option again: no report
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UiDropdown, TapOutsideClosesWithoutChangeOrClick) {
    tap({300, 130});
    frame();
    tap({1500, 900});
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_TRUE(seen.empty());
    tap({300, 400});  // closed now: the button below works again
    EXPECT_EQ(under, 1);
}

TEST_F(UiDropdown, OptionTextsAndValueFromCode) {
    dd->setOptionText(1, "噩梦");
    dd->setOptionText(7, "x");  // past the end: ignored
    EXPECT_EQ(dd->optionText(1), "噩梦");
    EXPECT_EQ(dd->optionText(7), "");
    dd->setValue(9);
    EXPECT_EQ(dd->value(), 2);
    dd->setValueWithoutNotify(0);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    dd->show();
    dd->gameObject().setActive(false);  // hiding closes the list
    EXPECT_FALSE(dd->isExpanded());
}

TEST_F(UiDropdown, ALongListScrollsByDragAndOpensOnTheChosenOption) {
    dd->options = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    dd->maxVisibleItems = 4;
    dd->setValueWithoutNotify(9);
    tap({300, 130});
    EXPECT_EQ(dd->firstShown(), 6);  // the chosen option is in view
    frame();
    down(option(3));
    move({300, option(3).y + 68 * 3});  // drag down three options: earlier ones come in
    up({300, option(3).y + 68 * 3});
    frame();
    EXPECT_TRUE(dd->isExpanded());  // a drag picks nothing
    EXPECT_EQ(dd->firstShown(), 3);
    tap(option(0));
    EXPECT_EQ(dd->value(), 3);
}

TEST(UiImage, FillAmountStaysInRange) {
    ui::Image img;
    const std::pair<float, float> cases[] = {{0.5f, 0.5f},
                                             {-1.f, 0.f},
                                             {3.f, 1.f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.f},
                                             {std::numeric_limits<float>::infinity(), 1.f}};
    for (auto [in, out] : cases) {
        img.setFillAmount(in);
        EXPECT_FLOAT_EQ(img.fillAmount(), out) << in;
    }
}

}  // namespace
}  // namespace lf
