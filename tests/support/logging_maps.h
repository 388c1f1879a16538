// World behaviour objects that log every hook they hear, and a fixture that puts a registry of them in
// place of the client's for a test.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "world_behaviours/map_process.h"

namespace support {

// Each hook appends "<name>:<hook>" to the shared log and answers `handles`.
class LoggingMap : public BaseMap {
public:
    LoggingMap(std::string name, std::vector<std::string>* log, bool handles = false)
        : m_Name(std::move(name)), m_Log(log), m_Handles(handles) {}

    bool SetupWorldObject(OBJECT*) override { return Note("setup"); }
    bool TickWorldObject(OBJECT*) override { return Note("tick"); }
    bool DrawWorldObjectEffects(OBJECT*, BmdModel*) override { return Note("effects"); }
    bool DrawWorldObjectMesh(OBJECT*, BmdModel*, bool flag) override {
        return Note(flag ? "mesh:true" : "mesh:false");
    }
    void DrawWorldObjectOverlay(OBJECT*, BmdModel*, bool flag) override { Note(flag ? "overlay:true" : "overlay:false"); }
    void DrawScreenWeather() override { Note("weather"); }
    CHARACTER* SpawnMonster(int, int, int, int) override { return Note("spawn") ? &m_Spawned : nullptr; }
    bool DrawMonsterEffects(OBJECT*, BmdModel*) override { return Note("monster-effects"); }
    void DrawWeaponTrail(CHARACTER*, OBJECT*, BmdModel*) override { Note("trail"); }
    bool DrawMonsterSkill(CHARACTER*, OBJECT*, BmdModel*) override { return Note("skill"); }
    bool TickMonsterEffects(CHARACTER*, OBJECT*, BmdModel*) override { return Note("monster-tick"); }
    bool PickMonsterAction(CHARACTER*, OBJECT*) override { return Note("action"); }
    bool EmitMonsterSound(OBJECT*) override { return Note("monster-sound"); }
    void EmitObjectSound(OBJECT*) override { Note("object-sound"); }

    CHARACTER m_Spawned{};

private:
    bool Note(const char* hook) {
        m_Log->push_back(m_Name + ":" + hook);
        return m_Handles;
    }
    std::string m_Name;
    std::vector<std::string>* m_Log;
    bool m_Handles;
};

// Swaps in an empty registry and the world number for the test; both come back afterwards.
class RegistryFixture {
public:
    RegistryFixture() : m_Saved(g_MapProcess), m_World(g_MapManager.WorldActive) {
        g_MapProcess = std::make_shared<MapProcess>();
    }
    ~RegistryFixture() {
        g_MapProcess = m_Saved;
        g_MapManager.WorldActive = m_World;
    }
    // Registers a logging map serving the worlds, in this call's order.
    LoggingMap* Add(const std::string& name, std::vector<int> worlds, bool handles = false) {
        auto map = std::make_shared<LoggingMap>(name, &log, handles);
        for (int world : worlds) map->AddWorld(world);
        g_MapProcess->Register(map);
        return map.get();
    }
    std::vector<std::string> log;

private:
    std::shared_ptr<MapProcess> m_Saved;
    int m_World;
};

}  // namespace support
