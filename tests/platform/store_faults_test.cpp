// The save file's faults told apart: a file the game may not read or write is never moved or
// replaced, a sound file in a place that can only be read is read, a damaged header is
// salvaged, one game at a time holds a save, and two games creating one file both keep it.
// Each case also checks what the store reports for the player.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/os/log.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs body in a child process, as the unprivileged user when the tests run as root (the
// system's permission bits do not stop root), and returns what it printed; nothing when the
// child could not become that user.
std::optional<std::string> inChild(const std::function<bool()>& setUp,
                                   const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (!setUp()) _exit(77);
        std::string out = body();
        if (write(fds[1], out.data(), out.size()) != ssize_t(out.size())) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
    return out;
}

std::optional<std::string> asPlayer(const std::function<std::string()>& body) {
    return inChild([] { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); },
                   body);
}

// A small memory file system of its own at folder, seen only by the child that mounts it (a
// private mount namespace): the one way to make a read-only place that binds root as well.
bool mountSmallDisk(const std::string& folder, const char* size) {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, size) == 0;
}

bool remount(const std::string& folder, bool readOnly) {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                 nullptr) == 0;
}

std::string kinds(SqlitePrefStore& store) {
    std::string out;
    for (const StoreReport& r : store.takeReports()) {
        const char* names[] = {"SetAside", "Salvaged", "NotRead", "NotKept",   "NotWritten",
                               "Written",  "Restored", "InUse",   "LogDropped"};
        const char* faults[] = {"Permission", "ReadOnly", "DiskFull", "Locked",
                                "Missing",    "Io",       "Other"};
        out += std::string(names[int(r.kind)]) + "(" + faults[int(r.fault)] + ") ";
    }
    return out;
}

