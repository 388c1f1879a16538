// A test in one module's world: the world set, a hero of the test's own, the spawn and swing records
// emptied and the null GL in place; afterwards the world, hero and clock come back, the characters of the
// test's keys go, the models the test rigged are let go and the monster models its spawns opened are
// released, as leaving a world releases them.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls.h"
#include "platform/gl_api.h"
#include "world/world_objects.h"

class ModuleWorldTest : public ::testing::Test {
protected:
    ModuleWorldTest(int world, int firstKey) : m_World(world), m_FirstKey(firstKey) {}
    void SetUp() override {
        platform::LoadNullGlApi();
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTime = g_fWorldTime;
        m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
        g_MapManager.WorldActive = m_World;
        fakes::EffectSpawns().clear();
        fakes::g_SwingPoints.clear();
    }
    void TearDown() override {
        for (int key = m_FirstKey; key < m_FirstKey + kKeys; ++key) DeleteCharacterByKey(key);
        for (int model : m_Rigged) g_ModelTable[model].Release();
        DeleteMonsterModels();
        g_MapManager.WorldActive = m_SavedWorld;
        g_fWorldTime = m_SavedTime;
        g_pHero = m_pSavedHero;
    }
    // The model gets the test body: the given bones on a chain, every action at 0.5 a tick.
    void Rig(int model, int bones) {
        chartest::LoadRiggedModel(model, 10, bones);
        m_Rigged.push_back(model);
    }
    int Key(int n) const { return m_FirstKey + n; }
    // An object of the type as a chain's links are handed it: whole, unblended, at full scale, with
    // the view margin and animation speed the world load gives.
    static OBJECT ChainObject(int type) {
        OBJECT o;
        o.Type = type;
        o.Alpha = 1.0f;
        o.HiddenMesh = -1;
        o.BlendMesh = -1;
        o.Scale = 1.0f;
        ObjectViewMargin(&o) = -30.0f;
        ObjectAnimationSpeed(&o) = 0.16f;
        return o;
    }

    static constexpr int kKeys = 20;
    CHARACTER m_Hero;

private:
    int m_World, m_FirstKey;
    std::vector<int> m_Rigged;
    int m_SavedWorld = 0;
    float m_SavedTime = 0.0f;
    CHARACTER* m_pSavedHero = nullptr;
};
