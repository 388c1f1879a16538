// Fixture of the visual-effect tests: every effect, particle, ribbon, sprite and burst the character code
// asks for is recorded with its arguments, and test models carry bones at known points.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "action_fixture.h"
#include "assets/bmd_model.h"
#include "assets/effect_spawners.h"
#include "data/object_records.h"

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

inline std::vector<Spawn>& Spawns() {
    static std::vector<Spawn> calls;
    return calls;
}

inline void Copy3(float out[3], const float* in) {
    for (int k = 0; k < 3; ++k) out[k] = in ? in[k] : 0.0f;
}

inline void Record(char kind, int type, int sub, const float* pos, const float* to, const float* angle,
                   const float* light, const OBJECT* who, float size, int key = 0, int skill = 0, int flag = 0,
                   int extra = 0, int link = 0) {
    Spawn s{};
    s.kind = kind;
    s.type = type;
    s.sub = sub;
    Copy3(s.pos, pos);
    Copy3(s.to, to);
    Copy3(s.angle, angle);
    Copy3(s.light, light);
    s.who = who;
    s.size = size;
    s.key = key;
    s.skill = skill;
    s.flag = flag;
    s.extra = extra;
    s.link = link;
    Spawns().push_back(s);
}

inline std::vector<Spawn> Of(char kind, int type) {
    std::vector<Spawn> out;
    for (const Spawn& s : Spawns())
        if (s.kind == kind && s.type == type) out.push_back(s);
    return out;
}
inline int Count(char kind, int type) { return static_cast<int>(Of(kind, type).size()); }

class SpawnTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        Spawns().clear();
        m_Saved = GetEffectSpawners();
        EffectSpawners s{};
        s.SpawnEffect = [](int type, const float* p, const float* a, const float* l, int sub, OBJECT* owner, int key,
                           int skill, int flag, int, float scale, int) {
            Record('E', type, sub, p, nullptr, a, l, owner, scale, key, skill, flag);
        };
        s.SpawnParticle = [](int type, const float* p, const float* a, const float* l, int sub, float scale,
                             OBJECT* owner) { Record('P', type, sub, p, nullptr, a, l, owner, scale); };
        s.SpawnRibbon = [](int type, const float* p, const float* to, const float* a, int sub, OBJECT* target,
                           float width, int16_t first, uint16_t second, uint8_t byte, int link, const float* l,
                           int16_t) { Record('R', type, sub, p, to, a, l, target, width, first, second, 0, byte, link); };
        s.CreateBillboardSprite = [](int type, const float* p, float scale, const float* l, OBJECT* owner, float,
                                     int) {
            Record('S', type, 0, p, nullptr, nullptr, l, owner, scale);
            return 1;
        };
        SetEffectSpawners(s);
    }
    void TearDown() override {
        SetEffectSpawners(m_Saved);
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
        if (!m.Actions) PrepareModel(type);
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
    EffectSpawners m_Saved{};
    std::vector<OBJECT*> m_Boned;
};

}  // namespace chartest
