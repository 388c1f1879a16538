// The life cycle of the character table: set-up, creation, the character-select slots, lookups and
// the deletion paths that free a record with everything it owns.
#include "characters/character_table.h"

#include "world/upcalls.h"

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/passes/decoration_parts.h"
#include "characters/passes/equipment_parts.h"
#include "characters/upcalls.h"
#include "core/error_report.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/buffs/buff_changes.h"
#include "data/class_rules.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "world/followers.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// A record outside the table. It is only borrowed: ReleaseAllCharacters frees what it owns but not
// the record itself.
CHARACTER* g_pCreationPreview = nullptr;

// Both ends of the model range are included; a single model has first equal to last.
struct BoxRow {
    int first, last;
    float min[3], max[3];
};

// Searched from the top with the first hit winning, so the rows need no sorting but a new range
// must not overlap an earlier one.
constexpr BoxRow kBoxes[] = {
    {612, 612, {-60, -60, 0}, {50, 50, 80}},     {616, 616, {-60, -60, 0}, {50, 50, 80}},
    {619, 619, {-60, -60, 0}, {50, 50, 80}},     {627, 627, {-60, -60, 0}, {50, 50, 80}},
    {629, 630, {-60, -60, 0}, {50, 50, 80}},     {621, 621, {-60, -60, 0}, {70, 70, 250}},
    {641, 641, {-60, -60, 0}, {70, 70, 250}},    {649, 649, {-60, -60, 0}, {70, 70, 250}},
    {652, 652, {-60, -60, 0}, {70, 70, 250}},    {654, 654, {-60, -60, 0}, {70, 70, 250}},
    {647, 647, {-60, -60, 0}, {100, 100, 150}},  {670, 670, {-90, -50, 0}, {90, 50, 200}},
    {671, 671, {-120, -120, 0}, {100, 100, 300}}, {680, 682, {-60, -60, 0}, {40, 40, 120}},
    {1129, 1129, {-60, -60, 0}, {40, 40, 120}},  {760, 760, {-150, -150, 0}, {150, 150, 400}},
    {761, 763, {-100, -100, 0}, {100, 100, 200}}, {767, 767, {-100, -70, 0}, {100, 70, 150}},
    {768, 768, {-100, -100, 50}, {100, 100, 150}}, {769, 769, {-100, -100, 0}, {100, 100, 180}},
    {770, 771, {-80, -80, 0}, {80, 80, 130}},    {772, 774, {-100, -80, 50}, {100, 70, 280}},
    {1099, 1106, {-160, -60, -20}, {10, 80, 50}},
};
constexpr BoxRow kDefaultBox = {0, 0, {-60, -60, 0}, {50, 50, 150}};

// Has to be tested before the bone is stored, since the cast to uint8_t would turn -1 into bone
// 255.
constexpr int kKeepLeft = -1;

struct LinkRow {
    int model;
    int right, left;  // kKeepLeft: the left link bone keeps its value
};

constexpr LinkRow kLinkBones[] = {
    {610, 42, 33}, {640, 42, 33}, {611, 19, 14}, {613, 26, 36}, {614, 41, 32}, {615, 41, 32}, {620, 41, 32},
    {618, 29, 38}, {621, 30, 39}, {626, 30, 39}, {628, 26, 35}, {629, 31, 22}, {631, 24, 19}, {632, 25, 16},
    {634, 39, 30}, {636, 16, 25}, {637, 17, 28}, {639, 30, 39}, {644, 30, 39}, {645, 30, 39}, {663, 30, 39},
    {646, 52, 65}, {650, 20, 33}, {651, 23, kKeepLeft}, {652, 43, kKeepLeft}, {654, 55, 70}, {656, 39, 39},
    {657, 27, 38}, {658, 32, 43}, {662, 36, 45}, {665, 27, 18}, {667, 30, 39}, {669, 33, 20}, {670, 1, 1},
    {680, 33, 42}, {681, 33, 42}, {682, 33, 42},
};

