// Glows, particles, lightning, extra passes, carried models and cloths of monsters and NPCs.
#include "characters/effects/monster_render_effects.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "assets/sound_effects.h"
#include "characters/effects/afterimage_effects.h"
#include "characters/bone_registry.h"
#include "characters/character_cloth.h"
#include "characters/effect_bone_points.h"
#include "characters/passes/part_glow.h"
#include "characters/passes/worn_part_render.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "world/terrain_render.h"
#include "world/world_objects.h"

float g_TwinBodyBones[3][3][4] = {};

namespace {

float T() { return g_fWorldTime; }
float Chance() { return static_cast<float>(Random() % 30 + 70) * 0.01f; }

void Colour(float c[3], float r, float g, float b) { c[0] = r, c[1] = g, c[2] = b; }

void SpriteAt(OBJECT* o, BmdModel* m, int texture, int bone, float scale, const float colour[3],
              const float offset[3] = nullptr, float rotation = 0.0f, int mode = 0) {
    static const float zero[3] = {0, 0, 0};
    float p[3];
    if (bonefx::Point(o, m, bone, offset ? offset : zero, p)) bonefx::Sprite(texture, p, scale, colour, o, rotation, mode);
}

void SpritesAt(OBJECT* o, BmdModel* m, int texture, std::initializer_list<int> bones, float scale,
               const float colour[3]) {
    for (int b : bones) SpriteAt(o, m, texture, b, scale, colour);
}

void Body(BmdModel* m, OBJECT* o, int flags, float strength, int texture = -1) {
    RenderPartBody(m, o, o->Type, o->Alpha, flags, strength, texture);
}

// Lightning along a chain of bones: a glow at each, a ribbon from the one before at the marked ones.
void RenderType73(OBJECT* o, BmdModel* m) {
    const float blue[3] = {0.1f, 0.1f, 1.0f};
    float prior[3] = {0, 0, 0};
    for (int b = 13; b <= 26; ++b) {
        float p[3];
        if (!bonefx::Point(o, m, b, p)) continue;
        bonefx::Sprite(32002, p, 0.8f, blue, o);
        if (IsOneOf(b, {14, 15, 16, 23})) bonefx::Ribbon(RIBBON_THUNDER_JOINT, prior, p, o->Angle, 7, nullptr, 20.0f);
        std::memcpy(prior, p, sizeof(prior));
    }
    for (int b = 52; b <= 58; ++b) SpriteAt(o, m, 32002, b, 0.8f, blue);
    Body(m, o, 0x44, 1.0f);
    RenderArmorBody(m, o, o->Type, o->Alpha, 0x250, 1.0f, -1);
}

void RenderType69(OBJECT* o, BmdModel* m) {
    const float r = Chance();
    float c[3];
    Colour(c, 0.8f * r, 0.9f * r, r);
    SpritesAt(o, m, 32002, {10, 18, 37, 38, 51, 52, 58, 59, 66}, 0.6f, c);
    Colour(c, 0.6f * r, 0.7f * r, 0.8f * r);
    for (int i = 0; i < 3 && m->BoneCount > 0; ++i) {
        float p[3];
        if (!bonefx::Point(o, m, Random() % m->BoneCount, p)) continue;
        for (float& v : p) v += static_cast<float>(Random() % 20 - 10);
        bonefx::Particle(PARTICLE_SPARK03, p, o->Angle, c, 3, 1.0f);
    }
}

void RenderType501Sparks(OBJECT* o, BmdModel* m) {
    const float flame[3] = {1.0f, 0.6f, 0.1f}, ember[3] = {1.0f, 0.8f, 0.1f};
    SpritesAt(o, m, 32400, {0, 4, 57, 60, 87}, 2.5f, flame);
    for (int b : {57, 60, 66, 78, 91}) {
        float p[3];
        if (bonefx::Point(o, m, b, p)) bonefx::Effect(516, p, o->Angle, ember, 1, nullptr, o->Scale * 1.6f);
    }
}

// Monster type 77: an outlined body and a second body of the next model number on the same pose.
void RenderTwinBody(CHARACTER* c, OBJECT* o, BmdModel* m, bool highlight) {
    const float s = (std::sin(static_cast<float>(WorldTimeInt() % 10000) * 0.001f) + 1.0f) * 0.5f;
    Body(m, o, 0x44, 0.7f * s + 0.3f);
    o->BlendMeshLight = (1.0f - s) * 0.3f + 0.3f;
    o->BlendMesh = 0;
    RenderWorldObject(o, true, 2, 0);
    RenderWorldObject(o, true, 3, 0);
    o->BlendMesh = -1;
    auto keep = [o](int slot, int bone) {
        const float(*b)[4] = o->BoneTransform ? o->BoneTransform[bone] : g_SharedBoneMatrices[bone];
        std::memcpy(g_TwinBodyBones[slot], b, sizeof(g_TwinBodyBones[slot]));
    };
    if (m->BoneCount > 24) keep(2, 24);
    ++o->Type;
    RenderWorldObject(o, true, highlight ? 1 : 0, 0);
    const BmdModel* second = GetModel(o->Type);
    // The object's matrices were made for the first body's bones.
    if (second && second->BoneCount > 23 && m->BoneCount > 23) {
        keep(0, 23);
        keep(1, 14);
    }
    if (!o->Cloths) CreateMonsterCloth(c, o);
    RenderObjectCloth(c, o, nullptr);
    --o->Type;
}

// Types 42 and 132 to 134 carry models on their wing record, which they do not otherwise use.
void RenderCarried(CHARACTER* c, int type, int bone, const float offset[3], bool mounted, float scale) {
    CharacterPart& p = c->Wing;
    p.Type = static_cast<int16_t>(type);
    p.LinkBone = static_cast<uint8_t>(bone);
    p.CurrentAction = 1;
    p.PriorAction = 1;
    p.PlaySpeed = 0.2f;
    const float savedScale = c->Object.Scale;
    c->Object.Scale = scale;
    RenderCharacterPart(offset[0], offset[1], offset[2], c, &p, type, 0, 0, mounted, true, 0, true);
    c->Object.Scale = savedScale;
}

void RenderType42(CHARACTER* c) {
    const float low[3] = {0, 0, -40}, high[3] = {0, -40, 45};
    RenderCarried(c, 286, 9, low, false, c->Object.Scale);
    float savedLight[3];
    std::memcpy(savedLight, c->LightColour, sizeof(savedLight));
    Colour(c->LightColour, 1.0f, 1.0f, 1.0f);
    RenderCarried(c, 287, 61, high, false, 0.9f);
    std::memcpy(c->LightColour, savedLight, sizeof(savedLight));
}

void RenderMonsterCape(CHARACTER* c, OBJECT* o) {
    if (!o->Cloths) CreateMonsterCloth(c, o);
    RenderObjectCloth(c, o, nullptr);
}

// The rabbit-shaped box: sounds by action, a one-off burst at the end of its opening, glows otherwise.
void RenderModel737(OBJECT* o) {
    const float f = o->AnimationFrame;
    if (o->CurrentAction == 2) {
        if (++o->UserInt1 % 20 == 0) PlaySoundEffect(748);
    } else if (o->CurrentAction == 5) {
        if (f > 2.0f && f <= 3.0f) PlaySoundEffect(749);
    } else if (o->CurrentAction == 6) {
        if (f > 1.0f && f <= 2.0f) PlaySoundEffect(750);
        float p[3];
        if (f > 9.0f && o->Skin != -1 && GetBonePosition(o, "Rabbit_1", p)) {
            const float white[3] = {1, 1, 1};
            float c[3];
            float raised[3] = {p[0], p[1], p[2] + 28.0f};
            Colour(c, 0.7f, 1.0f, 0.6f);
            bonefx::Effect(215, raised, o->Angle, c, 0, nullptr, 0.5f);
            Colour(c, 0.4f, 0.4f, 0.8f);
            bonefx::Particle(PARTICLE_EXPLOTION01_MONO, p, o->Angle, c, 10, 1.0f);
            for (int i = 0; i < 200; ++i) bonefx::Particle(PARTICLE_SPARK03, p, o->Angle, white, 21, 1.0f);
            for (int i = 0; i < 150; ++i) bonefx::Particle(PARTICLE_SPARK03, p, o->Angle, white, 22, 1.0f);
            if (o->Skin == 0) {
                for (int i = 0; i < 10; ++i) bonefx::Effect(212, p, o->Angle, white, 0);
            } else if (o->Skin == 1) {
                for (int i = 0; i < 5; ++i) {
                    bonefx::Effect(213, p, o->Angle, white, 0);
                    bonefx::Effect(214, p, o->Angle, white, 0);
                }
            } else if (o->Skin == 2) {
                for (int i = 0; i < 10; ++i) bonefx::Effect(205, p, o->Angle, white, 0);
            }
            o->Skin = -1;
            if (f <= 10.0f) {
                Colour(c, 1.0f, 0.0f, 0.0f);
                bonefx::Sprite(32002, p, 8.0f, c, o);
            }
        }
    } else {
        const float c[3] = {0.4f, 0.4f, 0.9f};
        const struct {
            const char* bone;
            float scale;
        } glows[] = {{"Rabbit_1", 3.0f}, {"Rabbit_2", 2.0f}, {"Rabbit_4", 1.0f}};
        for (const auto& g : glows) {
            float p[3];
            if (GetBonePosition(o, g.bone, p)) bonefx::Sprite(32002, p, g.scale, c, o);
        }
    }
}

// Model 1095 reads its own pose: its bones are animated into the shared matrices first.
void RenderModel1095(OBJECT* o) {
    BmdModel* m = GetModel(o->Type);
    if (!m || m->BoneCount == 0) return;
    const float head[2] = {0, 0};
    std::memcpy(m->Origin, o->Position, sizeof(m->Origin));
    m->CurrentAction = o->CurrentAction;
    m->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame,
                    o->PriorAction, o->Angle, head, false, false);
    OBJECT shared = *o;
    shared.BoneTransform = nullptr;  // the points come from the shared matrices
    const float d = std::fabs(std::sin(T() * 0.002f)) * 0.2f;
    const float white[3] = {1, 1, 1}, grey[3] = {0.3f, 0.3f, 0.3f};
    float p[3];
    const float up[3] = {0, 0, 0};
    if (bonefx::Point(&shared, m, 43, up, p)) {
        p[2] += 20.0f;
        if (Random() % 2 == 0) {
            const float pink[3] = {1.0f, 0.6f, 0.8f};
            bonefx::Particle(32353, p, o->Angle, Random() % 3 == 0 ? pink : grey, 1, 0.3f);
        }
        bonefx::Particle(PARTICLE_SPARK03, p, o->Angle, Random() % 3 == 0 ? white : grey, 25, d + 0.2f);
        bonefx::Particle(PARTICLE_SPARK03, p, o->Angle, Random() % 2 == 0 ? white : grey, 25, d + 0.3f);
        const float gold[3] = {0.7f, 0.5f, 0.2f};
        bonefx::Sprite(32002, p, 2.0f, gold, o);
    }
    const float violet[3] = {0.7f, 0.2f, 0.6f};
    SpriteAt(&shared, m, 32002, 3, 5.0f, violet);
    const float rose[3] = {0.9f, 0.4f, 0.8f}, sand[3] = {1.0f, 0.8f, 0.4f};
    for (int b : {53, 56, 59, 62}) {
        if (!bonefx::Point(&shared, m, b, p)) continue;
        bonefx::Sprite(32002, p, 1.5f, rose, o);
        if (Random() % 3 == 0) {
            const float shift = static_cast<float>(Random() % 30 + 5);
            p[0] += Random() % 2 == 1 ? -shift : shift;
            bonefx::Particle(PARTICLE_SPARK03, p, o->Angle, sand, 15, d + 0.4f);
        }
    }
}

