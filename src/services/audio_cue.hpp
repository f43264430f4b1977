// The game's one-shot cues by name, and playCue: the way game code sounds one. A cue plays
// through the scene's AudioManager; a scene without one (a bare scene, a tool) stays silent.
#pragma once

namespace lf {

// One per cue voice of AudioManager, named after its method (Cue::Menu is MenuAudio()).
enum class Cue {
    Attack,
    Attack2,
    Role01_Skill,
    Role02_Skill,
    Role04_Skill,
    Goods,
    Menu,
    PlayerHurt,
    EnemyHurt,
    Sword,
    Lighting,
    Bell,
    BrideDash,
    BrideFire,
    BrideFlicker,
    Refuse,
};

void playCue(Cue cue);

}  // namespace lf
