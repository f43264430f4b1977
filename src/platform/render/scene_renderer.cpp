/*
 * Draws one frame of a scene in layers: camera background, sprites, night darkness, world text,
 * then the interface. collect first gathers pointers and world poses into buffers, the camera then
 * moves, and each draw step turns those poses into window pixels with the same View. Sprites,
 * lights and texts outside the window are dropped before any sorting or light map work. The
 * buffers are members that are cleared and refilled, so their memory carries over between frames.
 * The component pointers in them are refreshed by the next collect and are meant for the current
 * render alone.
 */
#include "platform/render/scene_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/camera2d.hpp"
#include "platform/render/night_overlay.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/component_list.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

namespace {

// What the sprites need of a camera; also stands in when the scene has none.
struct View {
    Vec2 center;
    // Window pixels per world unit.
    float ppu;
    Vec2 output;
    Vec2 toScreen(Vec2 w) const {
        // The y difference is reversed because world y points up and screen y down. At 100 pixels
        // per unit in a 1920x1080 window centred on the origin, world (1, 2) lands on (1060, 340).
        return {(w.x - center.x) * ppu + output.x * 0.5f, (center.y - w.y) * ppu + output.y * 0.5f};
    }
};

View viewOf(const Camera2D* c, Vec2 output) {
    if (c) return {c->center(), c->pixelsPerUnitFor(output), output};
    // The default half height of 5 units means ten units fill the window's height: 108 pixels per
    // unit at 1080.
    return {{}, output.y / 10.f, output};  // as a default Camera2D at the origin
}

Vec2 rotate(Vec2 v, float degrees) {
    float s = std::sin(degrees * kDegToRad), c = std::cos(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    // The light map holds no backend of its own, so its texture has to be freed here, while the
    // backend still exists.
    lightmap_.release(*backend_);
}

void SceneRenderer::collect(Scene& scene) {
    items_.clear();
    texts_.clear();
    lights_.clear();
    camera_ = nullptr;
    overlay_ = nullptr;
    // The scene lists what sits on active objects, so nothing else is visited; its tree
    // order breaks ties exactly as a walk of the tree would meet them.
    scene.updateTreeOrder();
    SceneContext& ctx = scene.context();
    if (auto* list = ctx.find<ComponentList<SpriteRenderer>>())
        for (const SpriteRenderer* s : list->members())
            if (s->visible) {
                const Transform& t = s->transform();
                items_.push_back({s, t.position(), t.rotation(), t.lossyScale()});
            }
    if (auto* list = ctx.find<ComponentList<TextRenderer>>())
        for (const TextRenderer* tx : list->members())
            if (tx->visible && !tx->text.empty()) {
                const Transform& t = tx->transform();
                // Only the size of the vertical scale matters to text, so a mirrored object's text
                // stays readable. The last three fields are filled in by drawTexts.
                texts_.push_back(
                    {tx, t.position(), std::fabs(t.lossyScale().y), tx->sceneOrder(), {}, 0.f, 0});
            }
    if (auto* list = ctx.find<ComponentList<PointLight2D>>()) {
        for (const PointLight2D* l : list->members())
            if (l->enabled) lights_.push_back({l->transform().position(), l, l->sceneOrder()});
        // The light map adds the lights up in this order.
        std::sort(lights_.begin(), lights_.end(),
                  [](const LightItem& a, const LightItem& b) { return a.tie < b.tie; });
    }
    // Picks the member earliest in the tree by comparing scene orders, so the list itself may be
    // in any order. With no members the pointer stays null.
    auto first = [](auto* list, auto*& out) {
        if (!list) return;
        for (auto* c : list->members())
            if (!out || c->sceneOrder() < out->sceneOrder()) out = c;
    };
    first(ctx.find<ComponentList<Camera2D>>(), camera_);
    first(ctx.find<ComponentList<NightOverlay>>(), overlay_);
}

// Neither begins nor ends the backend's frame; that is left to the caller. Text and interface come
// after the night so that the darkness does not cover them.
const SceneDrawStats& SceneRenderer::render(Scene& scene, const UiDraw& ui) {
    stats_ = {};
    RenderBackend& r = *backend_;
    Vec2 output = r.outputSize();
    collect(scene);
    if (camera_) {
        camera_->update(scene.time().unscaledDeltaTime(), output);
        if (camera_->background.a > 0)
            r.fillRect({0.f, 0.f, output.x, output.y}, camera_->background);
    }
    drawSprites(camera_, output);
    drawNight(camera_, output);
    drawTexts(camera_, output);
    if (ui) ui(r);
    return stats_;
}

void SceneRenderer::drawSprites(const Camera2D* camera, Vec2 output) {
    const View view = viewOf(camera, output);
    RenderBackend& r = *backend_;
    keys_.clear();
    quads_.clear();
    // Culled first: only what shows is sorted.
    for (const Item& it : items_) {
        const SpriteRenderer& s = *it.sprite;
        Rect src = s.source;
        // An empty source means the whole texture. Its size is needed here only to derive a
        // default world size; the quad still gets the sprite's own source.
        if (src.w <= 0.f || src.h <= 0.f) {
            Vec2 ts = s.texture ? r.textureSize(s.texture) : Vec2{};
            src = {0.f, 0.f, ts.x, ts.y};
        }
        Vec2 size = s.size;
        if (size.x <= 0.f || size.y <= 0.f)
            size = Vec2{src.w, src.h} / SpriteRenderer::kDefaultPixelsPerUnit;
        // Signed extents: a negative scale mirrors the sprite about its pivot.
        Vec2 ext{size.x * it.scale.x, size.y * it.scale.y};
        // Without an area there is nothing to draw, and the sprite does not count as culled. A
        // sprite with neither a size, a source nor a texture also ends here.
        if (ext.x == 0.f || ext.y == 0.f) continue;
        // The offset from the pivot, which sits at the object's position, to the quad's centre. A
        // pivot of (0.5, 0) on a sprite 2 units high gives (0, 1). It is rotated with the sprite,
        // since the backend turns the quad about its centre and not about the pivot.
        Vec2 pivotToCentre{(0.5f - s.pivot.x) * ext.x, (0.5f - s.pivot.y) * ext.y};
        Vec2 centre = view.toScreen(it.position + rotate(pivotToCentre, it.rotation));
        Vec2 px{std::fabs(ext.x) * view.ppu, std::fabs(ext.y) * view.ppu};
        // Half the width plus half the height is at least half the diagonal, so no angle can push
        // a corner past it. For 60x80 pixels it is 70 against a true 50: some hidden quads may be
        // kept, but no visible one is lost.
        float reach = 0.5f * (px.x + px.y);  // covers the rotated quad
        if (centre.x + reach < 0.f || centre.x - reach > output.x || centre.y + reach < 0.f ||
            centre.y - reach > output.y) {
            ++stats_.culled;
            continue;
        }
        QuadDraw q;
        q.texture = s.texture;
        q.source = s.source;
        q.destination = {centre.x - px.x * 0.5f, centre.y - px.y * 0.5f, px.x, px.y};
        q.angle = -it.rotation;  // counter-clockwise in the world is clockwise on screen
        q.tint = s.tint;
        // Two mirrorings cancel out: a flipped sprite with a negative horizontal scale is drawn
        // unflipped. The destination itself always has positive extents.
        q.flipX = s.flipX != (ext.x < 0.f);
        q.flipY = s.flipY != (ext.y < 0.f);
        // The index is read before the quad is added, so it names the slot the next line fills.
        // Depth uses the object's own y, not the quad's centre, so the pivot decides what stands
        // in front.
        keys_.push_back(
            {s.sortingOrder, it.position.y, s.sceneOrder(), std::uint32_t(quads_.size())});
        quads_.push_back(q);
    }
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.y != b.y) return a.y > b.y;  // lower y in front
        return a.tie < b.tie;
    });
    // Sorting the small keys leaves the larger quads in place; later draws cover earlier ones.
    for (const SortKey& k : keys_) r.drawQuad(quads_[k.index]);
    stats_.sprites += int(keys_.size());
}

