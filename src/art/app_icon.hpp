// The game's icon for desktops and launchers: a cinnabar-marked talisman glowing on a dusk-
// lacquered tile with a thin gold rule, painted at any square size by the game's own painter.
#pragma once

#include "art/image.hpp"

namespace lf::art {

// Sizes from 16 to 1024 pixels; the corners outside the rounded tile stay transparent.
Image paintAppIcon(int size);

inline constexpr int kMinIconSize = 16;
inline constexpr int kMaxIconSize = 1024;

}  // namespace lf::art
