#include "core/run_record.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"

namespace lf {

namespace {

// Wide, then held to the int range: a continued run's minute is bounded by what a kept run
// may hold, but the clock is never trusted to stay small.
int clockOf(int minute, int second) {
    const std::int64_t clock = std::int64_t(minute) * 60 + second;
    return int(std::clamp<std::int64_t>(clock, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int RunRecord::bucket(int minute) {
    return std::clamp(minute, 0, kMinutes - 1);
}

void RunRecord::AddDamage(HitSource source, float dealt) {
    // NaN fails the comparison too: an unreadable amount counts nothing.
    if (!(dealt > 0.f)) return;
    damage_[sourceIndex(source)] += double(dealt);
}

void RunRecord::AddKill(HitSource source, int minute) {
    kills_[sourceIndex(source)] += 1;
    killsPerMinute_[std::size_t(bucket(minute))] += 1;
}

void RunRecord::Sample(int minute, int second, int level, int enemyCount, float deltaTime) {
    const int m = bucket(minute);
    if (minutesSeen_ == 0) startLevel_ = level;
    minutesSeen_ = std::max(minutesSeen_, m + 1);
    levelAtMinute_[std::size_t(m)] = level;
    peakEnemies_ = std::max(peakEnemies_, enemyCount);
    if (deltaTime > 0.f) aliveSeconds_ += double(deltaTime);
    clockSeconds_ = clockOf(minute, second);
    if (levelSteps_ == 0 || steps_[std::size_t(levelSteps_ - 1)].level != level) {
        if (levelSteps_ < kLevelSteps) ++levelSteps_;
        steps_[std::size_t(levelSteps_ - 1)] = {clockSeconds_, level};
    }
}

void RunRecord::SettleClock(int minute, int second) {
    clockSeconds_ = clockOf(minute, second);
}

double RunRecord::totalDamage() const {
    double sum = 0.0;
    for (double d : damage_) sum += d;
    return sum;
}

int RunRecord::totalKills() const {
    int sum = 0;
    for (int k : kills_) sum += k;
    return sum;
}

int RunRecord::killsInMinute(int m) const {
    return m >= 0 && m < kMinutes ? killsPerMinute_[std::size_t(m)] : 0;
}

int RunRecord::levelInMinute(int m) const {
    return m >= 0 && m < kMinutes ? levelAtMinute_[std::size_t(m)] : 0;
}

void RunRecorder::onCreate() {
    claimInstance();
}

// The run manager and the player come from other objects: without either (a scene built for
// a test of something else) there is nothing to sample.
void RunRecorder::onFrame() {
    Globalmanager* gm = Globalmanager::instance;
    PlayerController* p = Globalmanager::player;
    if (!gm || !p) return;
    if (MenuControl2* menu = MenuControl2::instance;
        menu ? !menu->inPlay() : p->currentHealth <= 0.f)
        return;
    record.Sample(gm->minute, gm->second, p->level, gm->enemyCount, time().deltaTime());
}

}  // namespace lf
