#include "core/run_snapshot.hpp"

#include <cmath>

#include "core/run_bounds.hpp"
#include "platform/os/bit_cast.hpp"
#include "platform/store/pref_store.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {

// The text: "lfrun <version> <length> <checksum> <payload>", the version and length in
// decimal, the checksum in hex and the payload in hex, lower case throughout. The checksum is
// the save's keyed hash of version, length and payload in sixteen digits; the unsigned layouts
// before it (1 and 2) carried an FNV-1a over the same in eight. The payload is the fields below
// in their order: integers and floats as four little-endian bytes, the seed as eight, small
// counts as one; an older version's payload stops before the fields added since.
constexpr std::string_view kTag = "lfrun ";
constexpr std::size_t kMaxPayload = 1024;  // far above any layout; refused before it is read

template <class Io, class Run>
void visit(Io& io, Run& r, std::uint32_t version) {
    io.i32(r.role);
    io.i32(r.gameLevel);
    io.i32(r.gameMode);
    io.i32(r.difficulty);
    io.i32(r.customSlot);
    io.i32(r.treasure);
    io.i32(r.minute);
    io.i32(r.second);
    io.i32(r.killNumber);
    io.i32(r.coinsDue);
    for (auto& k : r.kindKills) io.i32(k);
    io.i32(r.useNum);
    io.i32(r.sceneTimeClock);
    io.flags(r.isLoop, r.isReborn, r.levelUpPending, r.passivePending);
    for (auto& f : r.manager) io.f32(f);
    auto& p = r.player;
    io.i32(p.level);
    for (auto* f :
         {&p.currentExp, &p.maxExp, &p.upExp, &p.currentHealth, &p.maxHealth, &p.attackPower,
          &p.defend, &p.speed, &p.lifeRecover, &p.addExp, &p.magicPower, &p.suckBlood,
          &p.attackDefend, &p.petAttackSpeed, &p.afterAttackTime, &p.attackSpeed, &p.attackRange})
        io.f32(*f);
    for (auto& l : r.skillLevel) io.u8(l);
    for (auto& s : r.learnOrder) io.u8(s);
    io.u8(r.learnedCount);
    io.i32(r.shieldNum);
    io.f32(r.additionalLightningPower);
    io.f32(r.treasureWeaponPower);
    if (version >= 2) io.u64(r.seed);
}

struct Bytes {
    std::array<std::uint8_t, kMaxPayload> data{};
    std::size_t size = 0;
};

struct Writer {
    Bytes& out;
    void u8(std::uint8_t v) {
        if (out.size < out.data.size()) out.data[out.size++] = v;
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(std::uint8_t(v >> (8 * i)));
    }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void f32(float v) { u32(bitCast<std::uint32_t>(v)); }
    void u64(std::uint64_t v) {
        u32(std::uint32_t(v));
        u32(std::uint32_t(v >> 32));
    }
    void flags(bool a, bool b, bool c, bool d) {
        u8(std::uint8_t((a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0) | (d ? 8 : 0)));
    }
};

// Reads stop at the end of the payload; a read past it marks the whole read as failed.
struct Reader {
    const Bytes& in;
    std::size_t at = 0;
    bool failed = false;
    void u8(std::uint8_t& v) {
        if (at >= in.size) {
            failed = true;
            v = 0;
            return;
        }
        v = in.data[at++];
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            u8(b);
            v |= std::uint32_t(b) << (8 * i);
        }
        return v;
    }
    void i32(std::int32_t& v) { v = std::int32_t(u32()); }
    void f32(float& v) { v = bitCast<float>(u32()); }
    void u64(std::uint64_t& v) {
        const std::uint64_t low = u32();
        v = low | std::uint64_t(u32()) << 32;
    }
    void flags(bool& a, bool& b, bool& c, bool& d) {
        std::uint8_t v = 0;
        u8(v);
        if (v & ~0x0Fu) failed = true;
        a = v & 1;
        b = v & 2;
        c = v & 4;
        d = v & 8;
    }
};

// Counts the payload's bytes without writing them.
struct Sizer {
    std::size_t size = 0;
    void u8(std::uint8_t) { size += 1; }
    void i32(std::int32_t) { size += 4; }
    void f32(float) { size += 4; }
    void u64(std::uint64_t) { size += 8; }
    void flags(bool, bool, bool, bool) { size += 1; }
};

std::size_t payloadSize(std::uint32_t version) {
    Sizer s;
    const RunSnapshot r;
    visit(s, r, version);
    return s.size;
}

