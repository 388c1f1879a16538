// The executor of the hero's pending action: the pick-up, the attack, the object pose and the cast of
// the queued skill; the talk has its own file.
#include "hero/pending_action.h"

#include <cmath>

#include "assets/sound_effects.h"
#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "characters/path_finder.h"
#include "core/math_3d.h"
#include "core/mouse_state.h"
#include "core/one_of.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/skills/class134_skill_use.h"
#include "hero/hero_control.h"
#include "hero/npc_talk.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/hero_walk.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_casts.h"
#include "hero/skills/skill_range.h"
#include "hero/upcalls.h"
#include "ui/windows/upcalls.h"
#include "pets/upcalls.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"
#include "world/ground_items.h"
#include "world/terrain_queries.h"
#include "world_modules/castle_siege_state.h"
#include "world_modules/event_world_state.h"

namespace {

// Carries out what a click left pending on the hero, one step per call. ExecuteHeroPendingAction
// picks the step from PendingAction, and the step itself tests whether the target is valid and
// near enough. The steps share the global target tile: the attack and the queued skill rewrite it
// from the target character's current tile before measuring, while the pick-up and the pose use it
// as they find it. Out of range, the pick-up and the pose just end, whereas a queued skill and a
// class 2 attack may set the hero walking.
constexpr float kPickupReach = 1.5f;
constexpr int kPickupClickDelay = 6;
constexpr int kNoRoomText = 375;
constexpr int kSystemLogKind = 3;
constexpr float kHopHeight = 3.0f, kHopSpeed = 50.0f;
constexpr int kPoseSound = 30;
constexpr uint8_t kAttackMarker = 0x78;

// Only the low three bits of Class count, so 10 (binary 1010) gives 2 and matches just as 2 does.
bool IsArcherOrSummoner(const CHARACTER& hero) {
    const int c = hero.Class & 7;
    return c == 2 || c == 5;
}
// Fills the hero's path towards the global target tile, so that tile must be set first. It does
// not start the walk; the caller does that when this answers true.
bool PathToTarget(CHARACTER& hero, float radius) {
    return FindPathTo(hero.PositionX, hero.PositionY, g_TargetX, g_TargetY, &hero.Path, radius, 2);
}

}  // namespace

// The pick-up of a ground item, the hero's own and the collector pets'; its answer ends the wait.
void SendPickupRequest(int index) {
    // This starts the wait: PickUp sends only while g_PickupRequest is -1, so further clicks
    // cannot ask again until it is reset.
    g_PickupRequest = index;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x22);
    e.AddWordBE(static_cast<uint16_t>(index));
    e.Send(true, false);
}

namespace {

void PickUp(CHARACTER& hero) {
    // A direct pick-up skips the reach test and leaves the click delay alone; the room test below
    // still applies to it.
    if (!g_DirectPickup) {
        if (!IsWithinRange(&hero, g_TargetX, g_TargetY, kPickupReach)) return;
        g_iHeroClickDelay = kPickupClickDelay;
    }
    if (g_PickupItemIndex < 0 || g_PickupItemIndex >= MAX_GROUND_ITEMS) return;
    GROUND_ITEM& item = g_GroundItems[g_PickupItemIndex];
    // Money takes no bag slot, so it skips the room test and can be picked up with a full bag. For
    // other items a missing inventory counts as a full one.
    if (item.Item.type != ITEM_TYPE_MONEY) {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        CNewUIMyInventory* inventory = ui ? ui->GetNewUIMyInventory() : nullptr;
        if (!inventory || inventory->FindEmptySlotForItem(&item.Item) == -1) {
            if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow())
                log->AddText(g_TextTable.GetText(kNoRoomText), kSystemLogKind);
            // The refused item hops on the ground: it is put 3 units above the terrain at its own
            // spot and given a fall speed of 50. No request goes out, so g_PickupRequest keeps its
            // value.
            OBJECT& o = item.Object;
            o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + kHopHeight;
            o.FallSpeed = kHopSpeed;
            return;
        }
    }
    if (g_PickupRequest == -1) SendPickupRequest(g_PickupItemIndex);
}

// The last test that matches wins: with a bow in hand the range is 6.0 even if the first equipment
// slot would give 2.2.
float AttackRange() {
    float range = 1.8f;
    if (g_HeroAttributes && InRange(g_HeroAttributes->equipment[0].type, 1536, 2047)) range = 2.2f;
    if (CCharacterManager::GetHeroBowHand() != 0) range = 6.0f;
    return range;
}