// A folder the unprivileged user may write in, with a save of two values.
struct SaveFolder {
    test::StoreTempDir dir;
    std::string path = dir.file("lingfu.db");
    SaveFolder() {
        fs::permissions(dir.path(), fs::perms::all);
        Log log(false);
        SqlitePrefStore store(path, log);
        store.setInt("CopperCoin", 5000);
        store.setString("TaskDate", "2026-12-24");
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(SaveFileFaults, AFileTheGameMayNotReadStaysWhereItIsUntouched) {
    SaveFolder save;
    const std::string before = test::readBytes(save.path);
    chmod(save.path.c_str(), 0);
    auto seen = asPlayer([&] {
        Log log(false);
        SqlitePrefStore store(save.path, log);
        std::ostringstream out;
        out << store.isPersistent() << store.getInt("CopperCoin") << " " << kinds(store);
        store.setInt("CopperCoin", 10);  // a session built on defaults writes nothing
        out << store.flush();
        return out.str();
    });
    if (!seen) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(*seen, "00 NotRead(Permission) 0");
    chmod(save.path.c_str(), 0644);
    EXPECT_EQ(save.names(), std::vector<std::string>{"lingfu.db"}) << "nothing moved aside";
    EXPECT_EQ(test::readBytes(save.path), before);
}

TEST(SaveFileFaults, AReadOnlyFileIsReadKeptAndWrittenOnceItMayBeAgain) {
    SaveFolder save;
    // The player's own file, made read-only: the player may make it writable again.
    chown(save.path.c_str(), kNobody, kNobody);
    chmod(save.path.c_str(), 0444);
    auto seen = asPlayer([&] {
        Log log(false);
        SqlitePrefStore store(save.path, log);
        std::ostringstream out;
        out << store.getInt("CopperCoin") << " " << kinds(store);
        out << store.setInt("CopperCoin", 5100) << store.setInt("GoldIngot", 3) << " ";
        out << store.getInt("CopperCoin") << " " << kinds(store) << "| ";
        chmod(save.path.c_str(), 0644);
        out << store.setInt("KillNumber", 9) << " " << kinds(store);
        return out.str();
    });
    if (!seen) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(*seen, "5000 NotWritten(ReadOnly) 00 5100 | 1 Written(Other) ");
    EXPECT_EQ(save.names(), std::vector<std::string>{"lingfu.db"}) << "nothing moved aside";
    Log log(false);
    SqlitePrefStore reopened(save.path, log);
    EXPECT_EQ(reopened.getInt("CopperCoin"), 5100) << "the change made while read-only";
    EXPECT_EQ(reopened.getInt("GoldIngot"), 3);
    EXPECT_EQ(reopened.getInt("KillNumber"), 9);
    EXPECT_EQ(reopened.getString("TaskDate"), "2026-12-24");
}

// A sound save in a place that can only be read is read (not replaced by the defaults), the
// cause is named, and every change tries again until the place can be written.
TEST(SaveFileFaults, ASoundSaveInAReadOnlyPlaceIsReadAndWrittenOnceItCanBe) {
    SaveFolder save;
    const std::string bytes = test::readBytes(save.path);
    const std::string place = save.dir.file("place");
    fs::create_directory(place);
    const std::string path = place + "/lingfu.db";
    auto session = [&](const std::function<bool()>& free) {
        Log log(false);
        SqlitePrefStore store(path, log);
        std::ostringstream out;
        out << store.getInt("CopperCoin") << store.getString("TaskDate") << " " << kinds(store)
            << store.setInt("CopperCoin", 5100) << store.getInt("CopperCoin") << " ";
        out << (kinds(store).empty() ? "" : "told again ") << (free() ? "" : "cannot free ")
            << store.setInt("GoldIngot", 3) << " " << kinds(store);
        return out.str();
    };
    struct Place {
        const char* name;
        const char* size;
        bool readOnly;
        std::size_t fill;
        const char* told;
    } places[] = {
        {"a read-only file system", "size=256k", true, 0, "NotWritten(ReadOnly) "},
        {"a disk with 16 KiB free", "size=64k", false, 40 * 1024, "NotWritten(DiskFull) "},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto seen = inChild(
            [&] {
                if (!mountSmallDisk(place, p.size)) return false;
                test::writeBytes(path, bytes);
                if (p.fill) test::writeBytes(place + "/filler", std::string(p.fill, 'f'));
                return !p.readOnly || remount(place, true);
            },
            [&] {
                std::string out = session([&] {
                    if (p.fill) fs::remove(place + "/filler");
                    return !p.readOnly || remount(place, false);
                });
                Log log(false);
                SqlitePrefStore reopened(path, log);
                out += "| " + std::to_string(reopened.getInt("CopperCoin")) + " " +
                       std::to_string(reopened.getInt("GoldIngot"));
                return out;
            });
        if (!seen)
            GTEST_SKIP() << "no private mount namespace here (needs CAP_SYS_ADMIN): "
                            "cannot make a read-only file system or a small disk";
        EXPECT_EQ(*seen,
                  "50002026-12-24 " + std::string(p.told) + "05100 1 Written(Other) | 5100 3");
    }
    // A folder the player may not write in (the file itself may be written): as that player.
    fs::remove_all(place);
    fs::create_directory(place);
    test::writeBytes(path, bytes);
    chown(place.c_str(), kNobody, kNobody);
    chown(path.c_str(), kNobody, kNobody);
    chmod(place.c_str(), 0555);
    auto seen = asPlayer([&] { return session([&] { return chmod(place.c_str(), 0755) == 0; }); });
    if (!seen) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(*seen, "50002026-12-24 NotWritten(Permission) 05100 1 Written(Other) ");
    Log log(false);
    SqlitePrefStore reopened(path, log);
    EXPECT_EQ(reopened.getInt("CopperCoin"), 5100);
    EXPECT_EQ(reopened.getInt("GoldIngot"), 3);
}

// One game at a time: a second store on a save another process holds reads it as it stands,
// writes nothing, and says so; the holder's kill -9 frees it at once.
TEST(SaveFileFaults, ASaveAnotherProcessHoldsIsReadNotWrittenAndFreedWhenItDies) {
    SaveFolder save;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        Log log(false);
        SqlitePrefStore store(save.path, log);
        store.setInt("CopperCoin", 5200);  // left in the log: the holder never closes
        if (write(ready[1], "r", 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char r;
    ASSERT_EQ(read(ready[0], &r, 1), 1);
    close(ready[0]);
    const std::string before = test::readBytes(save.path);
    {
        Log log(false);
        SqlitePrefStore second(save.path, log);
        EXPECT_TRUE(second.inUse());
        EXPECT_FALSE(second.isPersistent());
        EXPECT_EQ(kinds(second), "InUse(Other) ");
        EXPECT_EQ(second.getInt("CopperCoin"), 5200) << "read as the holder left it";
        EXPECT_FALSE(second.setInt("CopperCoin", 1));
        EXPECT_FALSE(second.writeBackup());
        EXPECT_FALSE(second.flush());
    }
    EXPECT_EQ(test::readBytes(save.path), before) << "nothing written";
    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    Log log(false);
    SqlitePrefStore after(save.path, log);
    EXPECT_FALSE(after.inUse());
    EXPECT_TRUE(after.writable());
    EXPECT_TRUE(after.takeReports().empty());
    EXPECT_EQ(after.getInt("CopperCoin"), 5200);
}

// The format's write version (byte 18) or read version (byte 19) damaged: SQLite would open
// the file read-only or not at all, although every value in it is sound.
TEST(SaveFileFaults, ADamagedHeaderIsSalvagedIntoAFreshFile) {
    for (int at : {18, 19}) {
        SCOPED_TRACE("byte " + std::to_string(at));
        SaveFolder save;
        std::string bytes = test::readBytes(save.path);
        bytes[std::size_t(at)] = '\xfd';
        test::writeBytes(save.path, bytes);
        Log log(false);
        {
            SqlitePrefStore store(save.path, log);
            EXPECT_EQ(kinds(store), "Salvaged(Other) ");
            EXPECT_EQ(store.getInt("CopperCoin"), 5000);
            ASSERT_FALSE(store.setAsidePath().empty());
            EXPECT_EQ(test::readBytes(store.setAsidePath()), bytes) << "the damaged bytes are kept";
            EXPECT_TRUE(store.setInt("GoldIngot", 4));
        }
        SqlitePrefStore reopened(save.path, log);
        EXPECT_TRUE(reopened.setAsidePath().empty()) << "the fresh file is sound";
        EXPECT_EQ(reopened.getInt("CopperCoin"), 5000);
        EXPECT_EQ(reopened.getString("TaskDate"), "2026-12-24");
        EXPECT_EQ(reopened.getInt("GoldIngot"), 4);
        int aside = 0;
        for (const std::string& n : save.names()) {
            EXPECT_EQ(n.find("salvage"), std::string::npos) << "no copy is left behind";
            aside += n.find(".corrupt-") != std::string::npos;
        }
        EXPECT_EQ(aside, 1);
    }
}

// Two games started at the same moment on a save that does not exist yet: both open it,
// both write, and neither sets the other's new file aside.
TEST(SaveFileFaults, TwoProcessesCreatingTheSameNewFileBothKeepIt) {
    test::StoreTempDir dir;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string path = dir.file("new" + std::to_string(round) + ".db");
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                close(gate[1]);
                char go;
                if (read(gate[0], &go, 1) != 1) _exit(5);
                Log log(false);
                SqlitePrefStore store(path, log);
                if (!store.writable() || !store.setAsidePath().empty()) _exit(3);
                _exit(store.setInt(c == 0 ? "first" : "second", 1) ? 0 : 4);
            }
        }
        close(gate[0]);
        ASSERT_EQ(write(gate[1], "gg", 2), 2);
        close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        Log log(false);
        SqlitePrefStore store(path, log);
        EXPECT_EQ(store.getInt("first") + store.getInt("second"), 2);
    }
}

}  // namespace
}  // namespace lf
