// The remembered window in the saved data: unusable values read as the defaults, and a size
// outside the keys' range is never written.
#include "shell/window_memory.hpp"

#include <gtest/gtest.h>

#include "platform/store/memory_pref_store.hpp"

namespace lf {
namespace {

TEST(WindowMemory, ReadsWhatWasWrittenAndDefaultsForAnythingUnusable) {
    MemoryPrefStore store;
    WindowPlacement none = readWindowPlacement(store);
    EXPECT_EQ(none.width, 1280);
    EXPECT_EQ(none.height, 720);
    EXPECT_FALSE(none.fullscreen);

    writeWindowPlacement(store, {1600, 900, true});
    WindowPlacement back = readWindowPlacement(store);
    EXPECT_EQ(back.width, 1600);
    EXPECT_EQ(back.height, 900);
    EXPECT_TRUE(back.fullscreen);

    // A size no window can have keeps the last one; the fullscreen choice is still kept.
    writeWindowPlacement(store, {100000, 50, false});
    back = readWindowPlacement(store);
    EXPECT_EQ(back.width, 1600);
    EXPECT_EQ(back.height, 900);
    EXPECT_FALSE(back.fullscreen);

    store.setInt("WindowWidth", -4);
    store.setString("WindowHeight", "big");
    store.setInt("Fullscreen", 7);
    back = readWindowPlacement(store);
    EXPECT_EQ(back.width, 1280);
    EXPECT_EQ(back.height, 720);
    EXPECT_FALSE(back.fullscreen);
}

}  // namespace
}  // namespace lf
