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

// Upper ends of the editor's ranges and of the preset records it reads: far beyond any
// playable run, low enough that no product in the run overflows.
constexpr float kMaxModifier = 100.f;  // +10000%
constexpr float kMaxDefend = 10000.f;
constexpr float kMaxStat = 1000000.f;  // base and growth values
constexpr float kMaxCount = 1000.f;    // enemies of one kind (the pools keep 1000 idle)
constexpr float kMaxSecond = 86400.f;  // spawn start and pickup interval

// What keeps the worst preset playable (the crowd bench's worst-preset case holds its frames'
// 99th percentile within 16.7 ms): the counts. The crowd's cost is the pile round the player,
// which the enemies' switch-offs (a ghost's hide, a bride's dash) let fall in on itself and
// the witches' and ghosts' wide areas sweep; speed needs no bound, as no body moves more
// than the physics world's step travel whatever its speed, nor health, time or rates: at
// worst they keep the largest crowd alive and there from the first second. A custom run
// holds at most this many walkers of each kind (zombie, witch, ghost, stone) and brings at
// most this many brides a wave, whatever the preset asks; the editor takes no more, and a
// preset stored under the wider range before keeps its number, which the run plays at these.
constexpr float kRunMaxCount[4] = {200.f, 30.f, 30.f, 30.f};
constexpr float kRunMaxBridesPerWave = 8.f;
// In a custom run no wave brings a bride beyond this many alive at once (a preset's brides
// may be past killing, and would gather wave after wave).
constexpr int kMaxLiveBrides = 8;

}  // namespace lf::difficulty_values
