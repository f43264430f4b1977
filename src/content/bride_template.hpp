// The bride as scene content: her template (body, dash-check area, animator with the
// wind-up, teleport and death clips, look, dash companion, health-bar canvas) and her fire.
// The values come from content/values/bride_values.hpp.
#pragma once

#include "platform/scene/scene.hpp"

namespace lf {

// Built once.
const Template& brideTemplate();
const Template& brideFireTemplate();

}  // namespace lf
