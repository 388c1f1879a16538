// The registry of the world behaviour objects: the start-up table, the lookup and the dispatch rule.
#include "world_behaviours/map_process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "data/world_number.h"
#include "world_behaviours/behaviour_music.h"

// Keeps the list of map objects and passes each world hook on to them. RegisterMaps builds every
// map, gives it its world numbers and hands it to Register; GetMapProcess does this on first use
// if nobody has before. Most hooks go through FirstInWorld, which stops at the first map that
// answers true, or EachInWorld, which calls all maps of the current world. World numbers are kept
// without duplicates, and the first one added also decides whether a map is accepted.
void BaseMap::AddWorld(int world) {
    if (!IsWorld(world)) m_WorldIds.push_back(world);
}

bool BaseMap::IsWorld(int world) const {
    return std::find(m_WorldIds.begin(), m_WorldIds.end(), world) != m_WorldIds.end();
}

// Index 0 of a map without worlds gives kNoWorld, which is how Register recognises an empty map.
int BaseMap::GetWorldId(size_t index) const { return index < m_WorldIds.size() ? m_WorldIds[index] : kNoWorld; }

namespace {

// Since this never returns, FindMap can end on it without a return value.
[[noreturn]] void StopOnTableError(const char* what, int world) {
    std::fprintf(stderr, "world behaviour registry: %s (world %d)\n", what, world);
    std::abort();
}

template <class T>
void RegisterWith(MapProcess& registry, std::initializer_list<int> worlds) {
    std::shared_ptr<BaseMap> map = std::make_shared<T>();
    // The worlds must be in place before Register, which reads the first of them.
    for (int world : worlds) map->AddWorld(world);
    registry.Register(map);
}

int CurrentWorld() { return g_MapManager.WorldActive; }

}  // namespace

void MapProcess::RegisterMaps() {
    // Worlds 57 and 58 share one object, so whatever state it keeps is common to both. The order
    // of these lines is the order in which SetupWorldObject and SpawnMonster ask.
    RegisterWith<VORN4A::CGM_Rezedaz>(*this, {57, 58});
    RegisterWith<CGMSantaTown>(*this, {62});
    RegisterWith<CGM_PK_Field>(*this, {63});
    RegisterWith<CGMDuelArena>(*this, {64});
    RegisterWith<CGMDoppelGanger1>(*this, {65});
    RegisterWith<CGMDoppelGanger2>(*this, {66});
    RegisterWith<CGMDoppelGanger3>(*this, {67});
    RegisterWith<CGMDoppelGanger4>(*this, {68});
    RegisterWith<GMEmpireGuardian1>(*this, {69});
    RegisterWith<GMEmpireGuardian2>(*this, {70});
    RegisterWith<GMEmpireGuardian3>(*this, {71});
    RegisterWith<GMEmpireGuardian4>(*this, {72});
    RegisterWith<GMUnitedMarketPlace>(*this, {79});
}

void MapProcess::Register(std::shared_ptr<BaseMap> map) {
    const int first = map->GetWorldId(0);
    if (first == BaseMap::kNoWorld) StopOnTableError("a map serves no world", first);
    // Only the first world is compared. With 57 and 58 taken, a map for {58, 80} is dropped whole,
    // while one for {80, 58} is kept and comes second in world 58.
    if (HasWorld(first)) return;
    m_Maps.push_back(std::move(map));
}

bool MapProcess::HasWorld(int world) const {
    return std::any_of(m_Maps.begin(), m_Maps.end(), [world](const auto& map) { return map->IsWorld(world); });
}

BaseMap* MapProcess::FindMap(int world) const {
    for (const auto& map : m_Maps)
        if (map->IsWorld(world)) return map.get();
    // Ask HasWorld first when the number may be unserved: world 61, for one, is in no row of the
    // start-up table. GetMapOfClass stops here too, and gives null only for a map of another
    // class.
    StopOnTableError("no map serves the world", world);
}

