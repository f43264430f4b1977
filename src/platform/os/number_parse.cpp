/*
 * Both parsers settle the sign themselves, leave the conversion to from_chars and write out only
 * on success, so a refused text leaves the caller's value untouched.
 */
#include "platform/os/number_parse.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace lf {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the decimal-number grammar at the start of text, or 0 when there is none.
std::size_t decimalLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // A sign or point alone, as in "-" or ".", is no number.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && isDigit(text[j])) ++j, ++expDigits;
        // An exponent mark without digits spoils the whole text: "1e+" gives 0, not the length of
        // "1".
        if (expDigits == 0) return 0;
        i = j;
    }
    return i;
}

}  // namespace

bool parseIntStrict(std::string_view text, std::int32_t& out) {
    // from_chars takes no '+', so skip it here; a second sign after it must still fail.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !isDigit(text.front())) return false;
    }
    if (text.empty()) return false;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code catches 2147483648, one past the range; the end check catches "12abc", where
    // conversion stops after two characters.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool parseFloatStrict(std::string_view text, float& out) {
    // The grammar goes first because from_chars itself would accept "inf" and "nan".
    if (text.empty() || decimalLength(text) != text.size()) return false;
    // The grammar allowed one sign at most, so no second can follow here.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

}  // namespace lf
