// A save file found at start-up, as the game opens it: the input is the file's bytes (no file
// at all when the input is empty); after a line "--wal--" come the bytes of its write-ahead
// log, after "--bak1--" and "--bak2--" those of its backup copies. The store must open
// whatever it finds (setting damage aside, salvaging a damaged header, restoring a copy in
// place of a damaged, missing or empty save, the newest whose wallet checks when a wallet row
// cannot be read), give only usable values through SavedData, never put a copy with a damaged
// wallet in the save's place, carry a wallet over by the migration's step without making or
// losing a coin, take a signed balance that then checks under the save's salt alone, and
// leave behind a file that opens clean with exactly what the store held; while it is open the
// save is held (a second store on it is in use, reads what the first wrote and writes
// nothing), and no descriptor or lock file may be left behind.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "platform/os/log.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "services/saved_data.hpp"
#include "services/saved_keys.hpp"
#include "shell/anti_cheat_system.hpp"

using lf::fuzz::require;
namespace fs = std::filesystem;

// The key of the wallet's checksum, as the build hands it out (the game's own comes from
// CMake; the wallet's code needs no more of the build's settings).
namespace lf::build_settings {
const char* walletKey() {
    return "fuzz-wallet-key";
}
}  // namespace lf::build_settings

namespace {

using lf::AntiCheatSystem;
using lf::WalletState;

// One folder for the whole run, on a memory file system when there is one (writes there
// cost no disk flush); emptied before every input and removed at exit.
struct Folder {
    std::string path;
    Folder() {
        std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = base + "/lingfu-fuzz-store-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        require(::mkdtemp(buf.data()) != nullptr, "a temporary folder can be made");
        path = buf.data();
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void empty() const {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(path, ec)) fs::remove_all(e.path(), ec);
    }
};

void writeFile(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    require(fd >= 0, "the input can be written");
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        require(n > 0, "the input can be written");
        bytes.remove_prefix(std::size_t(n));
    }
    ::close(fd);
}

// The lines that start the files beside the save, and the suffix of each file's name.
struct Mark {
    std::string_view line;
    const char* suffix;
};
constexpr Mark kMarks[] = {
    {"\n--wal--\n", "-wal"}, {"\n--bak1--\n", ".bak1"}, {"\n--bak2--\n", ".bak2"}};

// Writes the save (when the input is not empty) and each file a mark starts.
void writeFiles(const std::string& path, std::string_view input) {
    std::string suffix;
    bool first = true;
    for (;;) {
        std::size_t at = std::string_view::npos;
        const Mark* next = nullptr;
        for (const Mark& m : kMarks)
            if (std::size_t i = input.find(m.line); i < at) at = i, next = &m;
        if (!first || !input.empty()) writeFile(path + suffix, input.substr(0, at));
        if (!next) return;
        suffix = next->suffix;
        input.remove_prefix(at + next->line.size());
        first = false;
    }
}

// Descriptors the process holds on files in folder (the save, its log, copies set aside),
// named. The sanitizers' own pipes come and go and are not counted.
std::vector<std::string> descriptorsIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code link;
        std::string target = fs::read_symlink(e.path(), link).string();
        if (target.rfind(folder, 0) == 0)
            out.push_back(e.path().filename().string() + " " + target);
    }
    return out;
}

bool sameValue(const lf::PrefValue& a, const lf::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

bool sameEntries(const std::vector<lf::PrefEntry>& a, const std::vector<lf::PrefEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || !sameValue(a[i].value, b[i].value)) return false;
    return true;
}

// The migration's wallet step on a copy of the values: a confirmed balance comes out signed
// with a salt, an unconfirmed one stays so, and the balance itself never changes.
void migratesTheWallet(const lf::PrefStore& store) {
    lf::MemoryPrefStore copy;
    copy.setMany(store.entries());
    const lf::PrefValue* coins = copy.find("CopperCoin");
    const std::optional<lf::PrefValue> balance =
        coins ? std::optional<lf::PrefValue>(*coins) : std::nullopt;
    copy.setInt("Version", 2);
    const WalletState old = AntiCheatSystem::Verify(copy);
    AntiCheatSystem::MigrationStep(copy).commit(copy);
    const lf::PrefValue* after = copy.find("CopperCoin");
    require(bool(after) == bool(balance) && (!after || sameValue(*after, *balance)),
            "the migration makes and loses no coin");
    require(copy.getInt("Version") == AntiCheatSystem::kSaltedVersion,
            "the migration's step ends at the salted layout");
    const WalletState now = AntiCheatSystem::Verify(copy);
    if (old == WalletState::Unsigned || old == WalletState::Legacy || old == WalletState::Sound)
        require(now == WalletState::Sound, "a confirmed wallet comes out signed");
    if (old == WalletState::Edited) require(now == WalletState::Edited, "an edited one stays so");
}

