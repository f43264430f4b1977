#include "tools/run_autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "content/values/run_layout.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "enemies/enemy_bride.hpp"
#include "platform/input/input_state.hpp"
#include "platform/json/json_array.hpp"
#include "platform/json/json_object.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_controller.hpp"
#include "services/saved_data.hpp"
#include "shell/run_keeper.hpp"
#include "skills/skill_fields.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {

// A tool meets every scene: the lookups below find out which one is live.

namespace {

// Enemies farther than this do not worry the kite bot.
constexpr float kDangerRadius = 3.5f;
// Closer than this to the map's edge it turns back inwards.
constexpr float kEdgeMargin = 3.f;
// Enemies this close are attacked rather than run from, by role: role 1's swing reaches
// about 1.8 in front of the body, role 2's the same, role 3's shots home from 3.5 on and
// fly far, role 4's swing is half as large again.
constexpr float kReach[] = {1.6f, 1.6f, 6.f, 2.2f};
// It walks up to swing only while at most this many enemies are this close.
constexpr float kCrowdRadius = 2.5f;
constexpr int kCrowdTolerated = 3;
// Fire this close is stepped away from (twice as hard as an enemy; the kite only minds what
// is within its danger radius) and keeps it from walking up to swing.
constexpr float kFireWatch = 9.f;
// A bride this close is kept away from; one winding up or dashing this close is sidestepped.
constexpr float kBrideWatch = 8.f;
constexpr float kBrideDashWatch = 7.f;
}  // namespace

