// A kept run's text, as the next start reads it from the store. The first byte says how the
// rest is used: as the text itself, which gives a snapshot only with a fault of None and then
// reads back the same once written (and so does a run kept unsigned by an earlier build, as
// the migration reads it); as edits to a snapshot (a field, then four bytes of its
// value), whose text must read back to it unless it holds values no run reaches, and never
// under another save's key; or as such a snapshot's text with one character changed, which
// must be refused. Whatever is accepted lies within what a run reaches.

#include "core/run_snapshot.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/run_bounds.hpp"
#include "fuzz_check.hpp"

using lf::fuzz::require;

namespace {

const lf::HashKey kKey{0x5a1e2c7f9b3d48e6ULL, 0xa0c4f1b7d2e9a6c3ULL};
const lf::HashKey kOtherSave{0x5a1e2c7f9b3d48e6ULL, 0xa0c4f1b7d2e9a6c2ULL};

// What an accepted snapshot must hold, whatever the bounds say in detail: a clock the run's
// record can count in seconds, a level on the experience curve and stats whose sums stay
// finite (no NaN once added up in the run).
void withinReach(const lf::RunSnapshot& r) {
    require(r.minute >= 0 && r.minute <= lf::run_bounds::kMaxMinute, "the minute is bounded");
    const lf::run_bounds::CurvePoint at = lf::run_bounds::curveAt(r.player.level);
    require(at.reachable && r.player.upExp == at.upExp, "the level lies on the experience curve");
    require(r.player.maxExp > 0.f, "every level costs experience");
    const auto& p = r.player;
    double sum = 0;
    for (float f : {p.currentExp, p.maxExp, p.currentHealth, p.maxHealth, p.attackPower, p.defend,
                    p.speed, p.lifeRecover, p.addExp, p.magicPower, p.suckBlood, p.attackDefend,
                    p.petAttackSpeed, p.attackSpeed, p.attackRange})
        sum += std::fabs(double(f));
    require(sum <= 20 * lf::run_bounds::kMaxAmount, "no stat is beyond a run's reach");
    require(p.afterAttackTime > 0.f && p.attackSpeed > 0.f, "the attack has a rate");
}

using Field = std::variant<std::int32_t*, float*, std::uint8_t*, bool*, std::uint64_t*>;

// Every value of the snapshot, each once.
std::vector<Field> fieldsOf(lf::RunSnapshot& r) {
    std::vector<Field> f{&r.role,
                         &r.gameLevel,
                         &r.gameMode,
                         &r.difficulty,
                         &r.customSlot,
                         &r.treasure,
                         &r.minute,
                         &r.second,
                         &r.killNumber,
                         &r.coinsDue,
                         &r.useNum,
                         &r.sceneTimeClock,
                         &r.isLoop,
                         &r.isReborn,
                         &r.levelUpPending,
                         &r.passivePending,
                         &r.learnedCount,
                         &r.shieldNum,
                         &r.additionalLightningPower,
                         &r.treasureWeaponPower,
                         &r.seed};
    for (auto& k : r.kindKills) f.push_back(&k);
    for (auto& m : r.manager) f.push_back(&m);
    for (auto& l : r.skillLevel) f.push_back(&l);
    for (auto& o : r.learnOrder) f.push_back(&o);
    auto& p = r.player;
    f.push_back(&p.level);
    for (float* v :
         {&p.currentExp, &p.maxExp, &p.upExp, &p.currentHealth, &p.maxHealth, &p.attackPower,
          &p.defend, &p.speed, &p.lifeRecover, &p.addExp, &p.magicPower, &p.suckBlood,
          &p.attackDefend, &p.petAttackSpeed, &p.afterAttackTime, &p.attackSpeed, &p.attackRange})
        f.push_back(v);
    return f;
}

// A snapshot from edits: each is a field's number and four bytes of its new value.
lf::RunSnapshot edited(std::string_view edits) {
    lf::RunSnapshot r;
    std::vector<Field> fields = fieldsOf(r);
    while (edits.size() >= 5) {
        const Field& field = fields[static_cast<unsigned char>(edits[0]) % fields.size()];
        std::uint32_t bits = 0;
        std::memcpy(&bits, edits.data() + 1, 4);
        edits.remove_prefix(5);
        if (auto* i = std::get_if<std::int32_t*>(&field)) **i = std::int32_t(bits);
        if (auto* f = std::get_if<float*>(&field)) std::memcpy(*f, &bits, 4);
        if (auto* u = std::get_if<std::uint8_t*>(&field)) **u = std::uint8_t(bits);
        if (auto* b = std::get_if<bool*>(&field)) **b = bits & 1;
        // Both halves of the seed from the four bytes.
        if (auto* s = std::get_if<std::uint64_t*>(&field))
            **s = std::uint64_t(bits) << 32 | std::uint32_t(bits * 2654435761u);
    }
    return r;
}

void readsBackTheSame(const lf::RunSnapshot& run) {
    const std::string text = lf::encodeRunSnapshot(run, kKey);
    auto again = lf::decodeRunSnapshot(text, kKey);
    require(again.run.has_value(), "a snapshot read from a text reads back once written");
    require(*again.run == run, "a snapshot reads back the same");
    require(lf::encodeRunSnapshot(*again.run, kKey) == text,
            "a snapshot read back is written the same");
    withinReach(*again.run);
    require(lf::decodeRunSnapshot(text, kOtherSave).fault == lf::SnapshotFault::Checksum,
            "another save's key does not read it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {  // the text as the store holds it
            auto read = lf::decodeRunSnapshot(rest, kKey);
            require(read.run.has_value() == (read.fault == lf::SnapshotFault::None),
                    "a text gives a snapshot or a fault, never both");
            require(lf::snapshotFaultName(read.fault) != nullptr, "every fault has a name");
            if (read.run) readsBackTheSame(*read.run);
            // The migration's reader of runs kept unsigned by earlier builds: what it takes
            // lies within the same bounds, and is signed as any run is.
            auto old = lf::decodeUnsignedRunSnapshot(rest);
            require(old.run.has_value() == (old.fault == lf::SnapshotFault::None),
                    "an unsigned text gives a snapshot or a fault, never both");
            require(!(old.run && read.run), "no text reads as both signed and unsigned");
            if (old.run) readsBackTheSame(*old.run);
            return 0;
        }
        case 1: {  // a snapshot the game could write, or one no run has
            const lf::RunSnapshot run = edited(rest);
            auto read = lf::decodeRunSnapshot(lf::encodeRunSnapshot(run, kKey), kKey);
            require(read.run.has_value() || read.fault == lf::SnapshotFault::Values,
                    "a written snapshot is refused only for its values");
            if (read.run) {
                require(*read.run == run, "a written snapshot reads back the same");
                readsBackTheSame(run);
            }
            return 0;
        }
        default: {  // one character of a written text changed
            if (rest.size() < 3) return 0;
            const std::string text = lf::encodeRunSnapshot(edited(rest.substr(3)), kKey);
            if (!lf::decodeRunSnapshot(text, kKey).run) return 0;
            std::string changed = text;
            const std::size_t at =
                (std::size_t(std::uint8_t(rest[0])) << 8 | std::uint8_t(rest[1])) % text.size();
            changed[at] = rest[2];
            if (changed == text) return 0;
            require(!lf::decodeRunSnapshot(changed, kKey).run,
                    "a text with a character changed is refused");
            return 0;
        }
    }
}
