// The random source: reproducible from a seed, scripted values first.
#include <gtest/gtest.h>

#include "core/random.h"

TEST(Random, SeedReproducesSequenceAndScriptComesFirst) {
    SeedRandom(7);
    int a[4];
    for (int& v : a) v = Random();
    SeedRandom(7);
    for (int v : a) EXPECT_EQ(Random(), v);
    SeedRandom(1);
    EXPECT_EQ(Random(), 41);  // the classic rand() with seed 1 starts 41, 18467
    EXPECT_EQ(Random(), 18467);
    SetRandomScript({5, 359});
    EXPECT_EQ(Random(), 5);
    EXPECT_EQ(Random(), 359);
    for (int i = 0; i < 1000; ++i) {
        int v = Random();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RANDOM_MAX);
    }
}
