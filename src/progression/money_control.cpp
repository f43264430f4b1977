/*
 * Seeds missing balances with zero, then polls the store so that a change made elsewhere appears
 * on the next frame.
 */
#include "progression/money_control.hpp"

#include <string>

#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "services/saved_data.hpp"

namespace lf {

// Each key is checked separately, so an existing balance is never overwritten when only the other
// is missing.
void MoneyControl::onFirstFrame() {
    PrefStore& store = *services().store;
    const SavedData saved(services());
    if (!saved.has("CopperCoin")) SavedData::set(store, "CopperCoin", 0);
    if (!saved.has("GoldIngot")) SavedData::set(store, "GoldIngot", 0);
}

// A label left null is skipped without affecting the other.
void MoneyControl::onFrame() {
    const SavedData saved(services());
    // Only rewritten when the balance changed, so a steady frame builds no text.
    auto show = [](ui::Label* l, int v) {
        if (!l) return;
        std::string s = std::to_string(v);
        if (l->text != s) l->text = std::move(s);
    };
    show(copperCoinText, saved.getInt("CopperCoin"));
    show(goldIngotText, saved.getInt("GoldIngot"));
}

}  // namespace lf
