// The new town (world 51): its lights, scrolls, emitters, sounds and mesh passes, the townsfolk and rabbits
// it shows as scenery, its NPCs and monsters; worlds 73 and 74 belong to the fortress and take their world
// objects from the world-72 object.
#include <array>
#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "characters/effect_bone_points.h"
#include "characters/passes/equipment_parts.h"
#include "characters/monster_creation.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/ambient_creatures.h"
#include "world/followers.h"
#include "world/object_lights.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_behaviours/behaviour_music.h"
#include "world_modules/module_mesh_passes.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/world_modules.h"

// Answers the world hooks for the town, while the object hooks of worlds 73 and 74 pass to the
// world-72 fortress object and the monster skill and sound hooks serve all three worlds. Town
// objects are handled by type: the mesh pass postpones some of them to the overlay pass through a
// flag, and a hidden mesh of -2 both hides an emitter and marks a scenery object whose character
// was already asked for. Such an object keeps its character's record in Owner and UserInt3, and
// later effect draws use that link to choose the next action. Monsters made by SpawnMonster are
// recognised afterwards by their model number.
bool IsNewTownWorld() { return g_MapManager.WorldActive == 51 || IsWorld73Or74(); }
// Kept apart from IsNewTownWorld, which is also true in world 51: the object hooks test this first
// to hand over to the fortress.
bool IsWorld73Or74() { return g_MapManager.WorldActive == 73 || g_MapManager.WorldActive == 74; }

// Scenery characters take keys no server sends (its keys are 0 to 32767), one per record.
int SceneryCharacterKey(int record) { return -1000 - record; }

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// World 51 alone; IsNewTownWorld would let worlds 73 and 74 through as well.
bool InTown() { return g_MapManager.WorldActive == 51; }
GMEmpireGuardian4* Fortress() { return GetEmpireGuardian4Map(72); }
// True on average once in n calls. n is the divisor, so it must not be zero.
bool OneIn(int n) { return Random() % n == 0; }
float T() { return g_fWorldTime; }

// Spawns at the object's own position and angle. Effects that need a bone's position call
// SpawnParticle or CreateBillboardSprite themselves.
void Emit(OBJECT* o, int type, int subType, const float light[3], float scale, OBJECT* owner = nullptr) {
    SpawnParticle(type, o->Position, o->Angle, light, subType, scale, owner);
}

// A flickering fire light of 0.3 to 0.6 of the colour; the emitter is never drawn.
void FireLight(OBJECT* o, float r, float g, float b) {
    // Random() % 4 + 3 gives 3 to 6, so the factor is 0.3, 0.4, 0.5 or 0.6. It is drawn anew on
    // each tick, which makes the flicker, and one factor scales all three channels, so the hue
    // stays the same.
    const float x = static_cast<float>(Random() % 4 + 3) * 0.1f;
    const float light[3] = {r * x, g * x, b * x};
    AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
    o->HiddenMesh = -2;
}

// The bird circling over its perch takes the second flying-creature slot whenever that one is free.
void ReleaseTownBird(const OBJECT* perch) {
    // There is one slot for the whole town: with several perches, the first one ticked while the
    // slot is free gets the bird, and the others do nothing until it is free again.
    OBJECT& bird = g_FlyingCreatures[1];
    if (bird.Live) return;
    // The reset comes before the fields are filled, so nothing of the slot's previous creature
    // remains and nothing set below is wiped.
    bird.Reset();
    bird.Live = 1;
    RenewSlot(&bird);
    bird.Type = 192;
    for (int c = 0; c < 3; ++c) bird.Position[c] = perch->Position[c], bird.Light[c] = 0.5f;
    bird.Scale = 0.5f;
    // Starts fully transparent with a target of 1, so the bird can fade in instead of popping up
    // over the perch.
    bird.Alpha = 0.0f;
    bird.AlphaTarget = 1.0f;
    ObjectAnimationSpeed(&bird) = 0.0f;
    // The perch's scale sets the turn step: a perch of scale 1.5 gives 15.
    CreatureTurnStep(&bird) = 10.0f * perch->Scale;
    // Only a bird perched high casts its shadow.
    CreatureSpeed(&bird) = perch->Position[2] > 100.0f ? 15.0f : 0.0f;
    bird.HiddenMesh = bird.BlendMesh = -1;
    // A random phase from 0 to 3.13, so that successive birds do not all start at the same point.
    CreaturePhase(&bird) = static_cast<float>(Random() % 314) * 0.01f;
    bird.Skin = 1;
    CreatureState(&bird) = 0;
    bird.TerrainLit = 1;
    bird.AlphaFade = 1;
}

