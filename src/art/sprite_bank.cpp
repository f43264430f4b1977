#include "art/sprite_bank.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "art/art_preload.hpp"
#include "art/atlas_cache.hpp"
#include "art/game_atlas.hpp"
#include "art/sprite_registry.hpp"
#include "platform/os/startup_timeline.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services.hpp"

namespace lf::art {

namespace {

// Keyed by the backend's instance id (0: headless).
std::vector<std::pair<std::uint64_t, std::unique_ptr<SpriteBank>>>& banks() {
    static std::vector<std::pair<std::uint64_t, std::unique_ptr<SpriteBank>>> all;
    return all;
}

constexpr float kPixelsPerUnit = 100.f;

}  // namespace

SpriteBank& SpriteBank::of(const Services& services) {
    RenderBackend* backend = services.headless ? nullptr : services.render;
    const std::uint64_t key = backend ? backend->instanceId() : 0;
    for (auto& [k, bank] : banks())
        if (k == key) return *bank;
    banks().emplace_back(key, std::unique_ptr<SpriteBank>(
                                  new SpriteBank(backend, services.assetCache, services.startup)));
    return *banks().back().second;
}

void SpriteBank::forgetAll() {
    banks().clear();
}

SpriteBank::SpriteBank(RenderBackend* backend, AssetCache* cache, StartupTimeline* timeline) {
    if (!backend) {
        for (const SpriteRecipe& r : spriteRecipes()) {
            float w = float(r.width), h = float(r.height);
            sprites_.emplace(r.name, SpriteRef{{},
                                               {0.f, 0.f, w, h},
                                               {r.pivot.x / w, 1.f - r.pivot.y / h},
                                               {w / kPixelsPerUnit, h / kPixelsPerUnit}});
        }
        return;
    }
    using Ms = std::chrono::duration<double, std::milli>;
    auto begin = std::chrono::steady_clock::now();
    std::optional<PreloadedAtlas> pre = takePreloadedAtlas();
    MadeAtlas made = pre ? std::move(pre->made) : makeGameAtlas(cache);
    auto painted = std::chrono::steady_clock::now();
    const GameAtlas& atlas = made.atlas;
    std::vector<TextureId> pages;
    for (const Image& page : atlas.pages)
        pages.push_back(backend->createTexture(page.width(), page.height(), page.data()));
    if (timeline) {
        std::string how = made.fromCache ? "cached" : "painted";
        timeline->part("sprites", pre ? pre->ms : Ms(painted - begin).count(),
                       pre ? how + " beforehand" : how);
        timeline->part("sprite upload", Ms(std::chrono::steady_clock::now() - painted).count());
    }
    for (auto& [name, s] : atlas.sprites) {
        float w = float(s.source.w), h = float(s.source.h);
        sprites_.emplace(name, SpriteRef{pages[std::size_t(s.page)],
                                         {float(s.source.x), float(s.source.y), w, h},
                                         {s.pivot.x / w, 1.f - s.pivot.y / h},
                                         {w / kPixelsPerUnit, h / kPixelsPerUnit}});
    }
    drawn_ = true;
}

const SpriteRef* SpriteBank::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

bool SpriteBank::apply(SpriteRenderer& renderer, std::string_view name, float scale) const {
    const SpriteRef* s = find(name);
    if (!s) return false;
    renderer.texture = s->texture;
    renderer.source = s->source;
    renderer.pivot = s->pivot;
    renderer.size = s->size * scale;
    return true;
}

}  // namespace lf::art
