#include "platform/os/number_parse.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace lf {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the digits with an optional point and exponent at the start of text, or 0 when
// there are no digits. An exponent without digits refuses the whole (bareExponent false) or is
// left off, the number ending before the 'e' (true).
std::size_t unsignedLength(std::string_view text, bool bareExponent) {
    std::size_t i = 0, digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && isDigit(text[j])) ++j, ++expDigits;
        if (expDigits > 0)
            i = j;
        else if (!bareExponent)
            return 0;
    }
    return i;
}

// Length of the decimal-number grammar at the start of text, or 0 when there is none.
std::size_t decimalLength(std::string_view text) {
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::size_t n = unsignedLength(text.substr(sign), /*bareExponent=*/false);
    return n == 0 ? 0 : sign + n;
}

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

// Length of what from_chars takes at the start of text in the general format: a '-', then
// digits with an optional point and an exponent only when it has digits, or inf, infinity or
// nan; 0 when nothing.
std::size_t fromCharsLength(std::string_view text) {
    const std::size_t sign = !text.empty() && text.front() == '-';
    std::string_view rest = text.substr(sign);
    for (std::string_view word : {"infinity", "inf", "nan"})
        if (startsWithWord(rest, word)) return sign + word.size();
    const std::size_t n = unsignedLength(rest, /*bareExponent=*/true);
    return n == 0 ? 0 : sign + n;
}

}  // namespace

std::from_chars_result floatFromCharsByStrtof(const char* first, const char* last, float& value) {
    std::size_t length = fromCharsLength(std::string_view(first, std::size_t(last - first)));
    if (length == 0) return {first, std::errc::invalid_argument};
    std::string copy(first, length);
    errno = 0;
    float read = std::strtof(copy.c_str(), nullptr);
    if (errno == ERANGE) return {first + length, std::errc::result_out_of_range};
    value = read;
    return {first + length, std::errc()};
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    return floatFromCharsByStrtof(first, last, value);
#endif
}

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
    if (text.empty() || decimalLength(text) != text.size()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = floatFromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

}  // namespace lf