void Attack(CHARACTER& hero) {
    const float range = AttackRange();
    if (g_PendingTarget < 0 || g_PendingTarget >= MAX_CHARACTERS) return;
    OBJECT& o = hero.Object;
    // A hero without the player model is left alone while it plays action 3 or 4, so repeated
    // calls do not restart those actions.
    if (o.Type != MODEL_PLAYER && (o.CurrentAction == 3 || o.CurrentAction == 4)) return;
    const CHARACTER& target = g_Characters[g_PendingTarget];
    // The target may have moved since the click, so its tile is read again; the range test and the
    // path search below both use it.
    g_TargetX = target.PositionX;
    g_TargetY = target.PositionY;
    if (hero.SafeZone) return;
    if (!IsWithinRange(&hero, g_TargetX, g_TargetY, range)) {
        // A bow walks into range again; the others wait for the next click.
        if ((hero.Class & 7) == 2 && PathToTarget(hero, range)) hero.Moving = 1;
        return;
    }
    g_iHeroClickRepeat = g_iHeroClickDelay;
    SetCharacterAttackAction(&hero);
    hero.AttackTime = 1;
    for (int c = 0; c < 3; ++c) hero.SkillTargetPosition[c] = target.Object.Position[c];
    o.Angle[2] = CalcAngle(o.Position[0], o.Position[1], hero.SkillTargetPosition[0], hero.SkillTargetPosition[1]);
    hero.Moving = 0;
    hero.TargetIndex = static_cast<int16_t>(g_PendingTarget);
    // Must follow the turn, because the code comes from the new angle: 90 degrees gives (90 +
    // 22.5) / 360 * 8 + 1 = 3.5, cut to code 3.
    const uint8_t direction = GetDirectionCode(o.Angle[2]);
    hero.Skill = 0;
    if (HeroNameHasMakerWord()) return;
    // The request names the target by its Key, not by its index in g_Characters, high byte first:
    // 0x1234 goes as 0x12, 0x34.
    const uint16_t key = static_cast<uint16_t>(target.Key);
    SendByteRequest(0x11, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), kAttackMarker, direction});
}

void TakePose(CHARACTER& hero) {
    // The larger of the two axis distances counts, so diagonal neighbours are near enough: from
    // (10, 10) the tile (11, 11) passes and (12, 10) does not.
    if (std::max(std::abs(hero.PositionX - g_TargetX), std::abs(hero.PositionY - g_TargetY)) > 1) return;
    OBJECT& o = hero.Object;
    bool faces = false;
    const uint8_t pose = FindObjectPose(g_MapManager.WorldActive, g_TargetObjectType, &hero, &faces);
    // Turned before any request, since the direction code sent below is taken from this angle.
    if (faces) o.Angle[2] = g_TargetObjectAngle;
    const bool wide = IsArcherOrSummoner(hero);
    // The heal pose ends here: the path keeps its steps, a mount does not matter and no sound is
    // played.
    if (pose == POSE_HEAL) {
        SetAction(&o, wide ? 238 : 237);
        SendRequestAction(GetDirectionCode(o.Angle[2]), POSE_HEAL);
        return;
    }
    // Cleared before the mount test, so a rider loses the rest of the path too, although no pose
    // follows.
    hero.Path.StepCount = 0;
    if (pose == POSE_SIT || pose == POSE_LEAN) {
        if (RidesAnyMount(&hero)) return;
        if (pose == POSE_LEAN) SetAction(&o, wide ? 240 : 239);
        else SetAction(&o, wide ? 235 : 233);
        SendRequestAction(GetDirectionCode(o.Angle[2]), pose);
    }
    PlaySoundEffect(kPoseSound, &o);
}

enum class SkillGroup { None, Target, Magic, Class2, Class6, Skill55 };

// The number lists do not overlap, so the order of the tests does not matter. A skill in none of
// them is dropped by CastQueuedSkill before its target is looked at. The group also decides
// whether line of sight is needed and how far out a walk may end.
SkillGroup GroupOf(int s) {
    if (InRange(s, 19, 23) || s == 43 || s == 44 || s == 47 || s == 49 || s == 57 || s == 60 || s == 61 || s == 74 ||
        InRange(s, 326, 329) || s == 336 || s == 342 || s == 479 || s == 508 || s == 509 || s == 514)
        return SkillGroup::Target;
    if (InRange(s, 1, 4) || s == 7 || s == 11 || s == 17 || s == 45 || s == 73 || s == 379 || s == 384 || s == 389 ||
        s == 480 || s == 489 || s == 491)
        return SkillGroup::Magic;
    if (InRange(s, 26, 28) || s == 46 || s == 51 || s == 413 || s == 417 || s == 420 || InRange(s, 422, 424))
        return SkillGroup::Class2;
    if (InRange(s, 260, 262) || s == 264 || s == 265 || s == 269 || s == 270 || s == 551 || s == 552 || s == 554 ||
        s == 555 || s == 558 || s == 560 || s == 561)
        return SkillGroup::Class6;
    if (s == 55) return SkillGroup::Skill55;
    return SkillGroup::None;
}

