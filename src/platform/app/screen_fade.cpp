/*
 * Steps an opacity between 0 and 1 by frame time and paints it over the whole output; a finished
 * scene build runs the stored callback or starts an uncover.
 */
#include "platform/app/screen_fade.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/render/render_backend.hpp"

namespace lf {

void ScreenFade::advance(float dt) {
    // With seconds at 0.5, a dt of 0.1 moves alpha by 0.2; zero or negative seconds finish in one
    // step.
    float step = seconds > 0.f ? dt / seconds : 1.f;
    // FadeIn wins when both are set: a cover asked for is never lifted by a stale uncover.
    if (fadeIn_) {
        alpha_ = std::min(1.f, alpha_ + step);
    } else if (fadeOut_) {
        alpha_ = std::max(0.f, alpha_ - step);
        if (alpha_ <= 0.f) {
            fadeOut_ = false;
            loading = false;
        }
    }
}

void ScreenFade::sceneLoaded() {
    if (onSceneLoaded) {
        // Moved out and cleared before the call, so a callback that sets onSceneLoaded again keeps
        // its new value.
        auto call = std::move(onSceneLoaded);
        onSceneLoaded = nullptr;
        call(*this);
    } else if (fadeIn_ || alpha_ > 0.f) {
        fadeIn_ = false;
        fadeOut_ = true;
    }
}

void ScreenFade::draw(RenderBackend& backend) const {
    if (alpha_ <= 0.f) return;
    Color c = color;
    c.a = std::uint8_t(float(color.a) * alpha_ + 0.5f);
    Vec2 size = backend.outputSize();
    backend.fillRect({0.f, 0.f, size.x, size.y}, c);
}

}  // namespace lf
