#include "skills/skill_use_control.hpp"

#include "platform/scene/game_object.hpp"

namespace lf {

SkillUseControl* SkillUseControl::instance = nullptr;

void SkillUseControl::onCreate() {
    if (instance && instance != this) {
        gameObject().destroy();
        return;
    }
    instance = this;
}

SkillUseControl::~SkillUseControl() {
    if (instance == this) instance = nullptr;
}

}  // namespace lf
