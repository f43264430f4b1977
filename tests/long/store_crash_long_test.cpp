// The save and its backup copies through a thousand kill -9s of a process writing and
// copying it, and a thousand of one putting a copy back in place of a damaged save (the
// short versions run with the unit tests).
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

TEST(SqliteStoreCrashLong, AThousandKillsWhileRestoringABackupNeverLoseTheSave) {
    const int midRestore = test::killWhileRestoring(1000, 20261227);
    EXPECT_GT(midRestore, 50) << "few kills landed while a copy was put back";
    std::printf("kills while the copy was under its temporary name %d\n", midRestore);
}

}  // namespace
}  // namespace lf