void RenderModel638(CHARACTER* c, OBJECT* o, BmdModel* m) {
    float colour[3];
    const bool green = c->Level != 0;
    if (green) Colour(colour, 0.2f, 0.7f, 0.1f);
    else Colour(colour, 1.0f, 1.0f, 1.0f);
    const bool sparks = o->CurrentAction == 3 || o->CurrentAction == 4;
    for (int b = 0; b < m->BoneCount && b < MAX_BONES; ++b) {
        if (m->Bones[b].Dummy || InRange(b, 15, 20) || InRange(b, 27, 32)) continue;
        float p[3];
        if (!bonefx::Point(o, m, b, p)) continue;
        if (green) bonefx::Sprite(32141, p, 0.8f, colour, o);
        else bonefx::Sprite(32114, p, 2.5f, colour, o, 0.0f, 1);
        if (sparks && Random() % 4 == 0) bonefx::Particle(PARTICLE_THUNDER01, p, o->Angle, colour, 0, 1.0f);
    }
}

void RenderModel1025(OBJECT* o, BmdModel* m) {
    const float a = std::sin(T() * 0.002f) * 0.35f + 0.65f;
    const float colour[3] = {a, a, a};
    const float offset[3] = {3.5f, -12.0f, 10.0f};
    float p[3];
    if (!bonefx::Point(o, m, 20, offset, p)) return;
    bonefx::Sprite(32066, p, 0.3f, colour, o, T() / 50.0f);
    bonefx::Sprite(32066, p, 0.3f, colour, o, -T() / 50.0f);
    if (Random() % 30 == 0) {
        float from[3];
        for (int k = 0; k < 3; ++k) from[k] = p[k] + static_cast<float>(Random() % 100 - 50);
        bonefx::Ribbon(RIBBON_LASER_JOINT, from, p, o->Angle, 6, nullptr, 20.0f);
    }
}

