// The run scene's map: its size, where things stand on it and how many. World units (a figure is
// about 1.3 tall); the origin is the map's centre.
#pragma once

#include "platform/scene/math.hpp"

namespace lf::run_layout {

// The walkable map: 48 x 32, about four screens wide and three high at the camera's zoom,
// room to kite a crowd without meeting the far edge too soon.
constexpr Rect kMap{-24.f, -16.f, 48.f, 32.f};
// Fences just outside the map keep every body on it.
constexpr float kFenceThickness = 2.f;
// Half the visible height.
constexpr float kCameraHalfHeight = 6.f;
// What the camera may show: the map and the wood beyond its fences, as far on every side as
// the camera needs to keep the player in the middle of the screen even pressed into a corner
// (so never under the HUD), on screens up to 21:9 (half a view's width is 14 units there).
constexpr float kViewMarginX = 14.f;
constexpr float kViewMarginY = kCameraHalfHeight;
constexpr Rect kView{kMap.x - kViewMarginX, kMap.y - kViewMarginY, kMap.w + 2.f * kViewMarginX,
                     kMap.h + 2.f * kViewMarginY};
// Where the player starts.
constexpr Vec2 kRolePoint{0.f, 0.f};
// What stands on the map.
constexpr int kTreeCount = 26;      // about one tree per 60 square units
constexpr int kSmokeBanks = 3;      // drifting mist across the map
constexpr int kGoodsPoints = 6;     // pickup points, opened one at a time by the run manager
constexpr float kGoodsInset = 5.f;  // how far from the map's edge they stand
constexpr float kCameraSmoothing = 0.12f;

}  // namespace lf::run_layout
