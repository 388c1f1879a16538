// Shared set-up of the effect-family tests: every family registered, a hero record, flat ground
// whose tiles a test may mark as voids.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/hero_attributes.h"
#include "data/world_number.h"
#include "effects/magic_serial.h"
#include "effects/effect_families.h"
#include "effects/effect_update.h"
#include "effect_fixture.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"

namespace fx {

class EffectFamilyTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        RegisterEffectFamilies();
        savedAttributes = g_HeroAttributes;
        std::memset(&attributes, 0, sizeof attributes);
        g_HeroAttributes = &attributes;
        savedTiles.assign(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
    }
    void TearDown() override {
        std::copy(savedTiles.begin(), savedTiles.end(), g_TerrainAttribute);
        g_HeroAttributes = savedAttributes;
        EffectTest::TearDown();
    }
    // The tile under the point is not drawn: nothing lands on it.
    static void MakeVoid(const float p[3]) {
        g_TerrainAttribute[static_cast<int>(p[1] / 100.0f) * 256 + static_cast<int>(p[0] / 100.0f)] |= 0x08;
    }
    static OBJECT* First(int type, int subType = -1) {
        for (OBJECT& o : g_EffectPool)
            if (o.Live && o.Type == type && (subType < 0 || o.Skin == subType)) return &o;
        return nullptr;
    }
    static int Count(int type, int subType = -1) {
        int n = 0;
        for (const OBJECT& o : g_EffectPool) n += (o.Live && o.Type == type && (subType < 0 || o.Skin == subType));
        return n;
    }
    static int CountParticles(int type, int subType = -1) {
        int n = 0;
        for (const Particle& p : g_ParticlePool) n += (p.Live && p.Type == type && (subType < 0 || p.SubType == subType));
        return n;
    }
    // Spawns with everything given into the effect pool; the slot it took, null when none was free
    // or the set-up ended it at once.
    OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, float scale = 0.0f, int targetKey = -1,
                 const float* at = nullptr, const float* angle = nullptr) {
        OBJECT* slot = nullptr;
        for (OBJECT& o : g_EffectPool)
            if (!o.Live) {
                slot = &o;
                break;
            }
        SpawnEffect(type, at ? at : origin, angle ? angle : zero, white, subType, owner, targetKey, 0, 0, 0, scale,
                    -1);
        return slot && slot->Live && slot->Type == type ? slot : nullptr;
    }
    static void Tick(OBJECT* o, int times = 1) {
        for (int i = 0; i < times && o->Live; ++i) UpdateEffect(o, static_cast<int>(o - g_EffectPool));
    }
    HeroAttributes attributes;
    HeroAttributes* savedAttributes = nullptr;
    std::vector<uint16_t> savedTiles;
};

// The enciphered size of a plain C1 frame on the wire: the serial joins the data, 8-byte blocks of 11.
inline size_t WireSize(size_t plain) { return 2 + ((plain - 1 + 7) / 8) * 11; }

// Effects of the hero's that ask the server for area attacks: world 0, no characters, serial 0.
class HeroAttackTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        for (CHARACTER& c : g_Characters) c.Object.Live = 0;
        g_MagicSerial = 0;
    }
    void TearDown() override {
        for (CHARACTER& c : g_Characters) c.Object.Live = 0;
        g_MapManager.WorldActive = savedWorld;
        EffectFamilyTest::TearDown();
    }
    // A monster with the key where the point is.
    static void PlaceMonster(CHARACTER& c, int key, const float p[3]) {
        c.Object.Live = c.Object.Visible = 1;
        c.Object.Kind = 2;
        for (int k = 0; k < 3; ++k) c.Object.Position[k] = p[k];
        c.Key = static_cast<int16_t>(key);
        c.MonsterType = 0;
        c.Dying = 0;
    }
    int savedWorld = 0;
};

}  // namespace fx
