// The run in numbers: damage dealt and kills by who dealt them, kills in each game minute,
// the player's level at each minute, the most enemies alive at once and the time alive.
// RunRecord is the plain record (fixed arrays, copyable, nothing allocated while it fills);
// RunRecorder is the run scene's manager that keeps one and samples the run every frame.
#pragma once

#include <array>
#include <cstdint>

#include "core/hit_source.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class RunRecord {
public:
    // Minutes with a bucket of their own: the twenty-minute clock with room for a run that
    // goes on after the prompt. Later minutes add to the last bucket.
    static constexpr int kMinutes = 60;
    // Level changes kept with their time; past the last, the last one follows the level.
    static constexpr int kLevelSteps = 256;

    // From the game second `second` of the run clock on, the player was at `level`.
    struct LevelStep {
        int second;
        int level;
    };

    // Damage that took health off a live enemy (at most what it had left; a hit on one
    // already at 0, or an amount of 0 or less, counts nothing).
    void AddDamage(HitSource source, float dealt);
    // One kill, credited to the source of the killing hit, in the given game minute.
    void AddKill(HitSource source, int minute);
    // One frame of play: the run clock, the player's level, the enemies alive now and the
    // scaled seconds the frame lasted (counted as time alive).
    void Sample(int minute, int second, int level, int enemyCount, float deltaTime);

    double damage(HitSource s) const { return damage_[sourceIndex(s)]; }
    int kills(HitSource s) const { return kills_[sourceIndex(s)]; }
    double totalDamage() const;
    int totalKills() const;
    // Kills in game minute m (the last bucket holds every minute from kMinutes - 1 on).
    int killsInMinute(int m) const;
    // The player's level at the end of game minute m (as last seen in it); 0 before any
    // frame of that minute was seen.
    int levelInMinute(int m) const;
    // Minutes with a bucket in use: the last minute seen + 1, at most kMinutes (0 before
    // the first frame).
    int minutesSeen() const { return minutesSeen_; }
    int startLevel() const { return startLevel_; }
    int peakEnemies() const { return peakEnemies_; }
    // Scaled seconds played while the player lived.
    double aliveSeconds() const { return aliveSeconds_; }
    // The run clock at the last frame sampled, in game seconds; once settled, the clock the
    // settlement shows.
    int clockSeconds() const { return clockSeconds_; }
    // The clock at the settlement (it runs on through the player's fall, after the last frame
    // sampled): the time alive every page of the settlement shows.
    void SettleClock(int minute, int second);
    // The level over the run: the first step is the first frame seen, then one per change.
    int levelSteps() const { return levelSteps_; }
    LevelStep levelStep(int i) const {
        return i >= 0 && i < levelSteps_ ? steps_[std::size_t(i)] : LevelStep{0, 0};
    }

    // The bucket of game minute m.
    static int bucket(int minute);

private:
    std::array<double, kHitSources> damage_{};
    std::array<std::int32_t, kHitSources> kills_{};
    std::array<std::int32_t, kMinutes> killsPerMinute_{};
    std::array<std::int32_t, kMinutes> levelAtMinute_{};
    int minutesSeen_ = 0;
    int startLevel_ = 0;
    int peakEnemies_ = 0;
    double aliveSeconds_ = 0.0;
    int clockSeconds_ = 0;
    std::array<LevelStep, kLevelSteps> steps_{};
    int levelSteps_ = 0;
};

// The run scene's recorder: the enemies report damage and kills to it, and every frame of
// play it samples the run manager's clock and enemy count and the player's level. It stops
// sampling once the player has fallen or the run has ended, so the settlement reads the run
// as it ended. A second copy takes over.
class RunRecorder : public Behaviour, public SceneInstance<RunRecorder, SecondCopy::Replace> {
public:
    RunRecord record;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace lf
