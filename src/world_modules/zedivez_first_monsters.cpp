// The monsters of the first Zedivez world: how they are made, how they choose and show their attacks,
// their trails, sounds and glows, and the ground rings the blade hunter lays in the tower's first battle.
#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "characters/effect_bone_points.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/terrain_render.h"
#include "world/upcalls.h"
#include "world_modules/module_monster_making.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/world_modules.h"
#include "world_modules/zedivez_rings.h"

namespace {

// Turns a server monster type into a character with its model, scale and named bones, then serves
// the hooks that choose its attack and show it. Spawning and the choice of action go by the
// server's type; the trails, shots, sounds and glows go by the model number in the object's Type.
// PickMonsterAction sets action 3 or 4, and the later hooks read that action, the attack time or
// the animation frame to time their effects. The sound latch and the ring phase are kept per
// object, so neighbours do not disturb each other. Making monsters, trails and sounds work in any
// world, while choosing actions and firing shots need IsZedivez1stWorld.
bool OneIn(int n) { return Random() % n == 0; }

// Several types may share a model: 350 and 435 both have number 106, so both become model 716 and
// get the same trails and sounds. PickMonsterAction still tells them apart, because it looks at
// the type.
struct FirstWorldKind {
    int type, number;  // the server's type; the monster model (the model number is 610 more)
    float scale;
    const char* name;  // nullptr: the name table's
};

// Null for an unlisted type is how SpawnMonster learns that the monster is not one of its own. The
// table is static, so the pointer stays good after the return.
const FirstWorldKind* FindKind(int type) {
    static const FirstWorldKind kKinds[] = {
        {350, 106, 0.95f, nullptr},
        {435, 106, 0.95f, nullptr},
        {351, 107, 0.8f, "\xbd\xba\xc7\xc3\xb8\xb0\xc5\xcd\x20\xbf\xef\xc7\xc1"},
        {352, 108, 1.3f, "\xbe\xc6\xc0\xcc\xbe\xf0\x20\xb6\xf3\xc0\xcc\xb4\xf5"},
        {353, 109, 1.3f, "\xbb\xe7\xc6\xbc\xb7\xce\xbd\xba"},
        {354, 110, 1.3f, "\xba\xed\xb7\xb9\xc0\xcc\xb5\xe5\x20\xc7\xe5\xc5\xcd"},
        {355, 111, 1.1f, "\xc4\xcb\xc5\xb8\xbf\xec\xb7\xce\xbd\xba"},
        {356, 112, 1.2f, nullptr},
        {434, 112, 1.2f, nullptr},
        {357, 113, 1.2f, nullptr},
        {553, 197, 1.15f, nullptr},
        {554, 198, 1.3f, "\xc4\xcb\xc5\xb8\xbf\xec\xb7\xce\xbd\xba\xbf\xf6\xb8\xae\xbe\xee"},
        {555, 199, 1.5f, nullptr},
        {556, 200, 1.35f, nullptr},
    };
    for (const FirstWorldKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

struct NamedBone {
    const char* name;
    int bone;
};

// The tick and skill hooks find their effect points by these names, so a name changed here must
// change there too. Models without a list, such as 719 and 722, register nothing; 722 reaches its
// glow point by bone index instead.
void RegisterBones(CHARACTER* c, int model) {
    static const NamedBone kBerserker[] = {{"BERSERK_MOUTH", 9}};
    static const NamedBone kWolf[] = {{"SPL_WOLF_EYE_26", 16}, {"SPL_WOLF_EYE_25", 17}};
    static const NamedBone kRider[] = {{"IRON_RIDER_BIP01", 2}, {"IRON_RIDER_BOW_6", 42}, {"IRON_RIDER_BOW_15", 52},
                                       {"IRON_RIDER_BOW_16", 47}};
    static const NamedBone kBlade[] = {{"BLADE_L_HAND", 12}, {"BOX1", 54}, {"BOX2", 55}};
    static const NamedBone kCentaur[] = {
        {"KENTAUROS_BIP_23", 27},    {"KENTAUROS_BIP_24", 28},      {"KENTAUROS_BIP_25", 29},
        {"KENTAUROS_BIP_26", 30},    {"KENTAUROS_BIP_18", 34},      {"KENTAUROS_BIP_19", 35},
        {"KENTAUROS_BIP_20", 36},    {"KENTAUROS_BIP_21", 37},      {"KENTAUROS_BIP_TAIL", 81},
        {"KENTAUROS_BIP_TAIL_1", 82}, {"KENTAUROS_BIP_TAIL_2", 83}, {"KENTAUROS_BIP_SPAIN_1", 4},
        {"KENTAUROS_BIP_SPAIN_2", 5}, {"KENTAUROS_BIP_SPAIN_3", 6}};
    static const NamedBone kGeno[] = {{"GENO_WP", 47}};
    const NamedBone* bones = nullptr;
    size_t count = 0;
    // The counts of the short lists are written by hand and must match their arrays; only the
    // longest is worked out with sizeof. An unknown model keeps count 0, so the loop below never
    // touches the null pointer.
    switch (model) {
        case 716: case 807: bones = kBerserker, count = 1; break;
        case 717: bones = kWolf, count = 2; break;
        case 718: bones = kRider, count = 4; break;
        case 720: bones = kBlade, count = 3; break;
        case 721: case 808: bones = kCentaur, count = sizeof kCentaur / sizeof kCentaur[0]; break;
        case 723: case 810: bones = kGeno, count = 1; break;
        default: break;
    }
    for (size_t i = 0; i < count; ++i) RegisterBone(c, bones[i].name, bones[i].bone);
}

// The idle, attack and death slots of a sound family; a second slot of a moment follows the first.
struct SoundFamily {
    // With idle 624, idleCount 1, attack 625 and death 627, the idle sound is 624 alone, an attack
    // picks 625 or 626, and death plays 627. An attack picks from two slots in each family, so
    // attack + 1 must be an attack sound too.
    int idle, idleCount, attack, death;
    bool clearedStanding;  // actions 0 and 1 let the next attack sound again
};

// This also decides which models DrawMonsterSkill serves: on false, out is left unset and the hook
// returns before reading it.
bool FindFamily(int model, SoundFamily& out) {
    switch (model) {
        case 716: case 807: out = {619, 2, 621, 623, true}; return true;
        case 722: case 809: out = {624, 1, 625, 627, true}; return true;
        case 723: case 810: out = {628, 2, 630, 632, true}; return true;
        case 721: case 808: out = {633, 2, 635, 637, false}; return true;
        case 720: out = {638, 2, 640, 642, false}; return true;
        case 719: out = {643, 2, 645, 647, false}; return true;
        case 717: out = {648, 2, 650, 652, false}; return true;
        case 718: out = {653, 2, 655, 657, false}; return true;
        default: return false;
    }
}

void PlayIdle(const SoundFamily& s) { PlaySoundEffect(s.idle + Random() % s.idleCount); }

// Once an attack or death has sounded, only the families that clear it while standing sound again.
void PlayFamilySounds(OBJECT* o, const SoundFamily& s, bool idle = true) {
    const int action = o->CurrentAction;
    // A reference to the object's own flag, so what is written here lasts into later calls.
    // Without it an attack sound would start again on every call for as long as the action runs.
    // Idle sounds do not use it; chance alone spaces them.
    int32_t& played = MonsterSoundFlag(o);
    if (idle && action == 2 && OneIn(15)) PlayIdle(s);
    if ((action == 3 || action == 4) && !played) {
        played = 1;
        PlaySoundEffect(s.attack + Random() % 2);
    } else if (action == 6 && !played) {
        played = 1;
        PlaySoundEffect(s.death);
    }
    if (s.clearedStanding && (action == 0 || action == 1)) played = 0;
}

// Callers use out only when this returns true, and otherwise skip the effect for that bone.
bool NamedPoint(const OBJECT* o, const char* bone, float out[3], float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    const float offset[3] = {x, y, z};
    return GetBonePositionOffset(o, bone, offset, out);
}

// A jitter of up to four units each way.
void Jitter(float out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(4 - Random() % 5);
}

void RiderBowGlow(const OBJECT* o, const char* bone, const float jitter[3]) {
    float p[3];
    const float light[3] = {0.8f, 1.0f, 0.8f};
    if (NamedPoint(o, bone, p, jitter[0], jitter[1], jitter[2]))
        SpawnParticle(PARTICLE_SPARK03, p, o->Angle, light, 10, 4.0f, nullptr);
}

// These are the two actions PickMonsterAction can set, so a new attack action would have to be
// added here for trails and glows to follow it.
bool Attacking(const OBJECT* o) { return o->CurrentAction == 3 || o->CurrentAction == 4; }

}  // namespace

// Returns the phase as it was before any wrap, so the caller still sees the top value of about 3
// once; the field then holds 0.1 and the next call returns 0.15. The phase moves by calls, not by
// time, so it should be advanced once for each drawing of the rings.
float AdvanceRingPhase(OBJECT* o) {
    float& phase = o->UserFloat4;
    phase += 0.05f;
    const float now = phase;
    if (phase >= 3.0f) phase = 0.1f;
    return now;
}

// The first ring grows with the phase while the second keeps a fixed size of 2. Additive blending
// is switched on for these two draws only and must be off again before anything else is drawn.
void LayGroundRings(const OBJECT* o, float phase, const float ring[3], const float wave[3]) {
    // Taken from the clock rather than the object, so all rings share one turn: 1234 ms into the
    // cycle gives 123.4, and the count starts over every nine seconds.
    const float turn = static_cast<float>(platform::GetTickCount() % 9000) / 10.0f;
    EnableAdditiveBlend();
    RenderTerrainAlphaBitmap(32361, o->Position[0], o->Position[1], phase, phase, ring, turn, 1.0f, 5.0f);
    RenderTerrainAlphaBitmap(32362, o->Position[0], o->Position[1], 2.0f, 2.0f, wave, turn, 1.0f, 5.0f);
    DisableAlphaBlend();
}

// The world is tested first, so the event state is asked for only in world 39 and a state 2
// elsewhere does not count.
bool InTowerFirstBattle() { return g_MapManager.WorldActive == 39 && GetZedivezEventState() == 2; }

namespace Zedivez1stWorld {

CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    const FirstWorldKind* kind = FindKind(type);
    // Null is returned both for a type that is not listed and for a character that could not be
    // made; nothing may touch c before the second check.
    if (!kind) return nullptr;
    CHARACTER* c = MakeModuleMonster(kind->number, tileX, tileY, key, kind->scale);
    if (!c) return nullptr;
    OBJECT& o = c->Object;
    RegisterBones(c, o.Type);
    // Kinds without a name of their own keep the one the character already has. The copy is cut to
    // fit the Name buffer and always ends in a zero.
    if (kind->name) std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    if (type == 351) {
        // The wolf's two red eye trails follow its eye points.
        UpdateObjectBonePoints(&o, &g_ModelTable[o.Type], 16, 17, -1, -1, -1, -1);
        const float red[3] = {1.5f, 0.01f, 0.0f};
        for (int subType : {24, 25})
            SpawnRibbon(RIBBON_LASER_JOINT, o.Position, o.Position, o.Angle, subType, &o, 10.0f, -1, 0, 0, -1, red, -1);
    } else if (type == 354) {
        o.FallSpeed = 0.0f;
        // Neighbouring hunters pulse out of step.
        o.UserFloat4 = static_cast<float>(Random() % 20) / 10.0f;
        o.Angle[0] = 0.0f;
    }
    return c;
}

// True means an action has been set. Types 353, 354, 434 and 435 can be spawned here but are not
// listed below, so they get false and their choice is left to the caller.
bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!c || !IsZedivez1stWorld()) return false;
    int skill = -1;
    switch (c->MonsterType) {
        case 350: case 351: case 352: case 356: case 357: case 555:
            SetAction(o, Random() % 2 == 0 ? 3 : 4);
            return true;
        case 355: case 554: skill = 14; break;
        case 553: skill = 70; break;
        case 556: skill = 71; break;
        default: return false;
    }
    // Only the type's own skill brings action 4, and it is used up by the reset to -1. A type 355
    // monster holding skill 14 attacks with action 4 once, then with action 3 until its skill is
    // set to 14 again.
    if (c->MonsterSkill == skill) {
        SetAction(o, 4);
        c->MonsterSkill = -1;
    } else {
        SetAction(o, 3);
    }
    return true;
}

