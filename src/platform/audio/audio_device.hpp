// The sound output the game plays through: clips registered once from samples, voices
// that play them. Window runs use the SDL2_mixer device, headless runs and tests the
// recording null device; game code sees only this interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A registered clip; the default value names no clip.
struct ClipId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ClipId&) const = default;
};

// One playing of a clip. Ids are never reused, so a stale id (a voice that ended or was
// stopped) is harmless: it reports not playing and ignores volume changes and stops.
struct VoiceId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Registers a clip of mono 16-bit samples. The name is how the game and tests refer to
    // it; registering a name again replaces nothing and gives a second clip.
    virtual ClipId loadClip(std::string name, std::vector<std::int16_t> mono, int sampleRate) = 0;
    // The most recently registered clip of that name, or none.
    virtual ClipId findClip(std::string_view name) const = 0;
    // The clip's name and length in seconds (empty and 0 for an unknown id).
    virtual std::string_view clipName(ClipId clip) const = 0;
    virtual double clipSeconds(ClipId clip) const = 0;

    // Starts the clip from its beginning on a voice of its own. Volume is clamped to 0..1;
    // a looping voice plays until stopped. Returns no voice for an unknown clip.
    virtual VoiceId play(ClipId clip, float volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void stopAll() = 0;

    // Master pause: every voice holds its place (new voices start held) until resume.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool paused() const = 0;
};

}  // namespace lf
