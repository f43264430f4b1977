// The settlement shown when a run ends: life time, kills and the copper coins earned, which
// it adds to the wallet once, when the overlay is first shown.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Globalmanager;

namespace ui {
class Label;
}

class DeathMenuControl : public Behaviour {
public:
    // A run's coins are capped at this many.
    static constexpr int kCoinCap = 100000;

    ui::Label* lifeTime = nullptr;
    ui::Label* enemyNum = nullptr;
    ui::Label* coingopperCoinNum = nullptr;
    ui::Label* gameModeText = nullptr;
    int coin = 0;
    // What was added to the wallet: coin, or the cap when coin is above it.
    int credited = 0;
    // The settlement has run (and credited coin).
    bool isSettled = false;

    void onFirstFrame() override;

    // The time alive as both of the settlement's pages show it: the minutes, ":", the seconds
    // in two digits ("20:05"; the minutes are not padded).
    static std::string LifeTime(int minute, int second);

    // The coins of a result: one per kill and per game second, halved in the fast mode and
    // half again in eternal night, times the difficulty's factor (0 for custom: nothing paid);
    // shown is the figure on the label. Nothing for other modes.
    struct Coins {
        bool credited = false;
        int coin = 0;
        int shown = 0;
    };
    static Coins CoinsFor(int gameMode, int killNumber, int minute, int second,
                          float difficultyFactor = 1.f);

private:
    void settle(Globalmanager* gm);
};

}  // namespace lf
