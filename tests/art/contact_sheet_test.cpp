// The review sheet and the atlas hold every sprite recipe once: each painted, each in its own
// place on a page (inside it, clear of its neighbours' padding), the first screen's alone on
// page 0. The sheets and pages are written beside the test binary for a look by eye.
#include "art/contact_sheet.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "art/game_atlas.hpp"
#include "art/sprite_registry.hpp"
#include "png_file.hpp"

namespace lf::art {
namespace {

// Stops at the first pixel with any alpha at all, so one faint pixel counts as painted; a
// rectangle of zero width or height gives false. It does no bounds check of its own, so the caller
// must first make sure that r lies inside the page.
bool anyVisible(const Image& page, const AtlasRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (page.alphaAt(x, y) > 0) return true;
    return false;
}

// Two sources closer than the padding ring would bleed into each other when filtered.
bool tooClose(const AtlasRect& a, const AtlasRect& b) {
    const int p = kGameAtlasPadding;
    // True only when the gap is under p on both axes. Were p 2, a source at x 0 and 10 wide would
    // clash with one at x 11 (11 < 12) but not with one at x 12, so a gap of exactly p passes.
    return a.x < b.x + b.w + p && b.x < a.x + a.w + p && a.y < b.y + b.h + p && b.y < a.y + a.h + p;
}

bool onFirstScreen(const std::string& name) {
    for (std::string_view n : kFirstScreenSprites)
        if (n == name) return true;
    return false;
}

TEST(ContactSheet, EveryRecipeHasOneCellAndOneVisiblePlaceOnTheAtlas) {
    const auto& recipes = spriteRecipes();
    ContactSheet sheet = buildContactSheet();
    // Fatal on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(sheet.names.size(), recipes.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        EXPECT_EQ(sheet.names[i], recipes[i].name);
        // insert() reports false for a name already in the set. Names must be unique since the
        // atlas is searched by name further down.
        EXPECT_TRUE(seen.insert(recipes[i].name).second) << "two recipes named " << recipes[i].name;
    }
    EXPECT_FALSE(sheet.grey.empty() || sheet.dark.empty());
    EXPECT_TRUE(testing::writePng("art_sheet_grey.png", sheet.grey.width(), sheet.grey.height(),
                                  sheet.grey.data()));
    EXPECT_TRUE(testing::writePng("art_sheet_dark.png", sheet.dark.width(), sheet.dark.height(),
                                  sheet.dark.data()));

    auto t0 = std::chrono::steady_clock::now();
    GameAtlas atlas = buildGameAtlas();
    // The time is only printed; no limit is checked, so a slow machine cannot fail the test.
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[ atlas ] %zu sprites on %zu page(s) painted and packed in %.1f ms\n",
                atlas.sprites.size(), atlas.pages.size(), ms);
    ASSERT_EQ(atlas.sprites.size(), recipes.size());
    // Sources already checked, kept per page, since rectangles on different pages cannot touch.
    std::vector<std::vector<AtlasRect>> placed(atlas.pages.size());
    for (const SpriteRecipe& r : recipes) {
        SCOPED_TRACE(r.name);
        const GameSprite* s = atlas.find(r.name);
        ASSERT_NE(s, nullptr);
        ASSERT_GE(s->page, 0);
        // Null, then the page's range, must be settled before the page is indexed.
        ASSERT_LT(std::size_t(s->page), atlas.pages.size());
        const Image& page = atlas.pages[std::size_t(s->page)];
        EXPECT_EQ(s->source.w, r.width);
        EXPECT_EQ(s->source.h, r.height);
        // Fatal, as anyVisible reads every pixel position it is given.
        ASSERT_TRUE(s->source.x >= 0 && s->source.y >= 0 &&
                    s->source.x + s->source.w <= page.width() &&
                    s->source.y + s->source.h <= page.height());
        EXPECT_TRUE(anyVisible(page, s->source)) << "paints nothing";
        EXPECT_EQ(s->pivot.x, r.pivot.x);
        EXPECT_EQ(s->pivot.y, r.pivot.y);
        // Checks both ways: a first-screen sprite on a later page fails, and so does any other
        // sprite on page 0.
        EXPECT_EQ(s->page == 0, onFirstScreen(r.name));
        // Comparing only with earlier sources tests each pair once, and adding this one afterwards
        // keeps it from clashing with itself.
        for (const AtlasRect& other : placed[std::size_t(s->page)])
            EXPECT_FALSE(tooClose(s->source, other))
                << "overlaps a neighbour at " << other.x << "," << other.y;
        placed[std::size_t(s->page)].push_back(s->source);
    }
    // Reached after failed EXPECTs, but a failed ASSERT above leaves the test before any page is
    // written.
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        const Image& pg = atlas.pages[i];
        std::string name = "art_atlas_" + std::to_string(i) + ".png";
        EXPECT_TRUE(testing::writePng(name, pg.width(), pg.height(), pg.data()));
    }
}

}  // namespace
}  // namespace lf::art
