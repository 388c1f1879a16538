// The interface of every world behaviour object: the worlds it serves and the hooks the world passes ask.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Every hook does nothing and declines by default; a world's class overrides what it needs. The
// order of the virtual operations is kept by every subclass.
class BaseMap {
public:
    virtual ~BaseMap() = default;
    virtual bool ReservedHook1() { return false; }
    virtual bool SetupWorldObject(OBJECT* /*object*/) { return false; }
    virtual bool TickWorldObject(OBJECT* /*object*/) { return false; }
    virtual bool DrawWorldObjectEffects(OBJECT* /*object*/, BmdModel* /*model*/) { return false; }
    virtual bool DrawWorldObjectMesh(OBJECT* /*object*/, BmdModel* /*model*/, bool /*flag*/) { return false; }
    virtual void DrawWorldObjectOverlay(OBJECT* /*object*/, BmdModel* /*model*/, bool /*flag*/) {}
    virtual void DrawScreenWeather() {}
    virtual CHARACTER* SpawnMonster(int /*type*/, int /*tileX*/, int /*tileY*/, int /*key*/) { return nullptr; }
    virtual bool DrawMonsterEffects(OBJECT* /*object*/, BmdModel* /*model*/) { return false; }
    virtual void DrawWeaponTrail(CHARACTER* /*character*/, OBJECT* /*object*/, BmdModel* /*model*/) {}
    virtual bool DrawMonsterSkill(CHARACTER* /*character*/, OBJECT* /*object*/, BmdModel* /*model*/) { return false; }
    virtual bool TickMonsterEffects(CHARACTER* /*character*/, OBJECT* /*object*/, BmdModel* /*model*/) {
        return false;
    }
    virtual bool PickMonsterAction(CHARACTER* /*character*/, OBJECT* /*object*/) { return false; }
    virtual bool ReservedHook14(int32_t /*value*/) { return false; }
    virtual bool EmitMonsterSound(OBJECT* /*object*/) { return false; }
    virtual void EmitObjectSound(OBJECT* /*object*/) {}
    virtual bool ReservedHook17(uint8_t /*a*/, uint8_t /*b*/, int32_t /*value*/) { return false; }

    // Appends the world unless it is already served.
    void AddWorld(int world);
    bool IsWorld(int world) const;
    // The world at the index; kNoWorld past the end of the list.
    int GetWorldId(size_t index) const;

    static constexpr int kNoWorld = 82;

private:
    std::vector<int32_t> m_WorldIds;
};
