// The prize catalogue (position = prize text number) and the prize table by roll 0..99.
#pragma once

#include <string>
#include <vector>

namespace lf {

struct PrizeData {
    int id = 0;
    std::string content;
};

struct PrizeList {
    std::vector<PrizeData> DataList;
};

struct Prize {
    int copper = 0;
    int ingots = 0;
    int treasure = -1;  // 0, 3 or 4; -1 for a currency prize
    int text = 0;       // catalogue position
};

// The prize a roll of 0..99 pays (rolls outside give the smallest prize).
Prize prizeForRoll(int roll);

constexpr int kDrawCopper = 15000;
constexpr int kDrawIngots = 1;
constexpr int kOwnedTreasureCopper = 50000;

}  // namespace lf
