#pragma once
// The vocabulary of the game: fish kinds, age classes, the constant kind
// table and the one record of everything that changes during a game.
#include "extended.h"
#include "words.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvale {

// Rows 1-5 of both grids, in this order.
enum class FishKind { Gold, Rainbow, Cat, Fantail, Angel };
// Columns 1-3 of both grids, in this order.
enum class AgeClass { Baby, Young, Adult };

inline constexpr int kKindCount = 5;
inline constexpr int kAgeCount = 3;
inline constexpr std::array<FishKind, kKindCount> kAllKinds{
    FishKind::Gold, FishKind::Rainbow, FishKind::Cat, FishKind::Fantail, FishKind::Angel};
inline constexpr std::array<AgeClass, kAgeCount> kAllAges{AgeClass::Baby, AgeClass::Young,
                                                          AgeClass::Adult};

struct KindInfo {
    const char* label;     // column 0 of both grids (context "Kinds")
    Extended price;        // pounds per adult, buying and selling alike
    const char* priceText; // shown as is, not formatted from `price` (context "Kinds")
    std::int32_t breed;    // adults that breed one baby in a fed week
    const char* breedText;
    std::array<Extended, kAgeCount> ration; // food units a week, by age class
};

inline constexpr std::array<KindInfo, kKindCount> KindTable{{
    {CORVALE_TEXT("Kinds", "Gold"),
     kOnePointTwo,
     CORVALE_TEXT("Kinds", "1.20"),
     2,
     "2",
     {0.5, 1.0, 2.5}},
    {CORVALE_TEXT("Kinds", "Rainbow"),
     1.5,
     CORVALE_TEXT("Kinds", "1.50"),
     4,
     "4",
     {0.25, 0.5, 0.75}},
    {CORVALE_TEXT("Kinds", "Cat"), 2.5, CORVALE_TEXT("Kinds", "2.50"), 6, "6", {0.75, 1.25, 1.5}},
    {CORVALE_TEXT("Kinds", "Fantail"),
     2.25,
     CORVALE_TEXT("Kinds", "2.25"),
     8,
     "8",
     {0.5, 1.25, 2.0}},
    {CORVALE_TEXT("Kinds", "Angel"), 4.5, CORVALE_TEXT("Kinds", "4.50"), 10, "10", {1.0, 2.5, 4.0}},
}};

inline const KindInfo& info(FishKind kind) { return KindTable[static_cast<int>(kind)]; }

struct GameState {
    std::array<std::array<std::int32_t, kAgeCount>, kKindCount> stock{};
    double money = 0.0;
    std::int32_t week = 0;
    bool fed = false;
    double foodAmount = 0.0; // as of the last computeFood
    double foodCost = 0.0;   // as of the last computeFood
    std::string playerName;

    std::int32_t& count(FishKind k, AgeClass a)
    {
        return stock[static_cast<int>(k)][static_cast<int>(a)];
    }
    std::int32_t count(FishKind k, AgeClass a) const
    {
        return stock[static_cast<int>(k)][static_cast<int>(a)];
    }
};

// Five baby goldfish, 100 pounds, week 1. Leaves the name and the rest alone.
void newGame(GameState& state);

} // namespace corvale
