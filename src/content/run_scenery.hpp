// The run's world apart from its actors: the sky that turns day into night (the
// SceneTimeManager with the darkness over the world), the paved ground with grass and
// graves, the trees and the wood beyond the fences. Builders for the run scene's assembler.
#pragma once

#include <cstdint>

#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class Globalmanager;
class PlayerLight;
class Scene;

// The sky object (state machine, SceneTimeManager, night overlay), set as gm.sceneTimeManager.
GameObject& buildSky(Scene& s, Globalmanager& gm);
// Ground tiles covering map (x, y its lower-left corner) and a margin around it, with grass
// tufts and a few graves (one per 150 square units) scattered by seed.
GameObject& buildGround(Scene& s, Rect map, std::uint32_t seed);
// Trees scattered over map by seed, away from start (the player's start point).
GameObject& buildTrees(Scene& s, Rect map, Vec2 start, int count, std::uint32_t seed);
// The wood beyond the map's fences, out to view (the part of the world the camera shows):
// rows of trees along every fence, thinning out beyond. They only look: nothing walks there.
GameObject& buildWoodEdge(Scene& s, Rect map, Rect view, std::uint32_t seed);
// The light the player carries, on the player's light object.
PlayerLight& addPlayerLight(GameObject& lightObject);

}  // namespace lf
