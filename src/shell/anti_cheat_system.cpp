/*
 * Ties the copper balance to a keyed checksum kept beside it in the store. Checksum hashes the
 * balance's text under two words derived from the build's key; BalanceTampered recomputes and
 * compares it, and SignBalance rewrites it. WalletGuardStore passes single-key changes to the
 * inner store first and signs afterwards, while an integer balance in a batch has its checksum
 * added to that batch.
 */
#include "shell/anti_cheat_system.hpp"

#include <cstdio>
#include <variant>
#include <vector>

#include "core/item_keys.hpp"
#include "platform/os/log.hpp"
#include "shell/build_settings.hpp"

namespace lf {

namespace {

// SipHash-2-4: a keyed hash made for short messages, so that without the key nobody can
// compute the checksum of a balance of their choosing.
std::uint64_t rotl(std::uint64_t x, int b) {
    // b must stay within 1 to 63, because shifting by 64 is undefined; the rounds below use 13 to
    // 32.
    return (x << b) | (x >> (64 - b));
}

std::uint64_t sipHash(std::uint64_t k0, std::uint64_t k1, std::string_view m) {
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ k0, v1 = 0x646f72616e646f6dULL ^ k1,
                  v2 = 0x6c7967656e657261ULL ^ k0, v3 = 0x7465646279746573ULL ^ k1;
    auto round = [&] {
        v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
        v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
    };
    const std::size_t n = m.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        // Bytes are assembled low byte first by shifting, so the hash does not depend on the
        // machine's byte order.
        for (int b = 0; b < 8; ++b) w |= std::uint64_t(std::uint8_t(m[i + b])) << (8 * b);
        v3 ^= w;
        round(), round();
        v0 ^= w;
    }
    // The last word carries the length in its top byte and the 0 to 7 left-over bytes beneath. A
    // 13-byte message leaves 5 bytes for here and puts 13 on top.
    std::uint64_t last = std::uint64_t(n & 0xff) << 56;
    for (int b = 0; i + b < n; ++b) last |= std::uint64_t(std::uint8_t(m[i + b])) << (8 * b);
    v3 ^= last;
    round(), round();
    v0 ^= last;
    v2 ^= 0xff;
    round(), round(), round(), round();
    return v0 ^ v1 ^ v2 ^ v3;
}

// The two key words from the build's key text.
std::uint64_t keyWord(std::string_view key, std::uint64_t basis) {
    // Xor and multiplication by an odd number are both reversible in 64 bits, so two different
    // bases give two different words for the same key text.
    std::uint64_t h = basis;
    for (char c : key) h = (h ^ std::uint8_t(c)) * 0x100000001b3ULL;
    return h;
}

}  // namespace

std::string AntiCheatSystem::Checksum(std::int32_t balance) {
    const std::string_view key = build_settings::walletKey();
    std::uint64_t k0 = keyWord(key, 0xcbf29ce484222325ULL),
                  k1 = keyWord(key, 0x84222325cbf29ce4ULL);
    // The key's name is hashed along with the number, as name=value. Changing this format would
    // make the checksums already stored stop matching.
    std::string message = std::string(item_keys::kCopperCoin) + "=" + std::to_string(balance);
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx",
                  static_cast<unsigned long long>(sipHash(k0, k1, message)));
    return buf;
}

bool AntiCheatSystem::BalanceTampered(const PrefStore& store) {
    if (!store.hasKey(item_keys::kCopperCoin) || !store.hasKey(item_keys::kCopperCoinCheck))
        return false;
    // The balance is read with the same default as in SignBalance; the two must agree, or an
    // untouched balance would fail the comparison.
    return store.getString(item_keys::kCopperCoinCheck) !=
           Checksum(store.getInt(item_keys::kCopperCoin, 0));
}

void AntiCheatSystem::SignBalance(PrefStore& store) {
    if (store.hasKey(item_keys::kCopperCoin))
        store.setString(item_keys::kCopperCoinCheck,
                        Checksum(store.getInt(item_keys::kCopperCoin, 0)));
    else if (store.hasKey(item_keys::kCopperCoinCheck))
        store.deleteKey(item_keys::kCopperCoinCheck);
}

bool AntiCheatSystem::CheckAtStartUp(PrefStore& store, Log* log) {
    // Without this step an old balance would stay unsigned until its next change, since
    // BalanceTampered reports false when there is no checksum.
    if (store.hasKey(item_keys::kCopperCoin) && !store.hasKey(item_keys::kCopperCoinCheck)) {
        SignBalance(store);
        return false;
    }
    bool tampered = BalanceTampered(store);
    if (tampered && log) log->info("铜钱余额与校验不符：存档可能在游戏之外被改动过");
    return tampered;
}

// The inner write is an argument of this call, so it has finished before the body runs and
// SignBalance reads the new state. The result returned is that of the write, not of the signing.
bool WalletGuardStore::resign(std::string_view key, bool written) {
    if (key == item_keys::kCopperCoin) AntiCheatSystem::SignBalance(inner_);
    return written;
}

bool WalletGuardStore::setInt(std::string_view key, std::int32_t value) {
    return resign(key, inner_.setInt(key, value));
}

bool WalletGuardStore::setFloat(std::string_view key, float value) {
    return resign(key, inner_.setFloat(key, value));
}

bool WalletGuardStore::setString(std::string_view key, std::string_view value) {
    return resign(key, inner_.setString(key, value));
}

bool WalletGuardStore::applyBatch(const PrefBatch& batch) {
    const PrefEntry* balance = nullptr;
    for (const PrefEntry& e : batch.writes)
        if (e.key == item_keys::kCopperCoin) balance = &e;
    bool deletesBalance = false;
    for (const std::string& k : batch.deletes)
        if (k == item_keys::kCopperCoin) deletesBalance = true;
    if (!balance && !deletesBalance) return inner_.applyBatch(batch);
    if (balance)
        if (auto* v = std::get_if<std::int32_t>(&balance->value)) {
            // The caller's batch is const, so the checksum goes into a copy. It is computed from
            // the value in the batch, because the store still holds the old balance.
            PrefBatch signed_ = batch;
            signed_.writes.push_back({item_keys::kCopperCoinCheck, AntiCheatSystem::Checksum(*v)});
            return inner_.applyBatch(signed_);
        }
    // A balance of another type (a developer's edit) or removed: written, then signed as the
    // game reads it.
    return resign(item_keys::kCopperCoin, inner_.applyBatch(batch));
}

bool WalletGuardStore::deleteKey(std::string_view key) {
    return resign(key, inner_.deleteKey(key));
}

}  // namespace lf
