// Reading a float without std::from_chars (the browser build's standard library has it for
// integers only) must take what from_chars takes and refuse what it refuses.
#include "platform/os/number_parse.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

namespace lf {
namespace {

TEST(NumberParse, StrtofFallbackAgreesWithFromChars) {
    const char* cases[] = {
        "1.5",
        "-0",
        "0",
        ".5",
        "5.",
        "1e3",
        "1E-3",
        "-2.25e+2",
        "1e",
        "1e+",
        "1.5x",
        "12abc",
        "+1",
        " 1",
        "",
        "-",
        ".",
        "e5",
        "0x10",
        "-0x1p3",
        "inf",
        "-inf",
        "Infinity",
        "nan",
        "1e39",
        "-1e39",
        "1e-50",
        "3.4028235e38",
        "340282356779733661637539395458142568448",
        "0.000000000000000000000000000000000000000000001e+45",
    };
    for (const char* text : cases) {
        const char* last = text + std::strlen(text);
        // Both outputs start at 7, which none of the texts spells, so a refused text that still
        // wrote something would show.
        float expected = 7.f, got = 7.f;
        auto want = std::from_chars(text, last, expected, std::chars_format::general);
        auto have = floatFromCharsByStrtof(text, last, got);
        EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
        // Where reading stops matters as much as the value: "1.5x" gives up three characters, and
        // "1e" just the 1, since an exponent without digits is not part of the number.
        EXPECT_EQ(have.ptr - text, want.ptr - text) << '"' << text << '"';
        if (want.ec == std::errc()) {
            // A nan differs from itself, so EXPECT_EQ would fail even when both readers agree on
            // one.
            if (expected != expected)
                EXPECT_NE(got, got) << text;  // both nan
            else
                EXPECT_EQ(got, expected) << text;
        } else {
            EXPECT_EQ(got, 7.f) << "a refused text leaves the value as it was: " << text;
        }
    }
}

TEST(NumberParse, StrictFloatTakesOnlyAWholeFiniteNumber) {
    float v = 0.f;
    EXPECT_TRUE(parseFloatStrict("+2.5", v));
    EXPECT_EQ(v, 2.5f);
    // The strict reader takes a leading plus, which from_chars refuses, but turns down leftovers,
    // as in "5 " or "1e", and numbers beyond float's range at either end.
    for (const char* bad : {"inf", "nan", "1e39", "1e-50", "0x10", " 5", "5 ", "1e", "--1"})
        EXPECT_FALSE(parseFloatStrict(bad, v)) << bad;
}

}  // namespace
}  // namespace lf