// One slot for each sounding type. Those left with outsideOnly set are silent while the hero's
// tile has attribute bit 0x01; types 56, 85 and 110 sound there too.
void PlayObjectSounds(OBJECT* o) {
    const CHARACTER* hero = g_pHero;
    // The tile is looked up only when there is a hero; without one the place counts as outside and
    // the sounds play.
    const bool safe = hero && (g_TerrainAttribute[GetTerrainIndexWrapped(hero->PositionX, hero->PositionY)] & 0x01);
    int slot = 0;
    bool outsideOnly = true;
    switch (o->Type) {
        case 2: slot = 779; break;
        case 53: slot = 780; break;
        case 56: slot = 781, outsideOnly = false; break;
        case 59: slot = 776; break;
        case 85: slot = 778, outsideOnly = false; break;
        case 89: slot = 777; break;
        case 110: slot = 775, outsideOnly = false; break;
        default: return;
    }
    if (!outsideOnly || !safe) PlaySoundEffect(slot, o, 0);
}

// The dressed townsfolk: class, the five armour pieces from the helm (the same level), both weapons
// (item and level; -1 none), wings and mount (-1 none).
struct SceneryDress {
    int type, characterClass;
    int helm, level;  // the helm; armour, pants, gloves and boots follow 512 apart
    int weapon1, level1, weapon2, level2, wings, mount;
};

// Null for a type without a row, such as 135. The caller then skips Dress and leaves the character
// as SetupCharacter made it.
const SceneryDress* FindDress(int type) {
    static const SceneryDress kDresses[] = {
        {133, 1, 4730, 9, 1151, 9, 4218, 9, -1, -1},      {134, 1, 4722, 10, 1153, 10, 1153, 10, 7286, -1},
        {136, 1, 4750, 13, 1154, 13, -1, 0, 7286, MODEL_MOUNT_7830},  {138, 0, 4724, 10, 3702, 10, 4223, 10, 7285, -1},
        {139, 0, 4751, 13, 3710, 13, -1, 0, 7318, -1},    {142, 2, 4752, 13, -1, 0, 3207, 13, 7319, -1},
        {144, 3, 4753, 13, 1160, 13, -1, 0, 7320, -1},    {146, 4, 4749, 13, 2176, 10, -1, 0, 7823, MODEL_MOUNT_7797},
        {147, 4, 4754, 13, 2175, 13, -1, 0, 7321, -1},
    };
    for (const SceneryDress& d : kDresses)
        if (d.type == type) return &d;
    return nullptr;
}

// Writes the row into the character's equipment. It must run after SetupCharacter, and
// ShowSceneryCharacter calls it before the head, scale and attack action are set.
void Dress(CHARACTER* c, const SceneryDress& d) {
    c->Class = static_cast<uint8_t>(d.characterClass);
    c->BodyVariant = 0;
    for (int i = 0; i < 5; ++i) {
        // Piece i lies 512 item numbers after the one before: helm 4730 gives 4730, 5242, 5754,
        // 6266 and 6778 in body parts 1 to 5. Body part 0 is not touched.
        c->BodyPart[i + 1].Type = static_cast<int16_t>(d.helm + 512 * i);
        c->BodyPart[i + 1].Level = static_cast<uint8_t>(d.level);
    }
    c->Weapon[0].Type = static_cast<int16_t>(d.weapon1);
    // An empty hand gets level 0 whatever the row says.
    c->Weapon[0].Level = static_cast<uint8_t>(d.weapon1 < 0 ? 0 : d.level1);
    c->Weapon[1].Type = static_cast<int16_t>(d.weapon2);
    c->Weapon[1].Level = static_cast<uint8_t>(d.weapon2 < 0 ? 0 : d.level2);
    c->Wing.Type = static_cast<int16_t>(d.wings);
    c->Helper.Type = static_cast<int16_t>(d.mount);
    // The two mounted ones ride their mounts; the lord of the dark horse also has his spirit.
    if (d.type == 136) CreateFollowers(386, c->Object.Position, &c->Object, 0);
    if (d.type == 146) {
        CreateFollowers(226, c->Object.Position, &c->Object, 0);
        CreatePetDarkSpiritIfEquipped(c);
    }
}

