// A stand-in scene until the game's own scenes exist: a figure the joystick, keys or a
// gamepad steer through a crowd of bodies that push each other, a Chinese line of text,
// and a button that plays a click.
#pragma once

namespace lf {

class Scene;

namespace showcase {
constexpr int kCrowd = 300;          // bodies around the figure
constexpr float kFigureSpeed = 3.f;  // world units per second at full tilt
constexpr float kCrowdSpeed = 0.8f;  // how fast the crowd drifts towards the figure
constexpr float kBodyRadius = 0.3f;
constexpr float kSpacing = 0.9f;     // of the crowd's starting grid
}  // namespace showcase

void buildShowcaseScene(Scene& scene);

}  // namespace lf
