// The weather message as it reaches the ambient weather pool: the target it sets and the density that follows.
#include "data/world_number.h"
#include "effects/weather_fixture.h"
#include "receive/world_handlers.h"

namespace {

using fx::WeatherTest;

void SendWeather(uint8_t kindAndLevel) {
    const uint8_t frame[] = {0xC1, 4, 0x0F, kindAndLevel};
    ReceiveWeather(frame);
}

TEST_F(WeatherTest, MessageSetsTheTargetAndDensityClimbsOneATick) {
    g_MapManager.WorldActive = 1;
    SendWeather(0x1F);
    EXPECT_EQ(g_AmbientDensityTarget, 90);
    for (int t = 1; t <= 90; ++t) {
        UpdateAmbientParticles();
        ASSERT_EQ(g_AmbientDensity, t);
    }
    UpdateAmbientParticles();
    EXPECT_EQ(g_AmbientDensity, 90);
    SendWeather(0x25);  // another kind changes nothing
    EXPECT_EQ(g_AmbientDensityTarget, 90);
    SendWeather(0x07);
    EXPECT_EQ(g_AmbientDensityTarget, 0);
    UpdateAmbientParticles();
    EXPECT_EQ(g_AmbientDensity, 89);
    // A frame without the weather byte is dropped.
    const uint8_t shortFrame[] = {0xC1, 3, 0x0F};
    g_AmbientDensityTarget = 33;
    ReceiveWeather(shortFrame);
    EXPECT_EQ(g_AmbientDensityTarget, 33);
}

}  // namespace