// Shots test AttackTime for one exact value, so an attack fires once as long as that value is seen
// by a single call. The return value says whether the model is claimed, not whether something was
// shown.
bool TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (!IsZedivez1stWorld()) return false;
    float p[3];
    switch (o->Type) {
        case 718:
            if (Attacking(o)) {
                float jitter[3];
                Jitter(jitter);
                RiderBowGlow(o, "IRON_RIDER_BOW_6", jitter);
            }
            // The glow above follows the attack actions, but the bolt goes by the attack time
            // alone. The condition also fills p, so the bolt is made only when the bow's point was
            // found.
            if (c->AttackTime == 10 && NamedPoint(o, "IRON_RIDER_BOW_6", p))
                SpawnEffect(EFFECT_IRON_BOLT, p, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            return true;
        case 720:
            if (Attacking(o) && c->AttackTime == 14 && NamedPoint(o, "BLADE_L_HAND", p, 140.0f, 0.0f, -30.0f)) {
                const float blue[3] = {0.2f, 0.2f, 1.0f};
                SpawnEffect(EFFECT_BLADE_TORNADO, p, o->Angle, blue, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
                // Six puffs at the same point, three sizes used twice, thicken the cloud around
                // the tornado.
                for (float scale : {1.3f, 2.3f, 1.8f, 1.3f, 2.3f, 1.8f})
                    SpawnParticle(32096, p, o->Angle, o->Light, 0, scale, nullptr);
            }
            return true;
        case 721: case 808: {
            if (Attacking(o)) {
                const float mist[3] = {0.3f, 0.5f, 0.7f};
                for (const char* bone : {"KENTAUROS_BIP_23", "KENTAUROS_BIP_24", "KENTAUROS_BIP_25", "KENTAUROS_BIP_26",
                                         "KENTAUROS_BIP_18", "KENTAUROS_BIP_19", "KENTAUROS_BIP_20", "KENTAUROS_BIP_21"})
                    if (NamedPoint(o, bone, p)) SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, mist, 31, 2.0f, nullptr);
            }
            // The mist above runs through the whole attack, while arrows leave only at this value;
            // the other calls are still reported as handled.
            if (c->AttackTime != 14) return true;
            if (o->CurrentAction == 3) {
                if (NamedPoint(o, "KENTAUROS_BIP_25", p, 30.0f, -30.0f, 0.0f))
                    SpawnEffect(EFFECT_FLYING_ARROW, p, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            } else if (NamedPoint(o, "KENTAUROS_BIP_23", p, 60.0f, -30.0f, 50.0f)) {
                // Three arrows fanned out from the bow.
                const float z = o->Angle[2];
                // Each arrow takes its heading from the object's own angle, which is therefore
                // turned for a moment. Turning from the saved z keeps the turns from adding up: at
                // 90 the arrows leave at 90, 105 and 75. Without restoring z afterwards the
                // monster itself would be left facing 15 degrees off.
                for (float turn : {0.0f, 15.0f, -15.0f}) {
                    o->Angle[2] = z + turn;
                    SpawnEffect(EFFECT_FLYING_ARROW, p, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
                }
                o->Angle[2] = z;
            }
            return true;
        }
        // These have no attack-tick effect here but still claim the call; model 719 falls to the
        // default and does not.
        case 716: case 717: case 722: case 723: case 807: case 809: case 810: return true;
        default: return false;
    }
}

void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // The trail is drawn while the animation frame lies between low and high, both included. Its
    // two edges are the points a and b, offsets from the bones first and second; one bone can
    // serve for both, as with 44, where b lies 200 units along z from a.
    struct Trail {
        float low, high;
        float light[3];
        int first, second;
        float a[3], b[3];
        int style;
    };
    static const Trail kBerserker = {3.5f, 6.7f, {0.3f, 2.0f, 0.5f}, 33, 34, {-20, 0, 0}, {100, 0, 0}, 1};
    static const Trail kSatyr = {3.6f, 6.0f, {0.3f, 1.0f, 3.5f}, 44, 44, {0, 0, 0}, {0, 0, -200}, 1};
    static const Trail kBlade = {5.9f, 7.55f, {1.0f, 1.2f, 2.0f}, 55, 54, {0, 0, 0}, {0, 0, 0}, 0};
    static const Trail kGiant = {3.5f, 5.9f, {1.0f, 1.2f, 2.0f}, 34, 33, {0, 0, 0}, {0, 0, 0}, 0};
    if (!Attacking(o)) return;
    const float f = o->AnimationFrame;
    // Model 809 shares its sounds and glow with 722 but leaves this kind of trail, so it must be
    // caught before the switch below.
    if (o->Type == 723 || o->Type == 809) {
        if (f < 5.5f || f > 6.9f) return;
        const float light[3] = {1.0f, 0.2f, 0.0f};
        SweepLastFrameStep(m, o, [&](int) {
            int key = 0;
            for (int bone : {49, 51, 50, 52}) {
                float a[3], b[3];
                if (SweptBonePoint(m, bone, -40.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, bone, 10.0f, 0.0f, 0.0f, b))
                    AddWeaponSwingPoint(c, a, b, light, 0, true, key);
                // Counted even when a point was not found, so each bone keeps its own trail: 49,
                // 51, 50 and 52 are always keys 0 to 3 and never join up with one another.
                ++key;
            }
        }, 18);
        return;
    }
    const Trail* t = nullptr;
    switch (o->Type) {
        case 716: case 807: t = &kBerserker; break;
        case 719: t = &kSatyr; break;
        case 720: t = &kBlade; break;
        // Model 808 shares its bones, shots and sounds with 721 but swings this trail; 721 has
        // none.
        case 722: case 808: t = &kGiant; break;
        default: return;
    }
    if (f < t->low || f > t->high) return;
    SweepLastFrameStep(m, o, [&](int) {
        float a[3], b[3];
        if (SweptBonePoint(m, t->first, t->a[0], t->a[1], t->a[2], a) &&
            SweptBonePoint(m, t->second, t->b[0], t->b[1], t->b[2], b))
            AddWeaponSwingPoint(c, a, b, t->light, t->style, false, 0);
    });
}

// False does not mean that nothing was done: 719, 720 and 721 play their sounds and effects and
// still return it, leaving the call open to others.
bool DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    SoundFamily sounds;
    if (!FindFamily(o->Type, sounds)) return false;
    const int action = o->CurrentAction;
    float p[3];
    switch (o->Type) {
        case 716: case 807:
            PlayFamilySounds(o, sounds);
            // Smoke from the mouth outside its attacks and death.
            if (action != 3 && action != 4 && action != 6 && NamedPoint(o, "BERSERK_MOUTH", p))
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, o->Light, 42, o->Scale, nullptr);
            return true;
        case 717:
            // Refreshes the same two bones SpawnMonster filled in, so the eye trails keep up with
            // the moving head.
            UpdateObjectBonePoints(o, m, 16, 17, -1, -1, -1, -1);
            PlayFamilySounds(o, sounds);
            return true;
        case 718:
            if (action == 6) {
                const float white[3] = {1.0f, 1.0f, 1.0f};
                if (NamedPoint(o, "IRON_RIDER_BIP01", p)) {
                    SpawnParticle(32104, p, o->Angle, white, 3, 2.0f, nullptr);
                    SpawnParticle(32104, p, o->Angle, white, 4, 1.0f, nullptr);
                }
            } else {
                float jitter[3];
                Jitter(jitter);
                // Both glows get the same jitter, so they shift together from one call to the
                // next.
                RiderBowGlow(o, "IRON_RIDER_BOW_15", jitter);
                RiderBowGlow(o, "IRON_RIDER_BOW_16", jitter);
            }
            PlayFamilySounds(o, sounds);
            return true;
        case 719: PlayFamilySounds(o, sounds); return false;
        case 720:
            if (InTowerFirstBattle()) {
                const float phase = AdvanceRingPhase(o);
                // The ring fades as it grows: 0.4 at phase 1, 0.2 at phase 2 and about 0 at phase
                // 3. It is dark by the time the phase wraps, so the jump back to a small ring does
                // not show.
                const float g = 0.6f - phase / 5.0f;
                const float ring[3] = {g, g, g}, wave[3] = {0.5f, 0.5f, 0.5f};
                LayGroundRings(o, phase, ring, wave);
            }
            // Idle smoke and idle sound come together here, one call in ten and never in world 39.
            // That is why the call below passes false for idle; otherwise this model could sound
            // twice and would also be heard idling in the tower.
            if (action == 2 && g_MapManager.WorldActive != 39 && OneIn(10)) {
                SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, o->Light, 0, 1.0f, nullptr);
                PlayIdle(sounds);
            }
            PlayFamilySounds(o, sounds, false);
            return false;
        case 721: case 808: {
            PlayFamilySounds(o, sounds);
            if (action == 6) {
                // While the death action lasts, every call sends one particle from each of six
                // points along the tail and spine, alternating between two particle types.
                const struct {
                    const char* bone;
                    int type, subType;
                } kFalls[] = {{"KENTAUROS_BIP_TAIL", 32104, 3},    {"KENTAUROS_BIP_TAIL_1", 32102, 1},
                              {"KENTAUROS_BIP_TAIL_2", 32104, 3},  {"KENTAUROS_BIP_SPAIN_1", 32102, 1},
                              {"KENTAUROS_BIP_SPAIN_2", 32104, 3}, {"KENTAUROS_BIP_SPAIN_3", 32102, 1}};
                for (const auto& fall : kFalls)
                    if (NamedPoint(o, fall.bone, p)) SpawnParticle(fall.type, p, o->Angle, o->Light, fall.subType, 0.3f, nullptr);
            } else if ((action == 2 || action == 10) && OneIn(10)) {
                SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, o->Light, 0, 1.0f, nullptr);
            }
            // The two models share all the work above and differ only in the answer: 808 claims
            // the call, 721 leaves it open.
            return o->Type == 808;
        }
        case 722: case 809: {
            PlayFamilySounds(o, sounds);
            const float offset[3] = {19.0f, -2.0f, 0.0f};
            // A dying monster, or one whose point cannot be found, leaves here before its light is
            // changed.
            if (action == 6 || !bonefx::Point(o, m, 7, offset, p)) return true;
            // The object's own Light carries the sprite colours from here on, and it still holds
            // the second sprite's colour after the return.
            o->Light[0] = 0.4f, o->Light[1] = 0.6f, o->Light[2] = 0.8f;
            CreateBillboardSprite(32002, p, 3.0f, o->Light, o, 0.5f, 0);
            // The sine swings d between 0.5 and 1.3, so the blue of the inner sprite pulses
            // between 0.4 and 1.04 while the larger one stays steady.
            const float d = 0.9f + 0.4f * std::sin(0.05f * g_fWorldTime);
            o->Light[0] = 0.3f * d, o->Light[1] = 0.5f * d, o->Light[2] = 0.8f * d;
            CreateBillboardSprite(32002, p, 1.0f, o->Light, o, 0.0f, 0);
            return true;
        }
        case 723: case 810:
            PlayFamilySounds(o, sounds);
            // No chance gates this: each call during action 2 gives off one puff and one stone at
            // the weapon's point.
            if (action == 2 && NamedPoint(o, "GENO_WP", p)) {
                SpawnParticle(PARTICLE_SMOKE02, p, o->Angle, o->Light, 1, o->Scale, nullptr);
                SpawnEffect(RandomStone(), p, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            }
            return true;
        default: return false;
    }
}

bool DrawMonsterEffects(CHARACTER*, OBJECT*, BmdModel*) { return false; }

}  // namespace Zedivez1stWorld
