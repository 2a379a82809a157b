// The game's extended arithmetic held against the x87 itself, operation by
// operation, on the machines that have one. Elsewhere the digest in
// extended_test.cpp carries the x87's answers.
#include "x87_ops.h"

#include <gtest/gtest.h>

#include "week.h"

#include <cstring>

using namespace corvale;
using namespace corvale::testing;

#if __LDBL_MANT_DIG__ == 64 && (defined(__x86_64__) || defined(__i386__))
#define CORVALE_HAVE_X87 1

namespace {

// Arith: the hardware's 80-bit extended format.
struct X87Arith {
    using T = long double;
    static T from(double d) { return d; }
    static T from(std::int32_t n) { return n; }
    static T from(Extended e)
    {
        const Extended::X87 p = e.toX87();
        unsigned char bytes[sizeof(long double)]{};
        std::memcpy(bytes, &p.mantissa, 8);
        std::memcpy(bytes + 8, &p.signExponent, 2);
        long double t;
        std::memcpy(&t, bytes, sizeof t);
        return t;
    }
    static Extended::X87 pattern(T t)
    {
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &t, sizeof t);
        Extended::X87 p{};
        std::memcpy(&p.mantissa, bytes, 8);
        std::memcpy(&p.signExponent, bytes + 8, 2);
        return p;
    }
    static double narrow(T t) { return static_cast<double>(t); }
    static bool isNaN(T t) { return t != t; }
};

} // namespace
#endif

// Ten million operations and a few more: at about one in ten million a
// fault in a rare rounding path would still slip past, so the stream makes
// those paths common rather than relying on chance.
TEST(ExtendedAgainstX87, EveryOperationOfTheStreamMatches)
{
#ifdef CORVALE_HAVE_X87
    constexpr int kOperations = 10'000'000;
    OpStream stream(20261217);
    int mismatches = 0;
    for (int i = 0; i < kOperations; ++i) {
        const Op op = stream.next();
        const Outcome soft = perform<SoftArith>(op);
        const Outcome hard = perform<X87Arith>(op);
        if (soft == hard)
            continue;
        if (++mismatches <= 5)
            ADD_FAILURE() << "operation " << i << " (kind " << int(op.kind) << "): extended "
                          << std::hex << soft.wide.signExponent << ":" << soft.wide.mantissa
                          << " -> " << soft.narrow << ", x87 " << hard.wide.signExponent << ":"
                          << hard.wide.mantissa << " -> " << hard.narrow;
    }
    EXPECT_EQ(mismatches, 0) << "of " << kOperations << " operations";
#else
    GTEST_SKIP() << "no x87 on this machine; the digest test stands in for it";
#endif
}

TEST(ExtendedAgainstX87, TheDigestIsTheHardwares)
{
#ifdef CORVALE_HAVE_X87
    EXPECT_EQ(digest<X87Arith>(kDigestSeed, kDigestCount), kX87Digest);
#else
    GTEST_SKIP() << "no x87 on this machine";
#endif
}

// The whole weekly food bill, as the shop's ledger adds it up: kinds in its
// order, the total stored as a double after Cat, Rainbow and Fantail.
TEST(ExtendedAgainstX87, FoodBillOfAnyStockMatches)
{
#ifdef CORVALE_HAVE_X87
    std::mt19937_64 rng(17);
    const auto kind = [](GameState& s, FishKind k, long double total) {
        for (AgeClass a : kAllAges)
            total += static_cast<long double>(s.count(k, a)) *
                     X87Arith::from(info(k).ration[static_cast<int>(a)]);
        return total;
    };
    for (int i = 0; i < 200'000; ++i) {
        GameState state;
        for (auto& row : state.stock)
            for (auto& n : row)
                n = static_cast<std::int32_t>(rng() >> (33 + rng() % 31));
        computeFood(state);
        double total =
            static_cast<double>(kind(state, FishKind::Cat, kind(state, FishKind::Gold, 0)));
        total = static_cast<double>(
            kind(state, FishKind::Rainbow, kind(state, FishKind::Angel, total)));
        total = static_cast<double>(kind(state, FishKind::Fantail, total));
        const double cost = static_cast<double>(total * X87Arith::from(kOneTwentieth));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(state.foodAmount),
                  std::bit_cast<std::uint64_t>(total));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(state.foodCost), std::bit_cast<std::uint64_t>(cost));
    }
#else
    GTEST_SKIP() << "no x87 on this machine";
#endif
}
