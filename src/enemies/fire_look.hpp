// How a flying fire looks: its flame frames flicker, it pulses a little and its tail
// streams behind it. Sits on the fire's sprite child.
#pragma once

#include <vector>

#include "enemies/hurt_shader.hpp"

namespace lf {

class FireLook : public Behaviour {
public:
    std::vector<HurtShader::Frame> frames;
    float frameTime = 0.07f;  // seconds per flame frame
    float pulse = 0.08f;      // fraction the size breathes
    float scale = 1.f;        // size of the drawn fire

    void onFirstFrame() override;
    void onFrame() override;

private:
    class SpriteRenderer* sr_ = nullptr;
    Vec2 lastPos_;
    float clock_ = 0.f;
    int shown_ = -1;
};

}  // namespace lf
