#include "shell/run_autopilot.hpp"

#include <cmath>
#include <ostream>

#include "content/values/run_layout.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/saved_data.hpp"
#include "platform/input/input_state.hpp"
#include "platform/json/json_object.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_controller.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {

namespace {

// Enemies farther than this do not worry the kite bot.
constexpr float kDangerRadius = 3.5f;
// Closer than this to the map's edge it turns back inwards.
constexpr float kEdgeMargin = 3.f;
// Enemies this close are swung at rather than run from (role 1's swing reaches about 1.8
// in front of the body).
constexpr float kSwingReach = 1.6f;
// It walks up to swing only while at most this many enemies are this close.
constexpr float kCrowdRadius = 2.5f;
constexpr int kCrowdTolerated = 3;

}  // namespace

RunAutopilot::RunAutopilot(AutopilotOptions options) : options_(std::move(options)) {
    enemies_.reserve(4096);
    enemyAt_.reserve(4096);
}

Vec2 RunAutopilot::kiteDirection(Vec2 at, const std::vector<Vec2>& enemies, Rect map) {
    Vec2 away{};
    for (Vec2 e : enemies) {
        Vec2 d = at - e;
        float len2 = d.x * d.x + d.y * d.y;
        if (len2 > kDangerRadius * kDangerRadius) continue;
        if (len2 < 1e-4f) d = {1.f, 0.f}, len2 = 1e-4f;
        away += d / len2;  // 1/distance, pointing away
    }
    // The edges push back as hard as a close crowd, so the bot does not pin itself.
    auto edge = [](float gap) {
        return gap < kEdgeMargin ? (kEdgeMargin - gap) / kEdgeMargin * 2.f : 0.f;
    };
    away.x += edge(at.x - map.x) - edge(map.x + map.w - at.x);
    away.y += edge(at.y - map.y) - edge(map.y + map.h - at.y);
    float len = away.length();
    return len < 1e-3f ? Vec2{} : away / len;
}

bool RunAutopilot::frame(Scene& scene, Services& services, long frameIndex) {
    stats_.mark();
    frames_ = frameIndex + 1;
    if (frameIndex == 0) treasure_ = SavedData(services).getInt("Treasure");
    record(scene);
    if (!ended_.empty()) return false;

    MenuControl2* menu = MenuControl2::instance;
    if (menu && menu->settlementShowing()) {
        ended_ = menu->endedByLoop ? "loop-end" : "death";
        coins_ = menu->settlementCoins();
        return false;
    }
    answerOverlays(scene);
    steer(scene, services);

    Globalmanager* gm = Globalmanager::instance;
    bool timeUp =
        options_.minutes && gm && float(gm->minute * 60 + gm->second) >= *options_.minutes * 60.f;
    bool framesUp = options_.frames && frames_ >= *options_.frames;
    if (timeUp || framesUp) {
        ended_ = "limit";
        return false;
    }
    return true;
}

void RunAutopilot::answerOverlays(Scene&) {
    MenuControl2* menu = MenuControl2::instance;
    if (!menu) return;
    if (menu->levelUpShowing()) {
        if (UpgradeOptions* offer = UpgradeOptions::instance) {
            if (offer->OfferComplete()) offer->PickCard(chooseCard(*offer));
        } else {
            menu->closeLevelUp();
        }
    }
    // A revive would need a token the headless store does not hold; decline as a player with
    // none would, so the run ends through the settlement.
    if (menu->reviveOfferShowing()) menu->declineRevive();
    if (menu->loopPromptShowing()) menu->answerLoopPrompt(options_.loop != "end");
}

std::size_t RunAutopilot::chooseCard(const UpgradeOptions& offer) {
    // The stated preference: health when below 60 %, else skill cards, the skill already
    // highest first (deepen what works); else stat cards in the order health, armour,
    // attack, then the leftmost.
    const auto cards = offer.Offered();
    const SkillUseControl* skills = SkillUseControl::instance;
    const PlayerController* p = Globalmanager::player;
    const bool hurt = p && p->currentHealth < 0.6f * p->maxHealth;
    auto statScore = [](const std::string& name) {
        if (name == "体魄") return 3;
        if (name == "护甲") return 2;
        if (name == "攻击") return 1;
        return 0;
    };
    std::size_t best = 0;
    int bestScore = -1;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        int score = cards[i].isSkill() ? 100 + (skills ? skills->LevelOf(cards[i].skillNum) : 0)
                                       : statScore(cards[i].name);
        if (hurt && cards[i].name == "体魄") score = 1000;
        if (score > bestScore) bestScore = score, best = i;
    }
    return best;
}

