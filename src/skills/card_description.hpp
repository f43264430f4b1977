// The text of a skill card: what taking it gives, for the level the skill would reach.
// Written once, when the card is created.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Label;
}

class CardDescription : public Behaviour {
public:
    int skillNum = 0;
    ui::Label* skillDescription = nullptr;

    void onCreate() override;
    void SkillDescription();

    // The card text of skill k at its current level (0 to 4); none at any other level, where
    // the card keeps its template text. Lines are broken with "\r\n".
    static std::optional<std::string> TextFor(int skillNum, int level);
};

}  // namespace lf
