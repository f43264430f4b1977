// The developer's autopilot for headless runs: it plays the run scene through the same
// input the player has (stick axes and the attack button), answers the level-up overlay and
// the twenty-minute prompt, stops at a time or frame limit, and prints one JSON summary line.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/run_record.hpp"
#include "platform/json/json_object.hpp"
#include "platform/scene/math.hpp"
#include "tools/frame_stats.hpp"

namespace lf {

class GameObject;
class Transform;
class Scene;
struct Services;

struct AutopilotOptions {
    std::string bot;                // "kite", "idle" or "" (no steering: only the limits)
    std::string loop = "continue";  // the answer at the twenty-minute prompt
    std::optional<float> minutes;   // stop when the run clock reaches it
    std::optional<long> frames;     // stop after that many frames
    bool summary = false;           // print the JSON line at the end
    bool undying = false;           // the player's health is held up: no hit ends the run
};

class RunAutopilot {
public:
    explicit RunAutopilot(AutopilotOptions options);

    // The frame hook: false once the run has ended (death, limit, loop end).
    bool frame(Scene& scene, Services& services, long frameIndex);

    // How the run ended so far: "" while it plays, else "death", "limit" or "loop-end".
    const std::string& ended() const { return ended_; }
    std::string summaryLine() const;
    // The same as a record, for a caller that adds to it (the campaign).
    JsonObject summary() const;
    // Prints the line once.
    void printSummary(std::ostream& out);
    bool printed() const { return printed_; }
    const AutopilotOptions& options() const { return options_; }

    // The card the autopilot takes from a complete offer (see the .cpp for its preference).
    static std::size_t chooseCard(const class UpgradeOptions& offer);

    // The direction the kite bot would walk from `at` away from `enemies`, within `map`
    // (zero length when nothing is near). Exposed for tests.
    static Vec2 kiteDirection(Vec2 at, const std::vector<Vec2>& enemies, Rect map);

    // What a bride near `at` adds to the walk: away from her, and while she winds up or
    // dashes, sideways off her line (on the side `kite` already leans to). Exposed for tests.
    struct BrideSeen {
        Vec2 at;
        bool dashing;  // winding up or dashing
    };
    static Vec2 brideAvoidance(Vec2 at, const std::vector<BrideSeen>& brides, Vec2 kite);

private:
    void steer(Scene& scene, Services& services);
    void answerOverlays(Scene& scene);
    void record(Scene& scene);
    void useSkill(int role, Vec2 at, bool brideDashingNear);
    void countBrideHits(Vec2 at);

    AutopilotOptions options_;
    FrameStats stats_;
    std::string ended_;
    bool printed_ = false;
    bool aimed_ = false;  // turned towards the enemy to swing at, last frame
    long frames_ = 0;
    int peakEnemies_ = 0;
    int goodsLit_ = 0, goodsListed_ = 0, goodsPeak_ = 0;
    int coins_ = 0;
    // The last state read from the run, for the summary after the scene has gone.
    int minute_ = 0, second_ = 0, kills_ = 0, level_ = 0;
    float maxHealth_ = 0, currentHealth_ = 0, attackPower_ = 0, defend_ = 0, speed_ = 0,
          lifeRecover_ = 0;
    std::array<int, 7> skills_{};  // sword, shield, fire, jade, bell, puppet, lightning
    int treasure_ = 0;
    Transform* fires_ = nullptr;       // the witches' fire pool, found once
    Transform* brideFires_ = nullptr;  // the brides' fire pool, found once
    Transform* bossPoint_ = nullptr;   // the brides are its children
    int role_ = 1;                     // the role played, 1 to 4
    std::uint64_t seed_ = 0;           // the run's seed (--seed replays it)
    int brideKills_ = 0;
    int brideHits_ = 0;  // hits taken with a bride's fire or a bride at the player's side
    float lastHealth_ = -1.f;
    RunRecord record_;  // the run's recorder, copied every frame
    std::vector<BrideSeen> brides_;
    std::vector<GameObject*> enemies_;
    std::vector<Vec2> enemyAt_;
};

}  // namespace lf
