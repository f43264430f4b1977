// The game's one palette: the painted sprites' colours and the interface's lacquer-and-gold
// colours, as 0xRRGGBBAA swatches that pass as a painter colour or an interface Color alike.
#pragma once

#include <cstdint>

#include "platform/scene/math.hpp"

namespace lf::art {

struct Swatch {
    std::uint32_t rgba;
    constexpr operator std::uint32_t() const { return rgba; }       // NOLINT: painter colour
    constexpr operator Color() const { return Color::rgba(rgba); }  // NOLINT: interface colour
    constexpr Color withAlpha(std::uint8_t alpha) const { return Color(*this).withAlpha(alpha); }
};

}  // namespace lf::art

namespace lf::art::palette {

// ---- Sprites ------------------------------------------------------------------------------

constexpr Swatch kOutline{0x1E1914FF};
constexpr Swatch kInk{0x26211DFF};
constexpr Swatch kPaper{0xEFE4CBFF};
constexpr Swatch kPaperShade{0xD9C9A6FF};
constexpr Swatch kSkin{0xF4DBBFFF};
constexpr Swatch kSkinShade{0xE0B995FF};
constexpr Swatch kHair{0x211D21FF};
constexpr Swatch kBlush{0xE8857A55};
constexpr Swatch kGold{0xE8B84AFF};
constexpr Swatch kGoldDark{0xA8782AFF};
constexpr Swatch kCinnabar{0xC8322BFF};
constexpr Swatch kTalismanYellow{0xF1D25EFF};
constexpr Swatch kCopper{0xC98A3EFF};
constexpr Swatch kCopperDark{0x8C5A22FF};
constexpr Swatch kJade{0x4FB58CFF};
constexpr Swatch kJadeLight{0xA8E6C8FF};
constexpr Swatch kBronze{0xB07A3AFF};
constexpr Swatch kWood{0x9A6A3FFF};
constexpr Swatch kWoodDark{0x6B4526FF};
constexpr Swatch kSteel{0xDCE4EAFF};
constexpr Swatch kSteelShade{0x8E9BA8FF};
constexpr Swatch kStone{0x8C8A86FF};
constexpr Swatch kStoneDark{0x5E5C59FF};
constexpr Swatch kStoneLight{0xB7B3AAFF};
constexpr Swatch kThunder{0xF4EEFFFF};
constexpr Swatch kThunderGlow{0x9C7CF0FF};

// ---- Interface ----------------------------------------------------------------------------
// Lacquered dark panels with a thin gold rim, warm paper text, gold accents. Muted beside the
// sprites' colours of the same name, so text and rims stay calm over the painted world.
constexpr Swatch kUiPanel{0x181310E2};
// A panel that stands over the screen (a window, a notice): opaque, so nothing below it
// shows through; the translucent kUiPanel is for plates over the world and panels inside one.
constexpr Swatch kUiPanelSolid{0x181310FF};
constexpr Swatch kUiPanelLight{0x2C231CEC};
constexpr Swatch kUiBorder{0x967646FF};
constexpr Swatch kUiPaper{0xF4E6C8FF};
constexpr Swatch kUiPaperDim{0xBEAC8CFF};
constexpr Swatch kUiGold{0xD6A852FF};
constexpr Swatch kUiGoldLight{0xF6D482FF};
constexpr Swatch kUiInk{0x140E0AFF};
constexpr Swatch kUiCinnabar{0xB03628FF};
constexpr Swatch kUiJade{0x408A6CFF};
constexpr Swatch kUiShadow{0x00000096};

}  // namespace lf::art::palette
