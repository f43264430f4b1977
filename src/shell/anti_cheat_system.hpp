// The watch over the copper balance: a keyed checksum (the key is a setting of the build)
// stored beside the balance and rewritten with every change the game makes to it, so an edit
// from outside the game shows as a balance that does not match. Nothing is ever wiped, reset
// or taken: the main menu shows its notice (`cheat`), that is all. A fresh save, an old save
// without a checksum (adopted at start-up) and a save restored from a backup (balance and
// checksum together) never trip it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/pref_store.hpp"

namespace lf {

class Log;

class AntiCheatSystem {
public:
    // The checksum of a balance under the build's key (16 hex digits).
    static std::string Checksum(std::int32_t balance);
    // Whether a stored balance comes with a checksum that does not match it. No balance, or a
    // balance without a checksum, is not tampered with.
    static bool BalanceTampered(const PrefStore& store);
    // Writes the checksum of the balance as stored now (removes it when there is none).
    static void SignBalance(PrefStore& store);
    // At start-up, before any scene: adopts an old save's balance that has no checksum, and
    // says in the log when the balance does not match. Returns whether it does not.
    static bool CheckAtStartUp(PrefStore& store, Log* log);
};

// The store the game writes through: every write or removal of the copper balance (the
// settlement, the shop, the talents, the migration, the developer panel and command line,
// whatever else) also rewrites its checksum. Everything else passes straight through.
class WalletGuardStore : public PrefStore {
public:
    explicit WalletGuardStore(PrefStore& inner) : inner_(inner) {}

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override {
        return inner_.getInt(key, defaultValue);
    }
    float getFloat(std::string_view key, float defaultValue = 0) const override {
        return inner_.getFloat(key, defaultValue);
    }
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override {
        return inner_.getString(key, defaultValue);
    }
    bool hasKey(std::string_view key) const override { return inner_.hasKey(key); }
    const PrefValue* find(std::string_view key) const override { return inner_.find(key); }

    bool setInt(std::string_view key, std::int32_t value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    bool deleteAll() override { return inner_.deleteAll(); }
    // A batch that changes the balance carries its checksum along, in the same commit.
    bool applyBatch(const PrefBatch& batch) override;
    bool flush() override { return inner_.flush(); }
    std::vector<PrefEntry> entries() const override { return inner_.entries(); }

private:
    bool resign(std::string_view key, bool written);
    PrefStore& inner_;
};

}  // namespace lf
