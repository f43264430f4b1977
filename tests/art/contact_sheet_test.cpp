#include "art/contact_sheet.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "art/game_atlas.hpp"
#include "png_file.hpp"

namespace lf::art {
namespace {

// Writes the review sheets and the atlas pages next to the test binary, and reports how long
// painting the whole atlas takes (for the start-up budget; not asserted).
TEST(ContactSheet, WritesSheetsAndAtlasPages) {
    ContactSheet sheet = buildContactSheet();
    ASSERT_FALSE(sheet.names.empty());
    EXPECT_TRUE(testing::writePng("art_sheet_grey.png", sheet.grey.width(), sheet.grey.height(),
                                  sheet.grey.data()));
    EXPECT_TRUE(testing::writePng("art_sheet_dark.png", sheet.dark.width(), sheet.dark.height(),
                                  sheet.dark.data()));

    auto t0 = std::chrono::steady_clock::now();
    GameAtlas atlas = buildGameAtlas();
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[ atlas ] %zu sprites on %zu page(s) painted and packed in %.1f ms\n",
                atlas.sprites.size(), atlas.pages.size(), ms);
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        const Image& pg = atlas.pages[i];
        std::string name = "art_atlas_" + std::to_string(i) + ".png";
        EXPECT_TRUE(testing::writePng(name, pg.width(), pg.height(), pg.data()));
    }
}

}  // namespace
}  // namespace lf::art
