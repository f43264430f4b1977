// The headless audio device: plays nothing and records what was played and stopped, so
// tests can check which cues a behaviour sounded. Time passes only through advance().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace lf {

class NullAudioDevice final : public AudioDevice {
public:
    enum class EventKind { Play, Stop };
    struct Event {
        EventKind kind;
        VoiceId voice;
        std::string clip;
        float volume;  // at the time of the event
        bool loop;
    };
    struct VoiceState {
        std::string clip;
        float volume;
        bool loop;
        double elapsed;  // seconds played so far
    };

    ClipId loadClip(std::string name, std::vector<std::int16_t> mono, int sampleRate) override;
    ClipId findClip(std::string_view name) const override;
    std::string_view clipName(ClipId clip) const override;
    double clipSeconds(ClipId clip) const override;

    VoiceId play(ClipId clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    // Records a Stop only for a voice that was still playing.
    void stop(VoiceId voice) override;
    // Plays for the clip's length of advanced time (loops: until stopped).
    bool isPlaying(VoiceId voice) const override;
    void stopAll() override;
    void pauseAll() override { paused_ = true; }
    void resumeAll() override { paused_ = false; }
    bool paused() const override { return paused_; }

    // Lets `seconds` of playing time pass (none while paused); one-shots that reach their
    // end stop playing without a Stop event.
    void advance(double seconds);

    // Plays and stops in the order they happened (the latest kMaxEvents at most).
    static constexpr std::size_t kMaxEvents = 4096;
    const std::vector<Event>& events() const { return events_; }
    // Clip names of every Play, in order.
    std::vector<std::string> played() const;
    int playCount(std::string_view clip) const;
    // Clip names of the voices playing now, in the order they started.
    std::vector<std::string> playing() const;
    // A voice that still plays, or nothing.
    std::optional<VoiceState> voice(VoiceId id) const;
    void clearEvents() { events_.clear(); }

private:
    struct Clip {
        std::string name;
        double seconds;
    };
    struct Voice {
        VoiceId id;
        std::uint32_t clip;  // index into clips_
        float volume;
        bool loop;
        double elapsed;
    };
    const Voice* findVoice(VoiceId id) const;
    void record(EventKind kind, const Voice& v);

    std::vector<Clip> clips_;
    std::vector<Voice> voices_;  // started, not yet stopped; ended one-shots are pruned
    std::vector<Event> events_;
    std::uint64_t nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace lf
