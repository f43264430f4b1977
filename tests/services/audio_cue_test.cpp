// playCue: each cue sounds its own clip through the scene's audio manager, and a scene
// without one stays silent rather than failing.
#include "services/audio_cue.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "../core/run_core_fixture.hpp"

namespace lf {
namespace {

using test::RunCore;

// Expected results for both tests below. Each row names a cue and the one clip it must start, so a
// cue that is not listed here goes unchecked by either loop.
const std::pair<Cue, const char*> kCueClips[] = {
    {Cue::Attack, "AttackAudio"},
    {Cue::Attack2, "AttackAudio2"},
    {Cue::Role01_Skill, "Role01_SkillAudio"},
    {Cue::Role02_Skill, "Role02_SkillAudio"},
    {Cue::Role04_Skill, "Role04_SkillAudio"},
    {Cue::Goods, "GoodsAudio"},
    {Cue::Menu, "MenuAudio"},
    {Cue::PlayerHurt, "PlayerHurtAudio"},
    {Cue::EnemyHurt, "EnemyHurtAudio"},
    {Cue::Sword, "SwordAudio"},
    {Cue::Lighting, "LightingAudio"},
    {Cue::Bell, "BellAudio"},
    {Cue::BrideDash, "BrideDashAudio"},
    {Cue::BrideFire, "BrideFireAudio"},
    {Cue::BrideFlicker, "BrideFlickerAudio"},
    {Cue::Refuse, "RefuseAudio"},
};

TEST(PlayCue, EachCuePlaysItsOwnClip) {
    RunCore run;
    run.start({.player = false, .hud = false, .menus = false, .sky = false});
    for (auto& [cue, clip] : kCueClips) {
        // The played list grows from cue to cue; without this clear the second pass would also
        // hold the first clip and the one-element comparison would fail.
        run.h.audio.clearEvents();
        playCue(cue);
        ASSERT_EQ(run.h.audio.played(), std::vector<std::string>{clip});
    }
}

TEST(PlayCue, ASceneWithoutAnAudioManagerStaysSilent) {
    RunCore run;
    run.start({.player = false, .hud = false, .menus = false, .sky = false, .audio = false});
    // Silence proves nothing if a manager exists, so the test stops here unless the instance is
    // null.
    ASSERT_EQ(AudioManager::instance, nullptr);
    for (auto& [cue, clip] : kCueClips) playCue(cue);
    // Looks at events of any kind, stops included, not just at plays.
    EXPECT_TRUE(run.h.audio.events().empty());
}

}  // namespace
}  // namespace lf
