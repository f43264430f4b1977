// The naming panel of the custom editor: asks for a preset's name when it is saved.
// Single live instance.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

namespace ui {
class InputField;
}

class ReGameModeName : public Behaviour,
                       public SceneInstance<ReGameModeName, SecondCopy::DestroyNewcomer> {
public:
    ui::InputField* gameModeText = nullptr;

    void onCreate() override;
    // The confirm button: saves the selected slot under the entered name.
    void ReName();
};

}  // namespace lf
