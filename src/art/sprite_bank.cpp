/*
 * Keeps one bank of sprites per render backend, created by of() on first request. The constructor
 * fills sprites_ either from the recipes alone, when there is no backend, or from an atlas whose
 * pages wait in pending_. From then on find() drives everything: it uploads a sprite's page if
 * that has no texture yet, and apply() goes through it.
 */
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
    // Banks are held by pointer so that references given out by of() survive the vector growing;
    // forgetAll() ends them.
    static std::vector<std::pair<std::uint64_t, std::unique_ptr<SpriteBank>>> all;
    return all;
}

constexpr float kPixelsPerUnit = 100.f;
using Ms = std::chrono::duration<double, std::milli>;

}  // namespace

SpriteBank& SpriteBank::of(const Services& services) {
    RenderBackend* backend = services.headless ? nullptr : services.render;
    const std::uint64_t key = backend ? backend->instanceId() : 0;
    for (auto& [k, bank] : banks())
        if (k == key) return *bank;
    // The constructor is private, so std::make_unique could not call it.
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
            // Recipe pivots count down from the top, SpriteRef pivots up from the bottom: 176x200
            // with pivot (88, 190) becomes (0.5, 0.05), sized 1.76 by 2 units. The page stays -1,
            // so find() never tries to upload.
            sprites_.emplace(r.name, Held{{{},
                                           {0.f, 0.f, w, h},
                                           {r.pivot.x / w, 1.f - r.pivot.y / h},
                                           {w / kPixelsPerUnit, h / kPixelsPerUnit}}});
        }
        return;
    }
    auto begin = std::chrono::steady_clock::now();
    std::optional<PreloadedAtlas> pre = takePreloadedAtlas();
    MadeAtlas made = pre ? std::move(pre->made) : makeGameAtlas(cache);
    if (timeline) {
        std::string how = made.fromCache ? "cached" : "painted";
        // A preloaded atlas reports the time measured for it beforehand, since taking it here says
        // nothing of the painting cost.
        timeline->part("sprites",
                       pre ? pre->ms : Ms(std::chrono::steady_clock::now() - begin).count(),
                       pre ? how + " beforehand" : how);
    }
    backend_ = backend;
    timeline_ = timeline;
    pending_ = std::move(made.atlas.pages);
    // Runs parallel to pending_; an id that tests false marks a page not yet uploaded.
    pageTextures_.resize(pending_.size());
    for (auto& [name, s] : made.atlas.sprites) {
        float w = float(s.source.w), h = float(s.source.h);
        sprites_.emplace(name, Held{{{},
                                     {float(s.source.x), float(s.source.y), w, h},
                                     {s.pivot.x / w, 1.f - s.pivot.y / h},
                                     {w / kPixelsPerUnit, h / kPixelsPerUnit}},
                                    s.page});
    }
    drawn_ = true;
}

void SpriteBank::upload(int page) const {
    auto begin = std::chrono::steady_clock::now();
    Image& pixels = pending_[std::size_t(page)];
    TextureId t = backend_->createTexture(pixels.width(), pixels.height(), pixels.data());
    pageTextures_[std::size_t(page)] = t;
    pixels = Image();  // the texture holds them now
    // Each sprite on the page gets the texture at once, so pointers find() returned earlier stay
    // good and see it too.
    for (auto& [name, held] : sprites_)
        if (held.page == page) held.ref.texture = t;
    if (timeline_) {
        timeline_->part(
            "sprite upload", Ms(std::chrono::steady_clock::now() - begin).count(),
            "page " + std::to_string(page + 1) + " of " + std::to_string(pageTextures_.size()));
        timeline_ = nullptr;
    }
}

std::size_t SpriteBank::uploadedPages() const {
    std::size_t n = 0;
    for (TextureId t : pageTextures_) n += bool(t);
    return n;
}

const SpriteRef* SpriteBank::find(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return nullptr;
    Held& h = it->second;
    // Page -1 must be ruled out first, as it would be cast to a huge index.
    if (h.page >= 0 && !pageTextures_[std::size_t(h.page)]) upload(h.page);
    return &h.ref;
}

bool SpriteBank::apply(SpriteRenderer& renderer, std::string_view name, float scale) const {
    const SpriteRef* s = find(name);
    if (!s) return false;
    renderer.texture = s->texture;
    renderer.source = s->source;
    renderer.pivot = s->pivot;
    // Scale changes the world size only: 200 pixels at 1.5 gives 3 units.
    renderer.size = s->size * scale;
    return true;
}

}  // namespace lf::art
