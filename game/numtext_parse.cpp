// Typed quantities to numbers: decimal or hexadecimal, leading spaces only.
#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace corvale {
namespace {

// The whole run must be digits of the base and fit in 32 bits. from_chars
// takes no sign, prefix or blank for an unsigned type, and leading zeros
// cost nothing, which is exactly the rule for both forms.
std::optional<std::uint32_t> digitsValue(std::string_view run, int base) {
    std::uint32_t value = 0;
    const char* end = run.data() + run.size();
    auto [ptr, ec] = std::from_chars(run.data(), end, value, base);
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

std::size_t hexPrefix(std::string_view s) {
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X'))
        return 1;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return 2;
    return 0;
}

// Eight hex digits are a 32-bit pattern: FFFFFFFF is -1.
std::optional<std::int32_t> hexValue(std::string_view digits) {
    auto bits = digitsValue(digits, 16);
    if (!bits)
        return std::nullopt;
    return static_cast<std::int32_t>(*bits);
}

std::optional<std::int32_t> decimalValue(std::string_view s) {
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-'))
        s.remove_prefix(1);
    auto magnitude = digitsValue(s, 10);
    if (!magnitude || *magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return negative ? static_cast<std::int32_t>(0u - *magnitude)
                    : static_cast<std::int32_t>(*magnitude);
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    std::string_view s = text;
    s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
    const std::size_t prefix = hexPrefix(s);
    auto value = prefix ? hexValue(s.substr(prefix)) : decimalValue(s);
    if (!value)
        throw ConvertError("'" + text + "' is not a valid integer value");
    return *value;
}

} // namespace corvale
