// Setting an object's action, and choosing a character's stand and walk actions with their sounds,
// the stand request and the walk play speeds of the player model.
#include "characters/character_actions.h"

#include "world/upcalls.h"

#include <cstdint>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/action_inputs.h"
#include "characters/animation_speed.h"
#include "characters/character_sounds.h"
#include "characters/hand_table_actions.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// The counter grows by at most one per walk call and a stand clears it, so a character that may
// run changes from walk to run on its 40th walk call in a row.
constexpr int kRunThreshold = 40;
constexpr int kBuffStandStill = 26;
constexpr int kStandStillAction = 238;
constexpr uint8_t kActionRequestOpcode = 0x18;
constexpr uint8_t kStandRequestAction = 130;

int World() { return g_MapManager.WorldActive; }

int BaseClass(const CHARACTER* c) { return CCharacterManager::GetBaseClass(c->Class); }

bool IsStaffModel3711(int model) { return model >= 3711 && model <= 3717; }
bool IsSpearModel2674(int model) { return model == 2674 || model == 2675; }

uint16_t TileAttribute(int x, int y) { return g_TerrainAttribute[GetTerrainIndexWrapped(x, y)]; }

// The unarmed stand by base class; with the exception asked for, base class 5 stands as the others in
// Zivad Ivodov.
int UnarmedStand(const CHARACTER* c, bool chaosCastleException) {
    switch (BaseClass(c)) {
        case 2: return 2;
        case 5: return chaosCastleException && CMapManager::IsChaosCastle(World()) ? 1 : 3;
        case 6: return 283;
        default: return 1;
    }
}

// The action for a bow in the left hand, a crossbow in the right, or neither.
int ByBowHand(const CHARACTER* c, int bow, int crossbow, int neither) {
    switch (CCharacterManager::GetBowHand(c)) {
        case 1: return bow;
        case 2: return crossbow;
        default: return neither;
    }
}

// The actions of one chooser by what the right hand holds.
struct RightHandActions {
    // The tables kStand, kWalk and kRun fill these fields by position, so moving or adding a field
    // means changing all three. In kStand, for example, the third value, 142, is the great
    // sword's.
    int sword, twoHandedSword, greatSword;
    int spear, twoHandedSpear, spear2674;
    int staff, twoHandedStaff, staff3711;
    int bow, crossbow;
};

// The right hand decides first; the bow hands are asked about only when it holds no sword, spear
// or staff. The special spear and staff models are tested before two-handedness, so their own
// action wins.
int ByRightHand(const CHARACTER* c, const RightHandActions& a, int otherwise) {
    const int right = c->Weapon[0].Type;
    const bool twoHanded = IsTwoHandedWeapon(right);
    switch (GetWeaponGroup(right)) {
        case WEAPON_SWORD: return !twoHanded ? a.sword : IsGreatSword(right) ? a.greatSword : a.twoHandedSword;
        case WEAPON_SPEAR: return IsSpearModel2674(right) ? a.spear2674 : twoHanded ? a.twoHandedSpear : a.spear;
        case WEAPON_STAFF: return IsStaffModel3711(right) ? a.staff3711 : twoHanded ? a.twoHandedStaff : a.staff;
        default: return ByBowHand(c, a.bow, a.crossbow, otherwise);
    }
}

// The direction code is the facing in eighths, the first eighth centred on 0 degrees counting as 1.
void SendStandRequest(float angle) { SendActionRequest(angle, kStandRequestAction); }

// Wings and monster type 257 count everywhere. The terrain test below applies in scene state 5 in
// the special movement worlds, where a character flies on tiles outside the safe zone.
bool IsFlyingStand(const CHARACTER* c) {
    if (c->MonsterType == 257) return true;
    if (HasFlyingWings(c)) return true;
    if (g_iSceneState != 5 || !IsSpecialMovementWorld(World())) return false;
    const int x = static_cast<int>(c->Object.Position[0] / TERRAIN_SCALE);
    const int y = static_cast<int>(c->Object.Position[1] / TERRAIN_SCALE);
    return (TileAttribute(x, y) & TW_SAFEZONE) == 0;
}

