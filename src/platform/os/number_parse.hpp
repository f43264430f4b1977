// Strict number parsing for typed-in text (input fields, the prefs command): the whole text
// must be the number, so "12abc", " 12" or an out-of-range value is refused, never truncated.
#pragma once

#include <cstdint>
#include <string_view>

namespace lf {

// An optional sign followed by decimal digits, within the int32 range.
bool parseIntStrict(std::string_view text, std::int32_t& out);

// An optional sign, digits with an optional decimal point (".5" and "5." count), an optional
// exponent; finite in single precision. "inf", "nan" and hexadecimal forms are refused, and
// so is a non-zero value too small to be told apart from zero.
bool parseFloatStrict(std::string_view text, float& out);

}  // namespace lf
