#include "shell/anti_cheat_system.hpp"

#include <cmath>
#include <variant>

#include "core/run_snapshot.hpp"
#include "platform/os/entropy.hpp"
#include "platform/os/log.hpp"
#include "services/item_keys.hpp"
#include "services/saved_data.hpp"
#include "shell/build_settings.hpp"

namespace lf {

namespace {

using item_keys::kCopperCoin;
using item_keys::kCopperCoinCheck;
using item_keys::kCopperCoinSalt;

// The two key words from the build's key text.
std::uint64_t keyWord(std::string_view key, std::uint64_t basis) {
    // Xor and multiplication by an odd number are both reversible in 64 bits, so two different
    // bases give two different words for the same key text.
    std::uint64_t h = basis;
    for (char c : key) h = (h ^ std::uint8_t(c)) * 0x100000001b3ULL;
    return h;
}

HashKey buildKey() {
    const std::string_view key = build_settings::walletKey();
    return {keyWord(key, 0xcbf29ce484222325ULL), keyWord(key, 0x84222325cbf29ce4ULL)};
}

std::string balanceText(std::int32_t balance) {
    return std::string(kCopperCoin) + "=" + std::to_string(balance);
}

// The salt as stored, when it is one.
std::optional<std::string> storedSalt(const PrefStore& store) {
    const PrefValue* v = store.find(kCopperCoinSalt);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    if (!s || !AntiCheatSystem::WellFormedSalt(*s)) return std::nullopt;
    return *s;
}

// A save from before salts (a version below the salted one, or none): an unreadable version
// counts as current, so it adopts nothing.
bool predatesSalts(const PrefStore& store) {
    std::optional<std::int32_t> v = SavedData(&store, nullptr).findInt("Version");
    return v && *v < AntiCheatSystem::kSaltedVersion;
}

HashKey keyFromSalt(std::string_view salt) {
    const HashKey k = buildKey();
    const std::string s(salt);
    return {keyedHash(k, "save key 0:" + s), keyedHash(k, "save key 1:" + s)};
}

}  // namespace

std::string AntiCheatSystem::Checksum(std::int32_t balance, std::string_view salt) {
    return keyedHashHex(buildKey(), balanceText(balance) + ";salt=" + std::string(salt));
}

std::string AntiCheatSystem::LegacyChecksum(std::int32_t balance) {
    return keyedHashHex(buildKey(), balanceText(balance));
}

std::string AntiCheatSystem::MakeSalt() {
    constexpr char kHex[] = "0123456789abcdef";
    std::string salt;
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t w = entropySeed();
        for (int b = 0; b < 16; ++b) salt += kHex[(w >> (4 * b)) & 0xF];
    }
    return salt;
}

