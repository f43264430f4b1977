/*
 * Stores byte blocks in a cache folder and checks when they come back and when they are refused.
 * An entry is found by name, and served only if its key, its build id and its contents all fit;
 * otherwise the load comes back empty and the caller can store afresh. Most cases work on real
 * files in a temporary folder, damaging or ageing them between a store and the next call. The log
 * is part of what is checked: an ordinary miss stays quiet, while damage or an unusable folder is
 * reported.
 */
#include "platform/os/asset_cache.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>

#include "platform/os/log.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

using test::readBytes;
using test::StoreTempDir;
using test::writeBytes;

// The pattern repeats only after 256 bytes, since 7 and 256 share no factor, so neighbouring bytes
// differ and a shifted or cut copy does not compare equal.
std::vector<std::uint8_t> sample(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(i * 7 + 3);
    return b;
}

TEST(AssetCacheTest, KeepsBytesForTheirKeyAndBuildOnly) {
    StoreTempDir dir;
    Log log(false);
    AssetCache cache(dir.file("cache"), "build-a", &log);  // the folder is made on first store
    const auto bytes = sample(100'003);
    EXPECT_FALSE(cache.load("sounds", 1));  // nothing yet
    ASSERT_TRUE(cache.store("sounds", 1, bytes));
    EXPECT_EQ(cache.load("sounds", 1), bytes);
    EXPECT_FALSE(cache.load("sounds", 2));  // other recipes
    EXPECT_FALSE(AssetCache(dir.file("cache"), "build-b", &log).load("sounds", 1));  // other build
    EXPECT_TRUE(log.lines().empty());  // a miss by key is ordinary, not worth a line

    // Storing again replaces the entry whole and leaves no temporary file behind.
    ASSERT_TRUE(cache.store("sounds", 2, sample(10)));
    EXPECT_EQ(cache.load("sounds", 2), sample(10));
    // A name has one entry, whatever its key: storing key 2 has pushed out key 1, and the folder
    // holds a single file.
    EXPECT_FALSE(cache.load("sounds", 1));
    auto entries = std::filesystem::directory_iterator(dir.file("cache"));
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
    // What a writer killed long ago left is tidied away; a file being written now is not.
    const std::string stale = dir.file("cache/sounds.bin.tmp-1-0");
    const std::string current = dir.file("cache/sounds.bin.tmp-2-0");
    writeBytes(stale, "half");
    writeBytes(current, "half");
    // Age alone tells the two leftovers apart: this one is set back two hours, the other keeps the
    // time of its writing just now. The tidying happens inside the next store.
    std::filesystem::last_write_time(
        stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(cache.store("sounds", 2, sample(10)));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(current));

    // Without a build id nothing could tell another build's entry from ours: nothing is kept.
    AssetCache unsalted(dir.file("cache"), "", &log);
    EXPECT_FALSE(unsalted.enabled());
    EXPECT_FALSE(unsalted.store("sounds", 1, bytes));
    // Key 2 is on disk at this moment, stored by the other cache, and is still refused.
    EXPECT_FALSE(unsalted.load("sounds", 2));
    // Names are the game's own; nothing else becomes a path.
    EXPECT_FALSE(cache.store("../sounds", 1, bytes));
    EXPECT_FALSE(cache.store("", 1, bytes));
    EXPECT_EQ(cache.pathOf("a/b"), "");
}

TEST(AssetCacheTest, ADamagedEntryIsNeverServedAndIsReplacedByTheNextStore) {
    const auto bytes = sample(4096);
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    // Each change is made to the whole file, header included. Cutting or adding a single byte must
    // be noticed as well as a flipped bit, so the length has to match exactly.
    const Damage cases[] = {
        {"empty file", [](std::string& f) { f.clear(); }},
        {"header cut", [](std::string& f) { f.resize(20); }},
        {"payload cut", [](std::string& f) { f.resize(f.size() - 1); }},
        {"byte added", [](std::string& f) { f += 'x'; }},
        {"payload byte flipped", [](std::string& f) { f[f.size() / 2] ^= 0x10; }},
        {"checksum flipped", [](std::string& f) { f[31] ^= 1; }},
        {"size field huge", [](std::string& f) { f[23] = char(0x7f); }},
        {"magic changed", [](std::string& f) { f[0] = 'X'; }},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        StoreTempDir dir;
        Log log(false);
        AssetCache cache(dir.path().string(), "build", &log);
        ASSERT_TRUE(cache.store("sprites", 7, bytes));
        std::string file = readBytes(cache.pathOf("sprites"));
        d.apply(file);
        writeBytes(cache.pathOf("sprites"), file);
        EXPECT_FALSE(cache.load("sprites", 7));
        // Unlike a miss by key, which leaves the log empty.
        EXPECT_TRUE(log.contains("cache: sprites is")) << "the damage is worth a line";
        ASSERT_TRUE(cache.store("sprites", 7, bytes));
        EXPECT_EQ(cache.load("sprites", 7), bytes);
    }
}

TEST(AssetCacheTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSoOnce) {
    StoreTempDir dir;
    writeBytes(dir.file("plain-file"), "not a folder");
    Log log(false);
    // Even root cannot make a folder inside a plain file.
    AssetCache cache(dir.file("plain-file") + "/cache", "build", &log);
    EXPECT_FALSE(cache.store("sounds", 1, sample(10)));
    // A second name fails in the same folder, and the load below finds nothing either, yet the
    // count at the end allows one line for all three calls.
    EXPECT_FALSE(cache.store("sprites", 1, sample(10)));
    EXPECT_FALSE(cache.load("sounds", 1));
    int lines = 0;
    for (const std::string& l : log.lines()) lines += l.find("cannot keep") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(AssetCacheTest, TheDefaultFolderFollowsTheUsersCacheSettingOnlyWhenItIsAbsolute) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        const char* expected;
    };
    // The cache setting is passed over when it is unset, empty, relative or contains "..", and the
    // home folder is used instead. If that is not absolute either, the result is an empty path.
    const Case cases[] = {
        {"/x/cache", "/home/p", "/x/cache/lingfu"},
        {nullptr, "/home/p", "/home/p/.cache/lingfu"},
        {"relative/cache", "/home/p", "/home/p/.cache/lingfu"},
        {"", "/home/p", "/home/p/.cache/lingfu"},
        {"/x/../etc", "/home/p", "/home/p/.cache/lingfu"},
        {nullptr, "home", ""},
        {nullptr, nullptr, ""},
    };
    const char* oldXdg = std::getenv("XDG_CACHE_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies, because setenv may invalidate what getenv returned. After the loop the old pointers
    // serve only to tell whether a variable was set.
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_CACHE_HOME", c.xdg, 1) : unsetenv("XDG_CACHE_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        // An expectation rather than an assertion: leaving the test here would skip the restoring
        // below and pass the changed variables on to later tests.
        EXPECT_EQ(defaultCacheDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    oldXdg ? setenv("XDG_CACHE_HOME", keepXdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
    oldHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace lf