void RenderModel1085(OBJECT* o, BmdModel* m) {
    const float b = (std::sin(T() * 0.002f) + 2.0f) * 0.5f;
    const float colour[3] = {b, b / 2.0f, 0.3f * b};
    const float at2[3] = {4, 3, -4}, at4[3] = {5, 3, 2};
    for (int tex : {32002, 32301}) {
        SpriteAt(o, m, tex, 2, b / 2.0f, colour, at2);
        SpriteAt(o, m, tex, 4, b / 2.0f, colour, at4);
    }
    if (Random() % 4 == 0) {
        const float at3[3] = {-20, 10, 0}, white[3] = {1, 1, 1};
        const float angle[3] = {o->Angle[0] + 120.0f, o->Angle[1], o->Angle[2] - 60.0f};
        float p[3];
        if (bonefx::Point(o, m, 3, at3, p)) bonefx::Particle(PARTICLE_FLAME01, p, angle, white, 10, o->Scale / 2.0f);
    }
}

void RenderModel1097(OBJECT* o, BmdModel* m, int texture, float scale, std::initializer_list<int> bones) {
    const float v = ((std::sin(T() * 0.001f) + 1.0f) * 0.3f + 0.4f) * 0.5f;
    const float colour[3] = {v, v, v};
    SpritesAt(o, m, texture, bones, scale, colour);
}

}  // namespace

