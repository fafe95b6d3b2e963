// The random source.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

TEST(Random, WholeNumbersIncludeLowerAndExcludeUpperBound) {
    engine::Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(r.range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = r.range(1.0f, 2.0f);
        // Unlike whole numbers, floats may reach the upper bound.
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // Equal seeds must give equal sequences, so a run can be repeated.
    engine::Random a(7), b(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}
