/*
 * Pays a single gift of ingots and keeps the label and button in line with whether it was taken.
 * The Gift7 key is the only record of that: GetGift checks and sets it, and onFrame reads it for
 * display.
 */
#include "progression/gift_system.hpp"

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/selectable.hpp"
#include "progression/hub_keys.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {
// Gift7 must stay out of this list, or the clean-up would make the gift available again on each
// visit.
constexpr RemovableKey kRetired[] = {"AdvCount1", "AdvCount2", "EnemyNum", "LifeTime",
                                     "Gift",      "Gift1",     "Gift2",    "Gift3",
                                     "Gift4",     "Gift5",     "Gift6"};
constexpr int kGiftIngots = 5;
}  // namespace

// Only keys that are present are removed, so once they are gone later visits remove nothing.
void GiftSystem::onFirstFrame() {
    if (PrefStore* s = services().store)
        for (RemovableKey k : kRetired)
            if (s->hasKey(k.name())) SavedData::remove(*s, k);
}

// Any non-zero Gift7 counts as taken.
void GiftSystem::onFrame() {
    PrefStore* s = services().store;
    if (!s || !text) return;
    const bool taken = SavedData(services()).getInt(hub_keys::kGift7) != 0;
    const char* want = taken ? "已领取" : "领取奖励";
    if (text->text != want) text->text = want;
    if (button) button->setLooksUnavailable(taken);
}

void GiftSystem::GetGift() {
    PrefStore* s = services().store;
    if (!s) return;
    if (SavedData(services()).getInt(hub_keys::kGift7) != 0) {
        playCue(Cue::Refuse);  // taken already
        return;
    }
    // Added in 64 bits and capped, so a huge balance cannot wrap negative: 2147483645 + 5 is
    // stored as 2147483647.
    std::int64_t ingots = std::int64_t(SavedData(services()).getInt("GoldIngot")) + kGiftIngots;
    if (ingots > std::numeric_limits<std::int32_t>::max())
        ingots = std::numeric_limits<std::int32_t>::max();
    // The payment and the taken mark go into one batch, so they are committed together.
    SavedBatch()
        .set("GoldIngot", std::int32_t(ingots))
        .set(hub_keys::kGift7, std::int32_t(1))
        .commit(*s);
    // Updates the label at once; the button turns grey at the next onFrame.
    if (text) text->text = "已领取";
    playCue(Cue::Menu);
}

}  // namespace lf
