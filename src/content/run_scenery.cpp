#include "content/run_scenery.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/sprite_bank.hpp"
#include "content/values/layers.hpp"
#include "content/values/run_values.hpp"
#include "core/globalmanager.hpp"
#include "core/player_light.hpp"
#include "core/scene_time_manager.hpp"
#include "core/tree_controller.hpp"
#include "core/wood_look.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/night_overlay.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

namespace {

// World units of one ground tile (256 pixels at 100 per unit, drawn a little larger so the
// earth's grain reads at the camera's zoom).
constexpr float kTileSize = 3.2f;
// Sorting orders: the ground under everything, grass above it, standing things y-sorted.
constexpr int kGroundOrder = -100;
constexpr int kGrassOrder = -90;
// A tree canopy's sensor (the part the player can stand behind) and its trunk, world units.
constexpr Vec2 kCanopySize{1.6f, 1.4f};
constexpr Vec2 kCanopyOffset{0.f, 1.5f};
constexpr float kTrunkRadius = 0.22f;
constexpr int kGrassPerTile = 3;
// The wood beyond the map's fences: trees this far apart along a fence, in this many rows
// from this far out (below and above the map; beside it), and beyond them one tree per this
// many square units.
constexpr float kEdgeTreeStep = 1.25f;
constexpr int kEdgeRows = 2;
constexpr float kEdgeFirstRow = 0.5f;
constexpr float kEdgeSideRow = 1.f;  // beside the fence: a crown is 1.6 wide
constexpr float kEdgeRowStep = 1.3f;
constexpr float kOuterTreeArea = 9.f;
constexpr float kGraveArea = 150.f;  // one grave per this many square units

// A tiny deterministic source for placing scenery (not the scene's gameplay random).
struct Scatter {
    std::uint64_t state;
    float unit() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return float((state >> 40) & 0xFFFFFF) / float(0xFFFFFF);
    }
    float range(float a, float b) { return a + (b - a) * unit(); }
};

SpriteRenderer& sprite(GameObject& o, const art::SpriteBank& bank, const std::string& name,
                       int order) {
    auto& r = o.addComponent<SpriteRenderer>();
    bank.apply(r, name);
    r.sortingOrder = order;
    return r;
}

}  // namespace

GameObject& buildSky(Scene& s, Globalmanager& gm) {
    GameObject& sky = s.createObject("SceneTimeManager");
    sky.addComponent<Animator>().setController(
        SceneTimeManager::skyController(run_values::kSkyFadeSeconds));
    auto& overlay = sky.addComponent<NightOverlay>();
    auto& manager = sky.addComponent<SceneTimeManager>();
    manager.overlay = &overlay;
    manager.nightDarkness = run_values::kNightDarkness;
    gm.sceneTimeManager = &sky;
    return sky;
}

GameObject& buildGround(Scene& s, Rect map, std::uint32_t seed) {
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    GameObject& root = s.createObject("Ground");
    Scatter dice{seed * 2654435761ull + 1};
    // One tile beyond the map on every side, so the camera's edge never shows the void.
    int nx = int(std::ceil(map.w / kTileSize)) + 2, ny = int(std::ceil(map.h / kTileSize)) + 2;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Vec2 at{map.x + (float(i) - 0.5f) * kTileSize, map.y + (float(j) - 0.5f) * kTileSize};
            GameObject& tile = s.createObject("tile", &root);
            tile.transform().setPosition(at);
            // A hair larger than the pitch, so rounding never opens a seam between tiles.
            const float k = kTileSize / 2.56f * 1.01f;
            tile.transform().setLocalScale({k, k});
            sprite(tile, bank, "scene.ground", kGroundOrder);
            for (int g = 0; g < kGrassPerTile; ++g) {
                GameObject& tuft = s.createObject("grass", &root);
                tuft.transform().setPosition(
                    {at.x + dice.range(-1.5f, 1.5f), at.y + dice.range(-1.5f, 1.5f)});
                auto& r = sprite(tuft, bank, dice.unit() < 0.5f ? "scene.grass.0" : "scene.grass.1",
                                 kGrassOrder);
                r.flipX = dice.unit() < 0.5f;
            }
        }
    const int graves = int(map.w * map.h / kGraveArea);
    for (int g = 0; g < graves; ++g) {
        GameObject& grave = s.createObject("grave", &root);
        grave.transform().setPosition({dice.range(map.x + 1.f, map.x + map.w - 1.f),
                                       dice.range(map.y + 1.f, map.y + map.h - 1.f)});
        sprite(grave, bank, "scene.grave", 0);
    }
    return root;
}