// The game's keys by type, found once.
struct TableKeys {
    std::vector<lf::IntKey> ints;
    std::vector<lf::FloatKey> floats;
    std::vector<lf::StringKey> strings;
    TableKeys() {
        for (const lf::SavedKey& k : lf::kSavedKeys) {
            if (auto i = lf::IntKey::named(k.name)) ints.push_back(*i);
            if (auto f = lf::FloatKey::named(k.name)) floats.push_back(*f);
            if (auto t = lf::StringKey::named(k.name)) strings.push_back(*t);
        }
    }
};

// Every key of the game's table read as the game reads it: what comes back is usable.
void readEveryKey(const lf::PrefStore& store, lf::Log& log) {
    static const TableKeys keys;
    lf::SaveNotes notes;
    lf::SavedData saved(&store, &log, &notes);
    for (lf::IntKey k : keys.ints)
        require(lf::SavedData::usable(k.spec(), lf::PrefValue(saved.getInt(k))),
                "an int read is usable");
    for (lf::FloatKey k : keys.floats)
        require(lf::SavedData::usable(k.spec(), lf::PrefValue(saved.getFloat(k))),
                "a float read is usable");
    for (lf::StringKey k : keys.strings) (void)saved.getString(k);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    folder.empty();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = folder.path + "/save.db";
    writeFiles(path, input);
    std::size_t saveEnd = input.size();
    for (const Mark& m : kMarks) saveEnd = std::min(saveEnd, input.find(m.line));
    const bool saveEmpty = saveEnd == 0;  // no save, or an empty one

    lf::Log log(false);
    std::vector<lf::PrefEntry> held;
    bool writable = false;
    {
        // Normal sync: this checks what the store does with the bytes, not the disk.
        lf::SqlitePrefStore store(path, log, lf::SyncMode::Normal,
                                  AntiCheatSystem::CheckSaveValues);
        const auto reports = store.takeReports();
        require(store.setAsidePath().empty() || !reports.empty(),
                "a file set aside is told to the player");
        for (const lf::StoreReport& r : reports) {
            if (r.kind != lf::StoreReport::Kind::Restored) continue;
            require(AntiCheatSystem::Verify(store) != WalletState::Damaged,
                    "a copy whose wallet cannot be read never takes the save's place");
            require(!r.setAside.empty() || saveEmpty,
                    "only a missing or empty save is restored with nothing set aside");
        }
        readEveryKey(store, log);
        migratesTheWallet(store);
        writable = store.writable();
        {
            // Whatever opening did (set aside, salvaged, restored), the store holds the save:
            // a second game reads it as it stands and writes nothing.
            lf::SqlitePrefStore second(path, log, lf::SyncMode::Normal,
                                       AntiCheatSystem::CheckSaveValues,
                                       std::chrono::milliseconds(0));
            require(second.inUse() && !second.writable(), "a save held is in use for another");
            require(!writable || sameEntries(second.entries(), store.entries()),
                    "a save in use reads as its holder wrote it");
            require(!second.setInt("Version", 3), "a save in use takes no change");
        }
        // The migration's first write on a new or reset save, then a balance the game
        // writes: signed with the save's salt, and with no other.
        const bool written = store.setInt("Version", AntiCheatSystem::kSaltedVersion);
        require(!writable || written, "a writable store takes a change");
        require(store.getInt("Version") == AntiCheatSystem::kSaltedVersion,
                "a change reads back at once");
        lf::WalletGuardStore game(store);
        game.setInt("CopperCoin", 4321);
        require(AntiCheatSystem::Verify(store) == WalletState::Sound,
                "a balance the game writes checks");
        const std::string salt = store.getString("CopperCoinSalt");
        require(AntiCheatSystem::WellFormedSalt(salt), "the save has a salt of its own");
        require(store.getString("CopperCoinCheck") != AntiCheatSystem::Checksum(4321, salt + "0"),
                "another salt signs otherwise");
        store.flush();
        held = store.entries();
    }
    require(!fs::exists(path + ".lock"), "the lock goes with the store");
    if (writable) {
        lf::SqlitePrefStore again(path, log, lf::SyncMode::Normal);
        require(again.takeReports().empty(), "the file the store left opens clean");
        require(sameEntries(again.entries(), held), "the file holds what the store held");
        require(AntiCheatSystem::Verify(again) == WalletState::Sound,
                "the signed balance checks once read back");
    }
    folder.empty();
    if (auto left = descriptorsIn(folder.path); !left.empty()) {
        for (const std::string& d : left) std::fprintf(stderr, "open: %s\n", d.c_str());
        lf::fuzz::fail("no descriptor is left open on the save's files");
    }
    return 0;
}
