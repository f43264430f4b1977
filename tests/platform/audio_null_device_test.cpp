// The recording audio device of headless runs: what played with which volume and loop flag,
// one-shots ending with time, stale voices, and the master pause.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/null_audio_device.hpp"

namespace lf {
namespace {

// The value of the samples does not matter, only their number: length is count over rate, so 4410
// at 44100 Hz last 0.1 s.
std::vector<std::int16_t> samples(int n) {
    return std::vector<std::int16_t>(std::size_t(n), 100);
}

TEST(NullAudioDevice, RecordsClipVolumeAndLoopOfEveryPlay) {
    NullAudioDevice a;
    ClipId swing = a.loadClip("swing", samples(4410), 44100);
    ClipId music = a.loadClip("day_music", samples(44100), 44100);
    EXPECT_EQ(a.findClip("swing"), swing);
    EXPECT_FALSE(a.findClip("nothing"));
    EXPECT_EQ(a.clipName(music), "day_music");
    EXPECT_DOUBLE_EQ(a.clipSeconds(swing), 0.1);

    VoiceId v1 = a.play(swing, 0.5f, false);
    VoiceId v2 = a.play(music, 2.f, true);  // clamped
    // Clamped at the other end: the recorded volume is 0, and the play still counts as one.
    a.play(swing, -1.f, false);
    EXPECT_FALSE(a.play(ClipId{99}, 1.f, false));  // unknown clip: no voice, nothing recorded
    EXPECT_FALSE(a.play(ClipId{}, 1.f, false));

    // Five calls, three events: the two with unusable clip ids left no trace.
    ASSERT_EQ(a.events().size(), 3u);
    EXPECT_EQ(a.events()[0].clip, "swing");
    EXPECT_FLOAT_EQ(a.events()[0].volume, 0.5f);
    EXPECT_FALSE(a.events()[0].loop);
    EXPECT_FLOAT_EQ(a.events()[1].volume, 1.f);
    EXPECT_TRUE(a.events()[1].loop);
    EXPECT_FLOAT_EQ(a.events()[2].volume, 0.f);
    EXPECT_EQ(a.played(), (std::vector<std::string>{"swing", "day_music", "swing"}));
    EXPECT_EQ(a.playCount("swing"), 2);
    EXPECT_NE(v1, v2);

    a.setVolume(v2, 0.25f);
    ASSERT_TRUE(a.voice(v2));
    EXPECT_FLOAT_EQ(a.voice(v2)->volume, 0.25f);
}

TEST(NullAudioDevice, OneShotsEndWithTimeLoopsUntilStopped) {
    NullAudioDevice a;
    ClipId hit = a.loadClip("hit", samples(4410), 44100);  // 0.1 s
    ClipId loop = a.loadClip("night_music", samples(4410), 44100);
    VoiceId h = a.play(hit, 1.f, false);
    VoiceId l = a.play(loop, 1.f, true);
    a.advance(0.05);
    EXPECT_TRUE(a.isPlaying(h));
    // 0.05 + 0.06 = 0.11 s, just past the clip's 0.1 s. The loop has the same length and plays on.
    a.advance(0.06);
    EXPECT_FALSE(a.isPlaying(h));
    EXPECT_TRUE(a.isPlaying(l));
    a.advance(10.0);
    EXPECT_EQ(a.playing(), (std::vector<std::string>{"night_music"}));
    a.stop(l);
    EXPECT_FALSE(a.isPlaying(l));
    // Two plays and the one explicit stop. Stops are recorded for voices that were still playing.
    ASSERT_EQ(a.events().size(), 3u);  // an ended one-shot records no stop
    EXPECT_EQ(a.events()[2].kind, NullAudioDevice::EventKind::Stop);
    EXPECT_EQ(a.events()[2].clip, "night_music");
}

TEST(NullAudioDevice, StaleVoicesAreHarmless) {
    NullAudioDevice a;
    ClipId c = a.loadClip("bell", samples(441), 44100);
    VoiceId old = a.play(c, 1.f, false);
    a.stop(old);
    VoiceId fresh = a.play(c, 0.7f, true);
    EXPECT_NE(old, fresh);  // ids are not reused
    // Taken after the second play, so that any event added by the four calls below would show.
    std::size_t events = a.events().size();
    a.stop(old);
    a.setVolume(old, 0.1f);
    a.stop(VoiceId{});
    a.stop(VoiceId{12345});
    EXPECT_FALSE(a.isPlaying(old));
    EXPECT_EQ(a.events().size(), events);
    EXPECT_TRUE(a.isPlaying(fresh));
    // Still its own volume: the 0.1 meant for the old voice did not reach the new one.
    EXPECT_FLOAT_EQ(a.voice(fresh)->volume, 0.7f);
}

TEST(NullAudioDevice, PauseHoldsEveryVoiceInPlace) {
    NullAudioDevice a;
    ClipId c = a.loadClip("pickup", samples(4410), 44100);
    VoiceId v = a.play(c, 1.f, false);
    a.advance(0.04);
    a.pauseAll();
    EXPECT_TRUE(a.paused());
    VoiceId held = a.play(c, 1.f, false);  // starts held
    // Fifty times the clip's length, yet neither voice moves: the first stays at 0.04 s and the
    // second at zero.
    a.advance(5.0);
    EXPECT_TRUE(a.isPlaying(v));
    EXPECT_TRUE(a.isPlaying(held));
    EXPECT_NEAR(a.voice(v)->elapsed, 0.04, 1e-9);
    EXPECT_DOUBLE_EQ(a.voice(held)->elapsed, 0.0);
    a.resumeAll();
    EXPECT_FALSE(a.paused());
    // The first voice goes on from where it was held, 0.04 + 0.07 = 0.11 s, and ends. The second
    // has played just 0.07 s of its 0.1 s.
    a.advance(0.07);
    EXPECT_FALSE(a.isPlaying(v));
    EXPECT_TRUE(a.isPlaying(held));
    a.stopAll();
    EXPECT_TRUE(a.playing().empty());
}

}  // namespace
}  // namespace lf
