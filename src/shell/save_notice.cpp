/*
 * Words store reports for the player and puts waiting lines on screen. saveNoticeLine picks a
 * sentence by the report's kind and fills in the fault's cause, the backup's time or the set-aside
 * file where that kind needs it. The toast and the board draw on the same SaveNotes in services(),
 * and taking a line uses it up, so whichever asks first shows it. The toast takes one line per run
 * of its timer; the board empties the queue in one go.
 */
#include "shell/save_notice.hpp"

#include <cstdio>

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/store/store_report.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/label.hpp"
#include "services/audio_cue.hpp"

namespace lf {

namespace {

const char* cause(StoreFault fault) {
    switch (fault) {
        case StoreFault::Permission:
            return "没有读写存档的权限";
        case StoreFault::ReadOnly:
            return "存档只能读取";
        case StoreFault::DiskFull:
            return "磁盘空间已满";
        case StoreFault::Locked:
            return "存档正被另一个程序占用";
        case StoreFault::Missing:
            return "存档所在的文件夹不存在";
        case StoreFault::Io:
            return "磁盘读写出错";
        case StoreFault::Other:
            break;
    }
    return "存档无法打开";
}

// "2026年12月24日 18:05"
std::string when(const LocalDate& d) {
    char text[64];
    std::snprintf(text, sizeof text, "%d年%d月%d日 %02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute);
    return text;
}

}  // namespace

std::string saveNoticeLine(const StoreReport& r) {
    using Kind = StoreReport::Kind;
    switch (r.kind) {
        case Kind::SetAside:
            if (r.backupsRejected > 0)
                return "存档与备份均已损坏，原档另存为 " + r.setAside + "，道途从头开始。";
            return "存档已损坏，原档另存为 " + r.setAside + "，道途从头开始。";
        case Kind::Restored:
            if (r.setAside.empty())  // the save was missing or empty: nothing to set aside
                return std::string(r.backupsRejected > 0 ? "存档缺失，最近的备份已损坏，已用较早的 "
                                                         : "存档缺失，已用 ") +
                       when(r.backupTime) + " 的备份恢复进度，此后的变动未能保住。";
            return std::string(r.backupsRejected > 0 ? "存档与最近的备份均已损坏，已用较早的 "
                                                     : "存档已损坏，已用 ") +
                   when(r.backupTime) + " 的备份恢复进度，此后的变动未能保住；受损的原档另存为 " +
                   r.setAside + "。";
        case Kind::InUse:
            return "存档正被另一个运行中的灵符使用，本次进度不会保存，原档未动。";
        case Kind::LogDropped:
            return "存档的日志文件受损，最后片刻的进度可能未能保住。";
        case Kind::Salvaged:
            return "存档受损，进度已尽数救回；受损的原档另存为 " + r.setAside + "。";
        case Kind::NotRead:
            return std::string("无法读取存档（") + cause(r.fault) +
                   "），本次进度不会保存，原档未动。";
        case Kind::NotKept:
            return "存档已损坏且无法移开，本次进度不会保存。";
        case Kind::NotWritten:
            return std::string("进度暂时无法保存（") + cause(r.fault) + "），每次变动都会再试。";
        case Kind::Written:
            return "进度已重新保存。";
    }
    return {};
}

void SaveNoticeToast::onFirstFrame() {
    if (panel) panel->setActive(false);
    // Runs a frame at once, so a line already waiting goes up now and not a frame later.
    onFrame();
}

void SaveNoticeToast::onFrame() {
    if (left_ > 0.f) {
        // Unscaled time keeps the countdown going while game time is slowed or stopped. When it
        // runs out, the code falls through to the queue in the same frame: with seconds at 8 and
        // two lines waiting, the second replaces the first after about 8 seconds.
        left_ -= time().unscaledDeltaTime();
        if (left_ > 0.f) return;
        if (panel) panel->setActive(false);
    }
    SaveNotes* notes = services().saveNotes;
    if (!notes || !notes->hasUnshown()) return;
    if (text) text->text = notes->take();
    if (panel) panel->setActive(true);
    left_ = seconds;
}

void SaveNoticeBoard::onFrame() {
    // The panel's active flag is the only state: lines that arrive while it is open stay queued
    // until a frame after Close.
    if (!panel || panel->activeSelf()) return;
    SaveNotes* notes = services().saveNotes;
    if (!notes || !notes->hasUnshown()) return;
    std::string all;
    // Relies on take() giving an empty string once the queue is drained; that ends the loop.
    for (std::string line; !(line = notes->take()).empty();)
        all += (all.empty() ? "" : "\r\n") + line;
    if (text) text->text = all;
    panel->setActive(true);
}

void SaveNoticeBoard::Close() {
    playCue(Cue::Menu);
    if (panel) panel->setActive(false);
}

}  // namespace lf
