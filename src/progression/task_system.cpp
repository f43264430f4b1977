/*
 * Follows the day's task during a run and marks it done in the store, where the hub's panel finds
 * it. onFirstFrame decides whether the task counts today, then onFrame calls Tasking until the
 * done flag is set or isTask goes false. Progress of earlier runs is kept under the task's own key
 * and added to this run's counters. The death menu being visible is the sign that the run is over
 * and that progress may be saved.
 */
#include "progression/task_system.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "platform/os/os.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "progression/hub_keys.hpp"
#include "progression/task_day.hpp"
#include "progression/task_list.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace hk = hub_keys;

void TaskSystem::onFirstFrame() {
    PrefStore* s = services().store;
    if (!s) return;
    SavedData saved(services());
    taskNum = saved.getInt(hk::kTaskNum);
    // A task of another day is not today's: finishing it here would be wiped when the hub
    // draws today's. No task drawn yet tracks nothing either.
    if (Os* os = services().os)
        if (!saved.has(hk::kTaskNum) ||
            startsNewDay(saved.getString(hk::kTaskDate), dayText(os->now())))
            isTask = false;
}

void TaskSystem::onFrame() {
    PrefStore* s = services().store;
    if (!s || !isTask || SavedData(services()).getInt(hk::kTaskEnd) != 0) return;
    Tasking(taskNum);
}

// Tests the whole hierarchy, so a menu that is active itself but sits under a hidden parent does
// not count as shown.
bool TaskSystem::deathMenuShown() const {
    MenuControl2& m = MenuControl2::required();
    return m.deathMenu && m.deathMenu->activeInHierarchy();
}

void TaskSystem::Tasking(int num) {
    PrefStore* s = services().store;
    Globalmanager* gm = &Globalmanager::required();
    if (!s || num < 0 || num >= kTaskCount) return;
    const TaskRule& rule = kTaskRules[num];
    const std::string key = taskProgressKey(num);
    auto progressKey = IntKey::named(key);
    // Reads the store at each call, so a call after a write sees the new value.
    auto progress = [&] { return progressKey ? SavedData(services()).getInt(*progressKey) : 0; };
    // Removing the progress lets the same task start from zero when it is drawn on a later day.
    auto finish = [&] {
        TaskEnd();
        if (progressKey) SavedData::remove(*s, *progressKey);
    };
    int run = 0;
    switch (rule.counts) {
        // Counts a run once, when its death menu appears. With a goal of 3 and 2 stored, the third
        // death writes 3, reads it back and finishes. Clearing isTask stops the next frame, with
        // the menu still up, from counting the same run again.
        case TaskRule::Counts::Runs:
            if (!deathMenuShown()) return;
            if (progressKey) SavedData::set(*s, *progressKey, progress() + 1);
            isTask = false;
            if (progress() >= rule.goal) finish();
            return;
        // Any single kill finishes this one, so there is no partial progress to save at death.
        case TaskRule::Counts::BrideKills:
            if (gm->brideDeathNum + progress() > 0)
                finish();
            else if (deathMenuShown())
                isTask = false;
            return;
        // Looks at this run's clock alone: with a goal of 20, two runs of 10 minutes do not add
        // up.
        case TaskRule::Counts::Minutes:
            if (gm->minute >= rule.goal)
                finish();
            else if (deathMenuShown())
                isTask = false;
            return;
        case TaskRule::Counts::Kills:
            run = gm->killNumber;
            break;
        case TaskRule::Counts::WitchKills:
            run = gm->witchDeathNum;
            break;
        case TaskRule::Counts::GhostKills:
            run = gm->ghostDeathNum;
            break;
        case TaskRule::Counts::StoneKills:
            run = gm->stoneDeathNum;
            break;
    }
    // With a goal of 100 and 60 stored, 45 kills make 105 and finish the task in the middle of the
    // run. With 30 kills the total of 90 is saved at death. isTask must then go false, or the next
    // frame would add the same 30 to the 90.
    std::int64_t total = std::int64_t(run) + progress();
    if (total >= rule.goal) {
        finish();
    } else if (deathMenuShown()) {
        if (progressKey)
            SavedData::set(*s, *progressKey,
                           std::int32_t(std::min<std::int64_t>(
                               total, std::numeric_limits<std::int32_t>::max())));
        isTask = false;
    }
}

// Setting the flag also stops onFrame from tracking further, so the tip isn't opened again after
// the player closes it.
void TaskSystem::TaskEnd() {
    if (PrefStore* s = services().store) SavedData::set(*s, hk::kTaskEnd, 1);
    // Shown, never toggled: only its close hides it.
    if (TaskTips) TaskTips->setActive(true);
}

}  // namespace lf
