// The audio manager: a voice per cue at the stored effects volume, the music voice at the
// stored music volume, cues that cut off only their own sound, and the day, night and no music.
#include <gtest/gtest.h>

#include <functional>

#include "../core/run_core_fixture.hpp"
#include "platform/audio/audio_source.hpp"

namespace lf {
namespace {

using test::RunCore;

// Collects the thirteen effect voices and leaves out sceneBgmSource, which follows the music
// volume instead. A new cue voice has to be added here to have its starting volume checked.
std::vector<AudioSource*> cueVoices(AudioManager& a) {
    return {a.attackSource,       a.attackSource2, a.role01_SkillSource, a.role02_SkillSource,
            a.role04_SkillSource, a.goodsSource,   a.menuSource,         a.playerHurtSource,
            a.enemyHurtSource,    a.swordSource,   a.lightingSource,     a.bellSource,
            a.refuseSource};
}

TEST(AudioManager, VoicesTakeTheStoredVolumesAndAFreshInstallPlaysAtOne) {
    struct Case {
        bool stored;
        // Effects and music differ in the stored case, 0.3 against 0.6, so a voice that took the
        // wrong one of the two would show.
        float effects, music;
    } cases[] = {{false, 1.f, 1.f}, {true, 0.3f, 0.6f}};
    for (const Case& c : cases) {
        RunCore run;
        // The values must be in the store before start builds the scene, because the voices take
        // their volumes from it then.
        if (c.stored) {
            run.h.store.setFloat("E_Audio", c.effects);
            run.h.store.setFloat("B_Audio", c.music);
        }
        run.start({.player = false, .hud = false, .menus = false, .sky = false});
        run.frames(1);
        for (AudioSource* v : cueVoices(*run.audio)) EXPECT_FLOAT_EQ(v->volume(), c.effects);
        EXPECT_FLOAT_EQ(run.audio->sceneBgmSource->volume(), c.music);
        // The day music started at creation already plays at the stored volume.
        auto voices = run.h.audio.events();
        // Guards the front() calls below, which are undefined on an empty list.
        ASSERT_FALSE(voices.empty());
        EXPECT_EQ(voices.front().clip, "DayMusic");
        EXPECT_FLOAT_EQ(voices.front().volume, c.music);
    }
}

TEST(AudioManager, EachCuePlaysItsClipAndCutsOffOnlyItsOwnSound) {
    RunCore run;
    run.start({.player = false, .hud = false, .menus = false, .sky = false});
    AudioManager& a = *run.audio;
    // Member function pointers let one loop call the manager's methods directly, without going
    // through playCue.
    const std::pair<const char*, void (AudioManager::*)()> cues[] = {
        {"AttackAudio", &AudioManager::AttackAudio},
        {"AttackAudio2", &AudioManager::AttackAudio2},
        {"Role01_SkillAudio", &AudioManager::Role01_SkillAudio},
        {"Role02_SkillAudio", &AudioManager::Role02_SkillAudio},
        {"Role04_SkillAudio", &AudioManager::Role04_SkillAudio},
        {"GoodsAudio", &AudioManager::GoodsAudio},
        {"MenuAudio", &AudioManager::MenuAudio},
        {"PlayerHurtAudio", &AudioManager::PlayerHurtAudio},
        {"EnemyHurtAudio", &AudioManager::EnemyHurtAudio},
        {"SwordAudio", &AudioManager::SwordAudio},
        {"LightingAudio", &AudioManager::LightingAudio},
        {"BellAudio", &AudioManager::BellAudio},
        {"RefuseAudio", &AudioManager::RefuseAudio},
    };
    for (auto& [clip, cue] : cues) {
        run.h.audio.clearEvents();
        (a.*cue)();
        ASSERT_EQ(run.h.audio.played(), std::vector<std::string>{clip});
    }
    // No cue is stopped between the calls, so a method that silenced another voice would leave
    // fewer than fourteen clips sounding.
    EXPECT_EQ(run.h.audio.playing().size(), 14u);  // thirteen cues and the music
    run.h.audio.clearEvents();
    a.AttackAudio();
    // AttackAudio is still sounding from the loop, so playing it again must give exactly one stop,
    // for its own clip. The restarted clip takes the place of the old one and the total stays at
    // fourteen.
    int stops = 0;
    for (auto& e : run.h.audio.events())
        if (e.kind == NullAudioDevice::EventKind::Stop) {
            ++stops;
            EXPECT_EQ(e.clip, "AttackAudio");
        }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(run.h.audio.playing().size(), 14u);
}

TEST(AudioManager, TheMusicVoiceLoopsDayOrNightAndFallsSilent) {
    RunCore run;
    run.start({.player = false, .hud = false, .menus = false, .sky = false});
    AudioManager& a = *run.audio;
    a.NightMusic();
    // The day music was already running, so a list holding only the night clip shows that the
    // voice switched tracks and did not layer them.
    EXPECT_EQ(run.h.audio.playing(), std::vector<std::string>{"NightMusic"});
    EXPECT_TRUE(run.h.audio.events().back().loop);
    a.DayMusic();
    EXPECT_EQ(run.h.audio.playing(), std::vector<std::string>{"DayMusic"});
    // MainMusic starts no clip here: it ends the day music and leaves nothing playing.
    a.MainMusic();
    EXPECT_TRUE(run.h.audio.playing().empty());
    // Effects volume changes the cue voices at once and never the music.
    a.DayMusic();
    a.SetEffectsVolume(0.25f);
    // Nothing was stored, so the music stays at its default of 1 while the menu voice drops to
    // 0.25.
    EXPECT_FLOAT_EQ(a.sceneBgmSource->volume(), 1.f);
    EXPECT_FLOAT_EQ(a.menuSource->volume(), 0.25f);
}

TEST(AudioManager, OneLiveManagerPerScene) {
    RunCore run;
    // The extra manager is added while the scene is being built. After one frame the first one
    // must still be the instance, and the object that carried the second must be gone from the
    // scene.
    run.start({.player = false, .hud = false, .menus = false, .sky = false},
              [](Scene& s) { s.createObject("second").addComponent<AudioManager>(); });
    run.frames(1);
    EXPECT_EQ(AudioManager::instance, run.audio);
    EXPECT_EQ(run.h.scene().find("second"), nullptr);
}

}  // namespace
}  // namespace lf
