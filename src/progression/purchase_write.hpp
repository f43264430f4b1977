// A purchase's writes (the price taken, the goods given) made durable as one: after a killed
// process either all of them hold or none does, so copper is never paid for nothing.
#pragma once

#include "services/saved_data.hpp"

namespace lf {

// False when the writes could not be made durable (they still hold in memory).
inline bool commitPurchase(PrefStore& store, const SavedBatch& writes) {
    return writes.commit(store);
}

}  // namespace lf