void SceneRenderer::drawNight(const Camera2D* camera, Vec2 output) {
    // By day the light map is left as it was, its texture ready for the next night.
    if (!overlay_ || overlay_->alpha <= 0.f) return;
    stats_.night = true;
    const View view = viewOf(camera, output);
    screenLights_.clear();
    for (const LightItem& it : lights_) {
        const PointLight2D* l = it.light;
        float radius = l->radius * view.ppu;
        Vec2 c = view.toScreen(it.position);
        // Tests the light's bounding square, so a light that reaches the window only with a corner
        // of that square is kept, at little cost.
        if (c.x + radius < 0.f || c.x - radius > output.x || c.y + radius < 0.f ||
            c.y - radius > output.y)
            continue;
        screenLights_.push_back({c, radius, l->color, l->intensity});
    }
    stats_.lights = int(screenLights_.size());
    lightmap_.build(output, overlay_->color, overlay_->alpha, screenLights_);
    lightmap_.draw(*backend_);
}

void SceneRenderer::drawTexts(const Camera2D* camera, Vec2 output) {
    if (texts_.empty()) return;
    const View view = viewOf(camera, output);
    shownTexts_.clear();
    for (TextItem it : texts_) {
        const TextRenderer& t = *it.text;
        // At scale 1, with the view at kDefaultPixelsPerUnit, the text is exactly pixelHeight
        // tall; zooming in enlarges it in proportion.
        float px = t.pixelHeight * it.scale * view.ppu / SpriteRenderer::kDefaultPixelsPerUnit;
        float a = std::clamp(t.alpha, 0.f, 1.f) * float(t.color.a);
        // Skips text under one pixel high or too faint for an 8-bit alpha. What remains lies in
        // 1..255, so the cast below fits.
        if (px < 1.f || a < 1.f) continue;
        Vec2 c = view.toScreen(it.position);
        // Text is drawn from its top; the object's position is the middle of the line.
        Vec2 top{c.x, c.y - px * 0.5f};
        // The text is not measured here; eight line heights to each side of its centre stand in
        // for its width.
        if (top.y + px < 0.f || top.y - px > output.y || c.x + px * 8.f < 0.f ||
            c.x - px * 8.f > output.x)
            continue;
        it.top = top;
        it.px = px;
        it.alpha = static_cast<std::uint8_t>(a);
        shownTexts_.push_back(it);
    }
    std::sort(shownTexts_.begin(), shownTexts_.end(), [](const TextItem& a, const TextItem& b) {
        if (a.text->sortingOrder != b.text->sortingOrder)
            return a.text->sortingOrder < b.text->sortingOrder;
        return a.tie < b.tie;
    });
    RenderBackend& r = *backend_;
    for (const TextItem& it : shownTexts_) {
        const TextRenderer& t = *it.text;
        const float px = it.px;
        const Vec2 top = it.top;
        // A dark drop shadow keeps light numbers readable on the paper-coloured ground.
        float off = std::max(1.f, px * 0.07f);
        // The shadow goes first so the text covers it, and shares its alpha so both fade together.
        // Its offset is 2.1 pixels at a height of 30, and at least 1 for small text.
        r.drawText(t.text, {top.x + off, top.y + off}, px, Color{20, 16, 14, it.alpha},
                   TextAlign::Center);
        r.drawText(t.text, top, px, t.color.withAlpha(it.alpha), TextAlign::Center);
        ++stats_.texts;
    }
}

// The renderer's destructor frees the light map texture, so a night scene creates and destroys one
// on each call.
void renderScene(Scene& scene, RenderBackend& backend, const UiDraw& ui) {
    SceneRenderer once(backend);
    once.render(scene, ui);
}

}  // namespace lf
