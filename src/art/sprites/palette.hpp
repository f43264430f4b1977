// The shared colours of the ink-wash look (0xRRGGBBAA).
#pragma once

#include <cstdint>

namespace lf::art::palette {

// Being constexpr at namespace scope, these need no definition in a source file, however many
// files include the header. Write all eight digits for a new colour: a six-digit 0x1E1914 would be
// read as 0x001E1914, with red 0 and alpha 0x14.
constexpr std::uint32_t kOutline = 0x1E1914FF;
constexpr std::uint32_t kInk = 0x26211DFF;
constexpr std::uint32_t kPaper = 0xEFE4CBFF;
constexpr std::uint32_t kPaperShade = 0xD9C9A6FF;
constexpr std::uint32_t kSkin = 0xF4DBBFFF;
constexpr std::uint32_t kSkinShade = 0xE0B995FF;
constexpr std::uint32_t kHair = 0x211D21FF;
// The one translucent entry: alpha 0x55 is 85 of 255, a third, so what lies beneath shows through.
constexpr std::uint32_t kBlush = 0xE8857A55;
constexpr std::uint32_t kGold = 0xE8B84AFF;
constexpr std::uint32_t kGoldDark = 0xA8782AFF;
constexpr std::uint32_t kCinnabar = 0xC8322BFF;
constexpr std::uint32_t kTalismanYellow = 0xF1D25EFF;
constexpr std::uint32_t kCopper = 0xC98A3EFF;
constexpr std::uint32_t kCopperDark = 0x8C5A22FF;
constexpr std::uint32_t kJade = 0x4FB58CFF;
constexpr std::uint32_t kJadeLight = 0xA8E6C8FF;
constexpr std::uint32_t kBronze = 0xB07A3AFF;
constexpr std::uint32_t kWood = 0x9A6A3FFF;
constexpr std::uint32_t kWoodDark = 0x6B4526FF;
constexpr std::uint32_t kSteel = 0xDCE4EAFF;
constexpr std::uint32_t kSteelShade = 0x8E9BA8FF;
constexpr std::uint32_t kStone = 0x8C8A86FF;
constexpr std::uint32_t kStoneDark = 0x5E5C59FF;
constexpr std::uint32_t kStoneLight = 0xB7B3AAFF;
constexpr std::uint32_t kThunder = 0xF4EEFFFF;
constexpr std::uint32_t kThunderGlow = 0x9C7CF0FF;

}  // namespace lf::art::palette
