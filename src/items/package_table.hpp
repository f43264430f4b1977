// The bag's table of goods: one row per good, its position its number, with the good's id,
// name, picture (a sprite name) and description.
#pragma once

#include <string>
#include <vector>

namespace lf {

struct PackageTableItem {
    int id = 0;
    std::string name;
    std::string image;
    std::string info;
};

struct PackageTable {
    std::vector<PackageTableItem> DataList;
};

}  // namespace lf