// The player body's stand; -1 when the action stays as it is.
int ChoosePlayerStand(CHARACTER* c) {
    // The order of the tests is the order of precedence: mounts and the pet come before the buff
    // pose, that before flying, and flying before weapons.
    if (RidesMount(c, MODEL_MOUNT_7830)) {
        // GetHandCase is used as the index, so it must stay within 0 to 3. Case 3 gives 274 for
        // base class 6 and 122 for the others.
        static constexpr int kClass6[4] = {275, 276, 277, 274}, kOthers[4] = {123, 124, 125, 122};
        return (BaseClass(c) == 6 ? kClass6 : kOthers)[GetHandCase(c)];
    }
    if (RidesMount(c, MODEL_MOUNT_7797)) return 78;
    if (c->SafeZone && c->PetItemInfo[0].type == 0 && !CMapManager::IsChaosCastle(World())) return 76;
    if (RidesFlyingMount(c)) {
        if (HasNoWeapons(c)) return 13;
        return BaseClass(c) == 6 ? 261 : 14;
    }
    const bool flying = IsFlyingStand(c);
    if (c->Object.Buffs.IsBuffed(kBuffStandStill)) {
        // Already in the pose: leaving here keeps the request from being sent again at each call.
        if (c->Object.CurrentAction == kStandStillAction) return -1;
        // SetAction refuses an action the model lacks, hence the check of the current action
        // before the request goes out.
        SetAction(&c->Object, kStandStillAction, true);
        // Told once, when the pose is taken.
        if (c->Object.CurrentAction == kStandStillAction) SendStandRequest(c->Object.Angle[2]);
        return -1;
    }
    if (flying) return CCharacterManager::GetBowHand(c) == 2 ? 12 : 11;
    // In a safe zone an armed character stands as if unarmed, except in Blood Castle.
    if (HasNoWeapons(c) || (c->SafeZone && !CMapManager::IsBloodCastle(World()))) return UnarmedStand(c, true);
    static constexpr RightHandActions kStand = {4, 5, 142, 4, 7, 6, 4, 7, 10, 8, 9};
    return ByRightHand(c, kStand, UnarmedStand(c, false));
}

void PlayIdleSound(CHARACTER* c) {
    // One call in 16 gets past this. For a rider of mount 7830 another one in three follows, so a
    // sound comes about once in 48 calls.
    if (Random() % 16 != 0) return;
    OBJECT& o = c->Object;
    if (o.Type != MODEL_PLAYER || IsFigureSkin(o.Skin)) {
        if (GetModelSoundEntry(&o, 0) == -1) return;
        PlayModelSound(&o, Random() % 2);
    } else if (c->Helper.Type == MODEL_MOUNT_7830) {
        if (Random() % 3 == 0) PlaySoundEffect(696 + Random() % 2, &o);
    }
}

bool HasLevelFivePart(const CharacterPart& part) { return part.Type != -1 && part.Level >= 5; }

bool HeroWearsLevelFive(int slot) {
    return g_HeroAttributes && g_HeroAttributes->equipment[slot].levelOption >= 40;
}

// Counts towards the run. When the conditions for running no longer hold, the count keeps its
// value instead of falling; a safe zone or a stand sets it to 0.
void AdvanceRunCounter(CHARACTER* c) {
    if (c->SafeZone || (c->MonsterType >= 534 && c->MonsterType <= 539)) {
        c->RunCounter = 0;
        return;
    }
    // Stopping at the threshold keeps the counter from growing without end.
    if (c->RunCounter >= kRunThreshold) return;
    const int base = BaseClass(c);
    bool runs = base == 3 || base == 4 || base == 6;
    // The hero's own boots or gloves count for every character.
    if (!IsSpecialMovementWorld(World()))
        runs = runs || HasLevelFivePart(c->BodyPart[5]) || HeroWearsLevelFive(6);
    else
        runs = runs || HasLevelFivePart(c->BodyPart[4]) || HeroWearsLevelFive(5);
    runs = runs || c->Helper.Type == MODEL_MOUNT_7830 || IsRunnerSkin(c->Object.Skin);
    if (runs) ++c->RunCounter;
}

