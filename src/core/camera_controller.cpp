/*
 * Points the run's camera at the player once, doing nothing when either one is missing.
 */
#include "core/camera_controller.hpp"

#include "core/globalmanager.hpp"
#include "platform/render/camera2d.hpp"
#include "player/player_controller.hpp"

namespace lf {

void CameraController::onFirstFrame() {
    if (cv && Globalmanager::player) cv->follow(&Globalmanager::player->gameObject());
}

}  // namespace lf
