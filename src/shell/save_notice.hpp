// Telling the player what happened to the save file, in the game's words: the line for each
// store report, the HUD's toast that shows the lines one after the other, and the main
// menu's board that shows them all at once until the player closes it.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

struct StoreReport;

namespace ui {
class Label;
}

// The line the player reads about report (shown in the HUD, printed by headless runs).
std::string saveNoticeLine(const StoreReport& report);

// Shows the lines of the services' SaveNotes that no screen has shown yet, each for a few
// seconds of real time: sits on an object that stays active and shows panel while a line is up.
class SaveNoticeToast : public Behaviour {
public:
    GameObject* panel = nullptr;
    ui::Label* text = nullptr;
    float seconds = 8.f;

    void onFirstFrame() override;
    void onFrame() override;

private:
    float left_ = 0.f;
};

// Whenever panel is hidden and lines no screen has shown are waiting, puts all of them in
// text and shows panel (on an object that stays active); Close hides it with the menu cue.
// Each line is shown once, here or on another screen, and never again.
class SaveNoticeBoard : public Behaviour {
public:
    GameObject* panel = nullptr;
    ui::Label* text = nullptr;

    void onFrame() override;
    void Close();
};

}  // namespace lf
