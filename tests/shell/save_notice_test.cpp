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

// A save that was missing or empty has nothing set aside; one in use, or whose log was
// damaged, says what this session can and cannot keep.
TEST(SaveNoticeLine, NamesAMissingSaveASaveInUseAndADamagedLog) {
    StoreReport missing;
    missing.kind = StoreReport::Kind::Restored;
    missing.backup = 1;
    missing.backupTime = {2026, 12, 24, 18, 5, 59};
    EXPECT_EQ(saveNoticeLine(missing),
              "存档缺失，已用 2026年12月24日 18:05 的备份恢复进度，此后的变动未能保住。");
    missing.backupsRejected = 1;
    EXPECT_EQ(saveNoticeLine(missing),
              "存档缺失，最近的备份已损坏，已用较早的 2026年12月24日 "
              "18:05 的备份恢复进度，此后的变动未能保住。");
    StoreReport inUse;
    inUse.kind = StoreReport::Kind::InUse;
    EXPECT_EQ(saveNoticeLine(inUse),
              "存档正被另一个运行中的灵符使用，本次进度不会保存，原档未动。");
    StoreReport log;
    log.kind = StoreReport::Kind::LogDropped;
    EXPECT_EQ(saveNoticeLine(log), "存档的日志文件受损，最后片刻的进度可能未能保住。");
}

}  // namespace
}  // namespace lf
