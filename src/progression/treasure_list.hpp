// The treasure catalogue: an ordered list whose position is the treasure's number.
#pragma once

#include <vector>

#include "progression/treasure_data.hpp"

namespace lf {

struct TreasureList {
    std::vector<TreasureData> DataList;

    // The record at position num, or null when there is none.
    const TreasureData* At(int num) const {
        return num >= 0 && num < static_cast<int>(DataList.size()) ? &DataList[std::size_t(num)]
                                                                   : nullptr;
    }
};

}  // namespace lf
