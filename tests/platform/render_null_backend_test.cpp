/*
 * Checks the backend that draws nothing and the PNG reader and writer. The backend still has to
 * answer questions about texture sizes and text extents, so layout code can run against it without
 * a window. The PNG test writes a small image, reads it back and compares each pixel.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/render/null_render_backend.hpp"
#include "platform/render/png_file.hpp"

namespace lf {
namespace {

TEST(NullRenderBackend, TexturesKeepTheirSizeAndIdsAreDistinct) {
    NullRenderBackend r;
    std::vector<std::uint32_t> px(6, 0xFF0000FFu);
    TextureId a = r.createTexture(3, 2, px.data());
    TextureId b = r.createTexture(1, 1, px.data());
    EXPECT_TRUE(a);
    EXPECT_NE(a, b);
    EXPECT_EQ(r.textureSize(a), Vec2(3.f, 2.f));
    EXPECT_EQ(r.textureSize(b), Vec2(1.f, 1.f));
    // An empty id, an id never handed out and a destroyed id all give the default size instead of
    // failing.
    EXPECT_EQ(r.textureSize(TextureId{}), Vec2());
    EXPECT_EQ(r.textureSize(TextureId{99}), Vec2());
    r.destroyTexture(a);
    EXPECT_EQ(r.textureSize(a), Vec2());
    EXPECT_EQ(r.textureSize(b), Vec2(1.f, 1.f));
    EXPECT_FALSE(r.saveScreenshot("/tmp/never.png"));
}

TEST(NullRenderBackend, MeasuresTextWithFixedMetrics) {
    NullRenderBackend r;
    struct Case {
        const char* text;
        float width, height;  // at px = 20
    };
    const Case cases[] = {
        {"", 0.f, 25.f},
        {"ab", 22.f, 25.f},
        {"天黑了", 60.f, 25.f},
        {"升级 3", 40.f + 2 * 11.f, 25.f},
        {"升级五雷令\r\n ", 100.f, 50.f},  // the break does not count, the next line is one space
        {"ab\n天黑了\nabc", 60.f, 75.f},   // the widest line wins
        {"天\n", 20.f, 50.f},              // a trailing break adds an empty line
    };
    for (const Case& c : cases) {
        Vec2 s = r.measureText(c.text, 20.f);
        EXPECT_FLOAT_EQ(s.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(s.y, c.height) << c.text;
    }
}

TEST(PngFile, RoundTripsPixelsExactly) {
    const int w = 3, h = 2;
    // Some pixels are fully transparent yet carry colour, so a codec that premultiplied alpha
    // would fail the exact comparison. Unequal sides also expose swapped width and height.
    const std::uint32_t px[w * h] = {0xFF000000u, 0x00FF00FFu, 0x0000FF80u,
                                     0x12345678u, 0xFFFFFFFFu, 0x00000000u};
    auto path = (std::filesystem::temp_directory_path() / "lingfu_png_roundtrip.png").string();
    ASSERT_TRUE(savePngRgba(path, w, h, px));
    int rw = 0, rh = 0;
    std::vector<std::uint32_t> back;
    ASSERT_TRUE(loadPngRgba(path, rw, rh, back));
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(back, std::vector<std::uint32_t>(px, px + w * h));
    std::remove(path.c_str());

    EXPECT_FALSE(savePngRgba("/nonexistent-dir/x.png", w, h, px));
    // A zero width is refused even though the path itself can be written.
    EXPECT_FALSE(savePngRgba(path, 0, h, px));
    EXPECT_FALSE(loadPngRgba("/nonexistent-dir/x.png", rw, rh, back));
}

}  // namespace
}  // namespace lf
