// The four playable roles as templates (body, look, animator, light, danger sign and the
// role's own behaviour with its template values), indexed by the stored Role value.
#pragma once

#include <array>

#include "platform/scene/scene.hpp"

namespace lf {

struct RoleTemplates {
    std::array<Template, 4> roles;
};

const RoleTemplates& roleTemplates();

}  // namespace lf
