// Strict number parsing for typed-in text (input fields, the prefs command): the whole text
// must be the number, so "12abc", " 12" or an out-of-range value is refused, never truncated.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace lf {

// An optional sign followed by decimal digits, within the int32 range.
bool parseIntStrict(std::string_view text, std::int32_t& out);

// An optional sign, digits with an optional decimal point (".5" and "5." count), an optional
// exponent; finite in single precision. "inf", "nan" and hexadecimal forms are refused, and
// so is a non-zero value too small to be told apart from zero.
bool parseFloatStrict(std::string_view text, float& out);

// std::from_chars for a float in the general format, also where the standard library has it
// for integers only (libc++ 13, which the browser build compiles with): there the longest
// prefix from_chars would take (no '+', no space, no hexadecimal) is read by
// floatFromCharsByStrtof.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
// The same through std::strtof (the "C" locale the game keeps): result_out_of_range where
// strtof reports ERANGE, value then left as it was.
std::from_chars_result floatFromCharsByStrtof(const char* first, const char* last, float& value);

}  // namespace lf