void RunAutopilot::steer(Scene& scene, Services& services) {
    if (options_.bot != "kite") return;
    PlayerController* p = Globalmanager::player;
    if (!p || !services.input) return;
    const Vec2 at = p->transform().position();
    scene.findAllWithTag("Enemy", enemies_);
    enemyAt_.clear();
    Vec2 nearest{};
    float nearestD2 = 1e30f;
    for (GameObject* e : enemies_) {
        Vec2 pos = e->transform().position();
        enemyAt_.push_back(pos);
        float d2 = (pos - at).x * (pos - at).x + (pos - at).y * (pos - at).y;
        if (d2 < nearestD2) nearestD2 = d2, nearest = pos;
    }
    enemies_.clear();
    // Witches' fire flies straight: the bot steps away from it as from an enemy, twice as hard.
    if (!fires_) {
        GameObject* pool = scene.find("EnemyAttackPool/WitchAttackPool");
        fires_ = pool ? &pool->transform() : nullptr;
    }
    const std::size_t walkers = enemyAt_.size();
    if (fires_)
        for (Transform* f : fires_->children())
            if (f->gameObject().activeSelf()) {
                enemyAt_.push_back(f->position());
                enemyAt_.push_back(f->position());
            }

    // Swing at whatever comes within reach: turn to it for a frame, then press attack.
    const bool ready = p->isAttack && !p->attacking && KeyboardControl::instance;
    const bool inReach = nearestD2 < kSwingReach * kSwingReach;
    if (ready && inReach) {
        Vec2 to = nearest - at;
        if (aimed_) {
            KeyboardControl::instance->AttackBtn();
            aimed_ = false;
        } else {
            services.input->setGamepadAxes(to.x >= 0.f ? 1.f : -1.f, 0.f);
            aimed_ = true;
            return;
        }
    } else {
        aimed_ = false;
    }
    // With the swing ready, health to spare and no crowd about, walk up to the nearest enemy;
    // otherwise keep away from them all.
    int crowd = 0;
    for (std::size_t i = 0; i < walkers; ++i) {
        Vec2 e = enemyAt_[i];
        if ((e - at).x * (e - at).x + (e - at).y * (e - at).y < kCrowdRadius * kCrowdRadius)
            ++crowd;
    }
    const bool healthy = p->currentHealth > 0.5f * p->maxHealth;
    if (ready && healthy && walkers > 0 && crowd <= kCrowdTolerated && enemyAt_.size() == walkers) {
        Vec2 to = nearest - at;
        float len = to.length();
        if (len > 1e-3f) {
            services.input->setGamepadAxes(to.x / len, to.y / len);
            return;
        }
    }
    Vec2 dir = kiteDirection(at, enemyAt_, run_layout::kMap);
    services.input->setGamepadAxes(dir.x, dir.y);
}

void RunAutopilot::record(Scene& scene) {
    if (Globalmanager* gm = Globalmanager::instance) {
        minute_ = gm->minute;
        second_ = gm->second;
        kills_ = gm->killNumber;
        if (gm->enemyCount > peakEnemies_) peakEnemies_ = gm->enemyCount;
    }
    if (SkillUseControl* k = SkillUseControl::instance)
        skills_ = {k->swordLevel, k->shieldLevel, k->fireLevel,     k->jadeLevel,
                   k->bellLevel,  k->puppetLevel, k->lightningLevel};
    if (PlayerController* p = Globalmanager::player) {
        level_ = p->level;
        maxHealth_ = p->maxHealth;
        currentHealth_ = p->currentHealth;
        attackPower_ = p->attackPower;
        defend_ = p->defend;
        speed_ = p->speed;
        lifeRecover_ = p->lifeRecover;
    }
}

std::string RunAutopilot::summaryLine() const {
    return summary().dump();
}

JsonObject RunAutopilot::summary() const {
    JsonObject frameMs, player, skills, line;
    const char* const names[] = {"sword", "shield", "fire", "jade", "bell", "puppet", "lightning"};
    for (std::size_t i = 0; i < skills_.size(); ++i) skills.setInt(names[i], skills_[i]);
    frameMs.setFloat("p50", float(stats_.percentile(50)))
        .setFloat("p99", float(stats_.percentile(99)))
        .setFloat("max", float(stats_.max()));
    player.setFloat("maxHealth", maxHealth_)
        .setFloat("currentHealth", currentHealth_)
        .setFloat("attackPower", attackPower_)
        .setFloat("defend", defend_)
        .setFloat("speed", speed_)
        .setFloat("lifeRecover", lifeRecover_);
    line.setString("ended", ended_.empty() ? "limit" : ended_)
        .setInt("minute", minute_)
        .setInt("second", second_)
        .setInt("kills", kills_)
        .setInt("level", level_)
        .setInt("coins", coins_)
        .setInt("peakEnemies", peakEnemies_)
        .setInt("frames", std::int32_t(frames_))
        .setObject("frameMs", frameMs)
        .setObject("player", player)
        .setObject("skills", skills)
        .setInt("treasure", treasure_);
    return line;
}

void RunAutopilot::printSummary(std::ostream& out) {
    if (printed_) return;
    printed_ = true;
    out << summaryLine() << std::endl;
}

}  // namespace lf
