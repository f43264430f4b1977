/*
 * Plays whole runs through the game's own screens, one frame call at a time, until the requested
 * number of runs is done. Each frame first works out which scene is up: in a run it hands the
 * frame to a RunAutopilot, and elsewhere it lets the screen fade and a short countdown pass before
 * it taps the next button. When the run bot finishes, its summary is joined with the copper
 * figures and the record of the visit into one JSON line, and the settlement's back button is then
 * tapped. The menu taps and the settlement tap share the countdown wait_.
 */
#include "shell/campaign_autopilot.hpp"

#include <ostream>

#include "content/main_menu_scene.hpp"
#include "content/run_menus.hpp"
#include "content/start_scene.hpp"
#include "core/menu_control2.hpp"
#include "platform/app/screen_fade.hpp"
#include "platform/input/input_state.hpp"
#include "platform/json/json_array.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "shell/menu_control1.hpp"

namespace lf {

namespace {

// Frames between two taps: the first must have landed (and a panel opened) before the next.
constexpr int kTapGap = 6;

}  // namespace

// Only the address of out is kept, so the stream must outlive the autopilot.
CampaignAutopilot::CampaignAutopilot(CampaignOptions options, std::ostream& out)
    : options_(std::move(options)), out_(&out) {}

CampaignAutopilot::~CampaignAutopilot() = default;

// Queues a press and a release at the centre of the object's screen rectangle, so the game's
// ordinary input handling decides what the tap does. True means only that the events were queued;
// a missing or inactive object, no input service or an empty rectangle queues nothing. A rectangle
// at (100, 40), 200 wide and 60 high, is tapped at (200, 70).
bool CampaignAutopilot::tap(Scene& scene, Services& services, std::string_view path) {
    GameObject* o = ui::findObject(scene, path);
    if (!o || !o->activeInHierarchy() || !services.input) return false;
    auto* rt = o->getComponent<ui::RectTransform>();
    if (!rt) return false;
    Rect r = rt->screenRect();
    if (r.w <= 0.f || r.h <= 0.f) return false;
    Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    services.input->pushPointer({PointerEvent::Kind::Down, 0, at});
    services.input->pushPointer({PointerEvent::Kind::Up, 0, at});
    return true;
}

// Tells the scenes apart by their live controllers, then by the start canvas; a scene that matches
// none of these counts as the hub.
CampaignAutopilot::Where CampaignAutopilot::where(Scene& scene) const {
    if (MenuControl2::instance) return Where::Run;
    if (MenuControl1::instance) return Where::MainMenu;
    if (scene.find(start_scene::kCanvas)) return Where::Start;
    return Where::Hub;
}

// Returns true while runs remain and false as soon as the last one is recorded, so the final
// settlement screen is left standing.
bool CampaignAutopilot::frame(Scene& scene, Services& services, long) {
    if (runsDone_ >= options_.runs) return false;
    Where at = where(scene);
    // A null runBot_ is what tells run() to start afresh, so dropping it outside the run gives the
    // next run a new bot and new counters.
    if (at != Where::Run) runBot_.reset();
    if (at != Where::MainMenu) menuStep_ = 0;
    // The run plays on through its own fade-in: the run autopilot steers by the same input,
    // which the fade withholds, so it simply waits with the player.
    if (at == Where::Run) {
        run(scene, services);
        return runsDone_ < options_.runs;
    }
    if (services.fade && services.fade->covering()) return true;
    // The countdown stands still while the fade covers the screen, because the check above returns
    // first.
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    switch (at) {
        case Where::Start:
            if (tap(scene, services, start_scene::kStartButton)) wait_ = kTapGap;
            break;
        case Where::MainMenu:
            mainMenu(scene, services);
            break;
        case Where::Hub:
            hub(scene, services);
            break;
        default:
            break;
    }
    return true;
}

// Takes one step per call: 0 opens the gift panel, 1 claims, 2 closes the panel, and 3 taps start
// until the scene changes. Steps 1 and 2 move on whether or not their tap was queued, so a missing
// button cannot hold the menu up.
void CampaignAutopilot::mainMenu(Scene& scene, Services& services) {
    const std::string gift = main_menu::kGiftPanel;
    bool tapped = false;
    switch (menuStep_) {
        case 0:
            // A gift not yet taken is taken first, as a player would on the way to the hub.
            menuStep_ = services.store && services.store->getInt("Gift7", 0) == 0 ? 1 : 3;
            tapped = menuStep_ == 1 && tap(scene, services, main_menu::kGift);
            // If the gift button could not be tapped there is no panel to claim from or close, so
            // go straight to start.
            if (menuStep_ == 1 && !tapped) menuStep_ = 3;
            break;
        case 1:
            menuStep_ = 2;
            if ((tapped = tap(scene, services, gift + "/面板/GetGift"))) visit_.giftClaimed = true;
            break;
        case 2:
            menuStep_ = 3;
            tapped = tap(scene, services, gift + "/面板/关闭");
            break;
        default:
            tapped = tap(scene, services, main_menu::kStart);
            break;
    }
    if (tapped) wait_ = kTapGap;
}

// The first call in a run scene builds the bot and notes the copper held at that moment, before
// the bot has played a frame; finishRun reports it beside the balance at the end.
void CampaignAutopilot::run(Scene& scene, Services& services) {
    if (!runBot_) {
        runBot_ = std::make_unique<RunAutopilot>(options_.run);
        runFrame_ = 0;
        runEnded_ = false;
        PrefStore* store = services.store;
        copperBefore_ = store ? store->getInt("CopperCoin", 0) : 0;
        role_ = store ? store->getInt("Role", 0) : 0;
    }
    if (!runEnded_) {
        // runEnded_ keeps later frames from recording the same run again while the settlement is
        // still up.
        if (!runBot_->frame(scene, services, runFrame_++)) {
            runEnded_ = true;
            finishRun(services);
            wait_ = kTapGap;
        }
        return;
    }
    // Back through the settlement's own button, to the main menu and on to the hub.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // Tried again until the run scene is gone, since the button may not be there yet.
    if (tap(scene, services, run_menus::kSettlementBack)) wait_ = kTapGap;
}

// Needs runBot_ alive, since the line starts from its summary. The run is counted first, so the
// first line carries run 1.
void CampaignAutopilot::finishRun(Services& services) {
    ++runsDone_;
    JsonObject line = runBot_->summary();
    JsonArray talents, goods;
    for (const std::string& t : visit_.talentsBought) talents.pushString(t);
    for (const std::string& g : visit_.goodsBought) goods.pushString(g);
    int copperAfter = services.store ? services.store->getInt("CopperCoin", 0) : 0;
    line.setInt("run", runsDone_)
        .setInt("copperBefore", copperBefore_)
        .setInt("copperAfter", copperAfter)
        .setArray("talentsBought", talents)
        .setString("roleUnlocked", visit_.unlocked)
        .setArray("goodsBought", goods)
        .setBool("giftClaimed", visit_.giftClaimed);
    lines_.push_back(line.dump());
    *out_ << lines_.back() << std::endl;
    // Cleared only after the line is built, so a gift or purchase is reported with the run that
    // followed it and not again with the next.
    visit_ = {};
}

void CampaignAutopilot::hub(Scene&, Services&) {
    // The hub is not built yet: its scene number opens the run.
}

}  // namespace lf
