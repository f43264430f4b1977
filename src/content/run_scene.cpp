/*
 * Assembles the run scene: fills an empty Scene with the map, managers, enemies, interface, player
 * start and camera, and joins them by pointers. Both public scene builders go through one routine
 * and differ only in the scene's name and in a flag handed to the RunKeeper. The run manager is
 * the hub: it gets its starting values first, and later builders either read it or store their
 * objects in it. Build order therefore matters, because a step may use what an earlier one
 * returned or registered. The layer rules and starting values are separate functions that can be
 * called on their own.
 */
#include "content/run_scene.hpp"

#include <cmath>
#include <string>

#include "art/sprite_bank.hpp"
#include "art/ui/palette.hpp"
#include "content/bag_panel.hpp"
#include "content/developer_panel.hpp"
#include "content/enemy_wiring.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "content/pickup_templates.hpp"
#include "content/player_attack_templates.hpp"
#include "content/role_menu.hpp"
#include "content/role_templates.hpp"
#include "content/run_buttons.hpp"
#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/run_scenery.hpp"
#include "content/scene_managers.hpp"
#include "content/skill_bar.hpp"
#include "content/skill_templates.hpp"
#include "content/values/layers.hpp"
#include "content/values/run_layout.hpp"
#include "content/values/run_values.hpp"
#include "core/camera_controller.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/run_record.hpp"
#include "items/buff_system.hpp"
#include "platform/anim/animator.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_controller.hpp"
#include "player/role_point.hpp"
#include "progression/treasure_system.hpp"
#include "services/audio_manager.hpp"
#include "services/comfort_settings.hpp"
#include "services/handed_layout.hpp"
#include "services/saved_data.hpp"
#include "shell/run_keeper.hpp"

