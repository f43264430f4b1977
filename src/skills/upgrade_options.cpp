/*
 * Builds a level-up offer by at most one card a frame, until four cards lie under upgradeOption or
 * nothing new is left to draw. randomList1 and randomList2 hold the positions already drawn from
 * basicReward and skillReward, which keeps a position from coming up twice in one offer.
 * completeAt_ marks when the offer was finished and holds back taps for a while; DestroyReward
 * clears all of this so that drawing can start again.
 */
#include "skills/upgrade_options.hpp"

#include <algorithm>

#include "core/skill_icon_control.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "skills/card_description.hpp"
#include "skills/upgrade_reward.hpp"

namespace lf {

namespace {
constexpr std::size_t kOfferSize = 4;
}

void UpgradeOptions::onCreate() {
    claimInstance();
}

void UpgradeOptions::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    // Every opening of the panel is a new level-up, and each level-up has one free reroll.
    if (active && refreshBtn) refreshBtn->setActive(true);
}

void UpgradeOptions::onFrame() {
    // With a length of 1 the draw can only give 0, the stat list, so no frame is spent on an empty
    // skill list.
    if (skillReward.empty() && randomLength == 2) randomLength = 1;
    RandomReward();
}

GameObject* UpgradeOptions::CardAt(std::size_t i) const {
    if (!upgradeOption) return nullptr;
    for (Transform* t : upgradeOption->children()) {
        GameObject& card = t->gameObject();
        // A destroyed card can still be among the children, so positions count live cards only.
        // CardCount uses the same rule.
        if (card.isDestroyed()) continue;
        if (i-- == 0) return &card;
    }
    return nullptr;
}

std::size_t UpgradeOptions::CardCount() const {
    if (!upgradeOption) return 0;
    std::size_t n = 0;
    for (Transform* t : upgradeOption->children()) n += t->gameObject().isDestroyed() ? 0 : 1;
    return n;
}

bool UpgradeOptions::NothingLeftToOffer() const {
    bool statsLeft = randomList1.size() < basicReward.size();
    // Skill cards count only while randomLength is 2, because otherwise DrawOne cannot reach them
    // and the offer would wait for ever.
    bool skillsLeft = randomLength == 2 && randomList2.size() < skillReward.size();
    return !statsLeft && !skillsLeft;
}

bool UpgradeOptions::OfferComplete() const {
    std::size_t n = CardCount();
    // A short offer is complete once the lists run out, for example three stat cards and no
    // skills, but an empty one never is.
    return n >= kOfferSize || (n > 0 && NothingLeftToOffer());
}

bool UpgradeOptions::CardsTakeTaps() const {
    // A negative completeAt_ means the offer is still being dealt. Unscaled time lets the delay
    // run out even while game time is stopped.
    return completeAt_ >= 0.0 && time().unscaledTime() - completeAt_ >= double(tapDelay);
}

void UpgradeOptions::AddCard(const Template& card) {
    scene().instantiate(card, upgradeOption->position(), &upgradeOption->gameObject());
}

void UpgradeOptions::RandomReward() {
    if (!upgradeOption) return;
    // With every card of both lists already in this offer there is nothing new to draw:
    // stop rather than draw for ever (a stat list of fewer than four cards).
    if (CardCount() < kOfferSize && !NothingLeftToOffer()) DrawOne();
    // Set once per offer, so later frames do not push the delay back.
    if (completeAt_ < 0.0 && OfferComplete()) completeAt_ = time().unscaledTime();
}

void UpgradeOptions::DrawOne() {
    // The loop ends only because RandomReward has checked that some list still holds an undrawn
    // card; do not call this without that check.
    for (;;) {
        int a = random().range(0, randomLength);
        if (a == 1) {
            if (skillReward.empty()) return;
            int index = random().range(0, int(skillReward.size()));
            // A true result has also recorded the index, so a card must follow it.
            if (GetRandomNum(index, 1)) {
                AddCard(*skillReward[std::size_t(index)]);
                return;
            }
            // Every skill card is already in this offer: nothing this frame.
            if (randomList2.size() >= skillReward.size()) return;
            continue;
        }
        if (randomList1.size() >= basicReward.size()) continue;  // only skill cards are left
        int index;
        // The size test above leaves at least one unused index, so the redraw comes to an end.
        do index = random().range(0, int(basicReward.size()));
        while (!GetRandomNum(index, 0));
        AddCard(*basicReward[std::size_t(index)]);
        return;
    }
}

bool UpgradeOptions::GetRandomNum(int r, int num) {
    std::vector<int>* list = num == 1 ? &randomList2 : num == 0 ? &randomList1 : nullptr;
    if (!list) return true;
    if (std::find(list->begin(), list->end(), r) != list->end()) return false;
    list->push_back(r);
    return true;
}

void UpgradeOptions::DestroyReward() {
    if (upgradeOption)
        for (Transform* t : upgradeOption->children()) t->gameObject().destroy();
    randomList1.clear();
    randomList2.clear();
    // Back to "not complete", so taps are refused until the next offer has been dealt and its
    // delay has passed.
    completeAt_ = -1.0;
    if (refreshBtn) refreshBtn->setActive(false);
}

void UpgradeOptions::RemoveSkillCard(const std::string& cardName) {
    auto it = std::find_if(skillReward.begin(), skillReward.end(),
                           [&](const Template* t) { return t && t->name == cardName; });
    // Erasing moves the later cards down one place, while randomList2 keeps positions from before;
    // they match again once DestroyReward has cleared it.
    if (it != skillReward.end()) skillReward.erase(it);
}

void UpgradeOptions::DeleteOtherSkill() {
    SkillIconControl& icons = SkillIconControl::required();
    // From five entries on, the skills not yet learned leave the draw: with 0 to 4 learned, the
    // cards of 5 and 6 go.
    if (icons.skillNums.size() < 5) return;
    for (int k = 0; k < 7; ++k)
        if (!icons.Has(k)) RemoveSkillCard(UpgradeReward::SkillCardName(k));
}

std::vector<UpgradeOptions::OfferedCard> UpgradeOptions::Offered() const {
    std::vector<OfferedCard> out;
    // CardAt returns null past the last live card, which ends the loop. A card without a
    // CardDescription keeps the number -1.
    for (std::size_t i = 0; GameObject* card = CardAt(i); ++i) {
        OfferedCard c{card->name(), -1};
        if (auto* d = card->getComponent<CardDescription>()) c.skillNum = d->skillNum;
        out.push_back(std::move(c));
    }
    return out;
}

bool UpgradeOptions::PickCard(std::size_t i) {
    GameObject* card = CardAt(i);
    UpgradeReward* reward = card ? card->getComponent<UpgradeReward>() : nullptr;
    // False for a position without a card, for a card that has no reward, and when Take itself
    // returns false.
    return reward && reward->Take();
}

}  // namespace lf
