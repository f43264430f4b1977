// The menus' pictures: a misty village at dusk behind the start scene and the main menu, the
// pale ink wash behind the title, the cinnabar seal beside it, and the handbook's paper.
#include <algorithm>
#include <cmath>

#include "art/noise.hpp"
#include "art/sprites/kit.hpp"
#include "art/sprites/recipe_groups.hpp"
#include "art/ui/palette.hpp"

namespace lf::art {
namespace {

using namespace palette;

constexpr int kDuskW = 1200;
constexpr int kDuskH = 540;

// A ridge line across the picture: height above the bottom at x, from layered noise.
float ridge(float x, float base, float amplitude, float scale, std::uint32_t seed) {
    float n = tileFbm(x / float(kDuskW) * scale, 0.37f, int(scale) + 1, 4, seed);
    return base + amplitude * n;
}

// Sky from deep indigo to a rose and amber horizon, the low sun, three ranges of ink-wash
// hills, each paler with distance, and bands of mist between them.
void duskSky(Image& img) {
    const std::uint32_t top = 0x1E1C3AFF, middle = 0x5A3A5EFF, glow = 0xD98A62FF,
                        horizon = 0xF2C28AFF;
    for (int y = 0; y < kDuskH; ++y) {
        float t = float(y) / float(kDuskH - 1);
        std::uint32_t c = t < 0.45f  ? kit::mix(top, middle, t / 0.45f)
                          : t < 0.7f ? kit::mix(middle, glow, (t - 0.45f) / 0.25f)
                                     : kit::mix(glow, horizon, std::min(1.f, (t - 0.7f) / 0.2f));
        for (int x = 0; x < kDuskW; ++x) img.set(x, y, c);
    }
}

void hills(Painter& p, float base, float amplitude, float scale, std::uint32_t color,
           std::uint32_t seed) {
    Path path;
    path.moveTo({0, float(kDuskH)});
    for (int x = 0; x <= kDuskW; x += 8)
        path.lineTo({float(x), float(kDuskH) - ridge(float(x), base, amplitude, scale, seed)});
    path.lineTo({float(kDuskW), float(kDuskH)}).close();
    p.fill(path, color);
}

void mistBand(Painter& p, float y, float height, std::uint32_t color, std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < 9; ++i) {
        float x = d.range(-100.f, float(kDuskW) + 100.f);
        float w = d.range(160.f, 340.f);
        p.fillEllipse(
            {x, y + d.range(-height, height) * 0.4f}, w, height,
            Paint::radialEllipse({x, y}, w, height, {{0.f, color}, {1.f, color & 0xFFFFFF00u}}));
    }
}

// A village house seen from afar: a wall with a lit window under a roof whose eaves curl up.
void house(Painter& p, float x, float ground, float w, float h, std::uint32_t ink, bool lit) {
    p.fillRoundRect({x - w * 0.42f, ground - h, w * 0.84f, h}, 2.f, ink);
    if (lit) {
        kit::glow(p, {x, ground - h * 0.5f}, w * 0.35f, 0xFFB65A70);
        p.fillRoundRect({x - w * 0.12f, ground - h * 0.68f, w * 0.24f, h * 0.36f}, 1.5f,
                        0xFFC772FF);
    }
    float roof = ground - h;
    p.fill(Path()
               .moveTo({x - w * 0.62f, roof - h * 0.06f})
               .quadTo({x - w * 0.45f, roof + h * 0.02f}, {x - w * 0.3f, roof - h * 0.22f})
               .lineTo({x, roof - h * 0.55f})
               .lineTo({x + w * 0.3f, roof - h * 0.22f})
               .quadTo({x + w * 0.45f, roof + h * 0.02f}, {x + w * 0.62f, roof - h * 0.06f})
               .quadTo({x + w * 0.4f, roof - h * 0.16f}, {x, roof - h * 0.42f})
               .quadTo({x - w * 0.4f, roof - h * 0.16f}, {x - w * 0.62f, roof - h * 0.06f})
               .close(),
           ink);
}

// A bare tree in ink: a trunk and a few branches that thin as they split.
void inkTree(Painter& p, Vec2 base, float height, std::uint32_t ink, std::uint32_t seed) {
    Dice d(seed);
    Vec2 top{base.x + d.range(-10.f, 10.f), base.y - height};
    p.strokeLine(base, top, height * 0.06f, ink);
    for (int i = 0; i < 5; ++i) {
        float at = d.range(0.35f, 0.95f);
        Vec2 from = base + (top - base) * at;
        float side = i % 2 ? 1.f : -1.f;
        Vec2 to = from + Vec2{side * d.range(20.f, 50.f), -d.range(10.f, 35.f)};
        p.strokeLine(from, to, height * 0.025f, ink);
    }
}

void duskVillage(Painter& p) {
    duskSky(p.target());
    // The low sun, half in the haze.
    kit::glow(p, {840, 330}, 160, 0xFFD9A060);
    p.fillCircle({840, 330}, 34, 0xFBE2B0E0);

    hills(p, 190, 130, 3.f, 0x8C6A82C0, 11);
    mistBand(p, 350, 30, 0xF6DCC890, 3);
    hills(p, 120, 90, 5.f, 0x54435CE0, 23);
    mistBand(p, 420, 26, 0xEAD0C47A, 5);

    // The village on the near slope, its roofs dark against the last light.
    const std::uint32_t ink = 0x231A24FF;
    Dice d(41);
    for (int i = 0; i < 14; ++i) {
        float x = 60.f + float(i) * 84.f + d.range(-18.f, 18.f);
        float ground = 470.f + d.range(-10.f, 12.f);
        float w = d.range(58.f, 86.f);
        house(p, x, ground, w, w * d.range(0.48f, 0.62f), ink, d.unit() < 0.55f);
    }
    inkTree(p, {120, 500}, 150, ink, 7);
    inkTree(p, {1080, 505}, 170, ink, 9);
    // The near ground and the last veil of mist over it.
    hills(p, 40, 40, 7.f, 0x17121AFF, 31);
    mistBand(p, 500, 34, 0xD8C2C860, 13);
    // Lanterns at the village's edge.
    for (float x : {300.f, 690.f, 960.f}) {
        kit::glow(p, {x, 470}, 26, 0xFF8A3A90);
        p.fillEllipse({x, 470}, 7, 9, 0xE8452EFF);
    }
}

// A pale, ragged ink wash for the title to stand on.
void titleWash(Painter& p) {
    Dice d(5);
    for (int i = 0; i < 24; ++i) {
        float x = d.range(190.f, 490.f), y = d.range(115.f, 185.f);
        float rx = d.range(50.f, 140.f), ry = d.range(30.f, 64.f);
        p.fillEllipse(
            {x, y}, rx, ry,
            Paint::radialEllipse({x, y}, rx, ry,
                                 {{0.f, 0xF4E6CC50}, {0.7f, 0xF0DCC030}, {1.f, 0xF0DCC000}}));
    }
    // A dry-brush streak under the title.
    for (int i = 0; i < 7; ++i) {
        float y = 230.f + float(i) * 3.f + d.range(-1.f, 1.f);
        p.strokeLine({110.f + d.range(0.f, 40.f), y}, {560.f - d.range(0.f, 60.f), y + 4.f}, 2.f,
                     0x2A202080);
    }
}

// A square cinnabar seal with a pale border cut into it.
void seal(Painter& p) {
    p.fillRoundRect({6, 6, 116, 116}, 10, kCinnabar);
    p.stroke(Path().addRoundRect({19, 19, 90, 90}, 5), 5.f, 0xF6D9C0FF);
    // The mark of the charm: three brush strokes.
    p.strokeLine({40, 40}, {88, 40}, 8.f, 0xF6D9C0FF);
    p.strokeLine({64, 40}, {64, 92}, 8.f, 0xF6D9C0FF);
    p.stroke(Path().moveTo({38, 66}).quadTo({64, 56}, {90, 70}), 7.f, 0xF6D9C0FF);
    p.stroke(Path().moveTo({42, 90}).quadTo({64, 98}, {88, 88}), 6.f, 0xF6D9C0FF);
}

// The handbook's page: warm paper with fibres and a darker worn rim.
void paperPage(Painter& p) {
    Image& img = p.target();
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float fx = float(x) / float(w), fy = float(y) / float(h);
            float grain = tileFbm(fx * 24.f, fy * 24.f, 24, 3, 77);
            float edge = std::min(std::min(fx, 1.f - fx), std::min(fy, 1.f - fy));
            float worn = std::clamp(1.f - edge * 14.f, 0.f, 1.f);
            std::uint32_t c = kit::mix(kPaper.rgba, kPaperShade.rgba, grain * 0.7f);
            c = kit::mix(c, 0xB89C70FF, worn * 0.6f);
            img.set(x, y, c);
        }
}

}  // namespace

void addMenuSprites(std::vector<SpriteRecipe>& out) {
    out.push_back({"menu.dusk", kDuskW, kDuskH, {kDuskW * 0.5f, kDuskH * 0.5f}, 0.f, duskVillage});
    out.push_back({"menu.title.wash", 680, 300, {340, 150}, 0.f, titleWash});
    out.push_back({"menu.seal", 128, 128, {64, 64}, 0.f, seal});
    out.push_back({"menu.paper", 400, 300, {200, 150}, 0.f, paperPage});
}

}  // namespace lf::art