constexpr std::size_t kSumDigits = 16;
constexpr std::size_t kUnsignedSumDigits = 8;

// The unsigned layouts' check: FNV-1a over the same bytes.
std::uint32_t unsignedChecksum(std::uint32_t version, std::uint32_t length, const Bytes& payload) {
    std::uint32_t h = 2166136261u;
    auto mix = [&h](std::uint8_t b) {
        h ^= b;
        h *= 16777619u;
    };
    for (std::uint32_t v : {version, length})
        for (int i = 0; i < 4; ++i) mix(std::uint8_t(v >> (8 * i)));
    for (std::size_t i = 0; i < payload.size; ++i) mix(payload.data[i]);
    return h;
}

std::uint64_t checksum(const HashKey& key, std::uint32_t version, std::uint32_t length,
                       const Bytes& payload) {
    std::array<char, 8 + kMaxPayload> message{};
    std::size_t n = 0;
    for (std::uint32_t v : {version, length})
        for (int i = 0; i < 4; ++i) message[n++] = char(std::uint8_t(v >> (8 * i)));
    for (std::size_t i = 0; i < payload.size; ++i) message[n++] = char(payload.data[i]);
    return keyedHash(key, std::string_view(message.data(), n));
}

constexpr char kHex[] = "0123456789abcdef";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A decimal field of at most `maxDigits` digits, without leading zeros, followed by one space;
// moves `at` past it.
bool readDecimal(std::string_view text, std::size_t& at, std::size_t maxDigits,
                 std::uint32_t& out) {
    std::size_t digits = 0;
    std::uint32_t v = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        if (++digits > maxDigits) return false;
        v = v * 10 + std::uint32_t(text[at] - '0');
        ++at;
    }
    if (digits == 0 || at >= text.size() || text[at] != ' ') return false;
    if (digits > 1 && text[at - digits] == '0') return false;  // one way to write each number
    ++at;
    out = v;
    return true;
}

bool finite(float f) {
    return std::isfinite(f);
}

// Every value one a run can hold: the choices the game offers, a player record, skills whose
// learning order names exactly the learned ones.
bool plausible(const RunSnapshot& r) {
    auto within = [](std::int32_t v, std::int32_t lo, std::int32_t hi) {
        return v >= lo && v <= hi;
    };
    if (!within(r.role, 0, 3) || !within(r.gameLevel, 0, 10) || !within(r.gameMode, 0, 3) ||
        !within(r.difficulty, 0, 4) || !within(r.customSlot, 0, 3) ||
        !(within(r.treasure, 0, 4) || r.treasure == 999))
        return false;
    // Counters keep room to grow: a hand-edited text near the int limit would overflow at the
    // run's next kill or level. No run comes near a thousand million of anything.
    constexpr std::int32_t kCount = 1'000'000'000;
    if (!within(r.minute, 0, kCount) || !within(r.second, 0, 59) ||
        !within(r.killNumber, 0, kCount) || !within(r.coinsDue, 0, kCount) ||
        !within(r.useNum, 0, kCount) || !within(r.sceneTimeClock, 0, 1) ||
        !within(r.shieldNum, 0, kCount))
        return false;
    for (std::int32_t k : r.kindKills)
        if (!within(k, 0, kCount)) return false;
    for (float f : r.manager)
        if (!finite(f)) return false;
    const auto& p = r.player;
    if (!within(p.level, 1, kCount)) return false;
    for (float f : {p.currentExp, p.maxExp, p.upExp, p.currentHealth, p.maxHealth, p.attackPower,
                    p.defend, p.speed, p.lifeRecover, p.addExp, p.magicPower, p.suckBlood,
                    p.attackDefend, p.petAttackSpeed, p.afterAttackTime, p.attackSpeed,
                    p.attackRange, r.additionalLightningPower, r.treasureWeaponPower})
        if (!finite(f)) return false;
    // Health may be 0 or below: a run kept as the player fell continues into that fall.
    if (!(p.maxHealth > 0.f) || !(p.maxExp > 0.f)) return false;
    if (!run_bounds::withinRunBounds(r)) return false;
    if (r.learnedCount > RunSnapshot::kSkills) return false;
    std::array<bool, RunSnapshot::kSkills> inOrder{};
    for (std::size_t i = 0; i < RunSnapshot::kSkills; ++i) {
        const std::uint8_t s = r.learnOrder[i];
        if (i >= r.learnedCount) {
            if (s != 0) return false;  // unused places are written as 0
            continue;
        }
        if (s >= RunSnapshot::kSkills || inOrder[s]) return false;
        inOrder[s] = true;
    }
    for (std::size_t s = 0; s < RunSnapshot::kSkills; ++s) {
        if (r.skillLevel[s] > 5) return false;
        if ((r.skillLevel[s] > 0) != inOrder[s]) return false;
    }
    return true;
}

}  // namespace

