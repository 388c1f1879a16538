// Fixture of the visual-effect tests: every effect, particle, ribbon, sprite and burst the character code
// asks for is recorded with its arguments, and test models carry bones at known points.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "action_fixture.h"
#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "fakes/effects/assets_calls.h"

namespace chartest {

// 'E' effect, 'P' particle, 'R' ribbon, 'S' sprite (the rings, small particles and energy ribbons of the
// effects are in the effects' fake).
struct Spawn {
    char kind;
    int type;
    int sub;
    float pos[3];
    float to[3];
    float angle[3];
    float light[3];
    const OBJECT* who;  // owner of effects and particles, target of ribbons
    float size;         // width of ribbons, scale of particles, effects and sprites
    int skill;          // effects: target key, skill and flag arguments; ribbons: their two values
    int key;
    int flag;
    int extra;  // a ribbon's byte
    int link;   // a ribbon's int extra
};

inline bool TakeSpawn(const fakes::EffectSpawn& f, Spawn& s) {
    s.kind = f.kind;
    s.type = f.type;
    s.sub = f.subType;
    for (int k = 0; k < 3; ++k) {
        s.pos[k] = f.position[k];
        s.to[k] = f.target[k];
        s.angle[k] = f.angle[k];
        s.light[k] = f.light[k];
    }
    s.who = f.owner;
    s.size = f.scale;
    if (f.kind == 'E') {
        s.key = f.targetKey;
        s.skill = f.skill;
        s.flag = f.hitFlag;
    } else if (f.kind == 'R') {
        s.key = f.targetKey;
        s.skill = f.skill;
        s.extra = f.extraByte;
        s.link = f.link;
    }
    return true;
}

inline std::vector<Spawn>& Spawns() { return fakes::EffectSpawnView<Spawn, TakeSpawn>(); }

inline std::vector<Spawn> Of(char kind, int type) {
    std::vector<Spawn> out;
    for (const Spawn& s : Spawns())
        if (s.kind == kind && s.type == type) out.push_back(s);
    return out;
}
inline int Count(char kind, int type) { return static_cast<int>(Of(kind, type).size()); }

class SpawnTest : public ActionTest {
protected:
    void TearDown() override {
        for (OBJECT* o : m_Boned) {
            delete[] o->BoneTransform;
            o->BoneTransform = nullptr;
        }
        m_Boned.clear();
        ActionTest::TearDown();
    }

    // Gives the model `bones` bones (and the actions it has); its scale 1 at the origin.
    void AddBones(int type, int bones) {
        BmdModel& m = g_ModelTable[type];
        // A model an earlier test loaded from its file is released first: its bones own their keys.
        if (!Prepared(type)) PrepareModel(type);
        delete[] m.Bones;
        m.Bones = new BmdBone[bones]();
        m.BoneCount = static_cast<int16_t>(bones);
        m.Scale = 1.0f;
        for (float& v : m.Origin) v = 0.0f;
    }
    // Bone matrix b of the object: no turn, moved to BonePos(b).
    void Pose(OBJECT& o, int bones) {
        delete[] o.BoneTransform;
        o.BoneTransform = new float[bones][3][4]();
        for (int b = 0; b < bones; ++b) {
            float p[3];
            BonePos(b, p);
            for (int r = 0; r < 3; ++r) {
                o.BoneTransform[b][r][r] = 1.0f;
                o.BoneTransform[b][r][3] = p[r];
            }
        }
        m_Boned.push_back(&o);
    }
    static void BonePos(int b, float out[3]) {
        out[0] = 10.0f * static_cast<float>(b);
        out[1] = 1000.0f + static_cast<float>(b);
        out[2] = 3.0f;
    }

private:
    std::vector<OBJECT*> m_Boned;
};

}  // namespace chartest
