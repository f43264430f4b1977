// The window's start with its art made beforehand: a cache folder that cannot be written still
// gives a full picture (the art made on the side thread reaches the scene all the same), and a
// warm cache gives the same art as a cold one.
#include <gtest/gtest.h>

#include "../app/child_process.hpp"
#include "../platform/store_temp_dir.hpp"
#include "platform/render/png_file.hpp"

namespace lf {
namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
};

Shot startScene(const std::string& png, const std::string& cacheDir, const std::string& save,
                std::string* err) {
    auto r = test::runChild(LINGFU_EXE, {"--screenshot", png, "--frames", "3", "--save", save,
                                         "--cache-dir", cacheDir});
    EXPECT_EQ(r.status, 0) << r.err;
    *err = r.err;
    Shot s;
    EXPECT_TRUE(loadPngRgba(png, s.w, s.h, s.px));
    return s;
}

// The start scene's upper half (title, motto, sky): painted sprites and text, nothing that
// moves with the frame clock (the bar and its percentage are lower down).
std::vector<std::uint32_t> upperHalf(const Shot& s) {
    return {s.px.begin(), s.px.begin() + std::ptrdiff_t(s.w) * (s.h / 2)};
}

TEST(StartCacheWindow, TheStartSceneIsTheSameFromAColdAWarmOrAnUnwritableCache) {
    test::StoreTempDir dir;
    test::writeBytes(dir.file("file"), "a file, not a folder");
    std::string err;
    Shot cold = startScene(dir.file("cold.png"), dir.file("cache"), dir.file("s.db"), &err);
    EXPECT_NE(err.find("made beforehand"), std::string::npos) << err;
    Shot warm = startScene(dir.file("warm.png"), dir.file("cache"), dir.file("s.db"), &err);
    EXPECT_NE(err.find("cached beforehand"), std::string::npos) << err;
    Shot unwritable =
        startScene(dir.file("bad.png"), dir.file("file") + "/cache", dir.file("s.db"), &err);
    EXPECT_NE(err.find("cache: cannot keep"), std::string::npos) << err;

    ASSERT_EQ(cold.w, 1280);
    ASSERT_EQ(warm.w, cold.w);
    ASSERT_EQ(unwritable.w, cold.w);
    EXPECT_EQ(upperHalf(warm), upperHalf(cold));
    EXPECT_EQ(upperHalf(unwritable), upperHalf(cold));
}

}  // namespace
}  // namespace lf
