// The pinned store: pinned keys are read and written in front of the store behind, which
// never sees them; every other key goes through; the listing shows the pinned values.
#include <gtest/gtest.h>

#include "platform/store/pinned_pref_store.hpp"

namespace lf {
namespace {

TEST(PinnedPrefStore, PinnedKeysStayInFrontAndTheRestGoesThrough) {
    MemoryPrefStore behind;
    behind.setInt("Role", 0);
    behind.setInt("CopperCoin", 5);
    PinnedPrefStore s(behind);
    s.pinInt("Role", 2);
    s.pinInt("Role3", 1);
    EXPECT_EQ(s.getInt("Role", 9), 2);
    EXPECT_EQ(s.getInt("Role3", 9), 1);
    EXPECT_FLOAT_EQ(s.getFloat("Role"), 2.f);
    EXPECT_EQ(s.getInt("CopperCoin"), 5);
    // A write to a pinned key (the role point resetting a locked role) stays in front.
    EXPECT_TRUE(s.setInt("Role", 0));
    EXPECT_EQ(s.getInt("Role"), 0);
    EXPECT_TRUE(s.setInt("Role", 1));
    EXPECT_TRUE(s.setInt("CopperCoin", 8));
    EXPECT_EQ(behind.getInt("Role"), 0);
    EXPECT_FALSE(behind.hasKey("Role3"));
    EXPECT_EQ(behind.getInt("CopperCoin"), 8);
    // Deleting everything clears the store behind; the pins hold.
    auto listed = s.entries();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].key, "CopperCoin");
    EXPECT_EQ(listed[1].key, "Role");
    EXPECT_TRUE(s.deleteAll());
    EXPECT_FALSE(behind.hasKey("CopperCoin"));
    EXPECT_EQ(s.getInt("Role"), 1);
}

}  // namespace
}  // namespace lf
