// A review sheet of every sprite: each one in a labelled-by-position cell over two grounds, a
// mid grey and a night dark, so its outline and translucency can be judged at a glance.
#pragma once

#include <string>
#include <vector>

#include "art/image.hpp"

namespace lf::art {

struct ContactSheet {
    Image grey;
    Image dark;
    std::vector<std::string> names;  // in cell order, left to right, top to bottom
};

ContactSheet buildContactSheet(int sheetWidth = 1600);

}  // namespace lf::art
