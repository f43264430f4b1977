// The main menu's offer of a run left unfinished (the app was closed or killed during it):
// "继续上局" continues it in the run scene, "放弃" deletes it. A kept run that cannot be
// continued (damaged, or started under choices changed since) is deleted at once and the same
// panel says so in one line. Nothing is shown when no run is kept.
#pragma once

#include <string>

#include "platform/scene/scene_instance.hpp"

namespace lf {

namespace ui {
class Label;
}

struct RunSnapshot;

class ContinueOffer : public Behaviour,
                      public SceneInstance<ContinueOffer, SecondCopy::DestroyNewcomer> {
public:
    GameObject* panel = nullptr;  // the panel's root, hidden until there is something to say
    ui::Label* title = nullptr;
    ui::Label* text = nullptr;
    GameObject* offerButtons = nullptr;   // 继续上局 and 放弃
    GameObject* noticeButtons = nullptr;  // 知道了

    void onCreate() override;
    void onFirstFrame() override;

    void Continue();
    void Discard();
    void CloseNotice();

    bool offering() const;
    bool telling() const;

    // What the offer says about the kept run (role, level, time, kills, coins so far).
    static std::string Summary(const RunSnapshot& run);
};

}  // namespace lf
