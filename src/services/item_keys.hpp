// The names of the stored keys the run's items, the adverts, the developer panel and the
// wallet's watch write; each is in the table of keys (services/saved_keys.hpp), which reads and
// writes go by.
#pragma once

#include <array>

namespace lf::item_keys {

// The goods of the bag by id (0 to 5): the stored count of each.
inline constexpr std::array<const char*, 6> kGoodsCount = {
    "RebornNum", "GodSpeedNum", "BreadNum", "ViolentPotionNum", "SolidPotionNum", "LifePotionNum",
};
// The count's key of good `id`, or null for an id that is no good's.
constexpr const char* goodsCountKey(int id) {
    return id >= 0 && id < int(kGoodsCount.size()) ? kGoodsCount[std::size_t(id)] : nullptr;
}

// The wallet, and the checksum that goes with the copper balance.
inline constexpr const char* kCopperCoin = "CopperCoin";
inline constexpr const char* kCopperCoinCheck = "CopperCoinCheck";
// The save's own random salt, which the checksum covers too (made with the save).
inline constexpr const char* kCopperCoinSalt = "CopperCoinSalt";
inline constexpr const char* kGoldIngot = "GoldIngot";

// The daily advert allowance: adverts left, and the day they belong to.
inline constexpr const char* kAdvCount = "AdvCount";
inline constexpr const char* kLastDate = "LastDate";

// What the developer panel opens.
inline constexpr const char* kGameLevelMax = "GameLevelMax";
inline constexpr const char* kGameLevelEnd = "GameLevelEnd";
inline constexpr std::array<const char*, 5> kTreasures = {
    "Treasure00", "Treasure01", "Treasure02", "Treasure03", "Treasure04",
};

}  // namespace lf::item_keys
