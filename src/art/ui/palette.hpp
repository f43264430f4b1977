// The game's one palette: the painted sprites' colours, the tints, lights and numbers set in
// play, and the interface's lacquer-and-gold colours, as 0xRRGGBBAA swatches that pass as a
// painter colour or an interface Color alike. Game code names its colours here, never as numbers.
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

// Draws nothing: an image that is there only to take presses, a veil that is lifted.
constexpr Swatch kClear{0x00000000};
// A sprite or icon in its own painted colours (the tint that changes nothing).
constexpr Swatch kUntinted{0xFFFFFFFF};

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

// ---- In play ------------------------------------------------------------------------------
// What the builders and the game set on the world's sprites, texts and lights as it runs.

// Behind the run's ground, where no tile is painted.
constexpr Swatch kRunGround{0x3A4034FF};
// The danger sign ("!") a ghost raises over the player while it is near.
constexpr Swatch kDangerMark{0xFF463CFF};
// The role skills' shapes: the blue-grey role's dash after-image, the crimson role's war
// spirit behind her, the jade role's shots, their lights and its ghosts, the slate role's burst.
constexpr Swatch kDashAfterImage{0x96BEFF6E};
constexpr Swatch kWarSpirit{0xFF464678};
constexpr Swatch kShotLight{0x5AFFB4FF};
constexpr Swatch kPetShotLight{0xAAFFDCFF};
constexpr Swatch kPetShotTint{0xDCFFF0DC};
constexpr Swatch kGhostFigure{0xFFFFFFE1};
constexpr Swatch kGhostLight{0x78FFC8FF};
constexpr Swatch kBurstLight{0xC8B4FFFF};
// The bagua mirror's count of blows it still takes.
constexpr Swatch kShieldCount{0xFFE8A0FF};
// The bride: her health bar above her, the berserk flash, the dash's after-image, her glow
// and her fire's.
constexpr Swatch kBrideBarFrame{0x241410E6};
constexpr Swatch kBrideBarBack{0x4A1016FF};
constexpr Swatch kBrideBarFill{0xE22830FF};
constexpr Swatch kBrideBarShine{0xFFBEAA46};
constexpr Swatch kBrideBarText{0xF8DC96FF};
constexpr Swatch kBrideFlash{0x780A18E6};
constexpr Swatch kBrideAfterImage{0xFF5A5AAA};
constexpr Swatch kBrideLight{0xFF5A50FF};
constexpr Swatch kBrideFireLight{0xFF783CFF};
// The floating numbers, one colour per kind of change.
constexpr Swatch kNumberHit{0xFFFFFFFF};       // a physical hit on an enemy
constexpr Swatch kNumberHurt{0xFD6373FF};      // damage the player takes
constexpr Swatch kNumberSpell{0xFB8B41FF};     // a spell, a reflected blow or a burn on an enemy
constexpr Swatch kNumberHealth{0x64F36DFF};    // health picked up
constexpr Swatch kNumberAttack{0xFAD969FF};    // attack picked up
constexpr Swatch kNumberArmour{0x69DCFAFF};    // armour picked up
constexpr Swatch kNumberExp{0x8393FAFF};       // experience picked up
constexpr Swatch kNumberTreasure{0xF860FFFF};  // a treasure weapon's hit on an enemy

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

// The dim over the screen behind a window (tip windows and menus take it lighter, with
// withAlpha); a veil over a locked card or difficulty; a solid box inside a window.
constexpr Swatch kUiVeil{0x08060AAA};
constexpr Swatch kUiLockVeil{0x0A080896};
constexpr Swatch kUiBox{0x1E1814FF};
// The hub's hall: its ground, the paler band behind the role cards, the rim of a card.
constexpr Swatch kUiHall{0x1E1916FF};
constexpr Swatch kUiHallBand{0x2C241E96};
constexpr Swatch kUiCardRim{0x6E5634FF};
// The seal on an entry: still locked, and taken or open; the dark rim of a role card's seal.
constexpr Swatch kUiSealLocked{0x962C20E6};
constexpr Swatch kUiSealLockedRim{0xD6785AFF};
constexpr Swatch kUiSealOpen{0x2C6E54EB};
constexpr Swatch kUiSealOpenRim{0x78C8A0FF};
constexpr Swatch kUiSealRimDark{0x5C1A12FF};
// A role's portrait: the hub's card with a faint moon behind the figure; the role menu's paper.
constexpr Swatch kUiPortraitCard{0x342A22F0};
constexpr Swatch kUiMoon{0xECDEBC28};
constexpr Swatch kUiPortraitPaper{0xECDEBEF0};
// Inside the hub's windows: the custom editor's alternate rows, the daily task's scroll, the
// sunk well behind a list, an unlit talent pip.
constexpr Swatch kUiRowBand{0x2C231C78};
constexpr Swatch kUiRowBandAlt{0x3C2F2478};
constexpr Swatch kUiScroll{0x34281EEB};
constexpr Swatch kUiWell{0x100C0AC8};
constexpr Swatch kUiPipEmpty{0x3C3026FF};
// The talent tiles' icons where two talents share one: life regained, attack speed, life
// drawn from a hit, blows returned.
constexpr Swatch kUiTileLifeRegen{0x96E6AAFF};
constexpr Swatch kUiTileAttackSpeed{0xFFE28CFF};
constexpr Swatch kUiTileLifeSteal{0xFF7878FF};
constexpr Swatch kUiTileCounter{0xFF9678FF};
// The advert stand-in: the screen behind it and the tint of its film.
constexpr Swatch kUiAdScreen{0x060508D2};
constexpr Swatch kUiAdFilm{0xD6C4AAFF};
// The menus' dusk: the shade over it (its strength set by the screen) and the brush title's
// shadow, wet edges and pooled ink under the stroke.
constexpr Swatch kUiDuskShade{0x0A080EFF};
constexpr Swatch kUiBrushShadow{0x0000005A};
constexpr Swatch kUiBrushWet{0x261E226E};
constexpr Swatch kUiBrushPool{0x34282C8C};
// The run's controls: the health and experience bars; the attack and skill buttons with their
// rim, caption and the cool-down's mask, sweep and seconds; the skill bar's cool-down sweep and
// each skill's rim (the copper-coin sword takes kUiGold).
constexpr Swatch kUiHealthBar{0xC6382CFF};
constexpr Swatch kUiExpBar{0x56A880FF};
constexpr Swatch kUiAttackButton{0x962A24EB};
constexpr Swatch kUiSkillButton{0x2E4678EB};
constexpr Swatch kUiButtonRim{0xEAC46EFF};
constexpr Swatch kUiButtonText{0xFAF0DCFF};
constexpr Swatch kUiCooldownMask{0x0A080C96};
constexpr Swatch kUiCooldownSweep{0x140E18AA};
constexpr Swatch kUiCooldownCount{0xFFECAAFF};
constexpr Swatch kUiSkillCooldown{0x08060AAA};
constexpr Swatch kUiRimMirror{0xECDCAAFF};
constexpr Swatch kUiRimFire{0xE26034FF};
constexpr Swatch kUiRimJade{0x60C496FF};
constexpr Swatch kUiRimBell{0xC49652FF};
constexpr Swatch kUiRimPuppet{0xAA7850FF};
constexpr Swatch kUiRimThunder{0xB096FFFF};

}  // namespace lf::art::palette
