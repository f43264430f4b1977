// The save and its backup copies through a thousand kill -9s of a process writing and
// copying it (the short version runs with the unit tests).
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/store_crash_loop.hpp"

namespace lf {
namespace {

TEST(SqliteStoreCrashLong, AThousandKillsWhileWritingAndBackingUpLoseNothing) {
    test::CrashLoopResult r = test::killWhileBackingUp(1000, 20261225);
    EXPECT_GT(r.counter, 1000) << "the child hardly ever got to write";
    EXPECT_GT(r.midCopy, 100) << "few kills landed in the middle of a copy";
    std::printf("counter %d, kills in the middle of a copy %d\n", r.counter, r.midCopy);
}

}  // namespace
}  // namespace lf
