// The sound bank and the sprite atlas kept between starts: what the cache serves is what a
// fresh start makes, and nothing else is ever served.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "../platform/store_temp_dir.hpp"
#include "art/art_preload.hpp"
#include "art/atlas_cache.hpp"
#include "art/sound/sound_bank.hpp"
#include "art/sound/sound_cache.hpp"
#include "art/sprite_bank.hpp"
#include "art/sprite_registry.hpp"
#include "content/start_scene.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/asset_cache.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/memory_pref_store.hpp"

namespace lf {
namespace {

using test::readBytes;
using test::StoreTempDir;
using test::writeBytes;

// Checks that sounds and sprites read back from the cache equal freshly made ones, and that unfit
// bytes are refused. The fixture makes both once into an empty temporary folder, which also fills
// the cache, and keeps the results as the reference. Its tests then open new caches on that folder
// and compare what they get, with atlases going through this comparison. A test that spoils the
// stored atlas ends with the good one back, so the others can run in any order. The decode test
// needs no cache and works on encoded bytes directly.
bool sameAtlas(const art::GameAtlas& a, const art::GameAtlas& b) {
    // Equal sprite counts make a one-way lookup enough: if every name in a is also in b, then b
    // can have no extra ones.
    if (a.pages != b.pages || a.sprites.size() != b.sprites.size()) return false;
    for (const auto& [name, s] : a.sprites) {
        const art::GameSprite* t = b.find(name);
        if (!t || t->page != s.page || t->source.x != s.source.x || t->source.y != s.source.y ||
            t->source.w != s.source.w || t->source.h != s.source.h || !(t->pivot == s.pivot))
            return false;
    }
    return true;
}

// Made once for the suite: synthesising and painting cost most of a second.
class ArtCacheTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The local cache object goes away at the end,
    // but the files it wrote stay in the folder for the tests to read.
    static void SetUpTestSuite() {
        dir_ = new StoreTempDir;
        AssetCache cache(dir_->path().string(), "build", nullptr);
        sounds_ = new sound::MadeSounds(sound::makeSoundBank(&cache));
        atlas_ = new art::MadeAtlas(art::makeGameAtlas(&cache));
    }
    static void TearDownTestSuite() {
        delete sounds_;
        delete atlas_;
        delete dir_;
    }
    // The folder and the build text must match those used in the set-up, or the tests would not
    // find its entries. The cache points at this fixture's log_, so it must not outlive the test.
    // Each test has its own log_, which starts empty.
    AssetCache cache() { return AssetCache(dir_->path().string(), "build", &log_); }
    static StoreTempDir* dir_;
    static sound::MadeSounds* sounds_;
    static art::MadeAtlas* atlas_;
    Log log_{false};
};
StoreTempDir* ArtCacheTest::dir_ = nullptr;
sound::MadeSounds* ArtCacheTest::sounds_ = nullptr;
art::MadeAtlas* ArtCacheTest::atlas_ = nullptr;

TEST_F(ArtCacheTest, TheFirstStartMakesWhatEachRecipeMakesAlone) {
    // Made on many threads at once, each clip and sprite is still its recipe's own.
    ASSERT_FALSE(sounds_->fromCache);
    auto recipes = soundRecipes();
    // Clips carry no names here and are matched to recipes by position, so the counts must agree
    // before the loop indexes them.
    ASSERT_EQ(sounds_->clips.size(), recipes.size());
    for (std::size_t i = 0; i < recipes.size(); ++i)
        EXPECT_EQ(sounds_->clips[i], recipes[i].make()) << recipes[i].name;

    ASSERT_FALSE(atlas_->fromCache);
    for (const art::SpriteRecipe& r : art::spriteRecipes()) {
        const art::GameSprite* s = atlas_->atlas.find(r.name);
        ASSERT_TRUE(s) << r.name;
        art::Image alone = art::renderSprite(r);
        const art::Image& page = atlas_->atlas.pages[std::size_t(s->page)];
        // The size is asserted first, because the pixel loops use the lone image's size to read
        // from the page.
        ASSERT_EQ(s->source.w, alone.width());
        ASSERT_EQ(s->source.h, alone.height());
        // Both loops stop at the first differing pixel, so a bad sprite gives one failure with its
        // name and not one per pixel.
        bool same = true;
        for (int y = 0; y < alone.height() && same; ++y)
            for (int x = 0; x < alone.width() && same; ++x)
                same = page.at(s->source.x + x, s->source.y + y) == alone.at(x, y);
        EXPECT_TRUE(same) << r.name;
    }
}

TEST_F(ArtCacheTest, ALaterStartIsServedTheSameBytesFromTheCache) {
    AssetCache c = cache();
    sound::MadeSounds sounds = sound::makeSoundBank(&c);
    EXPECT_TRUE(sounds.fromCache);
    EXPECT_EQ(sounds.clips, sounds_->clips);
    art::MadeAtlas atlas = art::makeGameAtlas(&c);
    EXPECT_TRUE(atlas.fromCache);
    EXPECT_TRUE(sameAtlas(atlas.atlas, atlas_->atlas));
    // Being served from the cache is the normal case and must not write a log line.
    EXPECT_TRUE(log_.lines().empty());

    // Made beforehand on another thread (the window's start), the same again, handed over once.
    art::preloadArt(&c);
    auto pre = art::takePreloadedAtlas();
    ASSERT_TRUE(pre);
    EXPECT_TRUE(pre->made.fromCache);
    EXPECT_TRUE(sameAtlas(pre->made.atlas, atlas_->atlas));
    auto preSounds = art::takePreloadedSounds();
    ASSERT_TRUE(preSounds);
    EXPECT_EQ(preSounds->made.clips, sounds_->clips);
    // The preloaded art sits in state shared by the whole process, and taking it empties that
    // state. A second take finds nothing, and neither does a later test.
    EXPECT_FALSE(art::takePreloadedAtlas());
    EXPECT_FALSE(art::takePreloadedSounds());
}

TEST_F(ArtCacheTest, AtlasMadeForOtherRecipesOrDamagedIsPaintedAgainAndReplaced) {
    AssetCache c = cache();
    std::string path = c.pathOf("sprites");
    // Read before anything is spoiled. These bytes are both the source of the damaged versions and
    // what the file must return to.
    const std::string good = readBytes(path);
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    // The first case stores a whole and valid atlas, so only its key can give it away. The other
    // two leave the key alone and damage the file itself, by length and by a single flipped bit.
    const Case cases[] = {
        {"another recipe key",
         [&] { c.store("sprites", art::gameAtlasKey() + 1, encodeGameAtlas(atlas_->atlas)); }},
        {"cut in half", [&] { writeBytes(path, good.substr(0, good.size() / 2)); }},
        {"a pixel changed",
         [&] {
             std::string bad = good;
             bad[bad.size() / 3] ^= 0x40;
             writeBytes(path, bad);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.spoil();
        art::MadeAtlas again = art::makeGameAtlas(&c);
        EXPECT_FALSE(again.fromCache);
        EXPECT_TRUE(sameAtlas(again.atlas, atlas_->atlas));
        // Comparing whole files also requires that painting and encoding give the same bytes each
        // time. It leaves a good file for the next case to spoil.
        EXPECT_EQ(readBytes(path), good);  // kept again for the next start
    }
}

// The first frame waits for the upload of one small page: the start scene's pictures are on
// it alone, and the other pages go up when a later scene first asks for one of theirs.
TEST_F(ArtCacheTest, TheStartSceneUploadsItsOwnSmallPageOnly) {
    AssetCache c = cache();
    NullRenderBackend render;
    NullAudioDevice audio;
    // Gives every recipe's name a short silent clip, so the scene finds its sounds by name
    // whatever they would really contain.
    for (const SoundRecipe& r : soundRecipes())
        audio.loadClip(std::string(r.name), std::vector<std::int16_t>(64), 8000);
    MemoryPrefStore store;
    FixedDateOs os;
    InputState input;
    // Services holds plain pointers to the locals above, so these have to outlive the scene, which
    // is closed in its own block.
    Services s;
    s.store = &store;
    s.audio = &audio;
    s.render = &render;
    s.input = &input;
    s.log = &log_;
    s.os = &os;
    s.assetCache = &c;
    {
        Scene scene(s);
        scene.build([&] { buildStartScene(scene); });
        const art::SpriteBank& bank = art::SpriteBank::of(s);
        ASSERT_TRUE(bank.drawn());
        // Read before any find() below, since looking up a sprite can itself upload a page.
        EXPECT_EQ(bank.uploadedPages(), 1u);
        EXPECT_EQ(bank.pages(), atlas_->atlas.pages.size());
        EXPECT_GT(bank.pages(), 1u);
        const art::SpriteRef* dusk = bank.find("menu.dusk");
        ASSERT_TRUE(dusk && dusk->texture);
        EXPECT_LT(render.textureSize(dusk->texture).y, 600.f);  // a strip, not a whole page
        // This portrait lies on another page, and asking for it is what uploads that page: the
        // count goes from 1 to 2 and the texture differs from dusk's.
        const art::SpriteRef* role = bank.find("role.zhengyi.portrait");
        ASSERT_TRUE(role && role->texture);
        EXPECT_NE(role->texture, dusk->texture);
        EXPECT_EQ(bank.uploadedPages(), 2u);
    }
}

// Bytes that pass the checksum are still checked for sense before anything is built on them.
TEST(ArtCacheDecodeTest, BytesThatDoNotDescribeTheBankOrAtlasAreRefused) {
    // One clip per recipe, because the decoder checks the number of clips. The samples are
    // arbitrary but include a negative one.
    std::vector<sound::Pcm> clips(soundRecipes().size(), sound::Pcm{1, -2, 3});
    const auto sounds = sound::encodeSoundBank(clips);
    // The untouched bytes must decode first. Otherwise the refusals below could come from a bad
    // sample and not from the damage.
    ASSERT_EQ(sound::decodeSoundBank(sounds), clips);

    art::GameAtlas atlas;
    // A page of 4 by 2 pixels. Every sprite gets the same 2 by 2 square at x 1, which ends at 1 +
    // 2 = 3 and so fits the width of 4.
    atlas.pages.emplace_back(4, 2, 0u);
    atlas.pages[0].set(1, 1, 0x11223344u);
    for (const art::SpriteRecipe& r : art::spriteRecipes())
        atlas.sprites[r.name] = {0, {1, 0, 2, 2}, {0.5f, 1.f}};
    const auto pages = art::encodeGameAtlas(atlas);
    auto back = art::decodeGameAtlas(pages);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pages, atlas.pages);

    using Bytes = std::vector<std::uint8_t>;
    auto setU32 = [](Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); };
    // Seven fields of four bytes make 28, the pivot being two floats. From here the page is at 0,
    // x at 4 and the pivot at 20. A new field in the encoding would shift all these offsets.
    const std::size_t last = pages.size() - 28;  // the last sprite: page, x, y, w, h, pivot
    struct Case {
        const char* what;
        const Bytes& from;
        std::function<void(Bytes&)> spoil;
        bool atlas;
    };
    // The numbers are chosen just past a limit. The page has 4 * 2 = 8 pixels, so 9 run over; page
    // 1 is missing when only page 0 exists; x 3 plus width 2 is 5, beyond 4. The empty clip's
    // offset counts on an 11-byte name starting at byte 8, so it must follow if the first recipe
    // is renamed.
    const Case cases[] = {
        {"a clip too many", sounds,
         [&](Bytes& b) { setU32(b, 0, std::uint32_t(clips.size() + 1)); }, false},
        {"a clip renamed", sounds, [](Bytes& b) { b[8] ^= 0x20; }, false},
        {"an empty clip", sounds, [](Bytes& b) { std::memset(&b[8 + 11], 0, 8); }, false},
        {"sound cut short", sounds, [](Bytes& b) { b.pop_back(); }, false},
        {"sound with a tail", sounds, [](Bytes& b) { b.push_back(0); }, false},
        {"no pages", pages, [&](Bytes& b) { setU32(b, 0, 0); }, true},
        {"a page of no width", pages, [&](Bytes& b) { setU32(b, 4, 0); }, true},
        {"pixels running past the page", pages, [&](Bytes& b) { setU32(b, 12, 9); }, true},
        {"a sprite on a page that is not there", pages, [&](Bytes& b) { setU32(b, last, 1); },
         true},
        {"a sprite off its page", pages, [&](Bytes& b) { setU32(b, last + 4, 3); }, true},
        {"a pivot that is no number", pages,
         [&](Bytes& b) {
             // NaN makes every less-than or greater-than test false, so a plain check for
             // out-of-range values would let it through.
             float nan = std::nanf("");
             std::memcpy(&b[last + 20], &nan, 4);
         },
         true},
        {"atlas cut short", pages, [](Bytes& b) { b.pop_back(); }, true},
        {"atlas with a tail", pages, [](Bytes& b) { b.push_back(0); }, true},
    };
    for (const Case& k : cases) {
        // A copy, since from refers to the shared good bytes and each case must start from them
        // undamaged.
        Bytes b = k.from;
        k.spoil(b);
        if (k.atlas)
            EXPECT_FALSE(art::decodeGameAtlas(b)) << k.what;
        else
            EXPECT_FALSE(sound::decodeSoundBank(b)) << k.what;
    }
}

}  // namespace
}  // namespace lf
