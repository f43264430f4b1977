// What the look tests draw on and read back: an off-screen software canvas with the game's SDL
// backend, the pixels of a frame, counts of a colour and mean brightness over a rect, whether
// two rects overlap, whether a panel lets anything below show through, and where the PNGs go
// (LINGFU_UI_LOOK_DIR, else the test temp dir).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace lf::test {

struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;

    Color at(int x, int y) const {
        return Color::rgba(px[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
    }

    // How many pixels of r are within tolerance of c.
    int count(Rect r, Color c, int tol) const {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(h, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(w, int(r.x + r.w)); ++x) {
                Color p = at(x, y);
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol &&
                     std::abs(p.b - c.b) <= tol;
            }
        return n;
    }

    // Mean brightness (0..255) of r.
    float brightness(Rect r) const {
        double sum = 0;
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x, ++n) {
                Color c = at(x, y);
                sum += (c.r + c.g + c.b) / 3.0;
            }
        return n ? float(sum / n) : 0.f;
    }
};

// The rects share some area (touching edges do not).
inline bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// How many pixels inside the widget at `path` (inset past its rounded rim) change when
// everything that is not the widget, its children or one of its ancestors is hidden: 0 for a
// panel nothing shows through. `draw` draws the frame as the test does.
inline int seeThroughPixels(Scene& scene, const std::string& path,
                            const std::function<Shot()>& draw, float inset = 40.f) {
    GameObject* o = scene.find(path);
    auto* rt = o ? o->getComponent<ui::RectTransform>() : nullptr;
    if (!rt) {
        ADD_FAILURE() << "no widget at " << path;
        return -1;
    }
    const Rect r = rt->screenRect();
    const Shot with = draw();
    std::vector<GameObject*> hidden;
    auto hideBeside = [&](GameObject& keep, const std::vector<GameObject*>& all) {
        for (GameObject* g : all)
            if (g != &keep && g->activeSelf()) {
                g->setActive(false);
                hidden.push_back(g);
            }
    };
    for (GameObject* at = o; at;) {
        Transform* up = at->transform().parent();
        if (up) {
            std::vector<GameObject*> siblings;
            for (Transform* t : up->children()) siblings.push_back(&t->gameObject());
            hideBeside(*at, siblings);
            at = &up->gameObject();
        } else {
            hideBeside(*at, scene.roots());
            at = nullptr;
        }
    }
    const Shot alone = draw();
    for (GameObject* g : hidden) g->setActive(true);
    int changed = 0;
    for (int y = std::max(0, int(r.y + inset)); y < std::min(with.h, int(r.y + r.h - inset)); ++y)
        for (int x = std::max(0, int(r.x + inset)); x < std::min(with.w, int(r.x + r.w - inset));
             ++x) {
            Color a = with.at(x, y), b = alone.at(x, y);
            changed +=
                std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3;
        }
    return changed;
}

// A 1920x1080 (or given) surface drawn by SDL's software renderer: no window, no display.
class OffscreenBackend {
public:
    OffscreenBackend(Log& log, int w = 1920, int h = 1080) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) backend_ = std::make_unique<SdlRenderBackend>(renderer_, &log);
    }
    ~OffscreenBackend() {
        backend_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    // Null when SDL could not make the canvas (SDL_GetError says why).
    SdlRenderBackend* backend() const { return backend_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
};

// Without LINGFU_UI_LOOK_DIR each test process writes into a folder of its own under the temp
// dir, so look tests of several checkouts running at once never read each other's half-written
// PNGs.
inline std::string outPath(const std::string& name) {
    const char* dir = std::getenv("LINGFU_UI_LOOK_DIR");
    if (dir && *dir) return std::string(dir) + "/" + name;
    static const std::string own = [] {
        std::string d = ::testing::TempDir() + "/lingfu-look-" + std::to_string(::getpid());
        std::filesystem::create_directories(d);
        return d;
    }();
    return own + "/" + name;
}

// A scratch PNG of this process (look tests of one folder run side by side).
inline std::string scratchPath() {
    return outPath("scratch-" + std::to_string(::getpid()) + ".png");
}

}  // namespace lf::test