// The first record not in use, or -1 when every one is.
int FreeRecord() {
    // Nothing is reserved here: the record counts as free until its object is made live, so a
    // caller must fill it before anyone asks again.
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (!g_Characters[i].Object.Live) return i;
    return -1;
}

// Ties the scenery object to its character in both ways that Linked checks, the owner pointer and
// the record index, then puts the character at the object's place and angle, since it was created
// at tile 0, 0.
void LinkScenery(OBJECT* o, CHARACTER* c, int record) {
    o->Owner = &c->Object;
    o->UserInt3 = record;
    c->Object.Position[0] = o->Position[0], c->Object.Position[1] = o->Position[1], c->Object.Position[2] = o->Position[2];
    c->Object.Angle[0] = o->Angle[0], c->Object.Angle[1] = o->Angle[1], c->Object.Angle[2] = o->Angle[2];
}

// The character made for this scenery object, or null when none was made or it is no longer live.
// The index is range-checked before it is used, and the owner must point at that very record's
// object.
CHARACTER* Linked(OBJECT* o) {
    const int record = o->UserInt3;
    if (!o->Owner || record < 0 || record >= MAX_CHARACTERS) return nullptr;
    CHARACTER* c = &g_Characters[record];
    return &c->Object == o->Owner && c->Object.Live ? c : nullptr;
}

// Starts the current action at a random key, so that figures with the same action do not move in
// step. Call it after the action is set, because the key count is taken from that action.
void RandomFrame(OBJECT* o) {
    const BmdModel* m = GetModel(o->Type);
    if (!m || !m->Actions || o->CurrentAction >= m->ActionCount) return;
    const int keys = m->Actions[o->CurrentAction].KeyCount;
    // Both frames get the same key, so there is no blend from an unrelated earlier frame. An
    // action without keys is skipped, as the count is the divisor.
    if (keys > 0) o->AnimationFrame = o->PriorAnimationFrame = static_cast<float>(Random() % keys);
}

// Begins a skill for show: no target character (-1), and the character's own tile as the target
// tile.
void StartSkill(CHARACTER* c, int action, int skill) {
    SetAction(&c->Object, action, true);
    c->Skill = static_cast<uint16_t>(skill);
    c->AttackTime = 1;
    c->TargetIndex = -1;
    c->TargetX = static_cast<uint8_t>(c->PositionX);
    c->TargetY = static_cast<uint8_t>(c->PositionY);
}

void ShowSceneryCharacter(OBJECT* o) {
    // The first draw makes the character and later ones animate it. The mark is set before the
    // search for a record, so an object that finds none stays hidden and does not try again on the
    // next draw.
    if (o->HiddenMesh != -2) {
        o->HiddenMesh = -2;
        const int record = FreeRecord();
        if (record < 0) return;
        CHARACTER* c = &g_Characters[record];
        RenewSlot(&c->Object);
        SetupCharacter(c, MODEL_PLAYER, 0, 0, 0.0f);
        c->Object.Light[0] = c->Object.Light[1] = c->Object.Light[2] = 0.3f;
        // The key follows from the record, so two scenery characters cannot share one: record 5
        // gives -1005.
        c->Key = static_cast<int16_t>(SceneryCharacterKey(record));
        if (const SceneryDress* d = FindDress(o->Type)) Dress(c, *d);
        LinkScenery(o, c, record);
        SetCharacterHeadAndScale(c);
        SetCharacterAttackAction(c);
        // Comes after SetCharacterAttackAction, which settles the action whose keys are counted.
        RandomFrame(&c->Object);
        return;
    }
    CHARACTER* c = Linked(o);
    // Actions from 15 up are left to play on; a new one is chosen only once the character is back
    // below 15. Without this test each draw would restart the action.
    if (!c || c->Object.CurrentAction >= 15) return;
    switch (o->Type) {
        case 133:
            // Clears the mount slot before each new action of this type.
            c->Helper.Type = -1;
            if (OneIn(2)) SetCharacterAttackAction(c);
            else StartSkill(c, 65, 41);
            break;
        case 134:
            if (OneIn(2)) StartSkill(c, 71, 43);
            else StartSkill(c, 65, 41);
            break;
        case 138:
            // Half of the time the ordinary attack, otherwise the magic action with skill 14,
            // again without a target.
            if (OneIn(2)) {
                SetCharacterAttackAction(c);
            } else {
                SetCharacterMagicAction(c);
                c->Skill = 14;
                c->AttackTime = 1;
                c->TargetIndex = -1;
            }
            break;
        case 139: case 142: case 144: case 147: SetCharacterStandAction(c); break;
        default: break;
    }
}

