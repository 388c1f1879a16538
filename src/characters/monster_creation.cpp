// Monster and NPC creation by type: the world handlers first, then the creation table, then the record set-up.
#include "characters/monster_creation.h"

#include <cstring>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "characters/creation_table.h"
#include "characters/passes/equipment_parts.h"
#include "characters/monster_setup.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"

namespace {

// Writes Type and Level only; Option1 and the other fields of the part stay as they were. The
// level has to fit a byte and the model a signed 16-bit number.
void SetPart(CharacterPart& part, int model, int level) {
    part.Type = static_cast<int16_t>(model);
    part.Level = static_cast<uint8_t>(level);
}

// Helm, armour, pants, gloves and boots of one item set, each a step of 512 item types further.
void SetArmourParts(CHARACTER* c, int helm, int level) {
    // Slot 0 is left alone. Helm 4724 fills slots 1 to 5 with 4724, 5236, 5748, 6260 and 6772, all
    // at the same level.
    for (int i = 0; i < 5; ++i) SetPart(c->BodyPart[1 + i], helm + i * 512, level);
}

// NPC models assembled from parts: helm, armour, pants, gloves and boots (-1: the slot stays empty).
void SetNpcBodyParts(CHARACTER* c, int helm, int armour, int pants, int gloves, int boots) {
    const int parts[5] = {helm, armour, pants, gloves, boots};
    // The array order is the slot order: type 230 passes -1 for the pants, so BodyPart[3] is not
    // written.
    for (int i = 0; i < 5; ++i)
        if (parts[i] >= 0) SetPart(c->BodyPart[1 + i], parts[i], 0);
}

// The ribbons are handed the address of o as well as its position, so pass the record's own object
// and not a copy.
void SpawnBodyRibbons(OBJECT& o) {
    for (int sub = 2; sub <= 3; ++sub)
        SpawnRibbon(RIBBON_LASER_JOINT, o.Position, o.Position, o.Angle, sub, &o, 30.0f, -1, 0, 0, -1, nullptr, -1);
}

// The two arrays run in parallel: name i belongs to bone i, and count must not exceed the length
// of either.
void RegisterBones(CHARACTER* c, const char* const* names, const int* bones, int count) {
    for (int i = 0; i < count; ++i) RegisterBone(c, names[i], bones[i]);
}

// The flags sit on the model and not on the character, so the change reaches every figure that
// uses this model. The shown list is applied last and wins for a mesh named in both.
void MarkMeshes(int model, const int* hidden, int hiddenCount, const int* shown, int shownCount) {
    BmdModel* m = GetModel(model);
    if (!m || !m->Meshes) return;
    // Mesh numbers must be 0 or more; one beyond the model's count, or without a flags record, is
    // skipped.
    auto set = [m](int mesh, uint8_t value) {
        if (mesh < m->MeshCount && m->Meshes[mesh].Flags) m->Meshes[mesh].Flags->Hidden = value;
    };
    for (int i = 0; i < hiddenCount; ++i) set(hidden[i], 1);
    for (int i = 0; i < shownCount; ++i) set(shown[i], 0);
}

// Sets the speed on the model itself, for all who use it. The last action is included, and a range
// that runs past the model's actions is cut short.
void SetActionSpeeds(int model, int first, int last, float speed) {
    BmdModel* m = GetModel(model);
    if (!m || !m->Actions) return;
    for (int a = first; a <= last && a < m->ActionCount; ++a) m->Actions[a].PlaySpeed = speed;
}

// The monster opener takes an index counted from MODEL_MONSTER_FIRST, the NPC opener the full
// model number. Type 236 goes to the NPC opener whatever its model; a number in neither range
// opens nothing here.
void LoadModel(int type, int model) {
    if (type == 236) {
        OpenNpcModel(model);
    } else if (model >= MODEL_MONSTER_FIRST && model <= MODEL_MONSTER_LAST) {
        OpenMonsterModel(model - MODEL_MONSTER_FIRST);
    } else if (model >= MODEL_NPC_FIRST && model < MODEL_PLAYER) {
        OpenNpcModel(model);
    }
}

bool InGroup(int type, const int* types, int count) {
    for (int i = 0; i < count; ++i)
        if (types[i] == type) return true;
    return false;
}

// For these types CreateMonsterByType draws the body and right weapon at random, over what their
// rows say.
const int kRandomBodyTypes[] = {163, 165, 167, 169, 171, 173, 427};
// Reached only from the default branch of ApplyExtras: a type given its own case there would lose
// the weapon level set for this list.
const int kRedKnightTypes[] = {88, 94, 111, 117, 123, 129, 142, 432};

// A null name, a scale of 0, a -1 or kKeep leaves what CreateCharacter set. The mesh columns need
// kKeep because other negative numbers, such as the -2 of type 63, are real values there.
void ApplyRow(CHARACTER* c, const CreationRow& row) {
    OBJECT& o = c->Object;
    if (row.name) {
        std::strncpy(c->Name, row.name, sizeof c->Name - 1);
        // strncpy writes no terminator when the name fills the space it is given, so the last byte
        // is set by hand.
        c->Name[sizeof c->Name - 1] = 0;
    }
    if (row.scale > 0.0f) o.Scale = row.scale;
    if (row.right >= 0) SetPart(c->Weapon[0], row.right, row.rightLevel);
    if (row.left >= 0) SetPart(c->Weapon[1], row.left, row.leftLevel);
    if (row.flags & kExcellent) c->Weapon[0].Option1 = 63;
    if (row.blendMesh != kKeep) o.BlendMesh = row.blendMesh;
    if (row.hiddenMesh != kKeep) o.HiddenMesh = row.hiddenMesh;
    // The variant travels in Level. 0 is a real variant and is written; only a negative one is
    // skipped.
    if (row.variant >= 0) c->Level = static_cast<uint16_t>(row.variant);
    if (row.skin >= 0) o.Skin = row.skin;
    if (row.flags & kNoBlood) c->OneShotFlag = 1;
    if (row.flags & kFixed) c->NoPushBack = 1;
    if (row.flags & kNoShadow) o.CastShadow = 0;
    if (row.flags & kUnlit) o.TerrainLit = 0;
    if (row.flags & kSubType100) o.UserInt2 = 100;
    if (row.flags & kRibbons) SpawnBodyRibbons(o);
}

// What the table's columns do not carry.
void ApplyExtras(CHARACTER* c, int type) {
    // Runs after ApplyRow, so what is set here replaces the row's value.
    OBJECT& o = c->Object;
    const int world = g_MapManager.WorldActive;
    switch (type) {
    case 8: o.Buffs.RegisterBuff(55); break;
    case 11:
        o.AlphaTarget = 0.4f;
        c->MoveSpeed = 15;
        break;
    case 34:
        SetArmourParts(c, 4724, 9);
        c->PKLevel = 6;
        SetCharacterHeadAndScale(c);
        // Has to follow SetCharacterHeadAndScale, so that the 1.0 is the scale that stays.
        if (g_MapManager.IsWorld9()) o.Scale = 1.0f;
        break;
    case 42:
        o.BoundingBoxMax[0] = 200.0f;
        o.BoundingBoxMax[1] = 150.0f;
        o.BoundingBoxMax[2] = 280.0f;
        break;
    case 49: o.BlendMeshLight = 0.0f; break;
    case 73:
    case 75: {
        // The rows of types 73 and 75 both use model 664, so one set of marks serves the two.
        const int hidden[] = {0, 3, 4}, shown[] = {1, 2};
        MarkMeshes(664, hidden, 3, shown, 2);
        break;
    }
    case 77: {
        BmdModel* m = GetModel(665);
        if (m && m->Meshes && m->MeshCount > 0 && m->Meshes[0].Flags) m->Meshes[0].Flags->Bright = 1;
        break;
    }
    case 152: case 153: case 154: case 155: case 156: case 157: case 158:
        o.AnimationFrame = o.PriorAnimationFrame = 10.0f;
        o.BlendMesh = -1;
        c->ShadowOff = 0;
        break;
    case 204: o.Live = 0; break;
    case 205: case 206: case 207: case 208: case 209: o.Position[2] -= 10.0f; break;
    case 224: o.Skin = 10 + Random() % 2; break;
    case 229:
        SetArmourParts(c, 4730, 7);
        SetCharacterHeadAndScale(c);
        break;
    case 230: SetNpcBodyParts(c, 1036, 1039, -1, 1041, 1042); break;
    // Measured from the ground, unlike types 259 and 567, which add to the height the record
    // already has.
    case 242: o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + 140.0f; break;
    case 247:
    case 249:
    case 258: case 371: case 414:
    case 464:
        SetArmourParts(c, 4730, 0);
        if (type == 464) o.OutlineScale = 1.15f;
        SetCharacterHeadAndScale(c);
        if (type == 258 || type == 371 || type == 414) o.DressedFlag = 1;
        break;
    case 248: SetNpcBodyParts(c, 1037, 1039, -1, 1041, 1043); break;
    case 250: SetNpcBodyParts(c, 1036, 1038, -1, 1040, 1042); break;
    case 253: SetNpcBodyParts(c, 1044, 1046, 1048, -1, -1); break;
    case 255: SetNpcBodyParts(c, 1027, 1029, 1031, -1, 1035); break;
    case 257:
        DressWingedNpc(c);
        SpawnRibbon(RIBBON_FLARE, o.Position, o.Position, o.Angle, 42, &o, 15.0f, -1, 0, 0, -1, nullptr, -1);
        break;
    case 259: o.Position[2] += 140.0f; break;
    case 375:
        SetArmourParts(c, 4751, 9);
        SetPart(c->Wing, 7282, 0);
        SetCharacterHeadAndScale(c);
        o.Skin = 375;
        break;
    case 376:
    case 377: {
        // Turned before the world object is made, because that object takes the same angle: 0 for
        // type 376, 90 for 377.
        o.Angle[2] = type == 376 ? 0.0f : 90.0f;
        CreateWorldObject(1059, o.Position, o.Angle, 1.0f);
        break;
    }
    case 408:
        o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + 240.0f;
        o.OutlineScale = 1.1f;
        break;
    case 413: {
        o.Skin = Random() % 3;
        o.UserInt1 = 0;
        static const char* const names[] = {"Rabbit_1", "Rabbit_2", "Rabbit_3", "Rabbit_4"};
        static const int bones[] = {3, 16, 15, 2};
        RegisterBones(c, names, bones, 4);
        break;
    }
    case 450:
        o.OutlineScale = 1.08f;
        o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + 170.0f;
        break;
    case 451: o.OutlineScale = 0.0f; break;
    case 452: o.OutlineScale = 1.2f; break;
    case 453: o.OutlineScale = 1.15f; break;
    case 468: case 469: case 470: case 471: case 472: case 473: case 474: case 475:
        // Actions 0, 1 and 4 get 0.4, actions 2 and 3 get 0.5.
        SetActionSpeeds(o.Type, 0, 1, 0.4f);
        SetActionSpeeds(o.Type, 4, 4, 0.4f);
        SetActionSpeeds(o.Type, 2, 3, 0.5f);
        break;
    case 479: o.OutlineScale = 1.2f; break;
    case 492:
    case 568:
        o.OutlineScale = 1.1f;
        SetActionSpeeds(o.Type, 0, 5, 0.33f);
        break;
    case 495: {
        static const char* const names[] = {"Monster101_L_Arm", "Monster101_R_Arm", "Monster101_Head"};
        static const int bones[] = {12, 20, 6};
        RegisterBones(c, names, bones, 3);
        break;
    }
    case 498: {
        o.FallSpeed = 0.0f;
        // The cast comes before the division, which keeps the fraction: a remainder of 7 gives
        // 0.7, and the range is 0.0 to 1.9.
        o.UserFloat4 = static_cast<float>(Random() % 20) / 10.0f;
        static const char* const names[] = {"Twintail_Hair24", "Twintail_Hair32"};
        static const int bones[] = {16, 24};
        RegisterBones(c, names, bones, 2);
        break;
    }
    case 540: case 545: o.OutlineScale = 1.2f; break;
    case 541: case 542: case 547: o.OutlineScale = 1.1f; break;
    case 546: o.OutlineScale = 1.15f; break;
    case 567: o.Position[2] += 145.0f; break;
    default:
        // The world is read once, at creation; the level replaces the one from the row.
        if (InGroup(type, kRedKnightTypes, 8) && world >= 8 && world <= 12) c->Weapon[0].Level = 8;
        break;
    }
}

}  // namespace