bool AntiCheatSystem::WellFormedSalt(std::string_view salt) {
    if (salt.size() != 32) return false;
    for (char c : salt)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool AntiCheatSystem::IsWalletKey(std::string_view key) {
    return key == kCopperCoin || key == kCopperCoinCheck || key == kCopperCoinSalt;
}

WalletState AntiCheatSystem::Verify(const PrefStore& store,
                                    const std::vector<std::string>& unreadable) {
    for (const std::string& k : unreadable)
        if (IsWalletKey(k)) return WalletState::Damaged;
    const PrefValue* balanceRow = store.find(kCopperCoin);
    const PrefValue* checkRow = store.find(kCopperCoinCheck);
    const PrefValue* saltRow = store.find(kCopperCoinSalt);
    // A whole number kept as a float is the balance the game reads (SavedData's rule).
    std::optional<std::int32_t> balanceValue;
    if (auto* i = balanceRow ? std::get_if<std::int32_t>(balanceRow) : nullptr) balanceValue = *i;
    if (auto* f = balanceRow ? std::get_if<float>(balanceRow) : nullptr)
        if (std::isfinite(*f) && std::trunc(*f) == *f && std::fabs(*f) < 2147483520.f)
            balanceValue = std::int32_t(*f);
    const std::int32_t* balance = balanceValue ? &*balanceValue : nullptr;
    const auto* check = checkRow ? std::get_if<std::string>(checkRow) : nullptr;
    const auto* salt = saltRow ? std::get_if<std::string>(saltRow) : nullptr;
    if ((balanceRow && !balance) || (checkRow && !check) || (saltRow && !salt) ||
        (salt && !WellFormedSalt(*salt)))
        return WalletState::Damaged;
    if (!balance) return WalletState::Sound;
    const bool old = predatesSalts(store);
    if (!check) return old ? WalletState::Unsigned : WalletState::Edited;
    if (salt && *check == Checksum(*balance, *salt)) return WalletState::Sound;
    if (old && *check == LegacyChecksum(*balance)) return WalletState::Legacy;
    return WalletState::Edited;
}

bool AntiCheatSystem::BalanceTampered(const PrefStore& store) {
    const WalletState s = Verify(store);
    return s == WalletState::Edited || s == WalletState::Damaged;
}

void AntiCheatSystem::SignBalance(PrefStore& store) {
    if (!store.hasKey(kCopperCoin)) {
        if (store.hasKey(kCopperCoinCheck)) SavedData::remove(store, kCopperCoinCheck);
        return;
    }
    SavedBatch b;
    std::optional<std::string> salt = storedSalt(store);
    if (!salt) {
        salt = MakeSalt();
        b.set(kCopperCoinSalt, *salt);
    }
    b.set(kCopperCoinCheck, Checksum(store.getInt(kCopperCoin, 0), *salt));
    b.commit(store);
}

bool AntiCheatSystem::CheckAtStartUp(const PrefStore& store, Log* log) {
    bool tampered = BalanceTampered(store);
    if (tampered && log) log->info("铜钱余额与校验不符：存档可能在游戏之外被改动过");
    return tampered;
}

SaveValues AntiCheatSystem::CheckSaveValues(const PrefStore& values,
                                            const std::vector<std::string>& unreadable) {
    switch (Verify(values, unreadable)) {
        case WalletState::Damaged:
            return SaveValues::Damaged;
        case WalletState::Edited:
            return SaveValues::Unconfirmed;
        default:
            return SaveValues::Sound;
    }
}

SavedBatch AntiCheatSystem::MigrationStep(const PrefStore& store) {
    SavedBatch b;
    const WalletState state = Verify(store);
    std::optional<std::string> salt = storedSalt(store);
    // Every wallet but a damaged one gets a salt of its own. A confirmed old balance is signed
    // under it; an unconfirmed one keeps what it has: under a new salt its old checksum still
    // matches nothing.
    const bool resign = state == WalletState::Unsigned || state == WalletState::Legacy;
    if (!salt && state != WalletState::Damaged) {
        salt = MakeSalt();
        b.set(kCopperCoinSalt, *salt);
    }
    if (resign) b.set(kCopperCoinCheck, Checksum(store.getInt(kCopperCoin, 0), *salt));
    // A run kept before kept runs were signed is signed now with the save's key, when its
    // values lie within what a run reaches; one that does not is left to be refused (and told)
    // as a layout this build does not read. After this step no unsigned run is ever read.
    const PrefValue* kept = store.find(kKeptRunKey);
    const auto* keptText = kept ? std::get_if<std::string>(kept) : nullptr;
    if (salt && keptText) {
        const SnapshotDecode old = decodeUnsignedRunSnapshot(*keptText);
        if (old.run) b.set(kKeptRunKey, encodeRunSnapshot(*old.run, keyFromSalt(*salt)));
    }
    b.set("Version", std::int32_t(kSaltedVersion));
    return b;
}

std::optional<HashKey> AntiCheatSystem::SaveKey(const PrefStore& store) {
    std::optional<std::string> salt = storedSalt(store);
    if (!salt) return std::nullopt;
    return keyFromSalt(*salt);
}

std::optional<HashKey> AntiCheatSystem::SaveKeyMadeIfMissing(PrefStore& store) {
    if (std::optional<HashKey> k = SaveKey(store)) return k;
    // A damaged salt is left for the wallet's watch to tell; nothing is signed over it.
    if (store.hasKey(kCopperCoinSalt)) return std::nullopt;
    const std::string salt = MakeSalt();
    SavedData::set(store, kCopperCoinSalt, salt);
    return keyFromSalt(salt);
}

bool WalletGuardStore::resign(std::string_view key, bool written) {
    if (key == kCopperCoin) AntiCheatSystem::SignBalance(inner_);
    return written;
}

bool WalletGuardStore::setInt(std::string_view key, std::int32_t value) {
    if (key == kCopperCoin) return applyBatch({{}, {{std::string(key), value}}});
    return inner_.setInt(key, value);
}

bool WalletGuardStore::setFloat(std::string_view key, float value) {
    return resign(key, inner_.setFloat(key, value));
}

bool WalletGuardStore::setString(std::string_view key, std::string_view value) {
    return resign(key, inner_.setString(key, value));
}

bool WalletGuardStore::applyBatch(const PrefBatch& batch) {
    const PrefEntry* balance = nullptr;
    const PrefEntry* saltWrite = nullptr;
    for (const PrefEntry& e : batch.writes) {
        if (e.key == kCopperCoin) balance = &e;
        if (e.key == kCopperCoinSalt) saltWrite = &e;
    }
    bool deletesBalance = false;
    for (const std::string& k : batch.deletes)
        if (k == kCopperCoin) deletesBalance = true;
    if (!balance && !deletesBalance) return inner_.applyBatch(batch);
    if (balance)
        if (auto* v = std::get_if<std::int32_t>(&balance->value)) {
            PrefBatch signed_ = batch;
            std::optional<std::string> salt;
            if (saltWrite)
                if (auto* s = std::get_if<std::string>(&saltWrite->value))
                    if (AntiCheatSystem::WellFormedSalt(*s)) salt = *s;
            if (!salt && !saltWrite) salt = storedSalt(inner_);
            if (!salt) {
                salt = AntiCheatSystem::MakeSalt();
                signed_.writes.push_back({kCopperCoinSalt, *salt});
            }
            signed_.writes.push_back({kCopperCoinCheck, AntiCheatSystem::Checksum(*v, *salt)});
            return inner_.applyBatch(signed_);
        }
    // A balance of another type (a developer's edit) or removed: written, then signed as the
    // game reads it.
    return resign(kCopperCoin, inner_.applyBatch(batch));
}

bool WalletGuardStore::deleteKey(std::string_view key) {
    return resign(key, inner_.deleteKey(key));
}

}  // namespace lf
