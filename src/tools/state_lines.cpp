/*
 * Builds a JSON line from the live scene on every frame and prints it only when it differs from
 * the last one or, in a run, when enough frames have gone by. The live scene is told by which menu
 * controller exists, then by the start canvas, with the hub as what remains. The addTap helpers
 * leave out a button that is not showing, so a name's presence under "taps" is itself the news
 * that it can be pressed. The places of player and enemy join the line after the comparison, or
 * each step would count as a change.
 */
#include "tools/state_lines.hpp"

#include <cmath>
#include <ostream>
#include <string_view>
#include <utility>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "content/level_up_panel.hpp"
#include "content/main_menu_scene.hpp"
#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/start_scene.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "platform/json/json_array.hpp"
#include "platform/json/json_object.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "shell/menu_control1.hpp"
#include "shell/run_keeper.hpp"

namespace lf {

// A tool meets every scene: the lookups below find out which one is live.

namespace {

// Counted in frames, not in time: six give ten lines a second at sixty frames a second, and fewer
// when frames come slower.
constexpr long kRunLineFrames = 6;

// The centre of a shown object as fractions of the window; false when it is not shown.
bool centreOf(GameObject* o, Vec2 window, Vec2& at) {
    // A zero window, as when there is no render backend, would divide by zero below; it yields no
    // taps instead.
    if (!o || !o->activeInHierarchy() || window.x <= 0.f || window.y <= 0.f) return false;
    auto* rt = o->getComponent<ui::RectTransform>();
    if (!rt) return false;
    Rect r = rt->screenRect();
    if (r.w <= 0.f || r.h <= 0.f) return false;
    // In a 1280 by 720 window, a rect at (600, 630) sized 80 by 60 has its centre at (640, 660),
    // giving 0.5 and about 0.917.
    at = {(r.x + r.w * 0.5f) / window.x, (r.y + r.h * 0.5f) / window.y};
    return true;
}

void addTap(JsonObject& taps, Vec2 window, const std::string& name, GameObject* o) {
    Vec2 at;
    if (!centreOf(o, window, at)) return;
    auto round3 = [](float v) { return std::round(v * 1000.f) / 1000.f; };
    taps.setArray(name, JsonArray().pushFloat(round3(at.x)).pushFloat(round3(at.y)));
}

// Looks the path up afresh each frame, so no pointer outlives its scene; a path that finds nothing
// adds no tap.
void addTap(JsonObject& taps, Scene& scene, Vec2 window, const std::string& name,
            std::string_view path) {
    addTap(taps, window, name, ui::findObject(scene, path));
}

}  // namespace

bool StateLines::frame(Scene& scene, Services& services, long frameIndex) {
    Vec2 window = services.render ? services.render->outputSize() : Vec2{};
    JsonObject line, taps;
    const std::string gift = main_menu::kGiftPanel;
    const std::string shop = hub_paths::kShop;
    if (MenuControl2::instance) {
        line.setString("scene", "run");
        GameObject* cards = ui::findObject(scene, level_up_panel::kCards);
        if (cards && cards->activeInHierarchy()) {
            // The index counts hidden children too, so "card2" stays the third child even when the
            // second is not showing.
            int i = 0;
            for (Transform* card : cards->transform().children())
                addTap(taps, window, "card" + std::to_string(i++), &card->gameObject());
        }
        addTap(taps, scene, window, "attack", std::string(run_hud::kCanvas) + "/攻击按钮");
        addTap(taps, scene, window, "skill", std::string(run_hud::kCanvas) + "/技能按钮");
        addTap(taps, scene, window, "back", run_menus::kSettlementBack);
        addTap(taps, scene, window, "pause", run_menus::kPauseButton);
        addTap(taps, scene, window, "pauseBack", run_menus::kPauseBack);
        addTap(taps, scene, window, "continue", run_menus::kContinue);
        addTap(taps, scene, window, "options", run_menus::kOpenOption);
        addTap(taps, scene, window, "autoAttack", run_menus::kAutoAttack);
        addTap(taps, scene, window, "optionsClose", run_menus::kCloseOption);
        if (Globalmanager* gm = Globalmanager::instance) line.setBool("auto", gm->isAutoAttack);
        line.setBool("paused", MenuControl2::instance->pauseShowing());
        const PrefValue* kept = services.store ? services.store->find(kKeptRunKey) : nullptr;
        const auto* keptText = kept ? std::get_if<std::string>(kept) : nullptr;
        // False for an absent key, a value of another type and an empty string alike.
        line.setBool("kept", keptText && !keptText->empty());
    } else if (MenuControl1::instance) {
        line.setString("scene", "menu");
        addTap(taps, scene, window, "start", main_menu::kStart);
        addTap(taps, scene, window, "notice", main_menu::kSaveNoticeClose);
        addTap(taps, scene, window, "gift", main_menu::kGift);
        addTap(taps, scene, window, "giftGet", gift + "/面板/GetGift");
        addTap(taps, scene, window, "giftClose", gift + "/面板/关闭");
    } else if (scene.find(start_scene::kCanvas)) {
        line.setString("scene", "start");
        addTap(taps, scene, window, "start", start_scene::kStartButton);
    } else {
        line.setString("scene", "hub");
        addTap(taps, scene, window, "tipsStart", hub_scene_paths::kTipsStart);
        addTap(taps, scene, window, "start", hub_paths::kStartGame);
        addTap(taps, scene, window, "shop", hub_paths::kOpenShop);
        addTap(taps, scene, window, "shopClose", shop + "/" + hub_paths::kClose);
        for (int i = 0; i < 4; ++i) {
            std::string good = shop + "/" + shop_paths::kShelf + "/Good" + std::to_string(i);
            addTap(taps, scene, window, "buy" + std::to_string(i), good + "/Buy");
        }
    }
    line.setInt("copper", services.store ? services.store->getInt("CopperCoin", 0) : 0);
    line.setInt("ingots", services.store ? services.store->getInt("GoldIngot", 0) : 0);
    line.setObject("taps", taps);
    // Null outside a run, which also keeps level, player and enemy out of the line.
    PlayerController* p = MenuControl2::instance ? Globalmanager::player : nullptr;
    if (p) line.setInt("level", p->level);
    // Taken after the level and before the places, so a level gained prints at once while walking
    // does not.
    std::string text = line.dump();

    // In a run the player's place and the nearest enemy change every frame: a line for them
    // ten times a second.
    const bool due = p && frameIndex - lastFrame_ >= kRunLineFrames;
    // A line printed at frame 100 with nothing changed is followed by one at 106; a change at 103
    // prints there and moves the next to 109.
    if (text == last_ && !due) return true;
    last_ = std::move(text);
    lastFrame_ = frameIndex;
    if (p) {
        Vec2 at = p->transform().position(), nearest{};
        line.setArray("player", JsonArray()
                                    .pushFloat(std::round(at.x * 100.f) / 100.f)
                                    .pushFloat(std::round(at.y * 100.f) / 100.f));
        // Where the nearest enemy stands from the player (what a thumb would turn to).
        scene.findAllWithTag("Enemy", enemies_);
        // Negative means none seen yet, which no squared distance can be. Offsets (3, 4) and (-2,
        // 1) give 25 and 5, so the second is kept.
        float best = -1.f;
        for (GameObject* e : enemies_) {
            Vec2 d = e->transform().position() - at;
            float d2 = d.x * d.x + d.y * d.y;
            if (best < 0.f || d2 < best) best = d2, nearest = d;
        }
        // Drops the pointers, which may not outlive the frame, but keeps the vector's room for the
        // next search.
        enemies_.clear();
        if (best >= 0.f)
            line.setArray("enemy", JsonArray()
                                       .pushFloat(std::round(nearest.x * 10.f) / 10.f)
                                       .pushFloat(std::round(nearest.y * 10.f) / 10.f));
    }
    // endl flushes, so a reader on a pipe gets the line at once.
    out_ << "lingfu-state " << line.dump() << std::endl;
    return true;
}

}  // namespace lf
