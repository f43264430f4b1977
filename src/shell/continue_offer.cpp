/*
 * Reads the kept run on the main menu's first frame and opens one shared panel in one of two
 * forms: an offer with a summary, or a notice that the run was discarded. Which button group is
 * active is the only record of the form, and offering and telling read it back. Continue leaves
 * the stored run in place and changes scene, while Discard deletes it.
 */
#include "shell/continue_offer.hpp"

#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "services/audio_cue.hpp"
#include "shell/run_keeper.hpp"
#include "shell/scene_loader.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

namespace {

constexpr const char* kRoleNames[4] = {"正一道长", "千合道长", "四木道长", "石剑道长"};

}  // namespace

std::string ContinueOffer::Summary(const RunSnapshot& r) {
    // A role outside 0 to 3 gives an empty name instead of reading past the table.
    const char* role = r.role >= 0 && r.role < 4 ? kRoleNames[r.role] : "";
    // Only the seconds are padded: minute 7, second 5 reads 7:05.
    std::string clock =
        std::to_string(r.minute) + (r.second < 10 ? ":0" : ":") + std::to_string(r.second);
    return std::string(role) + "　" + std::to_string(r.player.level) + "级　已守 " + clock +
           "　斩妖 " + std::to_string(r.killNumber) + "　铜钱 " + std::to_string(r.coinsDue) +
           "\r\n继续上局，从那一刻接着守夜；放弃，则此局作罢。";
}

void ContinueOffer::onCreate() {
    claimInstance();
}

void ContinueOffer::onFirstFrame() {
    // Only the copy that holds the instance goes on, so a second one can neither offer nor delete
    // the kept run.
    if (!isInstance()) return;
    KeptRun kept = readKeptRun(services());
    Log* log = services().log;
    if (kept.state == KeptRun::State::None) return;
    if (kept.state == KeptRun::State::Usable) {
        if (log)
            log->info("main menu: an unfinished run is offered (" +
                      std::to_string(kept.run->minute) + " min, level " +
                      std::to_string(kept.run->player.level) + ")");
        if (title) title->text = "上局未完";
        if (text) text->text = Summary(*kept.run);
        show(offerButtons, true);
        show(noticeButtons, false);
        show(panel, true);
        return;
    }
    // Never half loaded: the kept run goes, and the player hears it once.
    if (PrefStore* store = services().store) forgetKeptRun(*store);
    if (log)
        log->info(std::string("main menu: the kept run was discarded (") +
                  snapshotFaultName(kept.fault) + ")");
    if (title) title->text = "上局记录";
    if (text) text->text = kept.line();
    show(offerButtons, false);
    show(noticeButtons, true);
    show(panel, true);
}

void ContinueOffer::Continue() {
    playCue(Cue::Menu);
    // Once the panel is hidden offering() is false, so a second press plays the cue but does not
    // load the scene again.
    if (!offering()) return;
    show(panel, false);
    SceneLoader::Go(services(), scene_number::kRunContinued);
}

void ContinueOffer::Discard() {
    playCue(Cue::Menu);
    if (!offering()) return;
    if (PrefStore* store = services().store) forgetKeptRun(*store);
    show(panel, false);
}

void ContinueOffer::CloseNotice() {
    playCue(Cue::Menu);
    show(panel, false);
}

// Both objects are asked because hiding the panel leaves the group's own flag set; that flag alone
// would still report an offer.
bool ContinueOffer::offering() const {
    return panel && panel->activeInHierarchy() && offerButtons && offerButtons->activeSelf();
}

bool ContinueOffer::telling() const {
    return panel && panel->activeInHierarchy() && noticeButtons && noticeButtons->activeSelf();
}

}  // namespace lf
