/*
 * Runs the advert button and the count beside it. The first frame starts the provider and, on a
 * new day, refills the stored allowance; after that each frame reads the count back from the saved
 * data, as does each press before a video is asked for. Nothing here lowers the count, so advCount
 * is just a copy of the stored value, and a change made elsewhere shows on the next frame.
 */
#include "shell/video_adv.hpp"

#include "content/values/item_values.hpp"
#include "platform/ads/rewarded_video.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/task_day.hpp"
#include "services/audio_cue.hpp"
#include "services/item_keys.hpp"
#include "services/saved_data.hpp"
#include "shell/build_settings.hpp"

namespace lf {

namespace {
constexpr int kPerDay = item_values::kAdvertsPerDay;
}

void VideoAdv::onFirstFrame() {
    if (ads::RewardedVideo* a = services().ads) {
        a->initialize(build_settings::advertAppId(), build_settings::advertAppKey());
        if (!a->isReady(build_settings::advertPlacement())) AddAutoLoadAdPlacementID();
    }
    PrefStore* store = services().store;
    if (!store) return;
    advCount = SavedData(services()).getInt("AdvCount");
    lastDateTime = dayText(services().os ? services().os->now() : LocalDate{});
    // With no stored date, today's is written first, so the comparison below has a date on both
    // sides.
    if (!store->hasKey(item_keys::kLastDate))
        SavedData::set(*store, item_keys::kLastDate, lastDateTime);
    // Another day refills the allowance, as for the daily task: a clock set back too, so a
    // day once stored far ahead never holds the allowance back until it comes.
    if (startsNewDay(SavedData(services()).getString("LastDate"), lastDateTime)) {
        advCount = kPerDay;
        // Count and date go in one commit: if only the count were stored, the next start would see
        // the old date and refill again.
        SavedBatch()
            .set(item_keys::kAdvCount, kPerDay)
            .set(item_keys::kLastDate, lastDateTime)
            .commit(*store);
    }
}

void VideoAdv::readAllowance() {
    advCount = SavedData(services()).getInt("AdvCount");
}

void VideoAdv::onFrame() {
    readAllowance();
    if (!adv) return;
    std::string shown = std::to_string(advCount);
    // The label is written only when the number has changed.
    if (adv->text != shown) adv->text = shown;
}

void VideoAdv::ShowAutoAd() {
    playCue(Cue::Menu);
    // Read anew, so the check goes by what is stored at the moment of the press.
    readAllowance();
    if (advCount <= 0) return;
    ads::RewardedVideo* a = services().ads;
    if (!a) return;
    a->showAutoAd(build_settings::advertPlacement());
    if (services().log) services().log->info("播放广告");
}

void VideoAdv::AddAutoLoadAdPlacementID() {
    if (ads::RewardedVideo* a = services().ads)
        a->addAutoLoadPlacements({build_settings::advertPlacement()});
}

}  // namespace lf
