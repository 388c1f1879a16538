// The ribbon trail pool, the common part of the ribbon creator and the pool queries.
#include "effects/ribbons/ribbon_pool.h"

#include <functional>

#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "core/math_3d.h"
#include "effects/owner_slots.h"
#include "effects/ribbons/ribbon_tail.h"
#include "effects/ribbons/ribbon_type_table.h"
#include "platform/reach_log.h"

// Keeps the ribbons in a fixed array whose slots are free while Live is 0. The public creators all
// lead to Spawn, which fills a free slot, files it under its target, lays the first segment and
// then lets the type's registered creation change the record. A second index from target to slots
// spares RemoveRibbons and HasRibbon the full scan when a target is given. That index may hold
// outdated entries, so each hit is checked against the pool.
RibbonTrail g_RibbonPool[MAX_RIBBONS];

namespace {

OwnerSlots<MAX_RIBBONS> s_RibbonTargets;

// The index is not told when a ribbon dies, because that merely clears Live. This check at lookup
// makes a dead slot, or one whose target is stale, count as having no target.
const OBJECT* LiveTarget(int slot) {
    const RibbonTrail& r = g_RibbonPool[slot];
    return r.Live && !r.Target.Stale() ? r.Target.Object : nullptr;
}

// Types whose first tail build lays segment 0 (NumTails -1), and those that start with none at all.
bool StartsWithoutSegment(int type, int subType) {
    switch (type) {
    case 32256:
    case 32490: return true;
    case 32132: return subType == 8;
    case 32223:
        return subType == 10 || subType == 11 || subType == 14 || subType == 15 || subType == 55 ||
               subType == 56 || subType == 57;
    default: return false;
    }
}

// These keep NumTails at 0 and get no segment here: type 322 lays its own during creation, and the
// rings of 32230 rebuild their tail in each update.
bool StartsEmpty(int type, int subType) {
    switch (type) {
    case 32230:
    case 322: return subType >= 5 && subType <= 7;
    case 32236: return subType == 6;
    default: return false;
    }
}

// A character index from a creator, or -1 for one outside the table (the spare record included).
int CharacterIndexOrNone(int index) { return index >= 0 && index <= MAX_CHARACTERS ? index : -1; }

// The values every type gets before its own: its types add their width, life and tail length over
// these, so a ribbon of a type without its own values shows nothing and lives one tick.
RibbonTypeTable<RibbonCreation> s_Creations;

void ApplyCreationValues(RibbonTrail& r, const RibbonSpawnArgs& args) {
    r.Width = args.Width;
    r.LifeTime = 0;
    r.MaxTails = 0;
    if (RibbonCreation creation = s_Creations.Of(r.Type)) creation(&r, args);
}

void Spawn(int type, const float position[3], const float targetPosition[3], const float angle[3], float* callerAngle,
           int subType, OBJECT* target, float width, int16_t targetKey, uint16_t skillIndex, uint8_t serial, int link,
           const float* light, int16_t extra) {
    RibbonTrail* slot = nullptr;
    for (RibbonTrail& r : g_RibbonPool)
        if (!r.Live) {
            slot = &r;
            break;
        }
    if (!slot) return;
    platform::NoteReach("ribbon", type, subType);
    RibbonTrail& r = *slot;
    // Nothing of the slot's last ribbon carries over: the types read work fields they never set.
    r = RibbonTrail{};
    // Set before the creation runs, so that a creation can refuse the ribbon by clearing it, as
    // CreateOrbitRibbon does without a target.
    r.Live = 1;
    r.Type = r.TexType = type;
    r.SubType = subType;
    r.BlendMode = 1;
    r.FaceMask = 3;
    r.TargetKey = targetKey;
    r.SkillIndex = skillIndex;
    r.TailEnabled = 1;
    r.Serial = serial;
    r.Extra = extra;
    r.TargetIndex = -1;  // no character to follow until the creator names one
    VectorCopy(position, r.Position);
    VectorCopy(angle, r.Angle);
    for (int c = 0; c < 3; ++c) r.Light[c] = light ? light[c] : 1.0f;

    if (!target) {
        VectorCopy(targetPosition, r.TargetPosition);
    } else {
        r.Target = target;
        NoteRibbonTarget(&r);
        // The link means a table index for sub-types 4 and 9 but a character key for 10 and 11.
        // SwitchByMount later reads the resulting index.
        if (type == 322) {
            if (subType == 2) VectorCopy(targetPosition, r.TargetPosition);
            if ((subType == 4 || subType == 9) && link != -1) r.TargetIndex = CharacterIndexOrNone(link);
            if ((subType == 10 || subType == 11) && link != -1) r.TargetIndex = FindCharacterByKey(link);
        }
    }

    // Needed here although ApplyCreationValues sets it again, so the record already has its width
    // when segment 0 is laid.
    r.Width = width;
    if (StartsWithoutSegment(type, subType)) {
        r.NumTails = -1;
    } else if (!StartsEmpty(type, subType)) {
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        SetRibbonSegment(r, 0, m, false);
    }

    // The arguments carry pointers to the caller's arrays, which are good only during this call; a
    // creation must copy what it wants to keep.
    ApplyCreationValues(r, RibbonSpawnArgs{targetPosition, width, link, light != nullptr, callerAngle});
    // A creation may have switched the target, and the ribbon then has to be filed under the new
    // one to be found.
    if (r.Target != target) NoteRibbonTarget(&r);
    // Comes after the creation, which sets the length. A request for 80 becomes 50, the size of
    // Tails.
    if (r.MaxTails > MAX_RIBBON_TAILS) r.MaxTails = MAX_RIBBON_TAILS;
}

bool Matches(const RibbonTrail& r, int type, int subType) {
    return r.Live && r.Type == type && (subType == -1 || r.SubType == subType);
}

}  // namespace