RunAutopilot::RunAutopilot(AutopilotOptions options) : options_(std::move(options)) {
    enemies_.reserve(4096);
    enemyAt_.reserve(4096);
    brides_.reserve(64);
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

Vec2 RunAutopilot::brideAvoidance(Vec2 at, const std::vector<BrideSeen>& brides, Vec2 kite) {
    Vec2 push{};
    for (const BrideSeen& b : brides) {
        Vec2 d = at - b.at;
        float len = d.length();
        if (len > kBrideWatch) continue;
        if (len < 1e-3f) d = {1.f, 0.f}, len = 1e-3f;
        Vec2 away = d / len;
        push += away * (3.f / std::max(len, 0.5f));
        if (b.dashing && len < kBrideDashWatch) {
            // Off her line: she dashes at where the player stands when she sets off.
            Vec2 side{-away.y, away.x};
            if (side.x * kite.x + side.y * kite.y < 0.f) side = side * -1.f;
            push += side * 6.f + away;
        }
    }
    return push;
}

bool RunAutopilot::frame(Scene& scene, Services& services, long frameIndex) {
    stats_.mark();
    frames_ = frameIndex + 1;
    if (frameIndex == 0) treasure_ = SavedData(services).getInt("Treasure");
    // The role point has chosen (and stored 0 for a role that cannot be played) by now.
    role_ = SavedData(services).getInt("Role") + 1;
    seed_ = RunKeeper::instance ? RunKeeper::instance->runSeed : services.seed;
    // Far above any maximum, so that not even a hit larger than the whole bar ends the run
    // (a soak plays its full length with the crowd at its largest).
    if (options_.undying)
        if (PlayerController* p = Globalmanager::player) p->currentHealth = 1e6f;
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
    // A continued run waits in the pause menu.
    if (menu->pauseShowing()) menu->ContinueGame();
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
    const int role = std::clamp(role_, 1, 4) - 1;
    const Vec2 at = p->transform().position();
    auto dist2 = [at](Vec2 v) { return (v - at).x * (v - at).x + (v - at).y * (v - at).y; };
    scene.findAllWithTag("Enemy", enemies_);
    enemyAt_.clear();
    Vec2 nearest{};
    float nearestD2 = 1e30f;
    for (GameObject* e : enemies_) {
        Vec2 pos = e->transform().position();
        enemyAt_.push_back(pos);
        float d2 = dist2(pos);
        if (d2 < nearestD2) nearestD2 = d2, nearest = pos;
    }
    enemies_.clear();
    const std::size_t walkers = enemyAt_.size();
    // Fire flies straight: the bot steps away from it as from an enemy, twice as hard.
    if (!fires_) {
        GameObject* pool = scene.find("EnemyAttackPool/WitchAttackPool");
        fires_ = pool ? &pool->transform() : nullptr;
    }
    if (!brideFires_) {
        GameObject* pool = scene.find("EnemyAttackPool/BrideAttackPool");
        brideFires_ = pool ? &pool->transform() : nullptr;
    }
    int firesNear = 0;
    for (Transform* pool : {fires_, brideFires_})
        if (pool)
            for (Transform* f : pool->children())
                if (f->gameObject().activeSelf()) {
                    Vec2 fp = f->position();
                    if (dist2(fp) > kFireWatch * kFireWatch) continue;
                    ++firesNear;
                    enemyAt_.push_back(fp);
                    enemyAt_.push_back(fp);
                }
    // The brides: children of the boss point.
    if (!bossPoint_) {
        GameObject* point = scene.find("BossPoint");
        bossPoint_ = point ? &point->transform() : nullptr;
    }
    brides_.clear();
    bool brideNear = false, brideDashingNear = false;
    if (bossPoint_)
        for (Transform* t : bossPoint_->children()) {
            GameObject& o = t->gameObject();
            if (o.isDestroyed() || !o.activeSelf()) continue;
            auto* b = o.getComponent<EnemyBride>();
            if (!b || b->IsDying()) continue;
            Vec2 bp = t->position();
            brides_.push_back({bp, b->isDash});
            brideNear = brideNear || dist2(bp) < 6.f * 6.f;
            brideDashingNear =
                brideDashingNear || (b->isDash && dist2(bp) < kBrideDashWatch * kBrideDashWatch);
        }
    countBrideHits(at);

    // Attack whatever comes within reach: turn to it for a frame, then press attack.
    const float reach = kReach[role];
    const bool ready = p->isAttack && !p->attacking && KeyboardControl::instance;
    const bool inReach = nearestD2 < reach * reach;
    if (ready && inReach && !brideDashingNear) {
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
    useSkill(role, at, brideDashingNear);
    // A melee role with its swing ready, health to spare and no crowd, fire or bride about
    // walks up to the nearest enemy; otherwise (and the shot-throwing role always) it keeps
    // away from them all.
    int crowd = 0;
    for (std::size_t i = 0; i < walkers; ++i)
        if (dist2(enemyAt_[i]) < kCrowdRadius * kCrowdRadius) ++crowd;
    const bool healthy = p->currentHealth > 0.5f * p->maxHealth;
    if (role != 2 && ready && healthy && walkers > 0 && crowd <= kCrowdTolerated &&
        firesNear == 0 && !brideNear) {
        Vec2 to = nearest - at;
        float len = to.length();
        if (len > 1e-3f) {
            services.input->setGamepadAxes(to.x / len, to.y / len);
            return;
        }
    }
    Vec2 dir = kiteDirection(at, enemyAt_, run_layout::kMap);
    if (!brides_.empty()) {
        dir += brideAvoidance(at, brides_, dir);
        float len = dir.length();
        dir = len < 1e-3f ? Vec2{} : dir / len;
    }
    services.input->setGamepadAxes(dir.x, dir.y);
}

// Each role's skill when it helps: role 1 dashes out of a crowd or off a bride's line, role
// 2 takes its boost with enemies about, role 3 calls its big ghost once anything is in
// range, role 4 calls the burst on a cluster (it stands still meanwhile, so not with a
// bride winding up nearby).
void RunAutopilot::useSkill(int role, Vec2 at, bool brideDashingNear) {
    PlayerController* p = Globalmanager::player;
    KeyboardControl* keys = KeyboardControl::instance;
    if (!p || !keys || p->startSkillTime || p->skillBtn) return;
    auto near = [&](float r) {
        int n = 0;
        for (std::size_t i = 0; i < enemyAt_.size(); ++i) {
            Vec2 d = enemyAt_[i] - at;
            n += d.x * d.x + d.y * d.y < r * r;
        }
        return n;
    };
    bool use = false;
    switch (role) {
        case 0:
            use = brideDashingNear || near(1.5f) >= 3;
            break;
        case 1:
            use = near(3.f) >= 2;
            break;
        case 2:
            use = near(6.f) >= 1;
            break;
        default:
            use = !brideDashingNear && near(2.8f) >= 3;
            break;
    }
    if (use) keys->SkillBtn();
}

void RunAutopilot::countBrideHits(Vec2 at) {
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    const float health = p->currentHealth;
    const bool lost = lastHealth_ >= 0.f && health < lastHealth_;
    lastHealth_ = health;
    if (!lost) return;
    for (const BrideSeen& b : brides_)
        if ((b.at - at).length() < 1.3f) {
            ++brideHits_;
            return;
        }
    if (brideFires_)
        for (Transform* f : brideFires_->children())
            if (f->gameObject().activeSelf() && (f->position() - at).length() < 1.f) {
                ++brideHits_;
                return;
            }
}

void RunAutopilot::record(Scene& scene) {
    if (Globalmanager* gm = Globalmanager::instance) {
        minute_ = gm->minute;
        second_ = gm->second;
        kills_ = gm->killNumber;
        if (gm->enemyCount > peakEnemies_) peakEnemies_ = gm->enemyCount;
        goodsLit_ = 0;
        for (GameObject* point : gm->goodsPoint) goodsLit_ += point && point->activeSelf();
        goodsListed_ = int(gm->goodsNum.size());
        goodsPeak_ = std::max(goodsPeak_, std::max(goodsLit_, goodsListed_));
        brideKills_ = gm->brideDeathNum;
    }
    if (RunRecorder* r = RunRecorder::instance) record_ = r->record;
    static_assert(std::tuple_size_v<decltype(skills_)> == kSkillFields.size());
    if (SkillUseControl* k = SkillUseControl::instance)
        for (const SkillFields& f : kSkillFields) skills_[std::size_t(f.skillNum)] = k->*f.level;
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

namespace {

std::int32_t wholeOf(double v) {
    constexpr double hi = double(std::numeric_limits<std::int32_t>::max());
    return std::int32_t(std::clamp(std::round(v), -hi, hi));
}

// The run's record: damage and kills by source (every source, in a fixed order), the most
// enemies alive at once, the seconds played alive, and per game minute the kills and the
// player's level at its end.
JsonObject recordSummary(const RunRecord& r) {
    JsonObject record, damage, kills;
    for (std::size_t i = 0; i < kHitSources; ++i) {
        const auto s = HitSource(i);
        damage.setInt(hitSourceKey(s), wholeOf(r.damage(s)));
        kills.setInt(hitSourceKey(s), r.kills(s));
    }
    JsonArray perMinute, levels;
    for (int m = 0; m < r.minutesSeen(); ++m) {
        perMinute.pushInt(r.killsInMinute(m));
        levels.pushInt(r.levelInMinute(m));
    }
    record.setFloat("timeAlive", float(std::round(r.aliveSeconds() * 10.0) / 10.0))
        .setInt("peakEnemies", r.peakEnemies())
        .setObject("damage", damage)
        .setObject("kills", kills)
        .setArray("killsPerMinute", perMinute)
        .setArray("levelByMinute", levels);
    return record;
}

}  // namespace

std::string RunAutopilot::summaryLine() const {
    return summary().dump();
}

JsonObject RunAutopilot::summary() const {
    JsonObject frameMs, player, skills, pickups, bride, line;
    // The pickup points open now, the pickups the run manager counts on the map, and the most
    // of either at any frame (four at most).
    pickups.setInt("lit", goodsLit_).setInt("onMap", goodsListed_).setInt("peak", goodsPeak_);
    bride.setInt("kills", brideKills_).setInt("hits", brideHits_);
    for (const SkillFields& f : kSkillFields)
        skills.setInt(f.name, skills_[std::size_t(f.skillNum)]);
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
        .setObject("pickups", pickups)
        .setInt("frames", std::int32_t(frames_))
        .setObject("frameMs", frameMs)
        .setObject("player", player)
        .setObject("skills", skills)
        .setInt("treasure", treasure_)
        .setInt("role", role_)
        .setUint64("seed", seed_)
        .setObject("bride", bride)
        .setObject("record", recordSummary(record_));
    return line;
}

void RunAutopilot::printSummary(std::ostream& out) {
    if (printed_) return;
    printed_ = true;
    out << summaryLine() << std::endl;
}

}  // namespace lf
