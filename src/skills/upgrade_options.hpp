// The level-up offer: fills the level-up panel's card row with four cards drawn at random,
// one per frame, from the stat cards and the skill cards. A run holds at most five of the
// seven skills; skill cards leave the offer for good when their skill reaches level 5 or
// when the fifth skill is learned. Single live instance; it sits on the level-up panel, so
// it draws only while the panel is shown (frames run while the game is paused).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;
class Transform;
struct Template;

class UpgradeOptions : public Behaviour, public SceneInstance<UpgradeOptions, SecondCopy::Replace> {
public:
    // The card row of the panel: the offered cards are its children.
    Transform* upgradeOption = nullptr;
    // The panel's refresh button (one free reroll per level-up).
    GameObject* refreshBtn = nullptr;
    // Stat cards, and one skill card per skill named by the skill's card name.
    std::vector<const Template*> basicReward;
    std::vector<const Template*> skillReward;
    // Indices into basicReward and skillReward offered in the current offer.
    std::vector<int> randomList1;
    std::vector<int> randomList2;
    // 2: each card is a stat or a skill card with equal chance; 1: stat cards only.
    int randomLength = 2;

    // Seconds (unscaled: the game is paused) after the offer is complete before the cards
    // take taps, so a thumb that was tapping the game when the panel appeared picks nothing.
    float tapDelay = 0.4f;

    void onCreate() override;
    void onFrame() override;

    // Adds at most one card to the row (nothing once it holds four).
    void RandomReward();
    // Removes the offered cards, forgets them and hides the refresh button; the next frames
    // draw a fresh offer.
    void DestroyReward();
    // Once five skills are learned, drops the cards of the skills not learned.
    void DeleteOtherSkill();
    // Marks index r of the list (num 1: skill cards, 0: stat cards) as offered; false when
    // it already is. Any other num succeeds.
    bool GetRandomNum(int r, int num);

    // Removes the first skill card with this card name (nothing when none is left).
    void RemoveSkillCard(const std::string& cardName);

    // ---- What the panel, the autopilot and tests look at ----------------------------------
    struct OfferedCard {
        std::string name;   // the card's name: a stat card's title, a skill card's skill name
        int skillNum = -1;  // the skill of a skill card; -1 for a stat card
        bool isSkill() const { return skillNum >= 0; }
    };
    // The cards on the row now, left to right (cards being removed are not counted).
    std::vector<OfferedCard> Offered() const;
    std::size_t CardCount() const;
    // Four cards, or every card that can still be offered.
    bool OfferComplete() const;
    // The offer is complete and has been on screen for tapDelay: card buttons act.
    bool CardsTakeTaps() const;
    // Takes card i as its button does, without waiting for tapDelay (the autopilot has no
    // thumb). False when there is no card i yet.
    bool PickCard(std::size_t i);

protected:
    void onActiveChanged(bool active) override;

private:
    GameObject* CardAt(std::size_t i) const;
    bool NothingLeftToOffer() const;
    // Draws one card that is not yet offered (or nothing, as the draw rules say).
    void DrawOne();
    void AddCard(const Template& card);

    double completeAt_ = -1.0;  // unscaled time the offer became complete; -1: not complete
};

}  // namespace lf