// Shared by every player character: the last walker's class and buffs set them.
void WriteWalkSpeeds(const CHARACTER* c) {
    const bool class6 = BaseClass(c) == 6;
    float factor = 1.0f;
    // The buffs do not multiply: with both present, 56 wins and the factor is 0.5.
    if (c->Object.Buffs.IsBuffed(56))
        factor = 0.5f;
    else if (c->Object.Buffs.IsBuffed(86))
        factor = 0.33f;
    // Base class 6 under buff 56 walks at 0.32 × 0.5 = 0.16; another class under buff 86 at 0.33 ×
    // 0.33, about 0.11.
    for (int a = 15; a <= 22; ++a) SetPlayerActionSpeed(a, (class6 ? 0.32f : 0.33f) * factor);
    for (int a = 25; a <= 37; ++a) SetPlayerActionSpeed(a, (class6 ? 0.28f : 0.34f) * factor);
    // These actions take no factor, so the buffs do not slow them.
    SetPlayerActionSpeed(259, 0.34f);
    SetPlayerActionSpeed(260, 0.34f);
    SetPlayerActionSpeed(245, 0.049f);
    SetPlayerActionSpeed(77, 0.33f * factor);
    SetPlayerActionSpeed(79, 0.33f * factor);
    SetPlayerActionSpeed(23, 0.44f);
    // Action 32 lies in the 25 to 37 loop above, so this line must come after it; otherwise the
    // loop would overwrite 0.76.
    SetPlayerActionSpeed(32, 0.76f);
}

int UnarmedWalk(const CHARACTER* c) { return CCharacterManager::IsClassGroup25(c->Class) ? 16 : 15; }

int ArmedWalk(const CHARACTER* c) {
    static constexpr RightHandActions kWalk = {17, 18, 143, 20, 20, 19, 17, 20, 23, 21, 22};
    return ByRightHand(c, kWalk, UnarmedWalk(c));
}

int ArmedRun(const CHARACTER* c) {
    // ByRightHand looks at the right hand for swords, so a sword in each hand has to be caught
    // before it.
    if (GetWeaponGroup(c->Weapon[0].Type) == WEAPON_SWORD && GetWeaponGroup(c->Weapon[1].Type) == WEAPON_SWORD)
        return BaseClass(c) == 6 ? 25 : 27;
    static constexpr RightHandActions kRun = {26, 28, 144, 29, 29, 29, 26, 29, 32, 30, 31};
    return ByRightHand(c, kRun, 25);
}

// The player body's walk; -1 when the action stays as it is (or a hand table set it).
int ChoosePlayerWalk(CHARACTER* c) {
    const bool running = c->RunCounter >= kRunThreshold;
    if (RidesMount(c, MODEL_MOUNT_7830)) {
        // On this mount the faster actions start at a count of 20, half the usual threshold.
        if (c->RunCounter >= 20)
            SetActionByWeaponsC(c, &c->Object);
        else
            SetActionByWeaponsD(c, &c->Object);
        // The hand table has already set the action; -1 keeps the caller from replacing it.
        return -1;
    }
    if (RidesMount(c, MODEL_MOUNT_7797)) return 79;
    if (c->PetItemInfo[0].type == 0 && c->SafeZone) return 77;
    const bool on7796 = RidesMount(c, MODEL_MOUNT_7796);
    // Must come before the flying mount test, which could otherwise choose a new action in these
    // worlds.
    if (on7796 && (World() == 8 || World() == 10 || IsZedivezEarlyState())) return -1;
    if (RidesFlyingMount(c)) {
        if (BaseClass(c) == 6) return HasNoWeapons(c) ? 259 : 260;
        return HasNoWeapons(c) ? 36 : 37;
    }
    if (HasFlyingWings(c)) return CCharacterManager::GetBowHand(c) == 2 ? 35 : 34;
    if (!c->SafeZone && IsSpecialMovementWorld(World())) return running ? 33 : 24;
    if (HasNoWeapons(c) || (c->SafeZone && !CMapManager::IsBloodCastle(World()))) {
        // AdvanceRunCounter has cleared the count in a safe zone, so the run here is for unarmed
        // characters outside one.
        if (running) return 25;
        if (BaseClass(c) == 5 && CMapManager::IsChaosCastle(World())) return 15;
        return UnarmedWalk(c);
    }
    return running ? ArmedRun(c) : ArmedWalk(c);
}

