// Player-skeleton effects: ring skin 194, class step 7, actions, buffs, the periodic mark, full sets.
#include "characters/effects/player_render_effects.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "characters/character_cloth.h"
#include "characters/effect_bone_points.h"
#include "characters/passes/part_glow.h"
#include "characters/upcalls.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/party_list.h"
#include "data/party_manager.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_render.h"

namespace {

// Draws the light around a player-skeleton character and keeps its lasting effects up to date.
// RenderPlayerEffects packs the character, its object and its model into one Fx, then runs the
// steps in a fixed order: class step, action, buffs, periodic mark, full set. An action can end
// the sequence early, and Chaos Castle ends it after the buffs. Sprites are drawn anew per frame,
// while ribbons and attached effects outlive the call, so the buff code looks them up by owner,
// type and subtype before making or removing them. RenderRingSkinEffects is a separate entry with
// its own blend state.
constexpr int BUFF_UNSEEN = 18;
// Subtypes 4 and 9 of this ribbon are also removed by skill 70 in skill_release_effects.cpp, which
// spells the number as 322; the two must stay equal.
constexpr int RIBBON_SPIRIT = 322;

// Half-open, so adjoining windows do not overlap. The value tested is a float animation frame: a
// slow animation can fall inside one window on several draws, and a fast one can step past it.
bool InF(float v, float lo, float hi) { return v >= lo && v < hi; }
float T() { return g_fWorldTime; }

// The object and its body model, with the shorthands of one frame's effects.
struct Fx {
    CHARACTER* c;
    OBJECT* o;
    BmdModel* m;