namespace lf {

namespace {

using namespace run_layout;
namespace layout = run_layout;

// Rings the map with four static boxes whose inner faces lie exactly on its edges. The bottom and
// top walls run one thickness past each end to close the corners: for a map from x 0 to 40 and a
// thickness of 1, they span -1 to 41.
void buildFences(Scene& s, Rect map) {
    GameObject& root = s.createObject("Fences");
    const float t = layout::kFenceThickness;
    const Rect walls[] = {
        {map.x - t, map.y - t, map.w + 2 * t, t},      // bottom
        {map.x - t, map.y + map.h, map.w + 2 * t, t},  // top
        {map.x - t, map.y, t, map.h},                  // left
        {map.x + map.w, map.y, t, map.h},              // right
    };
    int i = 0;
    for (const Rect& w : walls) {
        GameObject& wall = s.createObject("Fence" + std::to_string(i++), &root);
        // The collision rules of this layer are set in buildTrees, which the trunks share, so the
        // fences rely on that call to stop the player and the enemies.
        wall.setLayer(layers::kSolidScenery);
        wall.transform().setPosition({w.x + w.w * 0.5f, w.y + w.h * 0.5f});
        wall.addComponent<Rigidbody2D>(BodyType::Static);
        wall.addComponent<Collider2D>(Shape2D::box({w.w, w.h}));
    }
}

// Creates the pickup points switched off and registers them in gm.goodsPoint, where a point's
// position in the list equals the index given to addGoodsPoint. Object names count from 1 instead.
void buildGoodsPoints(Scene& s, Globalmanager& gm, Rect map) {
    GameObject& root = s.createObject("GoodsPoints");
    const art::SpriteBank& sprites = art::SpriteBank::of(s.services());
    for (int i = 0; i < kGoodsPoints; ++i) {
        // Around an ellipse inside the map, so that every point is a walk away from the others.
        float a = 6.2831853f * (float(i) + 0.5f) / float(kGoodsPoints);
        // The half step in the angle keeps points off the axes: with 4 points they would sit at
        // 45, 135, 225 and 315 degrees. The inset shortens both radii, so it must stay below half
        // the map's smaller side.
        Vec2 at{map.x + map.w * 0.5f + (map.w * 0.5f - kGoodsInset) * std::cos(a),
                map.y + map.h * 0.5f + (map.h * 0.5f - kGoodsInset) * std::sin(a)};
        GameObject& point = s.createObject("GoodsPoint" + std::to_string(i + 1), &root);
        point.setLayer(layers::kPickup);
        point.transform().setPosition(at);
        auto& look = point.addComponent<SpriteRenderer>();
        sprites.apply(look, "scene.pickup.point");
        // Below the trees and graves, which use order 0, but far above the ground and grass.
        look.sortingOrder = -1;
        addGoodsPoint(point, i);
        point.setActive(false);
        gm.goodsPoint.push_back(&point);
    }
}

GameObject& buildHudControls(Scene& s, Globalmanager& gm, GameObject& hud) {
    KeyboardControl& keys = buildRunButtons(s, hud);
    GameObject& stick = s.createObject("Joystick", &hud);
    // The left half of the screen: wherever the thumb lands there, the stick appears.
    auto& area = stick.addComponent<ui::RectTransform>();
    area.place(ui::Anchor::StretchLeft, {}, {960.f, 0.f});
    gm.joystick = &stick.addComponent<FloatingJoystick>();
    // Left-handed, the stick and the two buttons change sides.
    auto& handed = hud.addComponent<HandedLayout>();
    handed.joystick = gm.joystick;
    // This assignment replaces the whole list, so it has to come before the loop that appends the
    // buttons.
    handed.mirrored = {&area};
    for (Animator* button : {keys.attack_btn, keys.skill_btn})
        if (button)
            handed.mirrored.push_back(button->gameObject().getComponent<ui::RectTransform>());
    return stick;
}

}  // namespace

// Walks all 32 layers and writes both answers, true and false, so no earlier setting for these two
// layers survives.
void configurePlayerLayers(PhysicsWorld& physics) {
    for (int other = 0; other < 32; ++other) {
        physics.setLayerCollision(layers::kPlayerAttack, other, other == layers::kEnemy);
        physics.setLayerCollision(layers::kPickup, other, other == layers::kPlayer);
    }
}

namespace {

// Builds everything for both kinds of run; continueKept is only passed on to the RunKeeper at the
// end. Without a store the treasure settlement is skipped and the build goes on.
void buildRun(Scene& s, bool continueKept) {
    // The equipped treasure is settled before anything of the run reads it.
    if (s.services().store) TreasureSystem::SettleEquipped(*s.services().store);
    const Rect map = layout::kMap;
    const auto seed = std::uint32_t(s.services().seed);
    configurePlayerLayers(s.physics());
    configureEnemyLayers(s.physics());

    // The world.
    buildGround(s, kView, seed);
    // Fences and trees take the map, while the ground, the wood and the camera bounds take the
    // larger kView. Trees and wood get their own seeds, so a given seed always lays out the same
    // scenery.
    buildFences(s, map);
    buildTrees(s, map, layout::kRolePoint, kTreeCount, seed + 1);
    buildWoodEdge(s, map, kView, seed + 2);
    for (int i = 0; i < kSmokeBanks; ++i) {
        // Each bank sits in the middle of its own horizontal band. With 4 banks the heights would
        // be 1/8, 3/8, 5/8 and 7/8 of the map, the x values 0, 1/4, 1/2 and 3/4 of its width, and
        // the sign would alternate from 1.
        float y = map.y + map.h * (float(i) + 0.5f) / float(kSmokeBanks);
        buildSmoke(s, map.x, map.x + map.w, y, map.x + map.w * float(i) / float(kSmokeBanks),
                   i % 2 ? -1 : 1);
    }

    // The run's managers.
    buildSceneManagers(s);
    GameObject& gmObject = s.createObject("Globalmanager");
    auto& gm = gmObject.addComponent<Globalmanager>();
    setRunValues(gm);
    setEnemyParameters(gm);
    buildSky(s, gm);
    buildGoodsPoints(s, gm, map);
    // Kept in a reference because its rows can be wired only once the role menu exists, further
    // down.
    auto& treasure = s.createObject("TreasureSystem").addComponent<TreasureSystem>();
    s.createObject("BuffSystem").addComponent<BuffSystem>();
    buildSkillUseControl(s);
    s.createObject("RunRecorder").addComponent<RunRecorder>();

    // Enemies: their pools, the spawn points along the edge, the boss point.
    buildEnemyPools(s);
    buildEnemyAttackPools(s);
    buildEnemyPoints(s, map);
    buildBossPoint(s, {map.x + map.w * 0.5f, map.y + map.h - 2.f});

    // The interface.
    GameObject& hud = buildRunHud(s, gm);
    buildSkillBar(s, hud);
    buildHudControls(s, gm, hud);
    MenuControl2& menus = buildRunMenus(s, &gm);
    if (menus.roleMenu) wireTreasureRows(*menus.roleMenu, treasure);
    buildBagPanel(menus.gameObject(), menus);
    addDeveloperPanelToRun(menus.gameObject(), menus);
    buildTaskTracker(s);

    // The player and the camera.
    GameObject& start = s.createObject("RolePoint");
    start.transform().setPosition(layout::kRolePoint);
    auto& point = start.addComponent<RolePoint>();
    // The point stores addresses into the shared templates, not copies, so a change to a template
    // shows through here.
    for (std::size_t i = 0; i < 4; ++i) point.roles[i] = &roleTemplates().roles[i];
    point.attackDefendBox = &counterAttackBoxTemplate();
    buildPlayerAttackPool(s);

    GameObject& cam = s.createObject("Main Camera");
    auto& camera = cam.addComponent<Camera2D>();
    camera.orthographicSize = layout::kCameraHalfHeight;
    camera.smoothing = kCameraSmoothing;
    camera.clampToBounds = true;
    // The same rectangle the ground was laid over, so the clamped view stays on tiles.
    camera.bounds = kView;
    camera.background = art::palette::kRunGround;
    cam.addComponent<CameraController>().cv = &camera;

    // Last, so its frame sees the run's own steps of the same frame.
    s.createObject("RunKeeper").addComponent<RunKeeper>().continueKept = continueKept;
}

}  // namespace

void buildRunScene(Scene& s) {
    s.setName("run");
    buildRun(s, false);
}

void buildContinuedRunScene(Scene& s) {
    s.setName("continued run");
    buildRun(s, true);
}

// Needs a manager already attached to a scene object, since the stored auto-attack choice is read
// through gm.services().
void setRunValues(Globalmanager& gm) {
    gm.goodsGeneratingTime = run_values::kGoodsGeneratingTime;
    gm.useNum = run_values::kUseNum;
    // The run's start of auto-attack is the stored choice's default: a player who chose in
    // either options panel starts with that choice instead.
    // (Read from the store itself: the scene's comfort control claims its place only once
    // the build is done.)
    gm.isAutoAttack = ComfortSettings::read(SavedData(gm.services())).autoAttack();
    gm.sceneTimeSetting = run_values::kSceneTimeSetting;
    gm.gameSpeed = run_values::kGameSpeed;
}

}  // namespace lf
