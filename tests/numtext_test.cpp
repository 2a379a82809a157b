// How the game writes its figures and reads typed quantities.
#include "numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace corvale {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct FloatCase {
    double value;
    const char* text;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text; }

class FloatToStrCase : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrCase, WritesText) { EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text); }

// The figures the player sees, and where fixed turns to scientific.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Layout, FloatToStrCase, ::testing::Values(
    FloatCase{0.0, "0"},
    FloatCase{-0.0, "0"},
    FloatCase{100, "100"},
    FloatCase{98.8, "98.8"},
    FloatCase{0.125, "0.125"},
    FloatCase{0.0001, "0.0001"},
    FloatCase{0.00009, "9E-5"},
    FloatCase{-0.00009, "-9E-5"},
    FloatCase{0.00001, "1E-5"},
    FloatCase{0.000001234, "1.234E-6"},
    FloatCase{1e15, "1E15"},
    FloatCase{1.5e16, "1.5E16"},
    FloatCase{1e21, "1E21"},
    FloatCase{1e14, "100000000000000"},
    FloatCase{999999999999999.0, "999999999999999"},
    FloatCase{-3.6, "-3.6"},
    FloatCase{1.0 / 3, "0.333333333333333"},
    FloatCase{2.0 / 3, "0.666666666666667"},
    FloatCase{-2.0 / 3, "-0.666666666666667"},
    FloatCase{0.1 + 0.2, "0.3"},
    FloatCase{12345.678, "12345.678"},
    FloatCase{123456789012345.6, "123456789012346"},
    // A carry through all fifteen nines bumps the exponent, and with it the layout.
    FloatCase{999999999999999.5, "1E15"},
    FloatCase{0.99999999999999989, "1"},
    FloatCase{std::nextafter(0.0001, 0.0), "0.0001"},
    FloatCase{std::numeric_limits<double>::max(), "1.79769313486232E308"},
    FloatCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    FloatCase{-std::numeric_limits<double>::min(), "-2.2250738585072E-308"}));

// Values where rounding to 18 digits first and then half up at the 15th gives
// another figure than one rounding of the exact value to 15 digits.
INSTANTIATE_TEST_SUITE_P(TwoStepRounding, FloatToStrCase, ::testing::Values(
    // Exact ties at the 16th digit: half up, where rounding half to even
    // would keep 1234567890123425 -> ...342 and 12345678901234.25 -> ...34.2.
    FloatCase{1234567890123425.0, "1.23456789012343E15"},
    FloatCase{12345678901234.25, "12345678901234.3"},
    // Exactly 11230.6854239216499991..., below the half, so one rounding gives
    // 11230.6854239216; but its 18 digits are ...216500, which then rounds up.
    FloatCase{11230.68542392165, "11230.6854239217"},
    // Exactly 0.0645948247191239499631...: 18 digits ...239500 round up to
    // ...240 and the zero goes; one rounding gives 0.0645948247191239.
    FloatCase{0.06459482471912395, "0.064594824719124"},
    // Exactly 5.0999233992819049967...E-7: one rounding gives 5.0999233992819E-7.
    FloatCase{5.099923399281905e-07, "5.09992339928191E-7"}));
// clang-format on

TEST(FloatToStr, NonFiniteGivesAWordNotACrash)
{
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

std::vector<std::int32_t> intSample()
{
    std::vector<std::int32_t> v = {kMin, kMin + 1, -1000000000, -999999999, -10,      -9,  -1, 0, 1,
                                   9,    10,       999999999,   1000000000, kMax - 1, kMax};
    std::mt19937 gen(20261216);
    std::uniform_int_distribution<std::int32_t> any(kMin, kMax);
    for (int i = 0; i < 200000; ++i)
        v.push_back(any(gen));
    return v;
}

TEST(IntToStr, PlainDigitsWithMinus)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(kMax), "2147483647");
    EXPECT_EQ(IntToStr(kMin), "-2147483648");
}

// Counts shown through either function must read the same.
TEST(FloatToStr, WholeNumbersMatchIntToStr)
{
    for (std::int32_t x : intSample())
        ASSERT_EQ(FloatToStr(x), IntToStr(x)) << x;
}

TEST(StrToInt, ReadsBackIntToStr)
{
    for (std::int32_t x : intSample())
        ASSERT_EQ(StrToInt(IntToStr(x)), x) << x;
}

struct Accepted {
    std::string text;
    std::int32_t value;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToIntAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, Value) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimal, StrToIntAccepts, ::testing::Values(
    Accepted{"0", 0},
    Accepted{"7", 7},
    Accepted{"+7", 7},
    Accepted{"-7", -7},
    Accepted{"-0", 0},
    Accepted{"   42", 42},
    Accepted{" -42", -42},
    Accepted{" +42", 42},
    Accepted{"00012", 12},
    Accepted{"-00012", -12},
    Accepted{"2147483647", kMax},
    Accepted{"+2147483647", kMax},
    Accepted{"-2147483648", kMin},
    Accepted{"-0002147483648", kMin},
    Accepted{std::string(254, '0') + "7", 7},
    Accepted{std::string(254, ' ') + "7", 7}));

