// Where the player starts: creates the role the player chose (if it is unlocked) and, with
// the counter-attack talent, the counter-attack box beside it.
#pragma once

#include <array>

#include "platform/scene/behaviour.hpp"

namespace lf {

struct Template;

class RolePoint : public Behaviour {
public:
    // Indexed by the stored Role value, 0 to 3.
    std::array<const Template*, 4> roles{};
    const Template* attackDefendBox = nullptr;

    void onCreate() override;

    // The role index to start for the stored values; writes Role = 0 when the stored role
    // cannot be played (out of range or not unlocked).
    static int chooseRole(class PrefStore& store, class Log* log = nullptr);
};

}  // namespace lf
