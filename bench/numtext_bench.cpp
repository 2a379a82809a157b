// The conversions beside the standard library doing the nearest job on the same inputs.
#include "numtext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

using namespace corvale;

namespace {

// What the shop shows: prices and takings, food amounts, odd fractions, and
// the odd huge or tiny figure of a runaway game.
std::vector<double> figures()
{
    std::vector<double> v;
    for (int n = 1; n <= 64; ++n) {
        v.push_back(n * 1.2);        // a goldfish price
        v.push_back(n / 20.0);       // a food cost
        v.push_back(1000 - n * 3.6); // money after a buy
        v.push_back(n / 3.0);
        v.push_back(n / 7.0);
        v.push_back(n * 1.5e16);
        v.push_back(n * 1.234e-6);
        v.push_back(-n * 98.8);
    }
    return v;
}

// What the player types: plain decimal quantities, the kind both sides read.
std::vector<std::string> quantities()
{
    std::vector<std::string> v;
    for (const char* t : {"1", "5", "12", "25", "100", "250", "1000", "007", "-3", "65535",
                          "123456", "2147483647", "-2147483648", "40", "9"})
        v.push_back(t);
    return v;
}

// StrToInt's own extras: spaces and the hexadecimal prefixes.
std::vector<std::string> typedExtras()
{
    return {"  5", "$FF", "x10", "0x7FFFFFFF", "   100", "$FFFFFFFF", "X1f", "0X0"};
}

void BM_FloatToStr(benchmark::State& state)
{
    const auto values = figures();
    for (auto _ : state)
        for (double x : values)
            benchmark::DoNotOptimize(FloatToStr(x));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_ToCharsShortest(benchmark::State& state)
{
    const auto values = figures();
    std::array<char, 64> buf;
    for (auto _ : state)
        for (double x : values) {
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_ToCharsPrecision17(benchmark::State& state)
{
    const auto values = figures();
    std::array<char, 64> buf;
    for (auto _ : state)
        for (double x : values) {
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                                   std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * values.size());
}

void strToInt(benchmark::State& state, const std::vector<std::string>& texts)
{
    for (auto _ : state)
        for (const std::string& t : texts)
            benchmark::DoNotOptimize(StrToInt(t));
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void BM_StrToInt(benchmark::State& state) { strToInt(state, quantities()); }
void BM_StrToIntHexAndSpaces(benchmark::State& state) { strToInt(state, typedExtras()); }

void BM_FromChars(benchmark::State& state)
{
    const auto texts = quantities();
    for (auto _ : state)
        for (const std::string& t : texts) {
            std::int32_t v = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
            benchmark::DoNotOptimize(r.ptr);
        }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

} // namespace

BENCHMARK(BM_FloatToStr);
BENCHMARK(BM_ToCharsShortest);
BENCHMARK(BM_ToCharsPrecision17);
BENCHMARK(BM_StrToInt);
BENCHMARK(BM_StrToIntHexAndSpaces);
BENCHMARK(BM_FromChars);
