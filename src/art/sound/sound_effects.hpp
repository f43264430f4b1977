// The one-shot cues of the game, synthesised: each returns mono 16-bit samples at
// kSampleRate, mastered to the common peak, and the same samples on every call.
#pragma once

#include <cstdint>
#include <vector>

namespace lf::sound {

using Pcm = std::vector<std::int16_t>;

// Swings and the role skills (swing_sounds.cpp, skill_sounds.cpp).
Pcm swingSound();         // a melee swing: band-passed noise sweeping up and back
Pcm quickSwingSound();    // role 4's swing: shorter, brighter, with a stone tick
Pcm dashSound();          // role 1's dash: a long passing whoosh over a falling rumble
Pcm empowerSound();       // roles 2 and 3: a rising pentatonic shimmer over a swell
Pcm thunderBurstSound();  // role 4: a boom, then crackle and an electric buzz

// Hits and interface (impact_sounds.cpp).
Pcm menuClickSound();     // a short bright tick
Pcm refusalSound();       // a muffled wooden double knock falling a fourth: heard, but refused
Pcm playerHurtSound();    // a low thud with a falling pitch
Pcm enemyHitSound();      // a short wooden knock
Pcm thunderCrackSound();  // a sharp crack rolling into low rumble

// Ringing things (tonal_sounds.cpp).
Pcm pickupChimeSound();  // two rising bell-like notes
Pcm swordRingSound();    // a metal blade's inharmonic partials after a bright "shing"
Pcm soulBellSound();     // a bronze bell: inharmonic partials with a long, beating decay

// The bride (bride_sounds.cpp).
Pcm brideWailSound();     // her dash's wind-up: a thin gliding wail with its breath
Pcm brideFireSound();     // her ring of fire: a rush of flame with crackles
Pcm brideFlickerSound();  // her teleport: two glassy partials falling away

}  // namespace lf::sound
