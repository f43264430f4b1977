// Files the game can always make again, kept between starts so it need not: the synthesised
// sounds and the painted sprites. An entry is found only under the exact key it was made for,
// mixed with the program's build id, and only when its bytes still match their checksum;
// anything else (no file, another key or build, a short or damaged file) reads as missing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Log;

class AssetCache {
public:
    // dir empty: a cache that keeps nothing. buildSalt: what tells builds apart, the
    // program's build id by default; with none the cache keeps nothing either, since it
    // could not tell another build's art from its own.
    explicit AssetCache(std::string dir, Log* log = nullptr);
    AssetCache(std::string dir, std::string buildSalt, Log* log);

    bool enabled() const { return !dir_.empty(); }
    const std::string& dir() const { return dir_; }

    // The bytes kept under name (letters, digits, '-', '_') for exactly this key, or nothing.
    // A file found damaged or of the wrong size is logged and left for store() to replace.
    std::optional<std::vector<std::uint8_t>> load(std::string_view name, std::uint64_t key) const;
    // Keeps the bytes under name for this key: written whole to a temporary name beside it
    // and renamed over the old entry, so no reader ever sees half a file. The folder is made
    // if missing. False (logged once) when it cannot be written; nothing else changes. Old
    // temporary files of the entry (left by a process killed while writing) are removed.
    bool store(std::string_view name, std::uint64_t key, std::span<const std::uint8_t> bytes);

    // The path of an entry (for tests that damage one); empty when disabled or a bad name.
    std::string pathOf(std::string_view name) const;

    // Largest entry kept: bigger ones are not written, and a header saying more is not read.
    static constexpr std::uint64_t kMaxBytes = 512ull << 20;

private:
    std::uint64_t fullKey(std::uint64_t key) const;
    void removeStaleTemporaries(std::string_view name) const;
    std::string dir_;
    std::string salt_;
    Log* log_;
    mutable bool warned_ = false;
};

// The player's cache folder for the game: $XDG_CACHE_HOME/lingfu, else $HOME/.cache/lingfu.
// A variable that is not an absolute path, or holds a ".." step, is ignored; empty when no
// usable folder is named (the game then makes its art on every start).
std::string defaultCacheDir();

}  // namespace lf
