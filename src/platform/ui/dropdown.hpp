// A choice among text options: shows the chosen one; a tap opens the list over everything
// else, a tap on an option picks it (onValueChanged if it differs), a tap elsewhere closes it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lf::ui {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;

    // Look, canvas units.
    float fontSize = 30.f;
    float itemHeight = 68.f;
    int maxVisibleItems = 6;
    Color textColor{244, 230, 200, 255};
    Color panelColor{30, 24, 20, 252};
    Color accentColor{214, 168, 82, 255};

    int value() const { return value_; }
    // Clamped to the options; calls listeners if the value changed.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    // The option's text (an empty string past the end).
    const std::string& optionText(int i) const;
    // Renames an option in place (ignored past the end).
    void setOptionText(int i, std::string text);

    bool isExpanded() const { return expanded_; }
    void show();
    void hide();
    // What a tap on option i of the open list does: picks it and closes the list.
    void pick(int i);

    // The open list's rect in window pixels and the option under a window point (-1: none),
    // as of the last layout.
    Rect listRect() const { return listRect_; }
    int optionAt(Vec2 screen) const;
    // A drag on the open list moves it by whole options when there are more than it shows.
    void scrollList(float pixels);
    int firstShown() const { return first_; }

    void pointerUp(const PointerArgs& a, bool cancelled) override;
    // Confirm opens and closes the list; while it is open Up and Down choose the option
    // above or below.
    bool keyPress(Key k) override;
    void draw(UiPainter& painter, const DrawArgs& args) override;
    // Draws the open list (over every canvas).
    void drawList(UiPainter& painter);
    // Lays out the open list below (or above, when it does not fit) the caption.
    void placeList(Rect caption, float scale, Vec2 window);

protected:
    void onActiveChanged(bool active) override;

private:
    int shownCount() const;
    int value_ = 0;
    int first_ = 0;
    float scrollRest_ = 0.f;
    bool expanded_ = false;
    Rect listRect_{};
    float listScale_ = 1.f;
};

}  // namespace lf::ui
