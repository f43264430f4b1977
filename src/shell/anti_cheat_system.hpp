// The watch over the copper balance: a keyed checksum (the key is a setting of the build) of
// the balance and of the save's own random salt (made with the save, kept in it), stored
// beside the balance and rewritten with every change the game makes to it, so an edit from
// outside the game, or a balance and checksum copied from another save, shows as a balance
// that does not match. Nothing is ever wiped, reset or taken: the main menu shows its notice
// (`cheat`), that is all. A fresh save and a save restored from a backup (balance, salt and
// checksum together) never trip it; a save from before the salt (`Version` below 3) keeps its
// balance when its old checksum holds, or when it predates checksums, and the migration signs
// it anew (MigrationStep).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/keyed_hash.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_values_check.hpp"
#include "services/saved_data.hpp"

namespace lf {

class Log;

// What the save's wallet rows say.
enum class WalletState {
    Sound,     // no balance, or a balance its checksum confirms
    Unsigned,  // a balance without a checksum in a save from before checksums: adopted
    Legacy,    // a balance its checksum confirms under the scheme before salts
    Edited,    // a balance nothing confirms (edited, copied in, checksum or salt removed)
    Damaged,   // a wallet row that cannot be read (wrong type, empty cell, malformed salt)
};

class AntiCheatSystem {
public:
    // The layout version from which every wallet carries its salt (UpdateCtrl's).
    static constexpr int kSaltedVersion = 3;

    // The checksum of a balance under the build's key and a save's salt (16 hex digits).
    static std::string Checksum(std::int32_t balance, std::string_view salt);
    // The checksum before salts, only to carry old saves over.
    static std::string LegacyChecksum(std::int32_t balance);
    // A new salt from the system's entropy (32 hex digits).
    static std::string MakeSalt();
    static bool WellFormedSalt(std::string_view salt);
    // Whether key is one of the wallet's rows (the balance, its checksum, its salt).
    static bool IsWalletKey(std::string_view key);

    // The wallet as the save holds it. unreadable: keys whose stored cell could not be read
    // (the SQLite store knows them when it opens a file), counted as damage.
    static WalletState Verify(const PrefStore& store,
                              const std::vector<std::string>& unreadable = {});
    // Whether the balance is one nothing confirms (Edited or Damaged).
    static bool BalanceTampered(const PrefStore& store);
    // Writes the checksum of the balance as stored now, making the salt first when the save
    // has none (removes the checksum when there is no balance).
    static void SignBalance(PrefStore& store);
    // At start-up, before any scene: says in the log when the balance is not confirmed.
    // Changes nothing. Returns whether it is not.
    static bool CheckAtStartUp(const PrefStore& store, Log* log);
    // The store's check of a save file's values (SaveValuesCheck): Damaged for a wallet row
    // that cannot be read, Unconfirmed for an edited balance, Sound otherwise.
    static SaveValues CheckSaveValues(const PrefStore& values,
                                      const std::vector<std::string>& unreadable);
    // The migration's step to kSaltedVersion: a salt for every save, and a balance confirmed
    // under the old scheme (or from before checksums) signed anew with it; one nothing
    // confirms stays unconfirmed. A run kept unsigned (an older layout) and within the run's
    // bounds is signed with the save's new key. Raises `Version` to kSaltedVersion.
    static SavedBatch MigrationStep(const PrefStore& store);

    // The key that signs other values kept in this save (the kept run): the build's key mixed
    // with the save's salt. Nothing when the save has no usable salt.
    static std::optional<HashKey> SaveKey(const PrefStore& store);
    // The same, making and storing the salt first when the save has none.
    static std::optional<HashKey> SaveKeyMadeIfMissing(PrefStore& store);
};

// The store the game writes through: every write or removal of the copper balance (the
// settlement, the shop, the talents, the migration, the developer panel and command line,
// whatever else) carries its checksum in the same commit. Everything else passes straight
// through.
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
    // A batch that changes the balance carries its checksum (and a new save's salt) along.
    bool applyBatch(const PrefBatch& batch) override;
    bool flush() override { return inner_.flush(); }
    std::vector<PrefEntry> entries() const override { return inner_.entries(); }

private:
    bool resign(std::string_view key, bool written);
    PrefStore& inner_;
};

}  // namespace lf