void SpawnRibbon(int type, const float position[3], const float targetPosition[3], const float angle[3],
                 int subType, OBJECT* target, float width, int16_t targetKey, uint16_t skillIndex, uint8_t serial,
                 int link, const float* light, int16_t extra) {
    Spawn(type, position, targetPosition, angle, nullptr, subType, target, width, targetKey, skillIndex, serial, link,
          light, extra);
}

void SpawnRibbonTurningCreator(int type, const float position[3], const float targetPosition[3], float angle[3],
                               int subType, OBJECT* target, float width, int16_t targetKey, uint16_t skillIndex,
                               uint8_t serial, int link, const float* light, int16_t extra) {
    // The angle goes in twice, once to be read and once to be written. The record takes its copy
    // before the creation runs, so turning the caller's angle does not turn the ribbon.
    Spawn(type, position, targetPosition, angle, angle, subType, target, width, targetKey, skillIndex, serial, link,
          light, extra);
}

void SpawnPointRibbon(int type, const float at[3], const float angle[3], int subType, OBJECT* target, float width,
                      int16_t targetKey, uint16_t skillIndex) {
    SpawnRibbon(type, at, at, angle, subType, target, width, targetKey, skillIndex);
}

bool RegisterRibbonCreation(int type, RibbonCreation creation) { return s_Creations.Set(type, creation); }

bool RibbonTypeHasCreation(int type) { return s_Creations.Of(type) != nullptr; }

void ClearRibbonCreations() { s_Creations.Clear(); }

void NoteRibbonTarget(RibbonTrail* ribbon) {
    // std::less orders pointers even when they belong to different arrays, which a plain
    // comparison does not promise. A record outside the pool has no slot number and is ignored.
    const std::less<const RibbonTrail*> before;
    if (!ribbon || before(ribbon, g_RibbonPool) || !before(ribbon, g_RibbonPool + MAX_RIBBONS)) return;
    s_RibbonTargets.Note(ribbon->Target, static_cast<int>(ribbon - g_RibbonPool));
}

void RemoveRibbons(int type, const OBJECT* target, int subType) {
    if (target) {
        s_RibbonTargets.Find(target, LiveTarget, [&](int slot) {
            // Returning false keeps the search going, so every matching ribbon of the target is
            // freed and not just the first.
            if (Matches(g_RibbonPool[slot], type, subType)) g_RibbonPool[slot].Live = 0;
            return false;
        });
        return;
    }
    for (RibbonTrail& r : g_RibbonPool)
        if (Matches(r, type, subType)) r.Live = 0;
}

bool HasRibbon(int type, const OBJECT* target, int subType) {
    if (target)
        return s_RibbonTargets.Find(target, LiveTarget,
                                    [&](int slot) { return Matches(g_RibbonPool[slot], type, subType); });
    // Without a target only ribbons that follow nothing count, whereas RemoveRibbons takes a null
    // target to mean any.
    for (const RibbonTrail& r : g_RibbonPool)
        if (Matches(r, type, subType) && !r.Target) return true;
    return false;
}