std::string encodeRunSnapshot(const RunSnapshot& run, const HashKey& key) {
    Bytes payload;
    Writer w{payload};
    visit(w, run, std::uint32_t(RunSnapshot::kVersion));
    const auto version = std::uint32_t(RunSnapshot::kVersion);
    const auto length = std::uint32_t(payload.size);
    const std::uint64_t sum = checksum(key, version, length, payload);
    std::string text(kTag);
    text += std::to_string(version);
    text += ' ';
    text += std::to_string(length);
    text += ' ';
    for (int i = int(kSumDigits) - 1; i >= 0; --i) text += kHex[(sum >> (4 * i)) & 0xF];
    text += ' ';
    text.reserve(text.size() + 2 * payload.size);
    for (std::size_t i = 0; i < payload.size; ++i) {
        text += kHex[payload.data[i] >> 4];
        text += kHex[payload.data[i] & 0xF];
    }
    return text;
}

namespace {

// key: the save's, for the signed layout; null for the unsigned ones.
SnapshotDecode decode(std::string_view text, const HashKey* key) noexcept {
    const bool signedLayout = key != nullptr;
    const std::size_t digits = signedLayout ? kSumDigits : kUnsignedSumDigits;
    auto refuse = [](SnapshotFault f) { return SnapshotDecode{std::nullopt, f}; };
    if (text.empty()) return refuse(SnapshotFault::Empty);
    if (text.substr(0, kTag.size()) != kTag) return refuse(SnapshotFault::Format);
    std::size_t at = kTag.size();
    std::uint32_t version = 0, length = 0;
    if (!readDecimal(text, at, 9, version) || !readDecimal(text, at, 9, length))
        return refuse(SnapshotFault::Format);
    // The layout first: how long its checksum is depends on it.
    if (signedLayout ? version != std::uint32_t(RunSnapshot::kVersion)
                     : version < std::uint32_t(RunSnapshot::kOldestVersion) ||
                           version > std::uint32_t(RunSnapshot::kLastUnsignedVersion))
        return refuse(SnapshotFault::Version);
    if (text.size() - at < digits + 1 || text[at + digits] != ' ')
        return refuse(SnapshotFault::Format);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = hexDigit(text[at + i]);
        if (d < 0) return refuse(SnapshotFault::Format);
        sum = (sum << 4) | std::uint64_t(d);
    }
    at += digits + 1;
    const std::size_t expected = payloadSize(version);
    const std::string_view hex = text.substr(at);
    if (length != expected || hex.size() != 2 * std::size_t(length))
        return refuse(SnapshotFault::Length);

    Bytes payload;
    payload.size = length;
    for (std::size_t i = 0; i < payload.size; ++i) {
        const int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return refuse(SnapshotFault::Format);
        payload.data[i] = std::uint8_t(hi << 4 | lo);
    }
    const std::uint64_t expectedSum = signedLayout ? checksum(*key, version, length, payload)
                                                   : unsignedChecksum(version, length, payload);
    if (expectedSum != sum) return refuse(SnapshotFault::Checksum);

    RunSnapshot run;
    Reader r{payload};
    visit(r, run, version);
    if (r.failed || r.at != payload.size || !plausible(run)) return refuse(SnapshotFault::Values);
    return {run, SnapshotFault::None};
}

}  // namespace

SnapshotDecode decodeRunSnapshot(std::string_view text, const HashKey& key) noexcept {
    return decode(text, &key);
}

SnapshotDecode decodeUnsignedRunSnapshot(std::string_view text) noexcept {
    return decode(text, nullptr);
}

const char* snapshotFaultName(SnapshotFault fault) {
    switch (fault) {
        case SnapshotFault::None:
            return "none";
        case SnapshotFault::Empty:
            return "empty";
        case SnapshotFault::Format:
            return "format";
        case SnapshotFault::Version:
            return "version";
        case SnapshotFault::Length:
            return "length";
        case SnapshotFault::Checksum:
            return "checksum";
        case SnapshotFault::Values:
            return "values";
    }
    return "unknown";
}

void forgetKeptRun(PrefStore& store) {
    if (store.hasKey(kKeptRunKey)) SavedData::remove(store, kKeptRunKey);
}

}  // namespace lf
