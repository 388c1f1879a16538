// Fixture of the character tests: an empty character table, a flat world, the log in a scratch file,
// and the calls into the pets, world modules and event armour read from their fakes.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "core/error_report.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "support/test_files.h"
#include "world/followers.h"
#include "world/terrain_grids.h"

namespace chartest {

// Where the fakes' calls a test looks at begin: each test starts at 0, MarkCalls moves it to now.
inline size_t& CallMark() {
    static size_t mark = 0;
    return mark;
}
inline void MarkCalls() { CallMark() = fakes::Calls().size(); }
// The calls made since the mark to any of the named upward calls, one line each ("CreatePet 6720 7857 3").
inline std::vector<std::string> CallsNamed(std::initializer_list<const char*> names) {
    std::vector<std::string> calls;
    const std::vector<std::string>& all = fakes::Calls();
    for (size_t i = std::min(CallMark(), all.size()); i < all.size(); ++i)
        for (const char* name : names)
            if (all[i] == name || all[i].rfind(std::string(name) + " ", 0) == 0) calls.push_back(all[i]);
    return calls;
}
// The calls into the pets, the world modules' equipment hooks and the event armour.
inline std::vector<std::string> HookCalls() {
    return CallsNamed({"DeletePetDarkSpirit", "CreatePetDarkSpirit", "SetPetInfo", "CreatePet", "DeletePets",
                       "KorvathWorld::SetMonsterEquipment", "CastleSiegeWorld::SetMonsterEquipment", "SetChaosCastleWeapons"});
}

inline int Index(const CHARACTER* c) { return c ? static_cast<int>(c - g_Characters) : -1; }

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
        CallMark() = 0;  // the fakes' record starts afresh with each test
        EmptyTable();
    }
    void TearDown() override {
        EmptyTable();
        g_iSceneState = m_SavedScene;
        g_MapManager.WorldActive = m_SavedWorld;
        g_ErrorReport.Destroy();
    }
    std::string Log() const {
        g_ErrorReport.Flush();
        return test_support::ReadWholeFile(m_Log);
    }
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
