// Every saved key of the hub's spending side (wallet, roles, talents, shop stocks,
// treasures), with its type, the default its readers assume and the values it may hold.
// The store's table of keys takes these rows over once it exists.
#pragma once

#include <span>

#include "platform/store/pref_value.hpp"

namespace lf {

struct PurchaseKey {
    const char* key;
    PrefType type;
    double defaultValue;
    double min, max;  // inclusive; for Treasure the values in between 4 and 999 are not used
};

std::span<const PurchaseKey> purchaseKeys();
const PurchaseKey* findPurchaseKey(std::string_view key);

}  // namespace lf