// The login scene's showcase: model and level of helm..boots, then the right hand.
constexpr int kShowcaseBody[5] = {4749, 5261, 5773, 6285, 6797};
// One base model per slot, 24 apart; the base class is added, so class 3 gets 9358 in the first
// slot and 9382 in the next.
constexpr int kDefaultBodyBase[5] = {9355, 9379, 9403, 9427, 9451};

// Never fails: a model without a row gets the default box, and the reference points into constant
// tables.
const BoxRow& BoxOf(int type) {
    for (const BoxRow& r : kBoxes)
        if (type >= r.first && type <= r.last) return r;
    return kDefaultBox;
}

const LinkRow* LinkBonesOf(int type) {
    for (const LinkRow& r : kLinkBones)
        if (r.model == type) return &r;
    return nullptr;
}

// With options false the ExtOption is left as it was; SetupCharacter does so for the two weapons.
void EmptyPart(CharacterPart& p, bool options) {
    p.Type = -1;
    p.Level = 0;
    p.Option1 = 0;
    if (options) p.ExtOption = 0;
}

// What a previous occupant owns besides its bones: pet object, cloth and decorations.
void ReleaseOwned(CHARACTER* c) {
    // The bone matrices and LinkedValue are not covered; HandOutSpare and ReleaseAllCharacters
    // free those themselves.
    DeletePetDarkSpirit(c);
    DeleteCharacterCloth(c, &c->Object, nullptr);
    DeleteCharacterMarks(c);
}

// The spare record is where writes that find no record land: it is emptied of what it owns and
// reset each time it is handed out, so nothing written there lasts, and it is never live.
CHARACTER* HandOutSpare() {
    // The table holds one record more than MAX_CHARACTERS. The lookups stop before it, so the
    // spare is never found by key or type.
    CHARACTER* spare = &g_Characters[MAX_CHARACTERS];
    UnregisterBones(spare);
    ReleaseOwned(spare);
    delete[] spare->Object.BoneTransform;
    // Freed pointers are nulled at once, so a later hand-out cannot free them again.
    spare->Object.BoneTransform = nullptr;
    delete spare->LinkedValue;
    spare->LinkedValue = nullptr;
    spare->Reset();
    return spare;
}

// Live 0, bones unregistered, followers freed.
void FreeRecord(CHARACTER* c, OBJECT* o) {
    // From here on CreateCharacter may take the record. The matrices stay allocated until
    // SetupCharacter replaces them or ReleaseAllCharacters frees them.
    o->Live = 0;
    UnregisterBones(c);
    RemoveFollowers(o);
}

// CreateCharacter stores the key as int16_t, so a key must fit that type to be found again.
bool KeyMatches(const CHARACTER& c, int key) { return c.Key == key; }

}  // namespace

