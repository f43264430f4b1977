// The player's lines about a damaged save: which copy came back and from when, and what
// was kept aside.
#include "shell/save_notice.hpp"

#include <gtest/gtest.h>

#include "platform/store/store_report.hpp"

namespace lf {
namespace {

// Builds store reports by hand and compares the complete line saveNoticeLine returns for each, so
// a change in wording, punctuation or date layout fails here. The cases pair each outcome,
// restored or set aside, with and without rejected backups.
TEST(SaveNoticeLine, SaysWhichCopyCameBackFromWhenOrThatNoneCould) {
    auto report = [](StoreReport::Kind kind, int rejected) {
        StoreReport r;
        r.kind = kind;
        r.setAside = "/s/lingfu.db.corrupt-20261224-190102";
        r.backup = rejected > 0 ? 2 : 1;
        // The 59 seconds check that the time is cut to the minute: 18:05:59 must read 18:05, not
        // 18:06.
        r.backupTime = {2026, 12, 24, 18, 5, 59};
        r.backupsRejected = rejected;
        return r;
    };
    struct Case {
        StoreReport r;
        const char* line;
    } cases[] = {
        {report(StoreReport::Kind::Restored, 0),
         "存档已损坏，已用 2026年12月24日 18:05 的备份恢复进度，此后的变动未能保住；受损的原档"
         "另存为 /s/lingfu.db.corrupt-20261224-190102。"},
        {report(StoreReport::Kind::Restored, 1),
         "存档与最近的备份均已损坏，已用较早的 2026年12月24日 18:05 的备份恢复进度，此后的变动"
         "未能保住；受损的原档另存为 /s/lingfu.db.corrupt-20261224-190102。"},
        {report(StoreReport::Kind::SetAside, 2),
         "存档与备份均已损坏，原档另存为 /s/lingfu.db.corrupt-20261224-190102，道途从头开始。"},
        {report(StoreReport::Kind::SetAside, 0),
         "存档已损坏，原档另存为 /s/lingfu.db.corrupt-20261224-190102，道途从头开始。"},
    };
    for (const Case& c : cases) EXPECT_EQ(saveNoticeLine(c.r), c.line);
}

}  // namespace
}  // namespace lf
