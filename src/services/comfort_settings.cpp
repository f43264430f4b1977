#include "services/comfort_settings.hpp"

#include "content/values/comfort_values.hpp"
#include "content/values/run_values.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace cv = comfort_values;

namespace {

// Captions and step labels are the panels' words; the values come from comfort_values.
constexpr ComfortRow kRows[kComfortCount] = {
    {Comfort::FrameRate,
     "C_FrameRate",
     "帧率上限",
     3,
     {{{"30省电", cv::kFrameRates[0]}, {"60", cv::kFrameRates[1]}, {"120", cv::kFrameRates[2]}}}},
    {Comfort::StickSize,
     "C_StickSize",
     "摇杆大小",
     3,
     {{{"小", cv::kStickSizes[0]}, {"中", cv::kStickSizes[1]}, {"大", cv::kStickSizes[2]}}}},
    {Comfort::StickOpacity,
     "C_StickAlpha",
     "摇杆浓淡",
     3,
     {{{"淡", cv::kStickOpacities[0]},
       {"中", cv::kStickOpacities[1]},
       {"浓", cv::kStickOpacities[2]}}}},
    {Comfort::LeftHanded, "C_LeftHanded", "左手操作", 2, {{{"关", 0.f}, {"开", 1.f}, {}}}},
    {Comfort::DamageNumbers, "C_DamageNum", "伤害飘字", 2, {{{"关", 0.f}, {"开", 1.f}, {}}}},
    {Comfort::ScreenFlash,
     "C_ScreenFlash",
     "闪光强度",
     3,
     {{{"关", cv::kFlashStrengths[0]},
       {"弱", cv::kFlashStrengths[1]},
       {"强", cv::kFlashStrengths[2]}}}},
    {Comfort::TextSize,
     "C_TextSize",
     "界面字号",
     2,
     {{{"标准", cv::kTextScales[0]}, {"大字", cv::kTextScales[1]}, {}}}},
    {Comfort::AutoAttack, "C_AutoAttack", "自动攻击", 2, {{{"关", 0.f}, {"开", 1.f}, {}}}},
};

// The table is indexed by setting: each row sits at its own number, and every stored range
// matches its steps.
constexpr bool rowsInOrder() {
    for (int i = 0; i < kComfortCount; ++i) {
        const ComfortRow& r = kRows[i];
        if (int(r.setting) != i) return false;
        if (r.key.spec().min != 0 || r.key.spec().max != r.stepCount - 1) return false;
        if (r.key.spec().fallback < 0 || r.key.spec().fallback >= r.stepCount) return false;
    }
    return true;
}
static_assert(rowsInOrder());
// A player who never chose starts the run as the run's own values say.
static_assert((kRows[int(Comfort::AutoAttack)].key.spec().fallback != 0) ==
              run_values::kAutoAttackAtStart);

}  // namespace

std::span<const ComfortRow, kComfortCount> comfortRows() {
    return std::span<const ComfortRow, kComfortCount>(kRows);
}

const ComfortRow& comfortRow(Comfort c) {
    return kRows[std::size_t(c)];
}

ComfortSettings::ComfortSettings() {
    for (const ComfortRow& r : kRows) steps[std::size_t(r.setting)] = int(r.key.spec().fallback);
}

ComfortSettings ComfortSettings::read(const SavedData& saved) {
    ComfortSettings s;
    // The reader hands out the default for anything outside the key's steps.
    for (const ComfortRow& r : kRows) s.steps[std::size_t(r.setting)] = saved.getInt(r.key);
    return s;
}

float ComfortSettings::value(Comfort c) const {
    const ComfortRow& r = kRows[std::size_t(c)];
    int i = steps[std::size_t(c)];
    if (i < 0 || i >= r.stepCount) i = int(r.key.spec().fallback);
    return r.steps[std::size_t(i)].value;
}

}  // namespace lf
