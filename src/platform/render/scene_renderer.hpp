// Draws a scene's world: the camera's view, active visible sprites sorted by sortingOrder
// and then by y (lower y in front), the night overlay with its lights, world text (sorted
// by sortingOrder) over it, then the interface.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/night_lightmap.hpp"
#include "platform/render/render_backend.hpp"

namespace lf {

class Camera2D;
class NightOverlay;
class PointLight2D;
class Scene;
class SpriteRenderer;
class TextRenderer;

using UiDraw = std::function<void(RenderBackend&)>;

struct SceneDrawStats {
    int sprites = 0;  // drawn
    int texts = 0;    // world texts drawn
    int culled = 0;   // visible but outside the window
    int lights = 0;   // cutting the overlay this frame
    bool night = false;
};

// Keeps what one frame would otherwise allocate (sort buffers, the overlay's texture);
// bound to one backend, which must outlive it.
class SceneRenderer {
public:
    explicit SceneRenderer(RenderBackend& backend) : backend_(&backend) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Uses the first active Camera2D of the scene, or a camera at the origin when there
    // is none; the camera follows its target by the unscaled frame delta first.
    const SceneDrawStats& render(Scene& scene, const UiDraw& ui = {});
    const SceneDrawStats& stats() const { return stats_; }
    const NightLightmap& lightmap() const { return lightmap_; }

private:
    // A visible sprite's world pose, taken before the camera moves.
    struct Item {
        const SpriteRenderer* sprite;
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    // What the sort needs of a sprite left on screen; its quad is quads_[index].
    struct SortKey {
        int sortingOrder;
        float y;
        std::uint64_t tie;  // the scene's order, for a stable, deterministic tie-break
        std::uint32_t index;
    };
    struct TextItem {
        const TextRenderer* text;
        Vec2 position;
        float scale;
        std::uint64_t tie;
        Vec2 top;  // once placed on screen
        float px;
        std::uint8_t alpha;
    };
    struct LightItem {
        Vec2 position;
        const PointLight2D* light;
        std::uint64_t tie;
    };
    void collect(Scene& scene);
    void drawSprites(const Camera2D* camera, Vec2 output);
    void drawNight(const Camera2D* camera, Vec2 output);
    void drawTexts(const Camera2D* camera, Vec2 output);

    RenderBackend* backend_;
    std::vector<Item> items_;
    std::vector<SortKey> keys_;
    std::vector<QuadDraw> quads_;
    std::vector<TextItem> texts_;
    std::vector<TextItem> shownTexts_;
    std::vector<LightItem> lights_;
    std::vector<NightLightmap::Light> screenLights_;
    Camera2D* camera_ = nullptr;
    NightOverlay* overlay_ = nullptr;
    NightLightmap lightmap_;
    SceneDrawStats stats_;
};

// One-off form: allocates per call; keep a SceneRenderer for every-frame drawing.
void renderScene(Scene& scene, RenderBackend& backend, const UiDraw& ui = {});

}  // namespace lf
