// The attack and skill buttons of the run (bottom right, under the thumb), with their
// cool-down sweeps, masks and countdowns, wired to KeyboardControl.
#pragma once

namespace lf {

class GameObject;
class KeyboardControl;
class Scene;

// Builds "攻击按钮" and "技能按钮" under the HUD canvas object and the KeyboardControl that
// drives them (on its own object "KeyboardControl").
KeyboardControl& buildRunButtons(Scene& scene, GameObject& hudCanvas);

}  // namespace lf