INSTANTIATE_TEST_SUITE_P(Hex, StrToIntAccepts, ::testing::Values(
    Accepted{"$10", 16},
    Accepted{"x10", 16},
    Accepted{"X10", 16},
    Accepted{"0x10", 16},
    Accepted{"0X10", 16},
    Accepted{"  $1F", 31},
    Accepted{"$ff", 255},
    Accepted{"xFF", 255},
    Accepted{"0xaBc", 0xABC},
    Accepted{"$0", 0},
    Accepted{"0x0", 0},
    Accepted{"$7FFFFFFF", kMax},
    Accepted{"$80000000", kMin},
    Accepted{"$FFFFFFFF", -1},
    Accepted{"0Xffffffff", -1},
    Accepted{"$000000001", 1},
    Accepted{"0x00000000FFFFFFFE", -2},
    Accepted{"$" + std::string(253, '0') + "5", 5}));
// clang-format on

class StrToIntRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(StrToIntRefuses, WithTheTextAsTyped)
{
    const std::string& text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted \"" << text << '"';
    } catch (const ConvertError& e) {
        // what() is a C string: a typed NUL ends it there, on both sides.
        EXPECT_STREQ(e.what(), ("'" + text + "' is not a valid integer value").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Blanks, StrToIntRefuses,
                         ::testing::Values("", " ", "     ", "\t5", "5\t", "\n5", " \t5", "12 ",
                                           " 12 ", "1 2", "- 1", "$ 1",
                                           "\xC2\xA0"
                                           "5"));

INSTANTIATE_TEST_SUITE_P(Signs, StrToIntRefuses,
                         ::testing::Values("+", "-", "--1", "+-1", "-+1", "1-", "-$10", "+$10",
                                           "-0x10", "+x1", "-X1", "$-1", "$+1"));

INSTANTIATE_TEST_SUITE_P(Prefixes, StrToIntRefuses,
                         ::testing::Values("$", "x", "X", "0x", "0X", "  $", "00x1", "0x$1", "$$1",
                                           "$x1", "x0x1", "$1G", "0xg", "12a", "a12", "0b101",
                                           "$123456789", "x100000000",
                                           "0x" + std::string(253, '1')));

INSTANTIATE_TEST_SUITE_P(Range, StrToIntRefuses,
                         ::testing::Values("2147483648", "+2147483648", "-2147483649", "4294967296",
                                           "4294967295", "99999999999999999999",
                                           "1" + std::string(254, '0')));

INSTANTIATE_TEST_SUITE_P(NotWhole, StrToIntRefuses,
                         ::testing::Values("1.5", "1,000", "1_000", "1e3", "1E3",
                                           "\xC2\xA3"
                                           "5",
                                           "5\xC2\xA3", "\xD9\xA3", "\xEF\xBC\x91",
                                           std::string("1\0", 2), std::string(254, '0') + "x"));

class Separator : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_F(Separator, IsThePointByDefault) { EXPECT_EQ(DecimalSeparator(), "."); }

TEST_F(Separator, AppearsInFixedAndScientific)
{
    struct Case {
        const char* sep;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {",", 98.8, "98,8"},
        {",", -0.0001, "-0,0001"},
        {",", 1.234e-6, "1,234E-6"},
        {",", 100, "100"},
        {",", 1e-5, "1E-5"},
        {"\xD9\xAB", 98.8,
         "98\xD9\xAB"
         "8"}, // U+066B, two bytes
        {"\xD9\xAB", 1.0 / 3,
         "0\xD9\xAB"
         "333333333333333"},
        {"\xE2\x8E\x96", -1.5e16,
         "-1\xE2\x8E\x96"
         "5E16"}, // U+2396, three bytes
        {"\xF0\x9F\x90\x9F", 0.125,
         "0\xF0\x9F\x90\x9F"
         "125"}, // U+1F41F, four bytes
    };
    for (const Case& c : cases) {
        SetDecimalSeparator(c.sep);
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.sep;
    }
}

TEST_F(Separator, KeepsOnlyTheFirstCharacter)
{
    const std::pair<std::string, std::string> cases[] = {
        {",", ","},
        {",.", ","},
        {"\xD9\xAB"
         ",",
         "\xD9\xAB"},
        {"", "."},
        {"\xD9", "."},
        {"\x80", "."},
        {"\xE2\x8E"
         ",",
         "."},
        {"\xFF", "."},
    };
    for (const auto& [set, kept] : cases) {
        SetDecimalSeparator(set);
        EXPECT_EQ(DecimalSeparator(), kept) << set;
    }
}

} // namespace
} // namespace corvale
