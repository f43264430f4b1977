// The treasure catalogue of the game: the five treasures in number order, with the names,
// pictures and descriptions the treasure panel and display show.
#pragma once

namespace lf {

struct TreasureList;

const TreasureList& treasureCatalogue();

}  // namespace lf
