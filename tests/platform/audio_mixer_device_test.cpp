// The SDL_mixer device on SDL's dummy sound driver (no sound card needed), and the silent
// fallback when no driver opens: the game must go on either way.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/mixer_audio_device.hpp"
#include "platform/os/log.hpp"

namespace lf {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<std::int16_t> tone(int n) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s[std::size_t(i)] = std::int16_t((i % 100) * 200 - 10000);
    return s;
}

// Waits (up to a generous limit) for what the mixer's own thread does in its time.
template <class F>
bool eventually(F condition, double seconds = 5.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(MixerAudioDevice, PlaysLoopsAndStopsOnTheDummyDriver) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log(false);
    MixerAudioDevice a(&log);
    ASSERT_TRUE(a.isOpen()) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_GT(a.sampleRate(), 0);

    ClipId shortClip = a.loadClip("hit", tone(2205), 22050);  // 0.1 s, resampled to the device
    ClipId loopClip = a.loadClip("day_music", tone(2205), 22050);
    EXPECT_DOUBLE_EQ(a.clipSeconds(shortClip), 0.1);
    EXPECT_EQ(a.findClip("day_music"), loopClip);

    VoiceId once = a.play(shortClip, 0.8f, false);
    VoiceId looping = a.play(loopClip, 0.5f, true);
    ASSERT_TRUE(once);
    ASSERT_TRUE(looping);
    EXPECT_TRUE(a.isPlaying(looping));
    EXPECT_TRUE(eventually([&] { return !a.isPlaying(once); }));  // a one-shot ends by itself
    EXPECT_TRUE(a.isPlaying(looping));                            // well past its 0.1 s: it loops

    a.setVolume(looping, 0.2f);
    a.stop(looping);
    EXPECT_FALSE(a.isPlaying(looping));
    // Stale ids stay harmless, also when their channel plays something new.
    VoiceId next = a.play(loopClip, 1.f, true);
    a.stop(looping);
    a.setVolume(once, 0.f);
    EXPECT_TRUE(a.isPlaying(next));
    EXPECT_FALSE(a.isPlaying(once));

    a.pauseAll();
    EXPECT_TRUE(a.paused());
    VoiceId held = a.play(shortClip, 1.f, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(a.isPlaying(held));  // a voice started while paused waits for resume
    a.resumeAll();
    EXPECT_TRUE(eventually([&] { return !a.isPlaying(held); }));
    a.stopAll();
    EXPECT_FALSE(a.isPlaying(next));
}

TEST(MixerAudioDevice, OneDeviceAtATime) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log(false);
    MixerAudioDevice first(&log);
    ASSERT_TRUE(first.isOpen());
    MixerAudioDevice second(&log);
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(log.contains("plays silently"));
}

TEST(MixerAudioDevice, WithoutASoundDeviceEveryCallIsSilentlyAccepted) {
    ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
    Log log(false);
    MixerAudioDevice a(&log);
    EXPECT_FALSE(a.isOpen());
    EXPECT_EQ(a.sampleRate(), 0);
    EXPECT_TRUE(log.contains("plays silently"));

    ClipId c = a.loadClip("bell", tone(4410), 44100);
    EXPECT_TRUE(c);  // clips still register: the game refers to them by name
    EXPECT_EQ(a.findClip("bell"), c);
    EXPECT_EQ(a.clipName(c), "bell");
    EXPECT_DOUBLE_EQ(a.clipSeconds(c), 0.1);
    VoiceId v = a.play(c, 1.f, true);
    EXPECT_FALSE(v);
    EXPECT_FALSE(a.isPlaying(v));
    a.setVolume(v, 0.5f);
    a.stop(v);
    a.stop(VoiceId{999});
    a.pauseAll();
    EXPECT_TRUE(a.paused());
    a.resumeAll();
    a.stopAll();
    EXPECT_FALSE(a.paused());
}

}  // namespace
}  // namespace lf