    bool Has(int buff) const { return o->Buffs.IsBuffed(buff); }
    // A null offset is replaced by zero. The result must be checked before out is used; Sprite and
    // EffectAt draw nothing when it is false.
    bool Point(int bone, float out[3], const float* offset = nullptr) const {
        static const float zero[3] = {0, 0, 0};
        return bonefx::Point(o, m, bone, offset ? offset : zero, out);
    }
    void Sprite(int texture, int bone, float scale, const float colour[3], OBJECT* owner, float rotation = 0.0f,
                int mode = 0, const float* offset = nullptr) const {
        float p[3];
        if (Point(bone, p, offset)) bonefx::Sprite(texture, p, scale, colour, owner, rotation, mode);
    }
    // The object goes in as owner, which is what HasEffect and RemoveEffects search by; an effect
    // made with another owner would not be found again.
    void Effect(int type, int subType, const float colour[3]) const {
        bonefx::Effect(type, o->Position, o->Angle, colour, subType, o);
    }
    void EffectAt(int type, int bone, int subType, const float colour[3], OBJECT* owner,
                  const float* angle = nullptr) const {
        float p[3];
        if (Point(bone, p)) bonefx::Effect(type, p, angle ? angle : o->Angle, colour, subType, owner);
    }
    bool HasEffect(int type, int subType) const { return ::HasEffect(type, o, subType); }
    bool HasRibbon(int type, int subType) const { return ::HasRibbon(type, o, subType); }
    void RemoveEffects(int type, int subType) const { RemoveEffectsOf(type, o, subType); }
    void RemoveRibbons(int type, int subType) const { ::RemoveRibbons(type, o, subType); }
    int Link(int slot) const { return c->Weapon[slot].LinkBone; }
};

void ClassStepGlow(const Fx& f) {
    if (CCharacterManager::GetClassStep(f.c->Class) != 7 || f.Has(BUFF_UNSEEN)) return;
    const float white[3] = {1, 1, 1}, offset[3] = {-4, 11, 0};
    f.Sprite(32049, 19, 0.6f, white, nullptr, 0, 0, offset);
    f.Sprite(32114, 19, 0.4f * std::sin(T() * 0.001f), white, nullptr, 0, 0, offset);
}

// The casts that link a party: false when this caster is not in the hero's party and its
// effects end for this frame.
bool PartyLink(const Fx& f) {
    OBJECT* o = f.o;
    const float frame = o->AnimationFrame;
    if (InF(frame, 1.2f, 1.6f)) {
        f.Effect(EFFECT_SPARK_BALL, 2, o->Light);
        PlaySoundEffect(460);
    }
    const int count = g_iPartyCount < 0 ? 0 : g_iPartyCount > MAX_PARTY_MEMBERS ? MAX_PARTY_MEMBERS : g_iPartyCount;
    if (frame < 2.0f && count > 0) {
        // Membership is tested only before frame 2.0 and when the party has members. Later frames,
        // or an empty party, go on to the flashes and return true. A false result makes
        // RenderPlayerEffects skip the buff effects, the mark and the set glows too.
        if (!CPartyManager::GetInstance()->IsPartyMember(f.c)) return false;
        for (int i = 0; i < count; ++i) {
            const int index = g_PartyList[i].characterIndex;
            if (index < 0 || index >= MAX_CHARACTERS || &g_Characters[index] == f.c) continue;
            const float* at = g_Characters[index].Object.Position;
            const float p[3] = {at[0], at[1], at[2] + 150.0f};
            bonefx::Ribbon(RIBBON_LASER_JOINT, p, p, o->Angle, 12, o, 20.0f);
            bonefx::Ribbon(RIBBON_LASER_JOINT, p, p, o->Angle, 13, o, 20.0f);
        }
    }
    if (InF(frame, 7.0f, 8.0f)) {
        const float violet[3] = {0.8f, 0.5f, 1.0f};
        const float up[3] = {180, 45, 0}, turn[3] = {0, 0, o->Angle[2]};
        f.EffectAt(330, f.Link(0), 2, violet, nullptr, up);
        f.EffectAt(330, f.Link(0), 2, violet, nullptr, turn);
    }
    return true;
}

// Every character in these actions is coloured by the skill the hero has selected.
void SkillColours(const Fx& f) {
    if (!g_HeroAttributes || !g_pHero) return;
    const int slot = g_pHero->SkillSlot;
    if (slot >= MAX_HERO_SKILLS) return;
    const int k = g_HeroAttributes->skills[slot];
    float first[3], second[3], dust[3];
    auto all = [&](float r, float g, float b) {
        first[0] = second[0] = dust[0] = r, first[1] = second[1] = dust[1] = g, first[2] = second[2] = dust[2] = b;
    };
    int mode = 0, sub1 = 0, sub2 = 3;
    switch (k) {
        case 217: all(0.8f, 0.5f, 0.2f); break;
        case 218: case 469: case 470: all(1.0f, 0.1f, 0.2f); break;
        case 221: all(0.8f, 0.1f, 0.1f); break;
        case 222: all(0.25f, 1.0f, 0.7f); break;
        // Skill 220 alone leaves the default mode and particle subtypes: mode 1, with 4 and 5 in
        // place of 0 and 3.
        case 220: all(1, 1, 1), mode = 1, sub1 = 4, sub2 = 5; break;
        case 219: case 454:
            all(0.5f, 0.2f, 0.8f);
            second[0] = 0.7f, second[1] = 0.0f, second[2] = 0.8f;
            dust[0] = 0.6f, dust[1] = 0.1f, dust[2] = 0.8f;
            break;
        // A skill not listed draws nothing, which also keeps the unset colour arrays from being
        // read.
        default: return;
    }
    float p[3];
    if (!f.Point(37, p)) return;
    const float r = T() * 0.0006f * 360.0f;
    bonefx::Sprite(32118, p, 1.0f, first, f.o, r, mode);
    bonefx::Sprite(32118, p, 0.7f, first, f.o, -r, mode);
    bonefx::Sprite(32374, p, 1.7f, second, f.o, static_cast<float>(Random() % 360), mode);
    bonefx::Sprite(32374, p, 1.5f, second, f.o, static_cast<float>(Random() % 360), mode);
    bonefx::Particle(32004, p, f.o->Angle, dust, sub1, 1.0f);
    bonefx::Particle(32260, p, f.o->Angle, dust, sub2, 0.5f);
}

// False when the effects of this character end for the frame.
bool ActionEffects(const Fx& f) {
    OBJECT* o = f.o;
    const int action = o->CurrentAction;
    // Action 152 is shared: base class 4 links its party with it, while other classes take the
    // branch below. This test must therefore come before the plain one for 152.
    const bool link = action == 85 || action == 95 || (action == 152 && CCharacterManager::GetBaseClass(f.c->Class) == 4);
    if (link) return PartyLink(f);
    if (action == 152) {
        if (!f.Has(BUFF_UNSEEN)) return true;
        // Sizes grow with the animation: at frame 5, s is 0.5 and the three sprites have scales
        // 0.15, 0.5 and 1.25.
        const float s = o->AnimationFrame * 0.1f;
        const float blue[3] = {0.1f, 0.1f, 1.0f};
        const float spin = static_cast<float>(WorldTimeInt()) * 0.1f;
        f.Sprite(32066, f.Link(0), 0.3f * s, blue, o);
        f.Sprite(32066, f.Link(0), s, o->Light, o, -spin);
        f.Sprite(32066, f.Link(0), 2.5f * s, o->Light, o, spin);
    } else if (InRange(action, 164, 167)) {
        const float blue[3] = {0.2f, 0.2f, 1.0f};
        for (int i = 0; i < 2; ++i) f.EffectAt(MODEL_LIGHTNING, 27, 2, blue, o);
    } else if (InRange(action, 156, 159)) {
        SkillColours(f);
    } else if (action == 160) {
        const float lilac[3] = {0.4f, 0.4f, 0.8f};
        for (int bone : {37, 28}) {
            for (int i = 0; i < 2; ++i) f.EffectAt(MODEL_LIGHTNING, bone, 2, lilac, o);
            f.Sprite(32002, bone, 1.5f, lilac, o);
        }
    }
    return true;
}

// Five spirit ribbons unless some already follow the character.
void SpiritRibbons(const Fx& f) {
    // This runs on each draw while the buff lasts, so the guard is what keeps five ribbons from
    // becoming ten. Subtype 9 counts as present although only 4 is made here.
    if (f.HasRibbon(RIBBON_SPIRIT, 4) || f.HasRibbon(RIBBON_SPIRIT, 9)) return;
    for (int i = 0; i < 5; ++i)
        bonefx::Ribbon(RIBBON_SPIRIT, f.o->Position, f.o->Position, f.o->Angle, 4, f.o, 20.0f, -1, 0, 0,
                       f.c->TargetIndex);
}

void WeaponFlames(const Fx& f) {
    for (int slot = 0; slot < 2; ++slot) {
        // Brightness is picked anew per weapon and draw, from 0.70 to 0.99, which makes the glow
        // flicker; at 0.80 the colour is (0.80, 0.24, 0.16).
        const float g = static_cast<float>(Random() % 30 + 70) * 0.01f;
        const float colour[3] = {g, 0.3f * g, 0.2f * g};
        const int link = f.Link(slot);
        for (int bone : {link, link - 6, link - 7}) f.Sprite(32114, bone, 1.5f, colour, f.o);
    }
}

// Lasting effects: made when missing while the buff lasts, removed while it is gone.
void BuffEffects(const Fx& f) {
    OBJECT* o = f.o;
    const bool unseen = f.Has(BUFF_UNSEEN);
    // Buffs 1 and 3 win over 2: with 1 and 2 together, the flames and a single set of ribbons are
    // made.
    if (f.Has(1) || f.Has(3)) {
        if (!unseen) {
            WeaponFlames(f);
            SpiritRibbons(f);
        }
    } else if (f.Has(2) && !unseen) {
        SpiritRibbons(f);
    }

    bool shield = false;
    for (int b : {29, 30, 31, 40, 41, 42, 43}) shield = shield || f.Has(b);
    if (shield) {
        // Either subtype counts as a live shield, so both are removed below once none of the seven
        // buffs is left.
        if (!f.HasRibbon(RIBBON_SPIRIT, 10) && !f.HasRibbon(RIBBON_SPIRIT, 11))
            for (int i = 0; i < 3; ++i)
                bonefx::Ribbon(RIBBON_SPIRIT, o->Position, o->Position, o->Angle, 10, o, 12.0f, -1, 0, 0, f.c->Key);
    } else {
        f.RemoveRibbons(RIBBON_SPIRIT, 10);
        f.RemoveRibbons(RIBBON_SPIRIT, 11);
    }

    if (f.Has(71)) {
        const float gold[3] = {0.9f, 0.6f, 0.1f};
        if (!f.HasRibbon(RIBBON_FLARE, 43))
            bonefx::Ribbon(RIBBON_FLARE, o->Position, o->Position, o->Angle, 43, o, 50.0f, 0, 0, 0, 0, gold);
    } else {
        f.RemoveRibbons(RIBBON_FLARE, 43);
    }

    if (f.Has(81)) {
        // Subtype 0 of the glow stands for the whole group: while it lives, nothing is remade. The
        // group is four glows, sparkles 2 and 3 and a light mark, and the removal below has to
        // cover the same members.
        if (!f.HasEffect(EFFECT_GLOW, 0)) {
            const float red[3] = {0.9f, 0.0f, 0.1f}, white[3] = {1, 1, 1};
            for (int sub = 0; sub < 4; ++sub) {
                f.Effect(EFFECT_GLOW, sub, red);
                if (sub >= 2) f.Effect(EFFECT_SPARKLE, sub, white);
            }
            f.Effect(EFFECT_LIGHT_MARKS, 0, red);
        }
    } else {
        for (int sub = 0; sub < 4; ++sub) f.RemoveEffects(EFFECT_GLOW, sub);
        f.RemoveEffects(EFFECT_SPARKLE, 2);
        f.RemoveEffects(EFFECT_SPARKLE, 3);
        f.RemoveEffects(EFFECT_LIGHT_MARKS, -1);
    }

    const struct {
        int buff, effect, sub;
        float colour[3];
    } auras[] = {{73, 218, 3, {1.0f, 1.0f, 1.0f}}, {72, 218, 4, {0.8f, 0.3f, 0.9f}}};
    // Both auras use effect 218 and differ in subtype, so ending one leaves the other in place.
    for (const auto& a : auras) {
        if (!f.Has(a.buff)) f.RemoveEffects(a.effect, a.sub);
        else if (!f.HasEffect(a.effect, a.sub)) f.Effect(a.effect, a.sub, a.colour);
    }

    const struct {
        int buff, sub;
        float colour[3];
    } marks[] = {{76, 1, {1.4f, 0.2f, 0.2f}}, {77, 2, {0.25f, 1.0f, 0.7f}}};
    for (const auto& k : marks) {
        if (f.Has(k.buff)) {
            if (f.HasEffect(EFFECT_GLITTER, k.sub)) continue;
            bonefx::Effect(EFFECT_GLITTER, o->Position, o->Angle, k.colour, k.sub, o, 0.5f);
            bonefx::Effect(EFFECT_PIN_LIGHTS, o->Position, o->Angle, k.colour, k.sub, o, 1.0f);
        } else {
            f.RemoveEffects(EFFECT_GLITTER, k.sub);
            f.RemoveEffects(EFFECT_PIN_LIGHTS, k.sub);
        }
    }

    for (const auto& s : {std::pair<int, int>{75, 223}, {74, 224}}) {
        if (f.Has(s.first)) AddSummonTargetEffect(s.second, o);
        else RemoveSummonTargetEffect(s.second, o);
    }

    if (f.Has(82) || f.Has(138) || f.Has(139)) {
        const float violet[3] = {0.7f, 0.2f, 0.9f};
        if (!unseen && !f.HasEffect(EFFECT_BUFF_GLOW, 0)) f.Effect(505, 0, violet);
    } else {
        f.RemoveEffects(505, 0);
    }
}

void PeriodicMark(const Fx& f) {
    CHARACTER* c = f.c;
    if (!c->FullSetOption) return;
    const int action = f.o->CurrentAction;
    // The mark needs more than 99 counted draws and one of these actions. The counter keeps rising
    // through other actions, so an overdue mark appears on the first draw that allows it. After a
    // mark it goes to 0 and then to 1, which makes the shortest gap 100 draws.
    if (c->FrameCounter > 99 && (action < 15 || action == 76 || action == 78 || action == 142)) {
        const float teal[3] = {0.2f, 0.7f, 0.9f};
        f.Effect(EFFECT_FLARE01, 3, teal);
        c->FrameCounter = 0;
    }
    ++c->FrameCounter;
}

// Leaves light untouched for a model outside the table. HasBootsColour must accept the same
// models, or FullSetGlows would use whatever colour the object already had.
void BootsColour(int boots, float light[3]) {
    const struct {
        int model;
        float colour[3];
    } table[] = {{6798, {0.65f, 0.3f, 0.1f}}, {6799, {0.1f, 0.1f, 0.9f}}, {6800, {0.0f, 0.32f, 0.24f}},
                 {6801, {0.5f, 0.24f, 0.8f}}, {6802, {0.6f, 0.4f, 0.0f}}, {6812, {0.6f, 0.3f, 0.4f}}};
    for (const auto& row : table)
        if (row.model == boots) std::memcpy(light, row.colour, sizeof(row.colour));
}

bool HasBootsColour(int boots) { return InRange(boots, 6798, 6802) || boots == 6812; }

void SetTrails(const Fx& f, int n) {
    OBJECT* o = f.o;
    const float white[3] = {1, 1, 1};
    const int tick = g_iLogicTickCount;
    auto particle = [&] { bonefx::Particle(PARTICLE_FLARE, o->Position, o->Angle, white, 0, 0.19f, o); };
    auto pair = [&] {
        bonefx::Ribbon(RIBBON_FLARE, o->Position, o->Position, o->Angle, 18, o, 20.0f, -1, 0, 0);
        bonefx::Ribbon(RIBBON_FLARE, o->Position, o->Position, o->Angle, 18, o, 20.0f, -1, 1, 0);
    };
    if (n == 10) {
        particle();
    } else if (n == 11) {
        if (Random() % 8 != 0) particle();
        else bonefx::Ribbon(RIBBON_FLARE, o->Position, o->Position, o->Angle, 0, o, 10.0f);
    } else if (n == 12) {
        // Ticks 0, 6 and 12 give the pair, ticks 3, 9 and 15 a particle. The order matters, since
        // a multiple of 6 is also one of 3.
        if (tick % 6 == 0) pair();
        else if (tick % 3 == 0) particle();
    } else {
        // Levels above 12. The two tests are independent: tick 12 gives the pair, the particle and
        // the extra ribbon, tick 6 the pair alone, tick 4 the particle and the extra ribbon.
        if (tick % 6 == 0) pair();
        if (tick % 4 == 0) {
            particle();
            bonefx::Ribbon(RIBBON_FLARE02, o->Position, o->Position, o->Angle, 7, o, 20.0f, 40, 1, 0);
        }
    }
}

void FullSetGlows(const Fx& f) {
    OBJECT* o = f.o;
    // The level is a global left by the full-set check, not a field of the character, so this must
    // run before another character is checked.
    const int n = g_FullSetLevel;
    const int boots = f.c->BodyPart[5].Type;
    float colour[3];
    GetPartGlowColor(boots, o->Alpha, 0.5f, colour, false);
    if (!f.Has(BUFF_UNSEEN)) {
        for (int slot = 0; slot < 2; ++slot) {
            const int link = f.Link(slot);
            for (int bone : {link, link - 6, link - 7}) f.Sprite(32002, bone, 1.3f, colour, o);
        }
    }
    float saved[3];
    // o->Light is borrowed twice below as a working colour. It belongs to the object and outlives
    // this call, so both uses copy the saved value back.
    std::memcpy(saved, o->Light, sizeof(saved));
    if (HasBootsColour(boots) && n >= 10) {
        BootsColour(boots, o->Light);
        // The chance per draw rises with the level: 1 in 4 at 10, 1 in 3 at 11, 1 in 2 at 12.
        // Above that the divisor is 1, the remainder is 0 and the particles come on each draw.
        const int odds = n == 10 ? 4 : n == 11 ? 3 : n == 12 ? 2 : 1;
        if (Random() % odds == 0) {
            const float d = n <= 12 ? -18.0f : -20.0f;
            const float offsets[3][3] = {{0, d, 50}, {0, 0, 70}, {0, -d, 50}};
            for (const auto& at : offsets) {
                float p[3];
                if (f.Point(0, p, at)) bonefx::Particle(32287, p, o->Angle, o->Light, 3, 1.0f);
            }
        }
        std::memcpy(o->Light, saved, sizeof(saved));
    }
    if (n < 10) return;
    if (Random() % 20 == 0) {
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        SetTrails(f, n);
        std::memcpy(o->Light, saved, sizeof(saved));
    }
    if (n != 15) return;
    const float points[2][3] = {{13, 10, 3}, {13, 10, -3}};
    for (int i = 0; i < 2; ++i) {
        // The position is stored in the object's BonePoints, not in a local, and the ribbon and
        // both sprites read it from there. If the bone gives no point, this side is skipped and
        // the other is still tried.
        if (!f.Point(20, o->BonePoints[i], points[i])) continue;
        const float blue[3] = {0.09f, 0.09f, 0.8f};
        bonefx::Ribbon(RIBBON_LASER_JOINT, o->BonePoints[i], o->Position, o->Angle, 55 + i, o, 6.0f, -1, 0, 0, -1,
                       blue);
        const float glow[3] = {0.2f, 0.4f, 0.8f}, star[3] = {0.1f, 0.15f, 1.0f};
        bonefx::Sprite(32119, o->BonePoints[i], 0.5f * std::sin(T() * 0.002f), glow, o);
        bonefx::Sprite(32374, o->BonePoints[i], 1.3f * std::sin(T() * 0.002f) + 0.5f, star, o, i == 0 ? 100.0f : 80.0f);
    }
}

}  // namespace

