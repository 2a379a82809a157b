#pragma once
// What a player might type into the quantity prompt, from the fuzzer's bytes:
// mostly things shaped like numbers (spaces, a sign or a hexadecimal prefix,
// leading zeros, digits near the edges of the 32-bit range, a stray tail),
// sometimes any bytes at all; never more than the prompt's 255 characters.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace corvale::fuzz {

inline constexpr std::size_t kPromptLength = 255;

inline std::string digitsOf(std::uint64_t value, bool hex, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    const unsigned base = hex ? 16 : 10;
    std::string out;
    do {
        out.insert(out.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return out;
}

// A magnitude near where the rules change their minds: small counts, the
// edges of int32, the edges of eight hexadecimal digits, or past them all.
inline std::uint64_t quantityMagnitude(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return in.ConsumeIntegralInRange<std::uint64_t>(0, 255);
    case 1:
        return 2147483648u - in.ConsumeIntegralInRange<std::uint64_t>(0, 511) + 255;
    case 2:
        return 4294967296u - in.ConsumeIntegralInRange<std::uint64_t>(0, 511) + 255;
    case 3:
        return in.ConsumeIntegral<std::uint32_t>();
    default:
        return in.ConsumeIntegral<std::uint64_t>();
    }
}

inline std::string typedText(FuzzedDataProvider& in)
{
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        return in.ConsumeRandomLengthString(kPromptLength);
    static constexpr const char* kForms[] = {"", "+", "-", "$", "x", "X", "0x", "0X", "+$", "-0x"};
    static constexpr const char* kTails[] = {" ", ".5", "E3", "\t", "\xA3", "5 "};
    std::string text(in.ConsumeIntegralInRange<std::size_t>(0, 3), ' ');
    if (in.ConsumeIntegralInRange(0, 15) == 0)
        text.append(in.ConsumeIntegralInRange<std::size_t>(0, kPromptLength), ' ');
    const int form = in.ConsumeIntegralInRange(0, 9);
    text += kForms[form];
    text.append(in.ConsumeIntegralInRange<std::size_t>(0, 2), '0');
    const bool hex = form >= 3;
    text += digitsOf(quantityMagnitude(in), hex, in.ConsumeBool());
    // Most numbers end where they should; a stray tail is one way of many to be wrong.
    const int tail = in.ConsumeIntegralInRange(0, 15);
    if (tail >= 10)
        text += kTails[tail - 10];
    text.resize(std::min(text.size(), kPromptLength));
    return text;
}

} // namespace corvale::fuzz
