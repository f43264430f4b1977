// The counter-attack box's numbers: its reach, where it sits, how long its burst stays open,
// and the size its ring sprite is painted at.
#pragma once

#include "content/values/light_values.hpp"

namespace lf::player_attack_values {
// The burst reaches the crowd pressing on the player, not the whole screen.
constexpr float kCounterRadius = 1.7f;
constexpr float kCounterLift = 0.35f;        // the area's centre above the feet
constexpr float kCounterBurstLength = 0.4f;  // seconds the area is open after a hit
constexpr float kRingSpriteRadius = 1.2f;    // units the ring sprite covers at scale 1
// The burst's golden glow; dark at rest, its area switch lights it while the area is open.
constexpr LightValues kCounterLight{2.4f, {255, 214, 130, 255}, 0.f};
}  // namespace lf::player_attack_values
