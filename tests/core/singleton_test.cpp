// The one-registered-instance base: the first object registers, its destruction clears the registration.
#include <gtest/gtest.h>

#include "core/singleton.h"

namespace {
struct Manager : Singleton<Manager> {
    int value = 0;
};
}  // namespace

TEST(Singleton, FirstObjectRegistersUntilDestroyed) {
    EXPECT_EQ(Manager::GetSingleton(), nullptr);
    {
        Manager first;
        first.value = 1;
        {
            Manager second;
            EXPECT_EQ(Manager::GetSingleton(), &first);
        }
        EXPECT_EQ(Manager::GetSingleton(), &first);  // a second object's end leaves the first registered
        EXPECT_EQ(Manager::GetSingleton()->value, 1);
    }
    EXPECT_EQ(Manager::GetSingleton(), nullptr);
    Manager again;
    EXPECT_EQ(Manager::GetSingleton(), &again);
}
