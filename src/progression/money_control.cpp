#include "progression/money_control.hpp"

#include <string>

#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"

namespace lf {

void MoneyControl::onFirstFrame() {
    PrefStore& store = *services().store;
    if (!store.hasKey("CopperCoin")) store.setInt("CopperCoin", 0);
    if (!store.hasKey("GoldIngot")) store.setInt("GoldIngot", 0);
}

void MoneyControl::onFrame() {
    const PrefStore& store = *services().store;
    // Only rewritten when the balance changed, so a steady frame builds no text.
    auto show = [](ui::Label* l, int v) {
        if (!l) return;
        std::string s = std::to_string(v);
        if (l->text != s) l->text = std::move(s);
    };
    show(copperCoinText, store.getInt("CopperCoin", 0));
    show(goldIngotText, store.getInt("GoldIngot", 0));
}

}  // namespace lf