void RenderMonsterTypeEffects(CHARACTER* c, OBJECT* o, bool highlight) {
    BmdModel* m = GetModel(o->Type);
    if (!c || !m) return;
    const int t = c->MonsterType;
    if (IsOneOf(t, {38, 52, 59, 67})) {
        Body(m, o, t == 67 ? 0x144 : 0x44, t == 59 ? 0.5f : 1.0f);
    } else if (t == 43 || InRange(t, 78, 83) || InRange(t, 493, 502)) {
        if (t == 501) RenderType501Sparks(o, m);
        Body(m, o, 0x48, 1.0f);
        Body(m, o, 0x44, 1.0f);
    } else if (t == 53 || t == 54) {
        Body(m, o, 0x48, 1.0f, 32114);
    } else if (t == 69) {
        RenderType69(o, m);
    } else if (t == 70) {
        const float white[3] = {1, 1, 1};
        SpriteAt(o, m, 32002, 20, 0.8f, white);
    } else if (IsOneOf(t, {71, 74, 301})) {
        RenderMonsterCape(c, o);
    } else if (t == 73) {
        RenderType73(o, m);
    } else if (t == 75) {
        const float white[3] = {1, 1, 1};
        float p[3];
        if (bonefx::Point(o, m, 18, p)) bonefx::Particle(PARTICLE_FIRE01, p, o->Angle, white, 0, 0.3f);
        Body(m, o, 0x144, 1.0f);
    } else if (t == 77) {
        RenderTwinBody(c, o, m, highlight);
    } else if (t == 42) {
        RenderType42(c);
    } else if (InRange(t, 132, 134)) {
        const int carried = t == 132 ? 3707 : t == 133 ? 1156 : 3203;
        const float none[3] = {0, 0, 0};
        RenderCarried(c, carried, 1, none, true, t == 134 ? 0.9f : 0.7f);
    } else if (t == 135) {
        Body(m, o, 0x140, 1.0f);
    }
}

