/*
 * Runs the daily task through four saved values: its number, the date it was drawn, a done flag
 * and a paid flag. CheckDay draws a task and clears both flags, the run's task tracking sets done,
 * and GetReward pays and sets paid. onFrame derives its text from the flags each frame, so a claim
 * shows without a direct update. taskNum is a copy of the saved number, refreshed by CheckDay and
 * onFirstFrame.
 */
#include "progression/task_panel.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/os/random.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/hub_keys.hpp"
#include "progression/task_day.hpp"
#include "progression/task_list.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace hk = hub_keys;

// Adds the digit as one character, so 7 gives "task07"; a number outside 0 to 9 gives "task00". An
// eleventh task would therefore share the first one's progress.
std::string taskProgressKey(int task) {
    return std::string("task0") + char('0' + (task >= 0 && task < 10 ? task : 0));
}

namespace {
// Adds in 64 bits and caps at the 32-bit maximum, so a reward can't wrap a large balance into a
// negative one.
std::int32_t plus(std::int32_t stored, std::int32_t add) {
    std::int64_t s = std::int64_t(stored) + add;
    return s > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : std::int32_t(s);
}
}  // namespace

void TaskPanel::onCreate() {
    CheckDay();
}

void TaskPanel::onFirstFrame() {
    if (services().store) taskNum = SavedData(services()).getInt(hk::kTaskNum);
}

void TaskPanel::RandomTask() {
    if (PrefStore* s = services().store)
        SavedData::set(*s, hk::kTaskNum, random().range(0, kTaskCount));
}

void TaskPanel::CheckDay() {
    PrefStore* s = services().store;
    if (!s) return;
    // Takes further writes as a batch so that the new date can be saved together with the draw.
    // The flags are cleared in that same batch, or a new task would start out done or already
    // paid.
    auto fresh = [&](SavedBatch extra) {
        extra.set(hk::kTaskNum, std::int32_t(random().range(0, kTaskCount)));
        extra.set(hk::kTaskEnd, std::int32_t(0));
        extra.set(hk::kTaskReward, std::int32_t(0));
        extra.commit(*s);
    };
    SavedData saved(services());
    if (!saved.has(hk::kTaskNum)) fresh({});
    // The date needs the platform's clock; without it just the first-ever draw above can happen.
    // On an empty store both draws run, and the second, which carries the date, is the one that
    // stands.
    if (Os* os = services().os) {
        taskDateTime = dayText(os->now());
        if (startsNewDay(saved.getString(hk::kTaskDate), taskDateTime))
            fresh(SavedBatch().set(hk::kTaskDate, taskDateTime));
    }
    // Read back after the draws, so the member matches whatever ended up in the store.
    taskNum = saved.getInt(hk::kTaskNum);
}

void TaskPanel::onFrame() {
    // A task number without a catalogue entry gives an empty description, and the progress line is
    // still shown.
    PrefStore* s = services().store;
    if (!s || !taskContent) return;
    std::string text = tasklist && taskNum >= 0 && std::size_t(taskNum) < tasklist->Datalist.size()
                           ? tasklist->Datalist[std::size_t(taskNum)].content
                           : std::string();
    SavedData saved(services());
    if (saved.getInt(hk::kTaskEnd) == 1)
        text += saved.getInt(hk::kTaskReward) != 0 ? "\r\n任务进度：完成(已领取)"
                                                   : "\r\n任务进度：完成";
    else
        text += "\r\n任务进度：未完成";
    if (taskContent->text != text) taskContent->text = text;
}

void TaskPanel::GetReward() {
    PrefStore* s = services().store;
    if (!s) return;
    SavedData saved(services());
    // Pays only in the state done = 1 and paid = 0. Once the claim has set paid, a second tap ends
    // here.
    if (saved.getInt(hk::kTaskEnd) != 1 || saved.getInt(hk::kTaskReward) != 0) {
        if (Log* log = services().log) log->info("任务未完成");
        return;
    }
    playCue(Cue::Menu);
    if (taskNum < 0 || taskNum >= kTaskCount) return;
    const TaskRule& r = kTaskRules[taskNum];
    // Paid and marked paid in one write: a crash in between can neither pay twice nor lose it.
    SavedBatch claim;
    // A reward of zero leaves its balance out of the batch: task 8 pays 0 copper and 2 ingots, so
    // just "GoldIngot" and the paid flag are written.
    if (r.copper)
        claim.set("CopperCoin", plus(SavedData(services()).getInt("CopperCoin"), r.copper));
    if (r.ingots) claim.set("GoldIngot", plus(SavedData(services()).getInt("GoldIngot"), r.ingots));
    claim.set(hk::kTaskReward, std::int32_t(1));
    claim.commit(*s);
}

}  // namespace lf
