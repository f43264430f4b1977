// One treasure of the catalogue: its number, the name and description shown, and its picture
// (a sprite of the game's art).
#pragma once

#include <string>

namespace lf {

struct TreasureData {
    int id = 0;
    std::string name;
    std::string image;  // sprite name
    std::string content;
};

}  // namespace lf
