/*
 * Gathers frame time once the bride clock has reached its start second and makes a wave whenever a
 * full interval is in.
 */
#include "enemies/boss_point.hpp"

#include "core/globalmanager.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

void BossPoint::onFrame() {
    Globalmanager* gm = Globalmanager::instance;
    if (gm && gm->brideTime1 >= gm->brideGeneratingNode) GenerateBride();
}

void BossPoint::GenerateBride() {
    // Adds a whole frame per call, so call it once a frame. The first wave comes brideTime seconds
    // after the start second.
    timer1 += time().deltaTime();
    if (timer1 < brideTime) return;
    Globalmanager* gm = Globalmanager::instance;
    const Template* bride = boss.empty() ? nullptr : boss.front();
    // A fractional count rounds up: 1.5 makes two brides.
    for (int i = 0; gm && float(i) < gm->brideNum; ++i) {
        randomPoint = {random().range(-1.f, 1.f), random().range(-1.f, 1.f)};
        if (bride) scene().instantiate(*bride, transform().position() + randomPoint, &gameObject());
    }
    timer1 = 0.f;
}

}  // namespace lf
