// What each difficulty entry does to a run, as its description promises, on top of the stage
// level's modifiers; and the limits of the custom editor's inputs and preset records.
#pragma once

namespace lf::difficulty_values {

// Added to the stage level's enemy modifiers (health, attack and speed as fractions, armour
// as points); spawning is that much faster, night attack that much higher; the settlement's
// copper is multiplied by 1 + copper.
struct Effect {
    float health, attack, defend, speed, generateSpeed, nightAttack, copper;
};

// Easy, normal, hard, purgatory. Custom takes its modifiers from the editor and pays nothing.
constexpr Effect kEffects[4] = {
    {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f},
    {0.3f, 0.3f, 3.f, 0.1f, 0.3f, 0.1f, 0.3f},
    {0.5f, 0.4f, 5.f, 0.15f, 0.5f, 0.2f, 0.5f},
    {1.f, 0.5f, 10.f, 0.3f, 1.f, 0.3f, 1.f},
};
constexpr int kCustom = 4;

// Minutes survived with a difficulty selected that unlock the next one, and the lifetime
// kills that unlock custom as well.
constexpr int kUnlockMinutes = 20;
constexpr int kCustomUnlockKills = 100000;

// Custom editor: typed numbers longer than this are refused whatever they say.
constexpr int kMaxNumberText = 24;
// Preset names are cut to this many characters (the drop-down shows about that many).
constexpr int kMaxNameChars = 10;
// A stored preset text longer than this is not read at all, nor nested deeper.
constexpr int kMaxPresetBytes = 16 * 1024;
constexpr int kMaxPresetDepth = 4;

// Upper ends of the editor's ranges: far beyond any playable run, low enough that no
// product in the run overflows or stalls it.
constexpr float kMaxModifier = 100.f;  // +10000%
constexpr float kMaxDefend = 10000.f;
constexpr float kMaxStat = 1000000.f;  // base and growth values
constexpr float kMaxCount = 1000.f;    // enemies of one kind (the pools keep 1000 idle)
constexpr float kMaxSecond = 86400.f;  // spawn start and pickup interval

}  // namespace lf::difficulty_values
