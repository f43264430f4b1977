// The panel with the advert button: starts the advertising provider, keeps the day's
// allowance (twenty adverts, refilled when the panel starts on a later day than the one
// stored) on show, and asks the provider for a video while adverts are left. The reward
// itself is paid by the app's AdvertRewards, never by the panel, which may be gone by then.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Label;
}

class VideoAdv : public Behaviour {
public:
    ui::Label* adv = nullptr;  // the adverts left today
    std::string lastDateTime;  // today, as stored (the daily task's form)
    int advCount = 0;

    void onFirstFrame() override;
    void onFrame() override;

    // The advert button.
    void ShowAutoAd();
    // Registers the placement for automatic loading (the app's owner holds the subscription).
    void AddAutoLoadAdPlacementID();

private:
    void readAllowance();
};

}  // namespace lf
