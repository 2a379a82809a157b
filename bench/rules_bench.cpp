// The weekly step's arithmetic on a stock where every count is at its top.
#include "state.h"
#include "week.h"

#include <benchmark/benchmark.h>

#include <limits>

using namespace corvale;

static void BM_ComputeFoodAndGrowStock(benchmark::State& bench)
{
    GameState full;
    for (auto& row : full.stock)
        row.fill(std::numeric_limits<std::int32_t>::max());
    for (auto _ : bench) {
        GameState state = full;
        benchmark::DoNotOptimize(state);
        computeFood(state);
        growStock(state);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_ComputeFoodAndGrowStock);