// Monster types as listed in SpawnMonster, each 270 above its object type: 149 gives 419. Types
// 152 and 154 fall in the caller's range but have no monster, so they are hidden and nothing is
// made.
int SceneryMonsterType(int objectType) {
    switch (objectType) {
        case 149: return 419;
        case 150: return 420;
        case 151: return 421;
        case 153: return 423;
        case 155: return 425;
        default: return -1;
    }
}

void ShowSceneryMonster(OBJECT* o) {
    if (o->HiddenMesh != -2) {
        o->HiddenMesh = -2;
        const int type = SceneryMonsterType(o->Type);
        // The free record serves here to form a unique key and to stop early when the table is
        // full.
        const int record = type < 0 ? -1 : FreeRecord();
        if (record < 0) return;
        CHARACTER* c = CreateMonsterByType(type, 0, 0, SceneryCharacterKey(record));
        if (!c) return;
        // The index is taken from the returned pointer, not from the record found above, because
        // the creating call picks the record itself. The pointer must lie within g_Characters for
        // this to hold.
        LinkScenery(o, c, static_cast<int>(c - g_Characters));
        SetAction(&c->Object, 3, true);
        RandomFrame(&c->Object);
        return;
    }
    CHARACTER* c = Linked(o);
    // Actions 0 and 1 count as idle; anything higher is still playing and is left alone.
    if (!c || c->Object.CurrentAction >= 2) return;
    int action = 0;
    // Type 153 picks action 3, 4 or 5 and type 155 picks 3 or 5; the others go back to action 0.
    if (o->Type == 153) action = 3 + Random() % 3;
    else if (o->Type == 155) action = OneIn(2) ? 3 : 5;
    SetAction(&c->Object, action, true);
}

}  // namespace

