// The seven skills as scene content: one template per skill object (sword, mirror, talisman,
// pendant, bell, puppet, bolt) with its body, areas, animation and look, and the builder the
// run scene's assembler calls to place the skill scheduler with its templates. The values
// come from content/values/skill_values.hpp.
#pragma once

#include "platform/scene/scene.hpp"

namespace lf {

class PhysicsWorld;
class SkillUseControl;

struct SkillTemplates {
    Template sword;
    Template shield;
    Template fire;
    Template jade;
    Template bell;
    Template puppet;
    Template lightning;
};

// Built once.
const SkillTemplates& skillTemplates();

// The skill layers' collision rules: skill objects meet enemy bodies only, the puppet's
// follow area meets the player's body only.
void configureSkillLayers(PhysicsWorld& physics);

// The skill scheduler on its own object "SkillUseControl", given every template, and the
// skill layers set up. Call inside the scene's build, with the player made in the same build
// (the scheduler finds it at its first frame).
SkillUseControl& buildSkillUseControl(Scene& scene, GameObject* parent = nullptr);

}  // namespace lf