// Brings a record to its starting state but leaves Key alone: re-creation under the same key
// relies on that, and the other callers set the key afterwards. Class, equipment and monster type
// are reset, so they must be filled in after this call.
void SetupCharacter(CHARACTER* c, int type, uint8_t x, uint8_t y, float angle) {
    if (!c) return;
    OBJECT& o = c->Object;
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = x;
    c->TargetY = y;
    // The hero's flag survives being set up again; for anyone else it starts at 0.
    if (c != g_pHero) c->QuestFlag = 0;
    // The record may still be in use when the same key is created again, so its sprite and pet are
    // freed here instead of being lost.
    delete c->MarkSprite;
    c->MarkSprite = nullptr;
    DeletePetDarkSpirit(c);
    // Bit 0 of the tile's attribute decides; the tile index is wrapped before the grid is read.
    c->SafeZone = g_TerrainAttribute[GetTerrainIndexWrapped(x, y)] & 1;
    c->Path.CurrentStep = 0;
    c->Path.StepCount = 0;
    c->Moving = 0;
    c->Pickable = 1;

    o.Live = 1;
    o.Visible = 0;
    o.AlphaFade = 1;
    o.TerrainLit = 1;
    o.PartFlagB = 0;
    o.OwnBones = 1;
    o.ShadowPass = 0;
    o.CastShadow = 1;
    o.FallFlag = 0;
    o.BurstFlag = 0;  // a burst shows once per creation, not once per record
    o.PowerLevel = 0;
    o.UserByte2 = 0;
    o.UserByte4 = 0;
    // The word the world modules latch a monster's one-shot sounds in: a new monster has sounded nothing.
    o.UserInt3 = 0;

    c->Dying = 0;
    c->PendingExperience = 0;
    c->NoPushBack = 0;
    c->OneShotFlag = 0;
    c->PvpState = 0;
    c->RunCounter = 0;
    c->GuildIndex = -1;
    c->PKLevel = 3;
    c->DeleteCountdown = -128;
    c->BehaviourOn = 1;
    c->FullSetOption = 0;
    c->FrameCounter = 0;
    c->SwornFaction = 0;
    c->GuildStatus = 255;
    c->AuraEffect = 0;
    c->LastAuraTime = 0.0f;
    c->GuildWarState = 0;
    c->KillSkill = 67;
    c->SavedSkillSlot = 255;
    c->KillCount = 0;
    c->DeathStyle = 0;
    c->ControlFlags = 0;
    c->EventSkill = 210;
    c->EventSkillPending = 0;
    c->PushCounter = 0;
    c->MoveSpeed = 10;
    c->Transformed = 0;
    // No monster type yet, so none of the type rules apply until the caller sets one.
    c->MonsterType = -1;
    c->Skill = 0;
    c->AttackTime = 0;
    c->TargetIndex = -1;
    c->PendingReward = 0;
    c->DeathFade = 0.0f;
    c->Level = 0;

    o.Type = type;
    o.Scale = 0.9f;
    o.Timer = 0.0f;
    o.Alpha = 1.0f;
    o.AlphaTarget = 1.0f;
    o.UserFloat1 = 0.0f;
    o.UserFloat2 = 200.0f;
    o.OutlineScale = 1.2f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    o.BlendMeshScrollU = 0.0f;
    o.BlendMeshScrollV = 0.0f;
    o.TeleportState = 0;
    o.Kind = 1;
    o.Skin = 0;
    o.AnimationFrame = 0.0f;
    o.PriorAnimationFrame = 0.0f;
    // Models 168..174 keep the class byte.
    if (type < 168 || type > 174) c->Class = 0;
    o.CurrentAction = o.PriorAction = type == MODEL_PLAYER ? 1 : 0;
    o.Buffs.ClearBuffs();

    // The centre of the tile: tile 120 becomes 12050. The terrain height below is looked up from
    // these two values, so they must be set first.
    o.Position[0] = static_cast<float>(x) * 100.0f + 50.0f;
    o.Position[1] = static_cast<float>(y) * 100.0f + 50.0f;
    o.CreationTick = g_iLogicTickCount;
    o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]);
    // Both positions start equal, so the new character shows no movement from where the record
    // stood before.
    VectorCopy(o.Position, o.PriorPosition);
    o.Angle[0] = 0.0f;
    o.Angle[1] = 0.0f;
    o.Angle[2] = angle;
    for (int i = 0; i < 3; ++i) c->LightColour[i] = o.Light[i] = 0.0f;

    const BoxRow& box = BoxOf(type);
    for (int i = 0; i < 3; ++i) {
        o.BoundingBoxMin[i] = box.min[i];
        o.BoundingBoxMax[i] = box.max[i];
    }

    // Room for every bone a model can have: transformed bodies and second bodies are posed on the
    // same matrices, and they may have more bones than the character's own model.
    delete[] o.BoneTransform;
    // Nulled before the model is checked: with no model or no bones the pointer stays null instead
    // of pointing at freed memory.
    o.BoneTransform = nullptr;
    const BmdModel* model = GetModel(type);
    // The trailing brackets zero all matrices.
    if (model && model->BoneCount > 0) o.BoneTransform = new float[MAX_BONES][3][4]();

    // Every part empty.
    EmptyPart(c->Weapon[0], false);
    EmptyPart(c->Weapon[1], false);
    for (int i = 0; i < 6; ++i) EmptyPart(c->BodyPart[i], true);
    c->Wing.Type = -1;
    c->Helper.Type = -1;
    c->SparePart.Type = -1;

    // Three sources in order: this table, the two world modules, then the default bones 33 and 42.
    // Model 651 gets bone 23 on the right and keeps its left bone; the return stops the modules
    // from being asked.
    if (const LinkRow* link = LinkBonesOf(type)) {
        c->Weapon[0].LinkBone = static_cast<uint8_t>(link->right);
        if (link->left != kKeepLeft) c->Weapon[1].LinkBone = static_cast<uint8_t>(link->left);
        return;
    }
    // The second module is asked only when the first returns false.
    if (KorvathWorld::SetMonsterEquipment(c, type) || CastleSiegeWorld::SetMonsterEquipment(c, type)) return;
    c->Weapon[0].LinkBone = 33;
    c->Weapon[1].LinkBone = 42;
}

