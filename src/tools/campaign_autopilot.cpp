#include "tools/campaign_autopilot.hpp"

#include <cctype>
#include <ostream>

#include "content/continue_offer_panel.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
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

// A tool meets every scene: the lookups below find out which one is live.

namespace {

// Frames between two taps: the first must have landed (and a panel opened) before the next.
constexpr int kTapGap = 6;

// The first whole number in a label ("铜钱:300" gives 300), or -1 when it has none.
int numberIn(Scene& scene, std::string_view path) {
    auto text = ui::labelText(scene, path);
    if (!text) return -1;
    int n = -1;
    for (char c : *text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            n = (n < 0 ? 0 : n * 10) + (c - '0');
        } else if (n >= 0) {
            break;
        }
    }
    return n;
}

std::string tilePath(int n) {
    return std::string(hub_paths::kTechnology) + "/" + talent_paths::kTiles + "/Tile" +
           std::to_string(n);
}

}  // namespace

CampaignAutopilot::CampaignAutopilot(CampaignOptions options, std::ostream& out, std::ostream* err)
    : options_(std::move(options)), out_(&out), err_(err) {}

CampaignAutopilot::~CampaignAutopilot() = default;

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

CampaignAutopilot::Where CampaignAutopilot::where(Scene& scene) const {
    if (MenuControl2::instance) return Where::Run;
    if (MenuControl1::instance) return Where::MainMenu;
    if (scene.find(start_scene::kCanvas)) return Where::Start;
    return Where::Hub;
}

bool CampaignAutopilot::outOfPatience(Scene& scene, Services& services, Where at) {
    const int copper = services.store ? services.store->getInt("CopperCoin", 0) : 0;
    if (at == Where::Run || at != lastWhere_ || copper != lastCopper_) menuSeconds_ = 0.f;
    lastWhere_ = at;
    lastCopper_ = copper;
    if (at == Where::Run) return false;
    menuSeconds_ += scene.time().unscaledDeltaTime();
    if (menuSeconds_ <= kMenuPatience) return false;
    stuckOn_ = at == Where::Start      ? "the start scene"
               : at == Where::MainMenu ? "the main menu"
                                       : "the hub";
    if (err_)
        *err_ << "campaign: no run started after " << int(kMenuPatience)
              << " game seconds in the menus; stopped on " << stuckOn_ << " after " << runsDone_
              << " of " << options_.runs << " runs" << std::endl;
    return true;
}

