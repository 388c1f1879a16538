// The registry of the world behaviour objects and its dispatchers, asked last at every world hook point.
#pragma once
#include <memory>
#include <vector>

#include "world_behaviours/base_map.h"

// SetupWorldObject and SpawnMonster go to every object; every other dispatcher only to the objects
// serving the current world. Objects are asked in registration order, the first handled answer ends.
class MapProcess {
public:
    virtual ~MapProcess() = default;
    // The thirteen objects of the start-up table, in its order.
    void RegisterMaps();
    // Keeps the map unless its first world is served already; a map without worlds stops the program.
    void Register(std::shared_ptr<BaseMap> map);
    bool HasWorld(int world) const;
    // The first map serving the world; a world no map serves stops the program.
    BaseMap* FindMap(int world) const;
    size_t MapCount() const { return m_Maps.size(); }

    bool SetupWorldObject(OBJECT* object);
    // Each selected map hears its object sound before its tick.
    bool TickWorldObject(OBJECT* object);
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag);
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag);
    void DrawScreenWeather();
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
    bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
    bool PickMonsterAction(CHARACTER* character, OBJECT* object);
    bool EmitMonsterSound(OBJECT* object);

private:
    template <class Ask>
    bool FirstInWorld(Ask ask);
    template <class Call>
    void EachInWorld(Call call);

    std::vector<std::shared_ptr<BaseMap>> m_Maps;
};

// The registry for the whole run, made by start-up and released at shutdown.
extern std::shared_ptr<MapProcess> g_MapProcess;
std::shared_ptr<MapProcess> MakeMapProcess();
MapProcess* GetMapProcess();

// The object serving the world when it is of the class asked for, else null.
template <class T>
T* GetMapOfClass(int world) {
    return dynamic_cast<T*>(GetMapProcess()->FindMap(world));
}
