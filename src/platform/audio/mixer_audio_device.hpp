// The audio device of window runs, over SDL2_mixer: one mixer channel per voice, looping
// voices loop sample-exactly. When no sound device opens it logs one line and plays
// nothing, so the game goes on silently. One instance at a time (SDL_mixer is global).
#pragma once

#include <memory>

#include "platform/audio/audio_device.hpp"

namespace lf {

class Log;

class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the default sound device at this rate (stereo, 16-bit). The log receives the
    // line explaining a failure; without one it goes to stderr.
    explicit MixerAudioDevice(Log* log = nullptr, int sampleRate = 44100);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // False when the device did not open: everything still works but nothing sounds.
    bool isOpen() const;
    int sampleRate() const;     // of the opened device, 0 when closed
    int voiceCapacity() const;  // mixer channels allocated so far

    ClipId loadClip(std::string name, std::vector<std::int16_t> mono, int sampleRate) override;
    ClipId findClip(std::string_view name) const override;
    std::string_view clipName(ClipId clip) const override;
    double clipSeconds(ClipId clip) const override;

    // When every channel is busy more are allocated, up to a limit; beyond it the oldest
    // one-shot is cut off (looping voices are never taken).
    VoiceId play(ClipId clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool paused() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lf