namespace GMNewTown {

// In the town it only prepares the object and answers false; in worlds 73 and 74 it answers true
// when the fortress has handled the object.
bool SetupWorldObject(OBJECT* o) {
    if (InTown()) {
        switch (o->Type) {
            case 103: RegisterObjectLight(o); break;
            // The large pieces stay drawn a little past the ground view.
            case 15: case 25: case 27: case 45: case 46: case 47: case 48: case 53: case 98: case 107: case 115:
            case 122: case 130: ObjectViewMargin(o) = -300.0f; break;
            default: break;
        }
        return false;
    }
    // The fortress setup runs first, so the hiding below overrides whatever mesh it chose. Objects
    // it does not accept are not touched.
    if (!IsWorld73Or74() || !Fortress()->SetupWorldObject(o)) return false;
    // The fortress pieces that stand in the town as scenery only are never drawn as meshes.
    switch (o->Type) {
        case 79: case 82: case 83: case 85: case 86: case 129: case 130: case 131: case 158: o->HiddenMesh = -2; break;
        default: break;
    }
    return true;
}

bool TickWorldObject(OBJECT* o) {
    if (IsWorld73Or74()) return Fortress()->TickWorldObject(o);
    if (!InTown()) return false;
    PlayObjectSounds(o);
    switch (o->Type) {
        case 0: FireLight(o, 1.0f, 0.6f, 0.2f); break;
        case 61: FireLight(o, 0.2f, 0.6f, 1.0f); break;
        // Advances by a fixed amount on each tick, so the speed of the flow follows the tick rate,
        // not the world clock.
        case 2: case 53: case 55: o->BlendMeshScrollV += 0.015f; break;
        case 89: o->BlendMeshScrollV += 0.005f; break;
        case 54: case 58: case 59: case 60: o->HiddenMesh = -2; break;
        case 56:
            o->BlendMesh = 0;
            // Pulses between 0.2 and 0.8.
            o->BlendMeshLight = std::sin(T() * 0.003f) * 0.3f + 0.5f;
            ObjectAnimationSpeed(o) = 0.05f;
            break;
        case 62:
            o->HiddenMesh = -2;
            ReleaseTownBird(o);
            break;
        default: break;
    }
    return true;
}

// Answers true in all three worlds; the fortress object's own answer is not passed on.
bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (IsWorld73Or74()) {
        Fortress()->DrawWorldObjectEffects(o, m);
        return true;
    }
    if (!InTown()) return false;
    float p[3];
    switch (o->Type) {
        case 0: if (OneIn(3)) Emit(o, 32282, 0, kWhite, o->Scale); break;
        case 54: if (OneIn(4)) Emit(o, 32287, 4, kWhite, o->Scale); break;
        case 58: Emit(o, 32290, 0, kWhite, 1.0f); break;
        case 59: Emit(o, 32288, 8, kWhite, o->Scale); break;
        case 60:
            if (o->HiddenMesh != -2) {
                const float light[3] = {0.06f, 0.07f, 0.08f};
                for (int i = 0; i < 10; ++i) Emit(o, 32146, 3, light, o->Scale, o);
                o->HiddenMesh = -2;
            }
            break;
        case 61: if (OneIn(3)) Emit(o, 32283, 0, kWhite, o->Scale); break;
        case 63: {
            // Runs from 0.4 to 1.0, with blue held at 0.6 of it for a warm glow.
            const float b = (std::sin(T() * 0.001f) + 1.0f) * 0.3f + 0.4f;
            const float light[3] = {b, b, 0.6f * b};
            // SweptBonePoint reads the shared bone matrices, so this model's pose must be the last
            // one put there; otherwise the glow lands on another model's bone.
            if (m && SweptBonePoint(m, 5, -40.0f, -10.0f, 0.0f, p)) CreateBillboardSprite(32002, p, o->Scale * 6.0f, light, o, 0.0f, 0);
            break;
        }
        case 110:
            if (OneIn(2) && m) {
                // The point circles bone 0 at height 70. The radius is drawn separately for x and
                // y, 30 to 34 each, so the ring is slightly ragged.
                const float x = std::cos(T() * 0.03f) * static_cast<float>(30 + Random() % 5);
                const float y = std::sin(T() * 0.03f) * static_cast<float>(30 + Random() % 5);
                if (SweptBonePoint(m, 0, x, y, 70.0f, p))
                    SpawnParticle(PARTICLE_FLARE01, p, o->Angle, kWhite, 11, 0.6f, o);
            }
            break;
        case 121: {
            // Runs from 0.5 to 1.5 and serves as both brightness and sprite size, so the six
            // lights swell as they brighten.
            const float b = (std::sin(T() * 0.002f) + 1.0f) * 0.5f + 0.5f;
            const float light[3] = {b, 0.5f * b, 0.3f * b};
            for (int bone = 3; m && bone <= 8; ++bone)
                if (SweptBonePoint(m, bone, 5.0f, -4.0f, -1.0f, p)) CreateBillboardSprite(32002, p, b, light, o, 0.0f, 0);
            break;
        }
        default:
            // These ranges also take in types without a dress row or a monster; the two functions
            // deal with those.
            if (o->Type >= 133 && o->Type <= 147) ShowSceneryCharacter(o);
            else if (o->Type >= 149 && o->Type <= 155) ShowSceneryMonster(o);
            break;
    }
    return true;
}

