// Drawing pieces several recipe groups share: flames, coins, glows, talisman paper, colour mixes.
#pragma once

#include <cstdint>

#include "art/painter.hpp"

namespace lf::art::kit {

// Mixes two colours (t = 0 gives a, 1 gives b), alpha included.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t);
std::uint32_t darker(std::uint32_t c, float amount);
std::uint32_t lighter(std::uint32_t c, float amount);

// A soft round light: colour at the centre fading to nothing at radius r.
void glow(Painter& p, Vec2 c, float r, std::uint32_t color);
// A tongue of fire with its base at `base`, pointing up (rotate the painter for other ways).
void flame(Painter& p, Vec2 base, float width, float height, std::uint32_t outer,
           std::uint32_t middle, std::uint32_t core);
// A round copper coin with a square hole.
void coin(Painter& p, Vec2 c, float r, std::uint32_t face, std::uint32_t rim);
// A yellow paper talisman centred at c, with a red brush glyph.
void talisman(Painter& p, Vec2 c, float w, float h, int glyph);

}  // namespace lf::art::kit
