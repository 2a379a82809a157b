#pragma once
// Number <-> text conversions, exactly as the game shows and reads its figures.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvale {

// Raised by StrToInt; what() is "'<text>' is not a valid integer value".
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Money and food figures: at most 15 significant digits, fixed or scientific.
// Infinity and NaN never occur in play; they give "INF", "-INF" and "NAN".
std::string FloatToStr(double value);
// Whole numbers: plain decimal digits, "-" when negative.
std::string IntToStr(std::int32_t value);
// A typed quantity: decimal or $/x/0x hexadecimal, leading spaces only.
std::int32_t StrToInt(const std::string& text);

// The decimal separator FloatToStr writes: one UTF-8 character, "." by default.
// Only the first character of the setting is kept; an empty or broken one gives ".".
void SetDecimalSeparator(const std::string& separator);
const std::string& DecimalSeparator();

} // namespace corvale