GameObject& buildTrees(Scene& s, Rect map, Vec2 start, int count, std::uint32_t seed) {
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    PhysicsWorld& physics = s.physics();
    // The canopy's area sees the player's body only; the trunks stand in the way of the
    // player and the enemies, as the map's fences do.
    for (int other = 0; other < 32; ++other) {
        physics.setLayerCollision(layers::kTreeSensor, other, other == layers::kPlayer);
        physics.setLayerCollision(layers::kSolidScenery, other,
                                  other == layers::kPlayer || other == layers::kEnemy);
    }
    auto controller = TreeController::treeController(run_values::kTreeFadeSeconds);
    GameObject& root = s.createObject("Trees");
    Scatter dice{seed * 40503ull + 7};
    std::vector<Vec2> placed;
    for (int n = 0, tries = 0; n < count && tries < count * 40; ++tries) {
        Vec2 at{dice.range(map.x + 1.5f, map.x + map.w - 1.5f),
                dice.range(map.y + 1.f, map.y + map.h - 2.5f)};
        if (Vec2::distance(at, start) < 4.f) continue;
        bool crowded = false;
        for (Vec2 q : placed) crowded = crowded || Vec2::distance(at, q) < 3.5f;
        if (crowded) continue;
        placed.push_back(at);
        ++n;
        const char* kind = dice.unit() < 0.55f ? "broad" : "pine";
        GameObject& tree = s.createObject("tree", &root);
        tree.setLayer(layers::kTreeSensor);
        tree.transform().setPosition(at);
        auto& box = tree.addComponent<Collider2D>(Shape2D::box(kCanopySize, kCanopyOffset), true);
        tree.addComponent<Animator>().setController(controller);
        auto& tc = tree.addComponent<TreeController>();
        tc.checkBox = &box;
        tc.seeThroughAlpha = run_values::kTreeSeeThroughAlpha;
        bool flip = dice.unit() < 0.5f;
        tc.dayLook = &sprite(tree, bank, std::string("scene.tree.") + kind + ".day", 0);
        tc.dayLook->flipX = flip;
        GameObject& night = s.createObject("night", &tree);
        tc.nightLook = &sprite(night, bank, std::string("scene.tree.") + kind + ".night", 0);
        tc.nightLook->flipX = flip;
        tc.nightLook->visible = false;
        GameObject& trunk = s.createObject("trunk", &tree);
        trunk.setLayer(layers::kSolidScenery);
        trunk.addComponent<Collider2D>(Shape2D::circle(kTrunkRadius, {0.f, 0.15f}));
    }
    return root;
}

GameObject& buildWoodEdge(Scene& s, Rect map, Rect view, std::uint32_t seed) {
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    GameObject& root = s.createObject("WoodEdge");
    auto& looks = root.addComponent<WoodLook>();
    looks.crown = {kCanopyOffset.x - kCanopySize.x * 0.5f, kCanopyOffset.y - kCanopySize.y * 0.5f,
                   kCanopySize.x, kCanopySize.y};
    looks.seeThroughAlpha = run_values::kTreeSeeThroughAlpha;
    looks.fadeSeconds = run_values::kTreeFadeSeconds;
    Scatter dice{seed * 2246822519ull + 13};
    // Only the rows below the bottom fence can stand in front of a player walking the fence:
    // their crowns fade as the map's trees do.
    auto plant = [&](Vec2 at, bool fades) {
        const char* kind = dice.unit() < 0.55f ? "broad" : "pine";
        const bool flip = dice.unit() < 0.5f;
        GameObject& tree = s.createObject("tree", &root);
        tree.transform().setPosition(at);
        SpriteRenderer& day = sprite(tree, bank, std::string("scene.tree.") + kind + ".day", 0);
        SpriteRenderer& night = sprite(tree, bank, std::string("scene.tree.") + kind + ".night", 0);
        day.flipX = night.flipX = flip;
        night.visible = false;
        looks.trees.push_back({at, &day, &night, fades});
    };
    // Rows of trees along every fence, their canopies beyond it; every other row half a step
    // along, so the rows close each other's gaps.
    auto row = [&](Vec2 from, Vec2 to, Vec2 out, float first, bool fades) {
        const int n = std::max(1, int(Vec2::distance(from, to) / kEdgeTreeStep));
        for (int r = 0; r < kEdgeRows; ++r)
            for (int i = 0; i <= n; ++i) {
                const float along = (float(i) + (r % 2 ? 0.5f : 0.f)) / float(n);
                const float away = first + float(r) * kEdgeRowStep + dice.range(0.f, 0.4f);
                plant({from.x + (to.x - from.x) * along + out.x * away + dice.range(-0.3f, 0.3f),
                       from.y + (to.y - from.y) * along + out.y * away + dice.range(-0.2f, 0.2f)},
                      fades);
            }
    };
    const float l = map.x, r = map.x + map.w, b = map.y, t = map.y + map.h;
    row({l, b}, {r, b}, {0.f, -1.f}, kEdgeFirstRow, true);
    row({l, t}, {r, t}, {0.f, 1.f}, kEdgeFirstRow, false);
    row({l, b}, {l, t}, {-1.f, 0.f}, kEdgeSideRow, false);
    row({r, b}, {r, t}, {1.f, 0.f}, kEdgeSideRow, false);
    // The thinner wood beyond the rows, out to the view's edge (and a tree's height below it,
    // whose crowns reach up into the view).
    const float rows = kEdgeSideRow + float(kEdgeRows) * kEdgeRowStep;
    const int scattered = int((view.w * view.h - map.w * map.h) / kOuterTreeArea);
    for (int n = 0, tries = 0; n < scattered && tries < scattered * 20; ++tries) {
        Vec2 at{dice.range(view.x, view.x + view.w), dice.range(view.y - 2.f, view.y + view.h)};
        if (at.x > l - rows && at.x < r + rows && at.y > b - rows && at.y < t + rows) continue;
        ++n;
        plant(at, false);
    }
    return root;
}

PlayerLight& addPlayerLight(GameObject& lightObject) {
    return PlayerLight::addTo(lightObject, run_values::kPlayerLightRadius,
                              run_values::kPlayerLightFadeSeconds);
}

}  // namespace lf