void DressWingedNpc(CHARACTER* character) {
    if (!character) return;
    OBJECT& o = character->Object;
    SetPart(character->Wing, 7284, 0);
    SetArmourParts(character, 4745, 13);
    o.Scale = 1.0f;
    o.CurrentAction = 11;
    // Adds to the present height, so a second call on the same record would raise the box by
    // another 70.
    o.BoundingBoxMax[2] += 70.0f;
}

CHARACTER* CreateMonsterByType(int type, int tileX, int tileY, int key) {
    // A record made by a world handler skips the table and ApplyExtras but still gets the common
    // set-up.
    if (CHARACTER* c = SpawnWorldMonster(type, tileX, tileY, key)) {
        SetupMonsterRecord(c, type, tileX, tileY);
        return c;
    }
    const CreationRow& row = FindCreationRow(type);
    int model = row.model;
    int right = row.right;
    if (InGroup(type, kRandomBodyTypes, 7)) {
        // One draw picks both, which keeps the pairs together: 681 with weapon 3204, or 682 with
        // 3702.
        const int r = Random() % 2;
        model = 681 + r;
        right = r == 0 ? 3204 : 3702;
    }
    // Opened before the record is made, since ApplyExtras looks up meshes and actions of the model
    // and skips its changes when they are absent.
    LoadModel(type, model);
    if (type == 77) OpenMonsterModel(56);
    int x = tileX, y = tileY;
    // The figure stands one tile off, while SetupMonsterRecord below still receives the tile that
    // was asked for.
    if (type == 368) {
        x = tileX + 1;
        y = tileY - 1;
    }
    const float facing = type == 408 ? 90.0f : 0.0f;
    // Tiles wrap to one byte: type 368 at tileY 0 gives -1, which becomes 255.
    CHARACTER* c = CreateCharacter(key, model, static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y & 0xFF), facing);
    ApplyRow(c, row);
    // ApplyRow has already put the row's weapon in the hand, so a different draw is written over
    // it here, at the row's level.
    if (right != row.right) SetPart(c->Weapon[0], right, row.rightLevel);
    ApplyExtras(c, type);
    SetupMonsterRecord(c, type, tileX, tileY);
    return c;
}
