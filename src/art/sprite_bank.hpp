// The game's sprites as the renderer uses them: on first use with a drawing backend the
// atlas is painted (or taken from the services' cache) and uploaded once; headless runs skip the
// painting and keep only each sprite's size and pivot, so simulations cost no art time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // Drops the cached banks (the backend that owns the textures is going away).
    static void forgetAll();

    const SpriteRef* find(std::string_view name) const;
    // Points the renderer at the sprite; false (renderer untouched) for an unknown name.
    bool apply(SpriteRenderer& renderer, std::string_view name, float scale = 1.f) const;

    bool drawn() const { return drawn_; }

private:
    SpriteBank(RenderBackend* backend, AssetCache* cache, StartupTimeline* timeline);
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, SpriteRef, Hash, std::equal_to<>> sprites_;
    bool drawn_ = false;
};

}  // namespace art
}  // namespace lf
