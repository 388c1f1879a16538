// The ribbon update frame: the move along the angle, the tail and the life count-down, per tick.
#include "effects/ribbon_update.h"

#include <cmath>

#include "effects/ribbon_tail.h"

namespace {

// Advances live ribbons by finding a behaviour function for the type number and running it between
// the speed step and the tail. A type without a behaviour still moves, lays its tail and ages. A
// behaviour that returns false ends the run before tail and count-down, and must clear Live itself
// if the ribbon is to go.
constexpr int FIRST_TABLE_BEGIN = 32019, FIRST_TABLE_END = 32256;
constexpr int SECOND_TABLE_BEGIN = 32284, SECOND_TABLE_END = 32490;
constexpr int SINGLE_TYPES[] = {32002, 322, 390, 32275};

RibbonBehaviour s_FirstTable[FIRST_TABLE_END - FIRST_TABLE_BEGIN + 1];
RibbonBehaviour s_SecondTable[SECOND_TABLE_END - SECOND_TABLE_BEGIN + 1];
RibbonBehaviour s_Singles[sizeof(SINGLE_TYPES) / sizeof(SINGLE_TYPES[0])];

// The index is the distance from the start of the range, so 32131 lands in entry 112 of the first
// table. Unlisted types give null.
RibbonBehaviour* SlotOf(int type) {
    if (type >= FIRST_TABLE_BEGIN && type <= FIRST_TABLE_END) return &s_FirstTable[type - FIRST_TABLE_BEGIN];
    if (type >= SECOND_TABLE_BEGIN && type <= SECOND_TABLE_END) return &s_SecondTable[type - SECOND_TABLE_BEGIN];
    for (size_t i = 0; i < sizeof(SINGLE_TYPES) / sizeof(SINGLE_TYPES[0]); ++i)
        if (SINGLE_TYPES[i] == type) return &s_Singles[i];
    return nullptr;
}

RibbonBehaviour BehaviourOf(int type) {
    // Because of this redirect, a behaviour registered under 32284 itself would be stored but not
    // read.
    if (type == 32284) type = 32220;  // shares the behaviour of 32220
    RibbonBehaviour* slot = SlotOf(type);
    return slot ? *slot : nullptr;
}

// These types move by their own rules, never by their speed along the angle.
bool SkipsSpeedStep(int type, int subType) {
    switch (type) {
    case 32002:
    case 32275:
    case 32230: return true;
    case 32215: return subType == 0;
    case 32131: return subType == 1 || subType == 42;
    case 32229: return subType == 1;
    case 322: return subType >= 5 && subType <= 8;
    case 32236: return subType == 6;
    default: return false;
    }
}

bool IsFastType(const RibbonTrail& r) {
    return (r.Type == 32131 || r.Type == 32229) && (r.SubType == 4 || r.SubType == 12);
}

// False when the type's behaviour ended the run.
bool RunRibbon(RibbonTrail& r, int slotIndex) {
    // Taken before the move, so the behaviour sees the horizontal offset from the target as the
    // run began.
    RibbonRunStart start;
    start.OffsetX = r.Position[0] - r.TargetPosition[0];
    start.OffsetY = r.Position[1] - r.TargetPosition[1];
    start.Distance = std::sqrt(start.OffsetX * start.OffsetX + start.OffsetY * start.OffsetY);
    // Made before anything turns the ribbon; the tail of this run is laid with it.
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    if (!SkipsSpeedStep(r.Type, r.SubType) && r.Velocity != 0.0f) {
        // Forward is local -y; the matrix turns it into the ribbon's heading.
        const vec3_t step = {0.0f, -r.Velocity, 0.0f};
        vec3_t moved;
        RotateVector(step, m, moved);
        VectorAdd(r.Position, moved, r.Position);
    }
    if (RibbonBehaviour behaviour = BehaviourOf(r.Type))
        if (!behaviour(&r, slotIndex, m, start)) return false;
    if (r.TailEnabled) BuildRibbonTail(&r, m, r.Type == 32223 && r.SubType == 54);
    // A life of 0 still gets one more run: 1 becomes 0 and stays live, then 0 becomes -1 and frees
    // the slot.
    if (--r.LifeTime < 0) r.Live = 0;
    return true;
}

}  // namespace

// Registering again replaces the earlier behaviour; false means the type has no slot.
bool RegisterRibbonBehaviour(int type, RibbonBehaviour behaviour) {
    RibbonBehaviour* slot = SlotOf(type);
    if (!slot) return false;
    *slot = behaviour;
    return true;
}

void ClearRibbonBehaviours() {
    for (RibbonBehaviour& b : s_FirstTable) b = nullptr;
    for (RibbonBehaviour& b : s_SecondTable) b = nullptr;
    for (RibbonBehaviour& b : s_Singles) b = nullptr;
}

void UpdateRibbon(RibbonTrail* ribbon, int slotIndex) {
    RibbonTrail& r = *ribbon;
    bool ran = true;
    // Unless the behaviour changes the life, a fast ribbon at 30 runs six times to reach 24, then
    // twelve times per tick.
    do {
        ran = RunRibbon(r, slotIndex);
    } while (ran && r.Live && IsFastType(r) && r.LifeTime % 12 != 0);
}

// Live is read as the loop arrives, so a ribbon spawned during it runs this tick in a higher slot
// and next tick in a lower one.
void UpdateRibbons() {
    for (int i = 0; i < MAX_RIBBONS; ++i)
        if (g_RibbonPool[i].Live) UpdateRibbon(&g_RibbonPool[i], i);
}
