#pragma once
// The kind table as the game's rules give it, written out as literal numbers
// once, so that a slip in the game's own table cannot pass for the expected value.
#include "state.h"

#include <array>

namespace corvale::testing {

struct KindRow {
    const char* label;
    double price;
    const char* priceText;
    int breed;
    const char* breedText;
    std::array<double, 3> ration; // baby, young, adult
};

inline constexpr std::array<KindRow, 5> kKinds{{
    {"Gold", 1.2, "1.20", 2, "2", {0.5, 1, 2.5}},
    {"Rainbow", 1.5, "1.50", 4, "4", {0.25, 0.5, 0.75}},
    {"Cat", 2.5, "2.50", 6, "6", {0.75, 1.25, 1.5}},
    {"Fantail", 2.25, "2.25", 8, "8", {0.5, 1.25, 2}},
    {"Angel", 4.5, "4.50", 10, "10", {1, 2.5, 4}},
}};

inline const KindRow& kindRow(FishKind kind) { return kKinds[static_cast<int>(kind)]; }

} // namespace corvale::testing
