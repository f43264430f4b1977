#include <array>
#include <cmath>
#include <cstdint>

#include "art/sound/loop_reverb.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/music.hpp"
#include "art/sound/pluck.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

namespace {

constexpr int kBeatsPerMinute = 90;  // 29400 samples a beat: the loop is sample-exact
constexpr std::size_t kBeat = std::size_t(kSampleRate) * 60 / kBeatsPerMinute;
constexpr std::size_t kEighth = kBeat / 2;
constexpr int kBars = 8;

struct Note {
    int midi;  // 0 is a rest
    int eighths;
};

// G gong mode (G A B D E). Each bar sums to eight eighths; the last bar leans on A so
// that the loop's return to B and D feels like an answer.
constexpr Note kMelody[] = {
    {71, 2}, {74, 2}, {76, 3}, {74, 1},                    // 1
    {79, 2}, {76, 2}, {74, 2}, {71, 2},                    // 2
    {69, 3}, {71, 1}, {74, 2}, {76, 2},                    // 3
    {74, 1}, {74, 1}, {74, 1}, {74, 1}, {0, 4},            // 4: a tremolo on D, then rest
    {79, 2}, {81, 2}, {79, 1}, {76, 1}, {74, 2},           // 5
    {76, 3}, {74, 1}, {71, 2}, {67, 2},                    // 6
    {69, 2}, {71, 2}, {74, 2}, {71, 1}, {69, 1},           // 7
    {69, 1}, {69, 1}, {69, 1}, {69, 1}, {67, 2}, {69, 2},  // 8
};

constexpr int totalEighths() {
    int sum = 0;
    for (const Note& n : kMelody) sum += n.eighths;
    return sum;
}
static_assert(totalEighths() == 8 * kBars, "the melody fills the loop exactly");

// Per bar: the bass root and four chord tones for the broken-chord accompaniment.
struct Chord {
    int bass;
    std::array<int, 4> tones;
};
constexpr std::array<Chord, kBars> kChords{{
    {43, {55, 62, 67, 71}},  // G
    {40, {52, 59, 64, 67}},  // E minor
    {45, {57, 64, 69, 71}},  // A (sus)
    {38, {50, 57, 62, 69}},  // D (open fifth)
    {43, {55, 62, 67, 71}},
    {40, {52, 59, 64, 67}},
    {45, {57, 64, 69, 74}},
    {38, {50, 57, 62, 69}},
}};

// Broken-chord order on the eighths of a bar (-1: the bass takes that eighth).
constexpr std::array<int, 8> kArpeggio{-1, 1, 2, 3, -1, 2, 3, 1};

// A fixed, note-dependent loudness wobble, so repeated notes do not sound stamped.
float humanise(std::uint32_t n) {
    n = n * 2654435761u;
    return 0.88f + 0.24f * float((n >> 16) & 0xff) / 255.f;
}

}  // namespace

Pcm dayMusic() {
    constexpr std::size_t kLoop = kBeat * 4 * kBars;
    Samples loop(kLoop);
    std::uint32_t seed = 1000;

    const PluckTone zither{0.75f, 2.2f, 0.13f};
    std::size_t at = 0;
    for (const Note& n : kMelody) {
        if (n.midi > 0) {
            float accent = n.eighths == 1 ? 0.85f : 1.f;  // tremolo and passing notes
            addWrapped(loop, pluck(midiToHz(float(n.midi)), 2.6, zither, seed), at,
                       0.62f * accent * humanise(seed));
        }
        ++seed;
        at += kEighth * std::size_t(n.eighths);
    }

    const PluckTone bass{0.35f, 3.f, 0.22f};
    const PluckTone harp{0.5f, 1.6f, 0.3f};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[std::size_t(bar)];
        std::size_t barStart = kBeat * 4 * std::size_t(bar);
        for (std::size_t e = 0; e < kArpeggio.size(); ++e, ++seed) {
            std::size_t when = barStart + kEighth * e;
            if (kArpeggio[e] < 0) {
                int midi = e == 0 ? c.bass : c.bass + 7;
                addWrapped(loop, pluck(midiToHz(float(midi)), 3.0, bass, seed), when,
                           0.55f * humanise(seed));
            } else {
                int midi = c.tones[std::size_t(kArpeggio[e])];
                addWrapped(loop, pluck(midiToHz(float(midi)), 1.8, harp, seed), when,
                           0.2f * humanise(seed));
            }
        }
    }

    addLoopReverb(loop, 0.35f, 1.6f);
    return master(loop);
}

}  // namespace lf::sound
