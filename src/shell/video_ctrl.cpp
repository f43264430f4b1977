#include "shell/video_ctrl.hpp"

#include "platform/anim/animator.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

VideoCtrl::VideoCtrl() {
    registerOperation("Anim01", [this] { Anim01(); });
    registerOperation("OpenBtn", [this] { OpenBtn(); });
}

void VideoCtrl::onFirstFrame() {
    anim = gameObject().getComponent<Animator>();
}

void VideoCtrl::Anim01() {
    if (anim) anim->setBool("anim01", true);
    if (btn1) btn1->setActive(false);
}

void VideoCtrl::OpenBtn() {
    // The animation has played out: the button may start it again.
    if (anim) anim->setBool("anim01", false);
    if (btn1) btn1->setActive(true);
}

}  // namespace lf
