// The fixture of the ambient weather tests: the particle pools emptied and the current world kept.
#pragma once
#include "data/world_number.h"
#include "effects/particle_fixture.h"

namespace fx {

class WeatherTest : public ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        savedWorld = g_MapManager.WorldActive;
    }
    void TearDown() override {
        g_MapManager.WorldActive = savedWorld;
        ParticleTest::TearDown();
    }
    int savedWorld = 0;
};

}  // namespace fx
