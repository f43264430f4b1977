// What roles 3 and 4 call up, as scene content: role 4's lightning burst, and role 3's shot,
// its ghosts' shot, its small ghost and its big ghost. Values from
// content/values/role_skill_values.hpp.
#pragma once

#include "platform/scene/scene.hpp"

namespace lf {

// Built once.
const Template& lightningBurstTemplate();
const Template& role3ShotTemplate();
const Template& role3PetShotTemplate();
const Template& smallGhostTemplate();
const Template& bigGhostTemplate();

}  // namespace lf
