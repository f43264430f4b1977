// The game's sprites as the renderer uses them: on first use with a drawing backend the
// atlas is painted (or taken from the services' cache), and each page is uploaded once, when
// a sprite on it is first asked for (so the start scene waits for its own small page only);
// headless runs skip the painting and keep only each sprite's size and pivot, so simulations cost
// no art time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "art/image.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class AssetCache;
class SpriteRenderer;
class StartupTimeline;
struct Services;

namespace art {

struct SpriteRef {
    TextureId texture;  // none when headless
    Rect source;        // pixels on the texture
    Vec2 pivot;         // 0..1 from the bottom-left, as SpriteRenderer takes it
    Vec2 size;          // world units at 100 pixels per unit
};

class SpriteBank {
public:
    // The bank of the services' backend (headless when there is none, or the run is headless).
    static SpriteBank& of(const Services& services);
    // Drops the cached banks (the backends that own their textures are going away); what
    // owns those backends holds a SpriteBankScope rather than calling this.
    static void forgetAll();

    // The sprite, its page uploaded first if none of its sprites was asked for before.
    const SpriteRef* find(std::string_view name) const;
    // Points the renderer at the sprite; false (renderer untouched) for an unknown name.
    bool apply(SpriteRenderer& renderer, std::string_view name, float scale = 1.f) const;

    bool drawn() const { return drawn_; }
    // Pages uploaded so far, of how many.
    std::size_t uploadedPages() const;
    std::size_t pages() const { return pageTextures_.size(); }

private:
    SpriteBank(RenderBackend* backend, AssetCache* cache, StartupTimeline* timeline);
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct Held {
        SpriteRef ref;
        int page = -1;  // none when headless
    };
    void upload(int page) const;
    // Uploading on demand changes what find() hands out, never what it means.
    mutable std::unordered_map<std::string, Held, Hash, std::equal_to<>> sprites_;
    mutable std::vector<art::Image> pending_;  // a page's pixels until it is uploaded
    mutable std::vector<TextureId> pageTextures_;
    RenderBackend* backend_ = nullptr;
    // Hears of the first upload only: the start's own; cleared after it.
    mutable StartupTimeline* timeline_ = nullptr;
    bool drawn_ = false;
};

// The banks' lifetime: every bank is forgotten when the scope ends. The app's state holds one
// for the window's backend, the test programs one per test.
class SpriteBankScope {
public:
    SpriteBankScope() = default;
    ~SpriteBankScope() { SpriteBank::forgetAll(); }
    SpriteBankScope(const SpriteBankScope&) = delete;
    SpriteBankScope& operator=(const SpriteBankScope&) = delete;
};

}  // namespace art
}  // namespace lf