void RenderRingSkinEffects(CHARACTER* character, OBJECT* o) {
    // Leaves before the blend state is touched, so nothing has to be put back.
    if (o->Buffs.IsBuffed(BUFF_UNSEEN)) return;
    const float above[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
    const float sky[3] = {0.4f, 0.6f, 0.8f};
    bonefx::Sprite(32002, above, 6.0f, sky, o, 0.5f);
    const float b = std::sin(T() * 0.05f) * 0.4f + 0.9f;
    const float pulse[3] = {0.3f * b, 0.5f * b, 0.8f * b};
    bonefx::Sprite(32002, above, 2.0f, pulse, o);
    float violet[3] = {0.3f, 0.2f, 1.0f};
    CastleSiegeWorld::RenderPulsingLight(32141, 64, o->Position[0], o->Position[1], 2.5f, 2.5f, violet);
    EnableAdditiveBlend();
    const float c = std::sin(T() * 0.0015f) * 0.3f + 0.5f;
    const float grey[3] = {c, c, c};
    // The two decals share centre and brightness, with c between 0.2 and 0.8, and turn in opposite
    // directions because the angle is negated in the second call.
    RenderTerrainAlphaBitmap(32312, o->Position[0], o->Position[1], 1.5f, 1.5f, grey, T() * 0.01f, 1.0f, 5.0f);
    RenderTerrainAlphaBitmap(32312, o->Position[0], o->Position[1], 1.0f, 1.0f, grey, -T() * 0.01f, 1.0f, 5.0f);
    // The skin's two cloth pieces, made at the first draw, before blending goes off.
    if (!o->Cloths) CreateSkinCloth(o);
    // A torn piece can delete the cloths during this call, so o->Cloths may be null afterwards;
    // the test above then makes new ones at the next draw.
    RenderObjectCloth(character, o, nullptr);
    DisableAlphaBlend();
}

void RenderPlayerEffects(CHARACTER* c, OBJECT* o, bool fullSet) {
    if (!c || !o) return;
    // Fx only borrows these pointers and lives for this call. A missing model ends the call here,
    // so the steps below can use f.m unchecked.
    const Fx f{c, o, GetModel(o->Type)};
    if (!f.m) return;
    ClassStepGlow(f);
    if (!ActionEffects(f)) return;
    BuffEffects(f);
    // In Chaos Castle the counter behind the mark stands still as well, because PeriodicMark is
    // not reached.
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    PeriodicMark(f);
    if (fullSet) FullSetGlows(f);
}
