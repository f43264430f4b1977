// The one-off gift: 5 gold ingots taken once (Gift7); clears the keys of earlier gift schemes.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Label;
class Selectable;
}  // namespace ui

class GiftSystem : public Behaviour {
public:
    ui::Label* text = nullptr;
    ui::Selectable* button = nullptr;  // greyed once the gift is taken

    void onFirstFrame() override;
    void onFrame() override;
    void GetGift();
};

}  // namespace lf