void RenderMonsterGroundRing(OBJECT* o) {
    EnableAdditiveBlend();
    const float p = std::sin(T() * 0.0015f) * 0.3f + 0.8f;
    const float colour[3] = {p / 2.0f, p / 2.0f, p};
    RenderTerrainAlphaBitmap(32141, o->Position[0], o->Position[1], 2.7f, 2.7f, colour, -o->Angle[2], 1.0f, 5.0f);
}

void RenderModelEffectsBeforeParts(CHARACTER*, OBJECT* o) {
    if (o->Type == 737) RenderModel737(o);
    else if (o->Type == 1095) RenderModel1095(o);
}

bool RenderModelEffects(CHARACTER* c, OBJECT* o) {
    BmdModel* m = GetModel(o->Type);
    if (!c || !m) return false;
    switch (o->Type) {
        case 1024: RenderBoneGlow(o, 32002, 1.5f, 32, 0, 0, 0); break;
        case 1025: RenderModel1025(o, m); break;
        case 1050: RenderBoneGlow(o, 32002, 2.5f, 6, 0, 0, 0); break;
        case 1085: RenderModel1085(o, m); break;
        case 1097: RenderModel1097(o, m, 32131, 2.0f, {39}); break;
        case 1098: RenderModel1097(o, m, 32229, 1.0f, {69, 70}); break;
        case 610:
            if (c->Level == 1) RenderBonePairGlow(o, 22, 23, 1.0f);
            break;
        case 640: RenderBonePairGlow(o, 22, 23, 1.0f); break;
        case 662: RenderBonePairGlow(o, 26, 27, 2.0f); break;
        case 638: RenderModel638(c, o, m); break;
        case 643:
            RenderBoneGlow(o, 32048, 4.0f, 9, 0, 0, 5);
            RenderBoneGlow(o, 32115, 3.0f, 9, 0, 0, 5);
            break;
        case 644:
            for (const auto& g : {std::pair<int, float>{32066, 0.5f}, {32048, 4.0f}, {32115, 2.0f}}) {
                RenderBoneGlow(o, g.first, g.second, 30, 0, 0, -5);
                RenderBoneGlow(o, g.first, g.second, 39, 0, 0, -5);
            }
            break;
        case 646:
            RenderBonePairGlow(o, 42, 43, 1.0f);
            for (int b : {26, 31, 36, 41}) RenderBoneGlow(o, 32048, 2.0f, b, 0, 0, 0);
            for (int b : {26, 31, 36, 41}) RenderBoneGlow(o, 32115, 1.0f, b, 0, 0, 0);
            break;
        case 647:
            RenderBoneGlow(o, 32066, 1.0f, 63, 0, 0, 20);
            RenderBoneGlow(o, 32115, 4.0f, 63, 0, 0, 20);
            break;
        default: return false;
    }
    return true;
}
