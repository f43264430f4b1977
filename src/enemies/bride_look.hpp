// What the bride shows beyond her walk: the wind-up pose while her `dash` clip plays, a
// vanish-and-appear flash on teleport, and the dark-red aura once she is berserk. Sits on
// her sprite child, beside its HurtShader.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class EnemyBride;
class HurtShader;
class SpriteRenderer;

class BrideLook : public Behaviour {
public:
    EnemyBride* bride = nullptr;
    Animator* anim = nullptr;
    HurtShader* walk = nullptr;
    SpriteRenderer* aura = nullptr;   // shown while berserk
    SpriteRenderer* flash = nullptr;  // shown while the teleport clip plays

    void onFrame() override;

private:
    float clock_ = 0.f;
};

}  // namespace lf
