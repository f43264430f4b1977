// The achievement panel: eighteen one-time achievements (eight for lifetime kills, ten for
// stages survived), each unlocked while its condition holds and paid once when claimed.
#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
class PrefStore;
namespace ui {
class Label;
}

class Achievement : public Behaviour {
public:
    ui::Label* achievementName = nullptr;
    ui::Label* achievementInfo = nullptr;
    ui::Label* killNumber = nullptr;
    int achievementNum = 1;
    std::array<GameObject*, 18> achievementLocks{};
    // Marks shown on the entries already claimed (optional).
    std::array<GameObject*, 18> claimedMarks{};

    // Entry n (1..18) and its lock ("<entry>/锁") below the panel.
    static std::string EntryPath(int n);

    struct Row {
        const char* name;
        const char* info;
        int kills;     // lifetime kills needed (0: a stage achievement)
        int levelMax;  // GameLevelMax needed (0: none; -1: GameLevelEnd)
        int copper;
        int ingots;
    };
    static const Row& RowOf(int n);  // 1..18
    static bool Unlocked(const PrefStore& store, int n);
    // Whether achievement n's reward has been taken.
    bool Claimed(int n) const;
    static std::string KeyOf(int n);  // "Achievement01".."Achievement18"

    void onFirstFrame() override;
    void onFrame() override;

    void Select(int n);  // Achievement01 .. Achievement18
    void GetReward();
    void AchievementLock();
};

}  // namespace lf