// Reads the current action to pick the mount's sounds, so it has to run after the walk action is
// set.
void PlayWalkSounds(CHARACTER* c) {
    OBJECT& o = c->Object;
    PlayCharacterSounds(&o);
    if (o.Type == 637) {
        PlaySoundEffect(124, &o);
        return;
    }
    if (BaseClass(c) == 4 && RidesMount(c, MODEL_MOUNT_7797)) {
        PlaySoundEffect(451 + Random() % 3, &o);
        return;
    }
    if (RidesMount(c, MODEL_MOUNT_7830)) {
        const int a = o.CurrentAction;
        if ((a >= 110 && a <= 121) || (a >= 270 && a <= 273))
            PlaySoundEffect(690 + Random() % 3, &o);
        else if ((a >= 126 && a <= 129) || (a >= 266 && a <= 269))
            PlaySoundEffect(690 + Random() % 2, &o);
        return;
    }
    // The hero's own steps sound less often, one call in 64 against one in 16 for others.
    if (Random() % (c == g_pHero ? 64 : 16) != 0) return;
    if (o.Type == MODEL_PLAYER && !IsFigureSkin(o.Skin)) return;
    if (IsFigureSkin(o.Skin)) PlaySoundEffect(123, &o);
    if (GetModelSoundEntry(&o, 0) != -1) PlayModelSound(&o, Random() % 2);
}

}  // namespace

void SetAction(OBJECT* object, int action, bool keepPriorFrame) {
    const BmdModel* model = object ? GetModel(object->Type) : nullptr;
    // Asking for the action already running does nothing, so callers may repeat a request on each
    // tick without restarting it.
    if (!model || action < 0 || action >= model->ActionCount || object->CurrentAction == action) return;
    // The old action and frame must be saved before they are overwritten. Going from action 4 at
    // frame 7.5 to action 11 leaves 4 and 7.5 as the prior pair and 11 at frame 0; with
    // keepPriorFrame false the prior frame becomes 0 too.
    object->PriorAction = object->CurrentAction;
    object->PriorAnimationFrame = object->AnimationFrame;
    object->CurrentAction = static_cast<uint16_t>(action);
    object->AnimationFrame = 0.0f;
    if (!keepPriorFrame) object->PriorAnimationFrame = 0.0f;
}

void SetCharacterStandAction(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    c->RunCounter = 0;
    if (o.Type != MODEL_PLAYER) {
        // Uses the character's tile position, whereas IsFlyingStand works its tile out from the
        // object's world position.
        const bool safeTile = (TileAttribute(c->PositionX, c->PositionY) & TW_SAFEZONE) != 0;
        SetAction(&o, o.Type == 642 && safeTile ? 7 : 0, true);
    } else {
        const int action = ChoosePlayerStand(c);
        if (action >= 0) SetAction(&o, action, true);
    }
    PlayIdleSound(c);
}

void SetCharacterWalkAction(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    // Comes before the choice of the walk, so the step that reaches the threshold already runs.
    AdvanceRunCounter(c);
    if (o.Type != MODEL_PLAYER) {
        SetAction(&o, 2, true);
    } else {
        WriteWalkSpeeds(c);
        const int action = ChoosePlayerWalk(c);
        if (action >= 0) SetAction(&o, action, true);
    }
    PlayWalkSounds(c);
}

void SendActionRequest(float heading, uint8_t action) {
    // Adding 22.5 centres each eighth on its direction, and the remainder turns 8 into 0. Heading
    // 0 gives 1.5, so 1; 45 gives 2; 315 gives 8.5, so 0; 350 gives 9.28, so 1 again.
    const uint8_t direction = static_cast<uint8_t>(static_cast<int>((heading + 22.5f) / 360.0f * 8.0f + 1.0f)) % 8;
    CStreamPacketEngine engine;
    engine.Init(0xC1, kActionRequestOpcode);
    engine.AddByte(direction).AddByte(action);
    engine.Send(false, false);
}
