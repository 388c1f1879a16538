// Shared set-up of the ribbon family tests: the families registered, empty pools, counts of what they spawn.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "effects/effect_fixture.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_families.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/ribbons/ribbon_update.h"
#include "effects/sprite_pool.h"

namespace fx {

// What the family tests change of a character, put back afterwards.
struct CharacterSnapshot {
    uint8_t Live, Visible, Kind, Dying, SafeZone;
    uint16_t CurrentAction;
    // Taken from Helper.Type of the CHARACTER, not from its Object.
    int16_t Mount;
    float Position[3], Angle[3], Light[3], Alpha;
    float BonePoints[6][3];
};

// Adds to EffectTest a snapshot of g_Characters, an empty sprite pool and the registered ribbon
// families. A derived fixture that overrides SetUp or TearDown has to call these versions, or
// changed characters leak into later tests.
class RibbonFamilyTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        saved.clear();
        for (const CHARACTER& c : g_Characters) {
            const OBJECT& o = c.Object;
            CharacterSnapshot k{o.Live, o.Visible, o.Kind, c.Dying, c.SafeZone, o.CurrentAction, c.Helper.Type,
                                {}, {}, {}, o.Alpha, {}};
            VectorCopy(o.Position, k.Position);
            VectorCopy(o.Angle, k.Angle);
            VectorCopy(o.Light, k.Light);
            for (int n = 0; n < 6; ++n) VectorCopy(o.BonePoints[n], k.BonePoints[n]);
            // One entry per character in table order, so saved[i] belongs to g_Characters[i].
            saved.push_back(k);
        }
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        RegisterRibbonFamilies();
    }
    void TearDown() override {
        // Undoes RegisterRibbonFamilies, so that a test outside this fixture does not start with
        // these families registered.
        ClearRibbonCreations();
        ClearRibbonBehaviours();
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        // Bounded by the snapshot, so nothing is written back if none was taken.
        for (size_t i = 0; i < saved.size(); ++i) {
            CHARACTER& c = g_Characters[i];
            OBJECT& o = c.Object;
            const CharacterSnapshot& k = saved[i];
            o.Live = k.Live, o.Visible = k.Visible, o.Kind = k.Kind, c.Dying = k.Dying, c.SafeZone = k.SafeZone;
            o.CurrentAction = k.CurrentAction, c.Helper.Type = k.Mount, o.Alpha = k.Alpha;
            VectorCopy(k.Position, o.Position);
            VectorCopy(k.Angle, o.Angle);
            VectorCopy(k.Light, o.Light);
            for (int n = 0; n < 6; ++n) VectorCopy(k.BonePoints[n], o.BonePoints[n]);
            // Buffs are not part of the snapshot: they end up empty, not as they were before the
            // test.
            o.Buffs.ClearBuffs();
        }
        EffectTest::TearDown();
    }
    std::vector<CharacterSnapshot> saved;
    static int Particles(int type) {
        int n = 0;
        // && binds tighter than ?:, so a slot counts only when it is live and of this type.
        for (const Particle& p : g_ParticlePool) n += p.Live && p.Type == type ? 1 : 0;
        return n;
    }
    static int Sprites(int type) {
        int n = 0;
        for (const OBJECT& s : g_SpritePool) n += s.Live && s.Type == type ? 1 : 0;
        return n;
    }
    static int LiveRibbons(int type) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type ? 1 : 0;
        return n;
    }
    // One logic tick of the ribbon pool.
    static void Tick() { UpdateRibbons(); }
    // Floats near 12345.6 lie about 0.001 apart, which is why position checks built on this point
    // need a tolerance.
    const float here[3] = {12345.6f, 250.9f, 200.0f};
};

}  // namespace fx