template <class Ask>
bool MapProcess::FirstInWorld(Ask ask) {
    // The world is read once, so a handler that changes it does not alter which maps this call
    // asks.
    const int world = CurrentWorld();
    // The world test stands first, so a map of another world is never asked.
    for (const auto& map : m_Maps)
        if (map->IsWorld(world) && ask(*map)) return true;
    return false;
}

template <class Call>
void MapProcess::EachInWorld(Call call) {
    // There is no answer to stop on here: maps sharing a world all get the call, in registration
    // order.
    const int world = CurrentWorld();
    for (const auto& map : m_Maps)
        if (map->IsWorld(world)) call(*map);
}

bool MapProcess::SetupWorldObject(OBJECT* object) {
    // No world filter applies, so a map must decide by itself whether the object is its own;
    // claiming a foreign one hides it from the maps behind.
    for (const auto& map : m_Maps)
        if (map->SetupWorldObject(object)) return true;
    return false;
}

CHARACTER* MapProcess::SpawnMonster(int type, int tileX, int tileY, int key) {
    // The first map to return a character wins; null means that every map declined.
    for (const auto& map : m_Maps)
        if (CHARACTER* c = map->SpawnMonster(type, tileX, tileY, key)) return c;
    return nullptr;
}

bool MapProcess::TickWorldObject(OBJECT* object) {
    return FirstInWorld([object](BaseMap& map) {
        // The sound comes out even when the tick then answers false. Once a map has handled the
        // tick, those behind it get neither call.
        map.EmitObjectSound(object);
        return map.TickWorldObject(object);
    });
}

bool MapProcess::DrawWorldObjectEffects(OBJECT* object, BmdModel* model) {
    return FirstInWorld([=](BaseMap& map) { return map.DrawWorldObjectEffects(object, model); });
}

bool MapProcess::DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) {
    return FirstInWorld([=](BaseMap& map) { return map.DrawWorldObjectMesh(object, model, flag); });
}

void MapProcess::DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) {
    EachInWorld([=](BaseMap& map) { map.DrawWorldObjectOverlay(object, model, flag); });
}

void MapProcess::DrawScreenWeather() {
    EachInWorld([](BaseMap& map) { map.DrawScreenWeather(); });
}

bool MapProcess::DrawMonsterEffects(OBJECT* object, BmdModel* model) {
    return FirstInWorld([=](BaseMap& map) { return map.DrawMonsterEffects(object, model); });
}

void MapProcess::DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model) {
    EachInWorld([=](BaseMap& map) { map.DrawWeaponTrail(character, object, model); });
}

bool MapProcess::DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) {
    return FirstInWorld([=](BaseMap& map) { return map.DrawMonsterSkill(character, object, model); });
}

bool MapProcess::TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) {
    return FirstInWorld([=](BaseMap& map) { return map.TickMonsterEffects(character, object, model); });
}

bool MapProcess::PickMonsterAction(CHARACTER* character, OBJECT* object) {
    return FirstInWorld([=](BaseMap& map) { return map.PickMonsterAction(character, object); });
}

bool MapProcess::EmitMonsterSound(OBJECT* object) {
    return FirstInWorld([=](BaseMap& map) { return map.EmitMonsterSound(object); });
}

std::shared_ptr<MapProcess> g_MapProcess;

std::shared_ptr<MapProcess> MakeMapProcess() {
    // The table is filled before the registry is returned, and g_MapProcess is left to the caller
    // to set.
    auto registry = std::make_shared<MapProcess>();
    registry->RegisterMaps();
    return registry;
}

// Start-up makes the registry; tools and tests may ask the world passes before that, so the first
// question makes it then.
MapProcess* GetMapProcess() {
    // The returned pointer is borrowed from g_MapProcess. After that has been released, another
    // call here builds a fresh registry.
    if (!g_MapProcess) g_MapProcess = MakeMapProcess();
    return g_MapProcess.get();
}
