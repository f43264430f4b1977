#include "content/level_up_panel.hpp"

#include <string>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "services/audio_cue.hpp"
#include "skills/card_description.hpp"
#include "skills/upgrade_options.hpp"
#include "skills/upgrade_reward.hpp"

namespace lf {

using namespace ui;
namespace lp = level_up_panel;

namespace {

// ---- What the cards say ---------------------------------------------------------------

struct StatCard {
    const char* title;
    const char* text;
    const char* icon;
    const char* operation;
};
constexpr StatCard kStats[8] = {
    {"攻击", "攻击力+5~8", "card.icon.attack", "AddAttack"},
    {"体魄", "最大生命+20\r\n生命恢复+0.2/秒", "card.icon.health", "AddHealth"},
    {"身法", "移动速度+5%\r\n攻击速度+25%", "card.icon.speed", "AddSpeed"},
    {"护甲", "护甲+2~5", "card.icon.defend", "AddDefend"},
    {"悟性", "经验获取+10%", "card.icon.exp", "AddExp"},
    {"法域", "攻击范围+15%", "card.icon.range", "AddAtackRange"},
    {"法力", "法术强度+4~6", "card.icon.magic", "AddMagicPower"},
    {"御灵", "召唤物与傀儡\r\n攻击速度+30%", "card.icon.pet", "AddPetAttackSpeed"},
};

struct SkillCard {
    const char* icon;
    const char* operation;
};
constexpr SkillCard kSkills[7] = {
    {"icon.sword", "AddCopperSword"},   {"icon.shield", "AddShield"}, {"icon.fire", "AddFire"},
    {"icon.jade", "AddJade"},           {"icon.bell", "AddBell"},     {"icon.puppet", "AddPuppet"},
    {"icon.lightning", "AddLightning"},
};

// ---- The card row ---------------------------------------------------------------------

// Places the cards left to right in the order they were dealt (the row's children), four
// slots centred on the row. Created after the offer builder, so a card dealt this frame is
// in its slot before it is first drawn.
class CardRowLayout : public Behaviour {
public:
    void onFrame() override {
        std::size_t slot = 0;
        for (Transform* t : transform().children()) {
            if (t->gameObject().isDestroyed()) continue;
            if (auto* r = t->gameObject().getComponent<RectTransform>())
                r->anchoredPosition = {(float(slot) - 1.5f) * (lp::kCardSize.x + lp::kCardGap),
                                       0.f};
            ++slot;
        }
    }
};

// A dealt card grows from a little smaller to its size (unscaled: the game is paused).
class CardDeal : public Behaviour {
public:
    void onFrame() override {
        t_ += time().unscaledDeltaTime();
        float k = t_ >= lp::kDealTime ? 1.f : t_ / lp::kDealTime;
        float s = 0.86f + 0.14f * (1.f - (1.f - k) * (1.f - k));
        transform().setLocalScale({s, s});
    }

private:
    float t_ = 0.f;
};

Label& cardLabel(GameObject& card, const char* name, std::string text, float y, float h,
                 float size) {
    Label& l =
        makeLabel(card, name, std::move(text), {Anchor::Top, {0.f, y}, {lp::kCardSize.x - 44.f, h}},
                  size, TextAlign::Center);
    return l;
}

// The parts every card shares: frame, picture, title, text, and the button over it all that
// takes the card's operation.
UpgradeReward& buildCard(GameObject& root, const char* frame, const char* icon, const char* title,
                         std::string text, const char* operation) {
    Scene& s = root.scene();
    root.addComponent<RectTransform>().place(Anchor::Center, {}, lp::kCardSize);
    root.transform().setLocalScale({0.86f, 0.86f});
    auto& face = root.addComponent<Image>();
    setUiSprite(face, s, frame);

    GameObject& pic = makeGroup(root, lp::kCardIcon, {Anchor::Top, {0.f, 52.f}, {120.f, 120.f}});
    auto& picture = pic.addComponent<Image>();
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    setUiSprite(picture, s, icon);

    Label& heading = cardLabel(root, lp::kCardTitle, title, 206.f, 52.f, 42.f);
    heading.color = art::palette::kUiGoldLight;
    heading.outline = 2.f;
    heading.bestFit = true;
    Label& body = cardLabel(root, lp::kCardText, std::move(text), 282.f, 150.f, 29.f);
    body.color = art::palette::kUiPaper;
    body.wrap = true;
    body.outline = 1.f;

    auto& reward = root.addComponent<UpgradeReward>();
    reward.operation = operation;
    auto& button = root.addComponent<Button>();
    UpgradeReward* r = &reward;
    button.onClick.addListener(root, [r] { r->Press(); });
    root.addComponent<CardDeal>();
    return reward;
}

void buildStatCard(GameObject& root, const StatCard& c) {
    buildCard(root, "card.frame.stat", c.icon, c.title, c.text, c.operation);
}

void buildSkillCard(GameObject& root, int k) {
    const char* name = UpgradeReward::SkillCardName(k);
    // The text the card keeps at a level that has no card text (a card is not offered then).
    buildCard(root, "card.frame.skill", kSkills[k].icon, name, "已臻化境", kSkills[k].operation);
    auto& desc = root.addComponent<CardDescription>();
    desc.skillNum = k;
    desc.skillDescription =
        root.transform().find(lp::kCardText)->gameObject().getComponent<Label>();
}

}  // namespace

const LevelUpCards& levelUpCards() {
    static const LevelUpCards all = [] {
        LevelUpCards c;
        for (const StatCard& s : kStats)
            c.stats.push_back({s.title, [&s](GameObject& root) { buildStatCard(root, s); }});
        for (int k = 0; k < 7; ++k)
            c.skills.push_back({UpgradeReward::SkillCardName(k),
                                [k](GameObject& root) { buildSkillCard(root, k); }});
        return c;
    }();
    return all;
}

UpgradeOptions& buildLevelUpPanel(GameObject& root, GameObject& panel) {
    Scene& s = root.scene();
    auto& offer = root.addComponent<UpgradeOptions>();
    for (const Template& t : levelUpCards().stats) offer.basicReward.push_back(&t);
    for (const Template& t : levelUpCards().skills) offer.skillReward.push_back(&t);
    offer.randomLength = 2;

    Label& hint = makeLabel(panel, "副标题", "择一机缘，道行精进",
                            {Anchor::Top, {0.f, 118.f}, {900.f, 44.f}}, 30.f, TextAlign::Center);
    hint.color = art::palette::kUiPaperDim;

    const float rowWidth = 4.f * lp::kCardSize.x + 3.f * lp::kCardGap;
    GameObject& row =
        makeGroup(panel, "upgradeOption", {Anchor::Top, {0.f, 176.f}, {rowWidth, lp::kCardSize.y}});
    row.addComponent<CardRowLayout>();
    offer.upgradeOption = &row.transform();

    // One free reroll per level-up: it hides itself when used and shows again at the next
    // opening of the panel. A thumb landing on it as the panel appears rerolls nothing.
    Button& refresh = makeButton(panel, "refreshBtn", "换一批",
                                 {Anchor::Top, {0.f, 672.f}, {300.f, 80.f}}, ButtonLook::Dark);
    if (Transform* caption = refresh.gameObject().transform().find("Text"))
        caption->gameObject().getComponent<RectTransform>()->fill(64.f, 0.f, 12.f, 0.f);
    GameObject& mark =
        makeGroup(refresh.gameObject(), "icon", {Anchor::Left, {34.f, 0.f}, {50.f, 50.f}});
    auto& markImage = mark.addComponent<Image>();
    markImage.raycastTarget = false;
    setUiSprite(markImage, s, "card.icon.refresh");
    UpgradeOptions* o = &offer;
    refresh.onClick.addListener(root, [o] {
        if (!o->CardsTakeTaps()) return;
        playCue(Cue::Menu);
        o->DestroyReward();
    });
    offer.refreshBtn = &refresh.gameObject();
    return offer;
}

}  // namespace lf