// True means the object is dealt with here: drawn, put off to the overlay, or left undrawn on
// purpose. False means that nothing was drawn.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int flag) {
    if (IsWorld73Or74()) return Fortress()->DrawWorldObjectMesh(o, m, flag != 0);
    if (!InTown() || !m) return false;
    switch (o->Type) {
        case 2: case 53: case 55: case 78: case 79: case 89: case 110: case 125: case 128:
            // Nothing is drawn yet; the flag asks for the later pass. Each type in this list needs
            // its own case in DrawWorldObjectOverlay, or it would not appear at all.
            ObjectAfterPass(o) = 1;
            return true;
        case 73:
            ObjectBody(o, m, 2);
            // A second pass over the whole body at a fixed alpha of 0.5, laid over the normal one.
            m->RenderBody(68, 0.5f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
            return true;
        case 104:
            ObjectBody(o, m, 2);
            // Mesh 4 is drawn again over the finished body, with a light that swings between 0 and
            // 1.
            m->RenderMesh(4, 64, o->Alpha, 4, (std::sin(T() * 0.002f) + 1.0f) * 0.5f, 0.0f, 0.0f);
            return true;
        case 113: case 114:
            ObjectBody(o, m, 2);
            m->RenderMesh(9, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            return true;
        case 121: {
            // The order matters: the plain meshes come first, then mesh 1 again with its pulsing
            // light, and mesh 0 last, with alpha and light both between 0.1 and 0.3.
            for (int mesh : {2, 3, 1}) m->RenderMesh(mesh, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            m->RenderMesh(1, 64, o->Alpha, 1, (std::sin(T() * 0.002f) + 1.0f) * 0.5f, 0.0f, 0.0f);
            const float l = (std::sin(T() * 0.0015f) + 1.0f) * 0.1f + 0.1f;
            m->RenderMesh(0, 68, l, 0, l, 0.0f, 0.0f);
            return true;
        }
        default: break;
    }
    // From here the types are the models of the NPCs and monsters in SpawnMonster, not town
    // objects.
    switch (o->Type) {
        case 1094:
            for (int mesh : {0, 1}) m->RenderMesh(mesh, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            m->RenderMesh(2, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            return true;
        case 740:
            for (int mesh : {1, 0}) m->RenderMesh(mesh, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            return true;
        case 743: return o->CurrentAction == 6;  // the fallen golem is its pieces
        default: return false;
    }
}

// Draws the types that DrawWorldObjectMesh put off. It answers false even when it has drawn
// something.
bool DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (IsWorld73Or74()) {
        Fortress()->DrawWorldObjectOverlay(o, m, false);
        return false;
    }
    if (!InTown() || !m) return false;
    switch (o->Type) {
        case 2: case 53: case 55: case 89: case 125: case 128: ObjectBody(o, m, 2); break;
        case 110:
            m->RenderMesh(2, 578, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            for (int mesh : {1, 0}) m->RenderMesh(mesh, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
            break;
        case 78: case 79: {
            ObjectMesh(o, m, 0, 2);
            ObjectMesh(o, m, 0, 66);
            const float light[3] = {0.1f, 0.1f, 0.3f};
            float p[3];
            // Type 78 has glows on bones 1 to 4, type 79 on bones 1 to 6; a bone the model lacks
            // is skipped.
            for (int bone = 1; bone <= (o->Type == 78 ? 4 : 6); ++bone)
                if (SweptBonePoint(m, bone, 0.0f, 0.0f, 0.0f, p)) CreateBillboardSprite(32049, p, 5.5f, light, o, 0.0f, 0);
            break;
        }
        default: break;
    }
    return false;
}

// Makes the character for a monster type of this world, or answers null for a type not in the
// table or when no character could be created. The model is opened before the character that uses
// it.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    struct Kind {
        int type, model;  // model: NPC model, or 610 + the monster model
        const char* name;
        float scale, outline;
    };
    static const Kind kKinds[] = {
        {415, 1092, "\xbd\xc7\xba\xf1\xbe\xc6", 1.0f, 1.2f},
        {416, 1093, "\xb7\xb9\xbe\xc6", 1.0f, 1.1f},
        {417, 1094, "\xb8\xb6\xb8\xa3\xbc\xbc", 1.05f, 1.2f},
        {418, 738, "\xb1\xe2\xb1\xab\xc7\xd1\x20\xc5\xe4\xb3\xa2", 0.95f, 0.0f},
        {419, 739, "\xc8\xe4\xc3\xf8\xc7\xd1\x20\xc5\xe4\xb3\xa2", 0.76f, 0.0f},
        {420, 740, "\xb4\xc1\xb4\xeb\xc0\xce\xb0\xa3", 0.95f, 0.0f},
        {421, 741, "\xbf\xc0\xbf\xb0\xb5\xc8\x20\xb3\xaa\xba\xf1", 0.88f, 0.0f},
        {422, 742, "\xc0\xfa\xc1\xd6\xb9\xde\xc0\xba\xb8\xae\xc4\xa1", 0.95f, 0.0f},
        {423, 743, "\xc5\xe4\xc5\xdb\xb0\xf1\xb7\xbd", 0.1615f, 1.05f},
        {424, 744, "\xb1\xab\xbc\xf6\x20\xbf\xec\xbe\xbe", 1.14f, 0.0f},
        {425, 745, "\xb1\xab\xbc\xf6\x20\xbf\xec\xbe\xbe\x20\xb4\xeb\xc0\xe5", 1.235f, 0.0f},
    };
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds)
        if (k.type == type) kind = &k;
    if (!kind) return nullptr;
    // Models from 1092 up are NPCs and are opened by their own number. The rest are monsters and
    // are opened by the number less 610: type 423 has model 743, so monster model 133.
    const bool npc = kind->model >= 1092;
    if (npc) OpenNpcModel(kind->model);
    else OpenMonsterModel(kind->model - 610);
    CHARACTER* c = CreateCharacter(key, kind->model, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    // The name is passed as an argument, not as the format, so a percent sign in it would do no
    // harm; a name longer than the field is cut and still terminated.
    std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    c->Object.Scale = kind->scale;
    // An outline of 0 in the table keeps the value the character was created with.
    if (kind->outline > 0.0f) c->Object.OutlineScale = kind->outline;
    if (!npc) c->Weapon[0].Type = c->Weapon[1].Type = -1;
    // Marks the golem as whole. DrawMonsterSkill looks for this 100 before it breaks the golem
    // apart.
    if (type == 423) c->Object.UserInt1 = 100;
    if (type == 416) {
        // Her idle is slow; the shared model keeps the speeds for every later one.
        BmdModel& m = g_ModelTable[1093];
        if (m.Actions && m.ActionCount > 1) m.Actions[0].PlaySpeed = 0.2f, m.Actions[1].PlaySpeed = 0.4f;
    }
    return c;
}

// Draws the trail for model 740 in actions 3 and 4, during frames 0 to 6. Each of the ten poses
// adds one segment between bones 60 and 61, which gives a smooth arc even when a frame step is
// large. The sweep overwrites the shared bone matrices, so they no longer hold the pose that was
// there before.
void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->Type != 740 || (o->CurrentAction != 3 && o->CurrentAction != 4)) return;
    if (o->AnimationFrame < 0.0f || o->AnimationFrame > 6.0f) return;
    const float light[3] = {1.0f, 1.2f, 2.0f};
    SweepLastFrameStep(m, o, [&](int) {
        float a[3], b[3];
        if (SweptBonePoint(m, 60, 0.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, 61, 0.0f, 0.0f, 0.0f, b))
            AddWeaponSwingPoint(c, a, b, light, 0, false, 0);
    });
}

// Adds the effects that belong to a model's bones or current action. It answers false even after
// spawning something, and a bone point that cannot be found skips its effect.
bool DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    if (!IsNewTownWorld() || !m) return false;
    float p[3];
    switch (o->Type) {
        case 1094: {
            const float offset[3] = {10.0f, 0.0f, 0.0f};
            if (!bonefx::Point(o, m, 81, offset, p)) break;
            // Runs from 0.4 to 1.0, so the larger sprite's light moves between 0.2 and 0.5 while
            // the smaller one keeps a steady 0.5 and turns with the clock.
            const float e = (std::sin(T() * 0.001f) + 1.0f) * 0.3f + 0.4f;
            const float light[3] = {0.5f * e, 0.5f * e, 0.5f * e}, grey[3] = {0.5f, 0.5f, 0.5f};
            CreateBillboardSprite(32229, p, 1.5f, light, o, 0.0f, 0);
            CreateBillboardSprite(32229, p, 1.2f, grey, o, -T() * 0.1f, 0);
            break;
        }
        case 1093:
            if (o->CurrentAction == 0 && OneIn(5)) {
                float light[3];
                // Each channel is drawn separately from 0.10 to 0.99, so the sparks come in mixed
                // colours and are never black.
                for (float& c : light) c = static_cast<float>(Random() % 90 + 10) * 0.01f;
                const float s = static_cast<float>(Random() % 5 + 5) * 0.1f;
                // From -30 to 69.9 along the bone's x axis, centred near 20; y stays within 15
                // either way.
                const float x = static_cast<float>(Random() % 1000 - 500) * 0.1f + 20.0f;
                const float offset[3] = {x, static_cast<float>(Random() % 300 - 150) * 0.1f, 0.0f};
                if (!bonefx::Point(o, m, 35, offset, p)) break;
                // Both subtypes share the same point, colour and size, so they show as one spark.
                for (int subType : {13, 12}) SpawnParticle(PARTICLE_FLARE01, p, o->Angle, light, subType, s, o);
            }
            break;
        case 742:
            for (int i = 0; i < 4; ++i) {
                const float y = static_cast<float>(Random() % 300 - 150) * 0.1f;
                const float offset[3] = {0.0f, y, static_cast<float>(Random() % 200 - 100) * 0.1f};
                if (bonefx::Point(o, m, 30, offset, p)) SpawnParticle(32369, p, o->Angle, o->Light, 0, 1.0f, o);
            }
            break;
        case 743:
            if (o->CurrentAction == 2) {
                // Dust within 100 units of the golem on either axis, at its own height.
                const float at[3] = {o->Position[0] + static_cast<float>(Random() % 200 - 100),
                                     o->Position[1] + static_cast<float>(Random() % 200 - 100), o->Position[2]};
                SpawnParticle(PARTICLE_SMOKE02, at, o->Angle, o->Light, 0, 1.0f, nullptr);
            } else if (o->CurrentAction == 6 && o->UserInt1 == 100) {
                // The golem falls apart into its six pieces once.
                o->UserInt1 = 90;
                o->CastShadow = 0;
                // The order pairs each bone with its piece: effect 426 starts at bone 7, 427 at
                // bone 5, up to 431 at bone 98.
                const int bones[6] = {7, 5, 29, 64, 93, 98};
                for (int i = 0; i < 6; ++i)
                    if (bonefx::Point(o, m, bones[i], p))
                        SpawnEffect(426 + i, p, o->Angle, kWhite, 0, o, 0, 0, 0, 0, 0.0f, -1);
                // Bone 5 is the centre of the dust. Without it the dust is skipped, but the pieces
                // are already on their way.
                if (!bonefx::Point(o, m, 5, p)) break;
                const float grey[3] = {0.5f, 0.5f, 0.5f};
                const auto around = [&p](float z) {
                    return std::array<float, 3>{p[0] + static_cast<float>(Random() % 160 - 80),
                                                p[1] + static_cast<float>(Random() % 160 - 80), z};
                };
                for (int i = 0; i < 6; ++i) SpawnParticle(32370, around(p[2]).data(), o->Angle, kWhite, 0, 1.0f, nullptr);
                for (int i = 0; i < 20; ++i) {
                    std::array<float, 3> at = around(0.0f);
                    // The height is drawn separately, from 50 below the centre to 99 above it, so
                    // the smoke fills a volume where the six particles before it lie level.
                    at[2] = p[2] + static_cast<float>(Random() % 150 - 50);
                    SpawnParticle(PARTICLE_SMOKE01, at.data(), o->Angle, grey, 48, 1.0f, nullptr);
                }
            }
            break;
        default: break;
    }
    return false;
}

// Chooses a sound from the model and its current action. True means the question is settled, even
// when nothing played; false comes from another world, a missing hero or, within range, a model
// not in the list.
bool EmitMonsterSound(OBJECT* o) {
    if (!IsNewTownWorld() || !g_pHero) return false;
    const float dx = o->Position[0] - g_pHero->Object.Position[0], dy = o->Position[1] - g_pHero->Object.Position[1];
    // Compares squares to spare the root. A monster 300 and 400 units away on the two axes is at
    // exactly 500 and is still heard. Farther off the answer is true for any type.
    if (dx * dx + dy * dy > 500.0f * 500.0f) return true;
    // Sound slots, where 0 means silent; walkChance n plays the walking sound on one call in n.
    struct Sounds {
        int walk, walkChance, attack, death;
    };
    Sounds s;
    switch (o->Type) {
        case 738: s = {0, 0, 752, 753}; break;
        case 739: s = {754, 100, 755, 756}; break;
        case 740: s = {757, 30, 758, 759}; break;
        case 741: s = {760, 100, 0, 761}; break;
        case 742: s = {762, 100, 763, 764}; break;
        case 743: s = {765, 1, 767, 769}; break;
        case 744: s = {770, 100, 771, 772}; break;
        case 745: s = {773, 100, 774, 772}; break;
        default: return false;
    }
    const int action = o->CurrentAction;
    // The werewolf growls standing too; the golem rumbles at every step.
    const bool walking = action == 2 || (o->Type == 740 && action <= 1);
    int slot = 0;
    // s.walk is tested before the modulo because model 738 has a walkChance of 0, which must not
    // become the divisor. The golem, with a chance of 1, plays 765 or 766 at random on each
    // walking call.
    if (walking && s.walk && Random() % s.walkChance == 0) slot = o->Type == 743 ? 765 + Random() % 2 : s.walk;
    else if (action == 3 || action == 4) slot = o->Type == 743 && action == 4 ? 768 : s.attack;
    else if (action == 6) slot = s.death;
    if (slot) PlaySoundEffect(slot);
    return true;
}

// This world adds nothing through these three hooks, so they answer false whatever they are given.
bool DrawMonsterEffects(CHARACTER*, OBJECT*, BmdModel*) { return false; }
bool TickMonsterEffects(CHARACTER*, OBJECT*, BmdModel*) { return false; }
bool PickMonsterAction(CHARACTER*, OBJECT*) { return false; }

}  // namespace GMNewTown