void CastQueuedSkill(CHARACTER& hero) {
    const int skill = QueuedSkillNumber();
    const float range = CSkillManager::GetSkillDistance(skill, &hero);
    const SkillGroup group = GroupOf(skill);
    if (group == SkillGroup::None) return;
    // Handed over before the target index, the dying state and the target tile are looked at, so
    // none of the steps below apply to this skill.
    if (group == SkillGroup::Skill55) {
        UseClass134Skill(&hero, skill, range);
        return;
    }
    // Skill 47 is a mounted skill: only on the one mount that carries it.
    if (skill == 47 && hero.Helper.Type != MODEL_MOUNT_7795) return;
    if (g_QueuedSkillTarget < 0 || g_QueuedSkillTarget >= MAX_CHARACTERS) return;
    const CHARACTER& target = g_Characters[g_QueuedSkillTarget];
    if (target.Dying != 0) return;
    g_TargetX = target.PositionX;
    g_TargetY = target.PositionY;
    OBJECT* o = &hero.Object;
    // Both conditions must hold to cast. A hero inside the safe zone goes on to the path search
    // below even when the target is in range.
    if (IsWithinRange(&hero, g_TargetX, g_TargetY, range) && !hero.SafeZone) {
        const bool sight = HasLineOfSight(hero.PositionX, hero.PositionY, g_TargetX, g_TargetY);
        switch (group) {
            case SkillGroup::Target: CastTargetSkill(&hero, o); break;
            // Magic and Class2 skills need a free line of sight. When it is blocked nothing is
            // cast, and the return after the switch means no walk starts either.
            case SkillGroup::Magic: if (sight) CastMagicSkill(&hero, o); break;
            case SkillGroup::Class2: if (sight) CastClass2Skill(&hero, o); break;
            case SkillGroup::Class6: CastClass6Skill(&hero, o); break;
            default: break;
        }
        return;
    }
    // Target and Class6 skills search with a wider radius: a range of 5 becomes 6, while the other
    // groups keep 5.
    const float factor = group == SkillGroup::Target || group == SkillGroup::Class6 ? 1.2f : 1.0f;
    // The search comes first because BeginHeroWalk reads the step count it leaves in the path. The
    // walk starts only if IsHelperAttackBlocked answers true as well.
    if (PathToTarget(hero, range * factor) && IsHelperAttackBlocked()) {
        BeginHeroWalk(&hero, o);
        hero.Moving = 1;
    }
}

}  // namespace

// Looks the pair of world and type up in a table, the first match deciding: world 0, type 133
// gives POSE_LEAN with a turn. faces is written on every call, so it must not be null.
uint8_t FindObjectPose(int world, int type, const CHARACTER* hero, bool* faces) {
    struct Row {
        int world;
        int type;
        uint8_t pose;
        bool faces;
    };
    static const Row rows[] = {
        {0, 6, POSE_SIT, false},    {0, 133, POSE_LEAN, true},  {0, 145, POSE_SIT, true},  {0, 146, POSE_SIT, false},
        {1, 59, POSE_SIT, false},   {1, 60, POSE_LEAN, true},   {2, 22, POSE_SIT, true},   {2, 25, POSE_SIT, true},
        {2, 40, POSE_SIT, true},    {2, 55, POSE_SIT, true},    {2, 45, POSE_SIT, false},  {2, 73, POSE_SIT, false},
        {2, 91, POSE_LEAN, true},   {3, 8, POSE_SIT, false},    {3, 38, POSE_HEAL, true},  {7, 39, POSE_LEAN, true},
        {8, 78, POSE_SIT, false},   {30, 77, POSE_SIT, true},   {30, 84, POSE_SIT, true},  {38, 3, POSE_SIT, false},
        {51, 103, POSE_SIT, true},  {79, 67, POSE_LEAN, true},
    };
    *faces = false;
    for (const Row& r : rows) {
        if (r.world != world || r.type != type) continue;
        // The siege seat is only for a guild of the siege.
        if (world == 30 && type == 77 && !CastleSiegeWorld::HasSiegeGuild(hero)) return 0;
        *faces = r.faces;
        return r.pose;
    }
    return 0;
}

void ExecuteHeroPendingAction(CHARACTER* hero, OBJECT* /*object*/) {
    if (!hero) return;
    switch (hero->PendingAction) {
        case 1: PickUp(*hero); break;
        case 2: TalkToPendingNpc(*hero); break;
        case 3: Attack(*hero); break;
        case 4: TakePose(*hero); break;
        case 5: CastQueuedSkill(*hero); break;
        default: break;
    }
}

// Borrows the pending action globals for one immediate run of the pick-up. Afterwards
// PendingAction is 0 rather than its former value, so a click that was still pending is dropped.
// g_DirectPickup has to be cleared again, or the next clicked pick-up would skip its reach test.
void PickUpGroundItemNow(int itemIndex) {
    if (!g_pHero || itemIndex < 0 || itemIndex >= MAX_GROUND_ITEMS) return;
    g_pHero->PendingAction = 1;
    g_PickupItemIndex = itemIndex;
    g_DirectPickup = 1;
    ExecuteHeroPendingAction(g_pHero, &g_GroundItems[itemIndex].Object);
    g_pHero->PendingAction = 0;
    g_DirectPickup = 0;
}
