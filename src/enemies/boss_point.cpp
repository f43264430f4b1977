#include "enemies/boss_point.hpp"

#include "content/values/difficulty_values.hpp"
#include "core/globalmanager.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

void BossPoint::onFrame() {
    Globalmanager& gm = Globalmanager::required();
    if (gm.brideTime1 >= gm.brideGeneratingNode) GenerateBride();
}

void BossPoint::GenerateBride() {
    timer1 += time().deltaTime();
    if (timer1 < brideTime) return;
    Globalmanager* gm = &Globalmanager::required();
    const Template* bride = boss.empty() ? nullptr : boss.front();
    // A fractional count rounds up: 1.5 makes two brides. A custom preset's brides may be
    // past killing and would gather wave after wave: no wave brings one beyond the most alive.
    const bool held = gm->difficultyNum == difficulty_values::kCustom;
    int alive = 0;
    if (held)
        for (Transform* t : transform().children()) alive += !t->gameObject().isDestroyed();
    for (int i = 0; float(i) < gm->brideNum; ++i, ++alive) {
        if (held && alive >= difficulty_values::kMaxLiveBrides) break;
        randomPoint = {random().range(-1.f, 1.f), random().range(-1.f, 1.f)};
        if (bride) scene().instantiate(*bride, transform().position() + randomPoint, &gameObject());
    }
    timer1 = 0.f;
}

}  // namespace lf
