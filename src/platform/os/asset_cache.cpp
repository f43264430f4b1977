/*
 * Stores blocks of bytes as files in one folder, each a 32-byte header followed by the bytes, and
 * gives them back only when header and checksum agree. load and store both go through pathOf and
 * fullKey, so they name and key an entry alike. An empty dir_ switches the cache off: pathOf then
 * answers an empty path, on which both give up.
 */
#include "platform/os/asset_cache.hpp"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/os/build_id.hpp"
#include "platform/os/hash64.hpp"
#include "platform/os/log.hpp"

namespace lf {

namespace {

namespace fs = std::filesystem;

// Header of every entry, in the machine's own byte order (a cache never leaves its machine;
// the order is part of the key all the same).
constexpr char kMagic[8] = {'L', 'F', 'A', 'S', 'S', 'E', 'T', '1'};
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint64_t size;
    std::uint64_t checksum;
};
// The header is read and written as raw memory, so its size is part of the file format: 8 + 3 * 8
// = 32, with no padding.
static_assert(sizeof(Header) == 32);

// The name becomes part of a file name, so '/' and '.' are refused: it cannot point outside dir_,
// and the ".bin.tmp-" prefix of one entry does not match another's files.
bool goodName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}

struct File {
    std::FILE* f = nullptr;
    ~File() {
        if (f) std::fclose(f);
    }
};

// getenv gives null for an unset variable; an empty one fails on its first character. Whole steps
// are compared, so /a/..b passes and /a/../b does not.
bool usableFolder(const char* value) {
    if (!value || value[0] != '/') return false;
    for (const fs::path& step : fs::path(value))
        if (step == "..") return false;
    return true;
}

}  // namespace

AssetCache::AssetCache(std::string dir, Log* log)
    : AssetCache(std::move(dir), programBuildId(), log) {}

AssetCache::AssetCache(std::string dir, std::string buildSalt, Log* log)
    : dir_(std::move(dir)), salt_(std::move(buildSalt)), log_(log) {
    // programBuildId is empty off Linux or when the program has no build id note. Clearing dir_ is
    // enough to turn the cache off, since enabled() looks at nothing else.
    if (!dir_.empty() && salt_.empty()) {
        if (log_) log_->info("cache: this build carries no build id, so nothing is cached");
        dir_.clear();
    }
}

std::uint64_t AssetCache::fullKey(std::uint64_t key) const {
    // Pointer size separates 32-bit and 64-bit builds. A change to this mix turns the existing
    // entries into misses.
    return KeyHasher{}.add(key).add(salt_).add(std::uint32_t(sizeof(void*))).value();
}

std::string AssetCache::pathOf(std::string_view name) const {
    if (!enabled() || !goodName(name)) return {};
    return (fs::path(dir_) / (std::string(name) + ".bin")).string();
}

std::optional<std::vector<std::uint8_t>> AssetCache::load(std::string_view name,
                                                          std::uint64_t key) const {
    std::string path = pathOf(name);
    if (path.empty()) return std::nullopt;
    File in{std::fopen(path.c_str(), "rb")};
    if (!in.f) return std::nullopt;  // not made yet: the ordinary first start
    auto damaged = [&](const char* why) -> std::optional<std::vector<std::uint8_t>> {
        if (log_) log_->info("cache: " + std::string(name) + " is " + why + "; making it again");
        return std::nullopt;
    };
    Header h{};
    if (std::fread(&h, sizeof h, 1, in.f) != 1) return damaged("cut short");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return damaged("not a cache entry");
    if (h.key != fullKey(key)) return std::nullopt;  // made for other recipes or another build
    // Tested before the vector is made, since a garbled size would otherwise be allocated.
    if (h.size > kMaxBytes) return damaged("of an impossible size");
    std::vector<std::uint8_t> bytes(h.size);
    if (h.size && std::fread(bytes.data(), 1, h.size, in.f) != h.size) return damaged("cut short");
    // Nothing may follow: a longer file is not the one this header describes.
    if (std::fgetc(in.f) != EOF) return damaged("longer than it says");
    if (hash64(bytes.data(), bytes.size()) != h.checksum) return damaged("damaged");
    return bytes;
}

bool AssetCache::store(std::string_view name, std::uint64_t key,
                       std::span<const std::uint8_t> bytes) {
    std::string path = pathOf(name);
    if (path.empty() || bytes.size() > kMaxBytes) return false;
    auto fail = [&](const std::string& why) {
        // Only the first failure of this cache object is logged; a later success does not reset
        // warned_.
        if (log_ && !warned_)
            log_->info("cache: cannot keep " + std::string(name) + " in " + dir_ + " (" + why +
                       "); it is made again at the next start");
        warned_ = true;
        return false;
    };
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return fail(ec.message());
    // Shared by the caches of this process, so two threads storing the same entry get different
    // numbers.
    static std::atomic<unsigned> counter{0};
    // Unique to this process and call, and made exclusively ("x"): never another's file.
    std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = fullKey(key);
    h.size = bytes.size();
    h.checksum = hash64(bytes.data(), bytes.size());
    {
        File out{std::fopen(temp.c_str(), "wbx")};
        if (!out.f) return fail(std::strerror(errno));
        bool ok =
            std::fwrite(&h, sizeof h, 1, out.f) == 1 &&
            (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out.f) == bytes.size());
        // fclose writes out what is still buffered, so its result counts too; it stands first so
        // that the file is closed even after a failed write.
        ok = std::fclose(out.f) == 0 && ok;
        out.f = nullptr;
        if (!ok) {
            fs::remove(temp, ec);
            return fail("writing failed");
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // A separate code, so the reason in ec is still there for the log.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
    removeStaleTemporaries(name);
    return true;
}

void AssetCache::removeStaleTemporaries(std::string_view name) const {
    // A process killed while writing leaves its temporary file behind. One an hour old is
    // nobody's any more (a whole entry is written in well under a second).
    const std::string prefix = std::string(name) + ".bin.tmp-";
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code ec;
    // An error ends the scan quietly: the entry itself is already in place.
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.rfind(prefix, 0) != 0) continue;
        // Kept apart from ec, so a file that vanished meanwhile does not stop the loop.
        std::error_code timeError;
        auto when = fs::last_write_time(it->path(), timeError);
        if (!timeError && when < cutoff) fs::remove(it->path(), timeError);
    }
}

// A relative XDG_CACHE_HOME falls through to HOME; an empty result, given to AssetCache as its
// dir, makes a disabled cache.
std::string defaultCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (usableFolder(xdg)) return (fs::path(xdg) / "lingfu").string();
    const char* home = std::getenv("HOME");
    if (usableFolder(home)) return (fs::path(home) / ".cache" / "lingfu").string();
    return {};
}

}  // namespace lf
