// The fixture of the ambient weather tests: the particle pools emptied, the current world and the camera kept.
#pragma once
#include "core/camera.h"
#include "data/world_number.h"
#include "effects/particle_fixture.h"

namespace fx {

class WeatherTest : public ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        savedWorld = g_MapManager.WorldActive;
        for (int i = 0; i < 3; ++i) savedCamera[i] = g_vCameraPosition[i];
    }
    void TearDown() override {
        g_MapManager.WorldActive = savedWorld;
        for (int i = 0; i < 3; ++i) g_vCameraPosition[i] = savedCamera[i];
        ParticleTest::TearDown();
    }
    int savedWorld = 0;
    vec3_t savedCamera = {};
};

}  // namespace fx
