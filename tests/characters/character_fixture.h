// Fixture of the character tests: an empty character table, a flat world, the log in a scratch file,
// and recorders in the hooks the pets, world modules and event armour register.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/bone_registry.h"
#include "characters/character_hooks.h"
#include "characters/character_table.h"
#include "core/error_report.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "support/test_files.h"
#include "world/followers.h"
#include "world/terrain_grids.h"

namespace chartest {

// What the hooks were asked, one line each ("CreatePet 6720 7857 3").
inline std::vector<std::string>& HookCalls() {
    static std::vector<std::string> calls;
    return calls;
}

inline int Index(const CHARACTER* c) { return c ? static_cast<int>(c - g_Characters) : -1; }

// Which world module answers "handled" at set-up: 0 none, 1 the first, 2 the second.
inline int& HandlingModule() {
    static int which = 0;
    return which;
}

inline void RecordHooks() {
    CharacterHooks h{};
    h.DeletePetDarkSpirit = [](CHARACTER* c) { HookCalls().push_back("DeletePetDarkSpirit " + std::to_string(Index(c))); };
    h.CreatePetDarkSpirit = [](CHARACTER* c) { HookCalls().push_back("CreatePetDarkSpirit " + std::to_string(Index(c))); };
    h.SetPetInfo = [](CHARACTER* c, const PET_INFO* info) {
        HookCalls().push_back("SetPetInfo " + std::to_string(Index(c)) + " " + std::to_string(info ? info->kind : -9));
    };
    h.CreatePet = [](int item, int helper, const float*, CHARACTER* owner) {
        HookCalls().push_back("CreatePet " + std::to_string(item) + " " + std::to_string(helper) + " " +
                              std::to_string(Index(owner)));
    };
    h.DeletePets = [](CHARACTER* c) { HookCalls().push_back("DeletePets " + std::to_string(Index(c))); };
    h.KorvathSetMonsterEquipment = [](CHARACTER* c, int model) {
        HookCalls().push_back("Korvath " + std::to_string(Index(c)) + " " + std::to_string(model));
        if (HandlingModule() != 1) return false;
        c->Weapon[0].LinkBone = 7;
        return true;
    };
    h.CastleSiegeSetMonsterEquipment = [](CHARACTER* c, int model) {
        HookCalls().push_back("CastleSiege " + std::to_string(Index(c)) + " " + std::to_string(model));
        if (HandlingModule() != 2) return false;
        c->Weapon[0].LinkBone = 8;
        return true;
    };
    h.SetChaosCastleArmour = [](CHARACTER* c) { HookCalls().push_back("SetChaosCastleArmour " + std::to_string(Index(c))); };
    RegisterCharacterHooks(h);
}

// Every record freed of what it owns and reset, no bone named, no follower live.
inline void EmptyTable() {
    ReleaseAllCharacters();
    for (CHARACTER& c : g_Characters) {
        c.Reset();
        c.Object.Buffs.ClearBuffs();
    }
    for (OBJECT& f : g_Followers) f.Reset();
}

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Scratch.Create("characters"));
        m_Log = m_Scratch.Path() + "/VaskError.log";
        g_ErrorReport.Destroy();
        g_ErrorReport.Create(m_Log.c_str());
        m_SavedScene = g_iSceneState;
        m_SavedWorld = g_MapManager.WorldActive;
        g_iSceneState = 5;
        g_MapManager.WorldActive = 0;
        for (int i = 0; i < TERRAIN_CELLS; ++i) {
            g_TerrainAttribute[i] = 0;
            g_TerrainHeight[i] = 0.0f;
        }
        HookCalls().clear();
        HandlingModule() = 0;
        EmptyTable();
        RecordHooks();
    }
    void TearDown() override {
        EmptyTable();
        RegisterCharacterHooks(CharacterHooks{});
        g_iSceneState = m_SavedScene;
        g_MapManager.WorldActive = m_SavedWorld;
        g_ErrorReport.Destroy();
    }
    std::string Log() const { return test_support::ReadWholeFile(m_Log); }
    // Records 0..399 live under keys 1000 + index.
    static void FillTable() {
        for (int i = 0; i < MAX_CHARACTERS; ++i) {
            g_Characters[i].Object.Live = 1;
            g_Characters[i].Key = static_cast<int16_t>(1000 + i);
        }
    }

    test_support::ScratchFolder m_Scratch;
    std::string m_Log;
    int m_SavedScene = 0;
    int m_SavedWorld = -1;
};

}  // namespace chartest