// Looks for a live record with the key before taking a free one, so creating a key twice sets up
// the same record again and makes no second one. The result is never null; a full table yields the
// spare.
CHARACTER* CreateCharacter(int key, int type, uint8_t x, uint8_t y, float angle) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = &g_Characters[i];
        if (!c->Object.Live || !KeyMatches(*c, key)) continue;
        SetupCharacter(c, type, x, y, angle);
        c->Object.Buffs.ClearBuffs();
        return c;
    }
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = &g_Characters[i];
        if (c->Object.Live) continue;
        // A freed record can still hold what its last occupant owned. It is released before the
        // setup, and RenewSlot is called only here, where the record changes hands, not when a key
        // is created again.
        UnregisterBones(c);
        ReleaseOwned(c);
        RenewSlot(&c->Object);
        SetupCharacter(c, type, x, y, angle);
        c->Object.Buffs.ClearBuffs();
        // Written after SetupCharacter, which does not touch the key.
        c->Key = static_cast<int16_t>(key);
        return c;
    }
    g_ErrorReport.Write("Character table full: key %d (model %d) is not shown\r\n", key, type);
    return HandOutSpare();
}

CHARACTER* CreateCharacterSlot(int slot, uint8_t classByte, uint8_t variant, float worldX, float worldY,
                               float angle) {
    // The spare is returned instead of null, so a caller can write to the result without a check,
    // though nothing written there is kept.
    if (slot < 0 || slot >= MAX_CHARACTERS) {
        g_ErrorReport.Write("Character slot %d is outside the table\r\n", slot);
        return HandOutSpare();
    }
    CHARACTER* c = &g_Characters[slot];
    RenewSlot(&c->Object);
    SetupCharacter(c, MODEL_PLAYER, 0, 0, angle);
    OBJECT& o = c->Object;
    o.Light[0] = o.Light[1] = o.Light[2] = 0.3f;
    // In these slots the key equals the index, so FindCharacterByKey leads back to the slot.
    c->Key = static_cast<int16_t>(slot);
    o.Position[0] = worldX;
    o.Position[1] = worldY;
    // Must follow SetupCharacter, which sets the class to 0 for this model.
    c->Class = classByte;
    c->BodyVariant = variant;
    o.Buffs.ClearBuffs();
    if (g_iSceneState == 2) {
        for (int i = 0; i < 5; ++i) {
            // The five models go to slots 1 to 5; slot 0 stays empty as the setup left it.
            c->BodyPart[i + 1].Type = static_cast<int16_t>(kShowcaseBody[i]);
            c->BodyPart[i + 1].Level = 7;
        }
        c->Weapon[0].Type = 2175;
        c->Weapon[0].Level = 13;
        c->Weapon[1].Type = 7798;
        c->Wing.Type = 7823;
        c->Helper.Type = MODEL_MOUNT_7797;
    } else {
        const int base = CCharacterManager::GetBaseClass(classByte);
        for (int i = 0; i < 5; ++i) c->BodyPart[i + 1].Type = static_cast<int16_t>(kDefaultBodyBase[i] + base);
        c->Weapon[0].Type = c->Weapon[1].Type = -1;
        c->Wing.Type = c->Helper.Type = -1;
    }
    UnregisterBuff(28, &o);
    c->ControlFlags = 0;
    // Called only once the class and the parts are in place.
    SetCharacterHeadAndScale(c);
    SetCharacterStandAction(c);
    return c;
}

