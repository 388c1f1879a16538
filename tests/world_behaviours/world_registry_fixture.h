// The world state the world behaviour tests stand on: a fresh world registry and a hero of the test's own
// at (5000, 6000) and the height it asks for; the active world, the hero, the registry, the world time,
// the logic tick and the random script are put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world_behaviours/map_process.h"

class WorldRegistryTest : public ::testing::Test {
protected:
    explicit WorldRegistryTest(float heroHeight = 0.0f) : m_HeroHeight(heroHeight) {}
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedHero = g_pHero;
        m_SavedRegistry = g_MapProcess;
        m_SavedTime = g_fWorldTime;
        m_SavedTick = g_iLogicTickCount;
        g_MapProcess = MakeMapProcess();
        m_Hero = std::make_unique<CHARACTER>();
        m_Hero->Object.Position[0] = 5000.0f;
        m_Hero->Object.Position[1] = 6000.0f;
        m_Hero->Object.Position[2] = m_HeroHeight;
        g_pHero = m_Hero.get();
    }
    void TearDown() override {
        SetRandomScript({});
        g_iLogicTickCount = m_SavedTick;
        g_fWorldTime = m_SavedTime;
        g_MapProcess = m_SavedRegistry;
        g_pHero = m_SavedHero;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    std::unique_ptr<CHARACTER> m_Hero;

private:
    float m_HeroHeight;
    int m_SavedWorld = 0;
    int m_SavedTick = 0;
    float m_SavedTime = 0.0f;
    CHARACTER* m_SavedHero = nullptr;
    std::shared_ptr<MapProcess> m_SavedRegistry;
};