bool CampaignAutopilot::frame(Scene& scene, Services& services, long) {
    if (runsDone_ >= options_.runs || stuck()) return false;
    Where at = where(scene);
    if (outOfPatience(scene, services, at)) return false;
    if (at != Where::Run) runBot_.reset();
    if (at != Where::MainMenu) menuStep_ = 0;
    if (at != Where::Hub) step_ = HubStep::OpenTalents, visiting_ = false;
    // The run plays on through its own fade-in: the run autopilot steers by the same input,
    // which the fade withholds, so it simply waits with the player.
    if (at == Where::Run) {
        run(scene, services);
        return runsDone_ < options_.runs;
    }
    if (services.fade && services.fade->covering()) return true;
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

void CampaignAutopilot::mainMenu(Scene& scene, Services& services) {
    // A notice covers the menu (about the save, or the tamper notice under it): it is read
    // and closed first.
    for (const std::string& notice :
         {std::string(main_menu::kSaveNoticeClose),
          std::string(main_menu::kCheatPanel) + "/" + hub_paths::kClose}) {
        if (tap(scene, services, notice)) {
            wait_ = kTapGap;
            return;
        }
    }
    const std::string gift = main_menu::kGiftPanel;
    // A run an earlier session left unfinished is given up: the campaign plays its own.
    const std::string offer = main_menu::kContinuePanel;
    if (tap(scene, services, offer + "/" + continue_offer::kDiscard) ||
        tap(scene, services, offer + "/" + continue_offer::kClose)) {
        wait_ = kTapGap;
        return;
    }
    bool tapped = false;
    switch (menuStep_) {
        case 0:
            // A gift not yet taken is taken first, as a player would on the way to the hub.
            menuStep_ = services.store && services.store->getInt("Gift7", 0) == 0 ? 1 : 3;
            tapped = menuStep_ == 1 && tap(scene, services, main_menu::kGift);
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
    if (tap(scene, services, run_menus::kSettlementBack)) wait_ = kTapGap;
}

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
    visit_ = {};
}

void CampaignAutopilot::hub(Scene& scene, Services& services) {
    if (step_ != HubStep::Start) {
        if (spend(scene, services)) wait_ = kTapGap;
        return;
    }
    // Without a revive charm the hub asks first; the tip's own button starts anyway.
    if (tap(scene, services, hub_scene_paths::kTipsStart) ||
        tap(scene, services, hub_paths::kStartGame))
        wait_ = kTapGap;
}

// The stated preference: every talent level the copper pays for, one level per tile and pass
// over tiles 1 to 12 (so the cheap first levels come before a dear second) until a whole pass
// buys nothing, and once a visit, when
// nothing more pays, one gold ingot changed into copper and the talents looked at again; then
// the first locked role whose price is paid, its card chosen back to role 1 afterwards (the
// role the run autopilot plays); then a revive charm, so that the hub starts at once.
bool CampaignAutopilot::spend(Scene& scene, Services& services) {
    PrefStore* store = services.store;
    const int copper = store ? store->getInt("CopperCoin", 0) : 0;
    const std::string tech = std::string(hub_paths::kTechnology) + "/";
    switch (step_) {
        case HubStep::OpenTalents:
            if (!visiting_) visiting_ = true, exchanged_ = false;
            tile_ = 1;
            boughtThisPass_ = 0;
            step_ = HubStep::PickTile;
            return tap(scene, services, hub_paths::kOpenFlair);
        case HubStep::PickTile:
            step_ = HubStep::BuyTile;
            return tap(scene, services, tilePath(tile_));
        case HubStep::BuyTile: {
            int cost = numberIn(scene, tech + talent_paths::kCoin);
            bool buy = cost >= 0 && cost <= copper;
            if (buy) {
                auto name = ui::labelText(scene, tech + talent_paths::kName);
                visit_.talentsBought.push_back(name.value_or("?"));
                ++boughtThisPass_;
                tap(scene, services, tech + talent_paths::kAddLevel);
            }
            // One level per tile and pass: the cheap first levels of all before a dear second.
            if (++tile_ > 12) {
                if (boughtThisPass_ == 0) {
                    step_ = HubStep::CloseTalents;
                    return buy;
                }
                tile_ = 1;
                boughtThisPass_ = 0;
            }
            step_ = HubStep::PickTile;
            return buy;
        }
        case HubStep::CloseTalents:
            // Short of every talent: one gold ingot changed into copper per visit (the shop's
            // first good), and the talents looked at again.
            if (!exchanged_ && store && store->getInt("GoldIngot", 0) > 0) {
                exchanged_ = true;
                step_ = HubStep::ExchangeOpen;
            } else {
                step_ = HubStep::Roles;
                roleLooked_ = 1;
            }
            return tap(scene, services, tech + hub_paths::kClose);
        case HubStep::ExchangeOpen:
            step_ = HubStep::ExchangeBuy;
            return tap(scene, services, hub_paths::kOpenShop);
        case HubStep::ExchangeBuy: {
            step_ = HubStep::ExchangeClose;
            const std::string good =
                std::string(hub_paths::kShop) + "/" + shop_paths::kShelf + "/Good0/Buy";
            if (tap(scene, services, good)) visit_.goodsBought.push_back("1元宝换10000铜钱");
            return true;
        }
        case HubStep::ExchangeClose:
            step_ = HubStep::OpenTalents;
            return tap(scene, services, std::string(hub_paths::kShop) + "/" + hub_paths::kClose);
        case HubStep::Roles: {
            if (roleLooked_ > 3) {
                step_ = HubStep::OpenShop;
                return tap(scene, services, hub_scene_paths::kRoleToggle[0]);
            }
            int role = roleLooked_;
            int selected = store ? store->getInt("Role", 0) : 0;
            if (selected != role) return tap(scene, services, hub_scene_paths::kRoleToggle[role]);
            ++roleLooked_;
            GameObject* price = ui::findObject(scene, hub_scene_paths::kUnlockPrice);
            int cost = numberIn(scene, hub_scene_paths::kRolePriceText);
            if (visit_.unlocked.empty() && price && price->activeInHierarchy() && cost >= 0 &&
                cost <= copper) {
                visit_.unlocked = "Role" + std::to_string(role + 1);
                roleLooked_ = 4;  // one unlock per visit
                return tap(scene, services, hub_scene_paths::kUnlockBtn);
            }
            return false;
        }
        case HubStep::OpenShop: {
            // Goods last: a revive charm (good 1), so that the hub starts without its warning.
            step_ = HubStep::Start;
            if (!store || store->getInt("RebornNum", 0) > 0) return false;
            step_ = HubStep::BuyRevive;
            return tap(scene, services, hub_paths::kOpenShop);
        }
        case HubStep::BuyRevive: {
            step_ = HubStep::CloseShop;
            const std::string good =
                std::string(hub_paths::kShop) + "/" + shop_paths::kShelf + "/Good1";
            int cost = numberIn(scene, good + "/价格");
            if (cost < 0 || cost > copper) return false;
            auto name = ui::labelText(scene, good + "/名字");
            visit_.goodsBought.push_back(name.value_or("复活符"));
            return tap(scene, services, good + "/Buy");
        }
        case HubStep::CloseShop:
            step_ = HubStep::Start;
            return tap(scene, services, std::string(hub_paths::kShop) + "/" + hub_paths::kClose);
        default:
            return false;
    }
}

}  // namespace lf