void DeleteCharacter(CHARACTER* c, OBJECT* o) {
    if (!c) return;
    // A null object stands for the character's own; a null character is ignored.
    if (!o) o = &c->Object;
    FreeRecord(c, o);
    DeletePetDarkSpirit(c);
    DeleteCharacterCloth(c, o, nullptr);
    DeleteCharacterMarks(c);
}

// Stops at the first live record with the key; an unknown key changes nothing.
void DeleteCharacterByKey(int key) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = &g_Characters[i];
        if (!c->Object.Live || !KeyMatches(*c, key)) continue;
        DeleteCharacter(c, &c->Object);
        return;
    }
}

int DeleteCharactersExcept(int key) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = &g_Characters[i];
        if (c->Object.Live && !KeyMatches(*c, key)) FreeRecord(c, &c->Object);
    }
    // Runs over every record, the kept one included: that character stays live but loses its pet,
    // cloth and marks too.
    for (int i = 0; i < MAX_CHARACTERS; ++i) ReleaseOwned(&g_Characters[i]);
    // The same number whatever was deleted; it is not a count of the records freed.
    return MAX_CHARACTERS;
}

void ReleaseAllCharacters() {
    // Live is not changed here; the pointers freed directly are nulled, so a second call does no
    // harm to them.
    auto release = [](CHARACTER* c) {
        delete[] c->Object.BoneTransform;
        c->Object.BoneTransform = nullptr;
        delete c->LinkedValue;
        c->LinkedValue = nullptr;
        ReleaseOwned(c);
    };
    // The spare too: it owns nothing while it stays reset, and so nothing can outlive the table.
    for (CHARACTER& c : g_Characters) release(&c);
    if (g_pCreationPreview) release(g_pCreationPreview);
    // Clears the bone registrations in one go after the loop, since the release above does not
    // remove them record by record.
    UnregisterAllBones();
}

int FindCharacterByKey(int key) {
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (g_Characters[i].Object.Live && KeyMatches(g_Characters[i], key)) return i;
    // Means not found. The value is also the index of the spare, so using it unchecked still stays
    // inside the table.
    return MAX_CHARACTERS;
}

int FindCharacterByMonsterType(int type) {
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (g_Characters[i].Object.Live && g_Characters[i].MonsterType == type) return i;
    return MAX_CHARACTERS;
}

CHARACTER* GetCharacterByIndex(int index) {
    // The spare's index is refused, so passing on a failed lookup gives null.
    return index >= 0 && index < MAX_CHARACTERS ? &g_Characters[index] : nullptr;
}

int FindCharacterByKeyClearMarks(int key) {
    int found = MAX_CHARACTERS;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        // Every record has to be visited to clear its mark, so the loop does not stop at a match.
        // Were a key present twice, the last would win here but the first in FindCharacterByKey.
        c.MarkKind = 0;
        if (c.Object.Live && KeyMatches(c, key)) found = i;
    }
    return found;
}

void ClearStateBuffs(OBJECT* object) {
    if (!object) return;
    // Buffs 61 and 72 are the ones that hold the cape still, and 18 the one that hides it, so both
    // effects end here.
    for (int buff : {61, 18, 57, 72}) object->Buffs.UnregisterBuff(buff);
}

void SetAllPlayersAction(int action) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        OBJECT& o = g_Characters[i].Object;
        if (!o.Live || o.Type != MODEL_PLAYER) continue;
        // Each live player figure is turned the same way before the action starts; other models
        // keep their angle and action.
        o.Angle[0] = 0.0f;
        o.Angle[1] = 0.0f;
        o.Angle[2] = 180.0f;
        SetAction(&o, action, 1);
    }
}

// Only the pointer is kept. The caller still owns the record and should pass null before
// destroying it, or ReleaseAllCharacters would use it afterwards.
void SetCreationPreviewCharacter(CHARACTER* preview) { g_pCreationPreview = preview; }
