// The campaign autopilot: plays several runs the way a player would, from the start scene
// through the menus, tapping buttons on screen through the same input the player uses. In
// the hub it spends the copper by a stated preference (talents first, then a role to
// unlock, then goods), starts a run, lets the run autopilot play it to its end, takes the
// settlement back through the main menu, and prints one JSON line per run: the run's summary
// with the run number, the role, the copper before and after and the talents bought. In the
// main menu it takes the one-off gift while there is one, and closes every notice the menu
// shows (the save's, the tamper notice, an unfinished run's offer). A campaign that has not
// started a run after kMenuPatience game seconds on one screen without spending gives up
// (stuck(), with a line naming the screen on err) rather than tapping on forever.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/run_autopilot.hpp"

namespace lf {

class PrefStore;
class Scene;
struct Services;

struct CampaignOptions {
    int runs = 1;
    AutopilotOptions run;  // how each run is played (bot, loop answer; no limits)
};

// What the hub step reports of one visit (for the run's line).
struct HubVisit {
    std::vector<std::string> talentsBought;  // names of the talent levels bought, in order
    std::string unlocked;                    // the role unlocked, if any
    std::vector<std::string> goodsBought;
    bool giftClaimed = false;  // the one-off gift taken in the main menu on the way
    bool done = false;         // spent what it would, and pressed start
};

class CampaignAutopilot {
public:
    static constexpr float kMenuPatience = 60.f;

    // err hears the line of a campaign that gives up.
    CampaignAutopilot(CampaignOptions options, std::ostream& out, std::ostream* err = nullptr);
    ~CampaignAutopilot();

    // The frame hook: false once the last run's line is printed.
    bool frame(Scene& scene, Services& services, long frameIndex);

    int runsDone() const { return runsDone_; }
    // A run is being played (from its first frame until its line is printed).
    bool playingRun() const { return runBot_ && !runEnded_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // No run started in time: the campaign stopped where it stood.
    bool stuck() const { return !stuckOn_.empty(); }
    // The screen it stopped on ("the main menu", ...), empty unless stuck.
    const std::string& stuckOn() const { return stuckOn_; }

    // Taps the object at path in the next frame, at its centre as last laid out; false
    // when it is missing, hidden or has no place on screen.
    static bool tap(Scene& scene, Services& services, std::string_view path);

private:
    enum class Where { Unknown, Start, MainMenu, Hub, Run };
    Where where(Scene& scene) const;
    void mainMenu(Scene& scene, Services& services);
    void hub(Scene& scene, Services& services);
    // One step of spending in the hub; false when nothing is left to do there but start.
    bool spend(Scene& scene, Services& services);
    void run(Scene& scene, Services& services);
    void finishRun(Services& services);

    // Counts the menus' game seconds on one screen with the wallet unchanged; true once
    // they pass kMenuPatience (stuckOn_ then says where).
    bool outOfPatience(Scene& scene, Services& services, Where at);

    CampaignOptions options_;
    std::ostream* out_;
    std::ostream* err_;
    float menuSeconds_ = 0.f;
    Where lastWhere_ = Where::Unknown;
    int lastCopper_ = -1;
    std::string stuckOn_;
    std::unique_ptr<RunAutopilot> runBot_;
    long runFrame_ = 0;
    int runsDone_ = 0;
    int copperBefore_ = 0;
    int role_ = 0;
    HubVisit visit_;
    bool runEnded_ = false;
    int wait_ = 0;      // frames to let a tap land before the next
    int menuStep_ = 0;  // in the main menu: 0 look at the gift, 1 claim it, 2 close it, 3 start
    // Where the hub visit stands: which part of the preference, the tile or role looked at.
    enum class HubStep {
        OpenTalents,
        PickTile,
        BuyTile,
        CloseTalents,
        ExchangeOpen,
        ExchangeBuy,
        ExchangeClose,
        Roles,
        OpenShop,
        BuyRevive,
        CloseShop,
        Start
    };
    HubStep step_ = HubStep::OpenTalents;
    int tile_ = 1;            // the talent tile looked at (1..12)
    int boughtThisPass_ = 0;  // talent levels bought since tile 1 was last looked at
    bool visiting_ = false;   // the hub visit has begun (reset on leaving the hub)
    bool exchanged_ = false;  // an ingot was changed into copper this visit
    int roleLooked_ = 1;      // the role card looked at for an unlock (1..3: roles 2 to 4)
    std::vector<std::string> lines_;
};

}  // namespace lf
