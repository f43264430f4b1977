#include "items/buff_system.hpp"

#include "core/globalmanager.hpp"
#include "player/player_controller.hpp"

namespace lf {

namespace {

// The total always counts what was granted; the player takes it when there is one.
void grant(float& total, float value, float PlayerController::*field) {
    total += value;
    if (PlayerController* p = Globalmanager::player) p->*field += value;
}

}  // namespace

void BuffSystem::AttackBuff(float value) {
    grant(attackBuffNum, value, &PlayerController::attackBuff);
}

void BuffSystem::SpeedBuff(float value) {
    grant(speedBuffNum, value, &PlayerController::speedBuff);
}

void BuffSystem::AttackSpeedBuff(float value) {
    grant(attackSpeedBuffNum, value, &PlayerController::attackSpeedBuff);
}

void BuffSystem::DefendBuff(float value) {
    grant(defendBuffNum, value, &PlayerController::defend);
}

void BuffSystem::LifeBuff(float value) {
    grant(lifeBuffNum, value, &PlayerController::lifeRecover);
}

}  // namespace lf
