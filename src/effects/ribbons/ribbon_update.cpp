// The ribbon update frame: the move along the angle, the tail and the life count-down, per tick.
#include "effects/ribbons/ribbon_update.h"

#include <cmath>

#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "effects/ribbons/ribbon_type_table.h"

namespace {

RibbonTypeTable<RibbonBehaviour> s_Behaviours;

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
    RibbonRunStart start;
    start.OffsetX = r.Position[0] - r.TargetPosition[0];
    start.OffsetY = r.Position[1] - r.TargetPosition[1];
    start.Distance = std::sqrt(start.OffsetX * start.OffsetX + start.OffsetY * start.OffsetY);
    // Made before anything turns the ribbon; the tail of this run is laid with it.
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    if (!SkipsSpeedStep(r.Type, r.SubType) && r.Velocity != 0.0f) {
        const vec3_t step = {0.0f, -r.Velocity, 0.0f};
        vec3_t moved;
        RotateVector(step, m, moved);
        VectorAdd(r.Position, moved, r.Position);
    }
    // Every rule sees a live target or none: one whose slot was freed is let go before the rule runs, so
    // no ribbon follows (or moves) whatever takes the slot next.
    LiveRibbonTarget(r);
    if (RibbonBehaviour behaviour = s_Behaviours.Of(r.Type))
        if (!behaviour(&r, slotIndex, m, start)) return false;
    if (r.TailEnabled) BuildRibbonTail(&r, m, r.Type == 32223 && r.SubType == 54);
    if (--r.LifeTime < 0) r.Live = 0;
    return true;
}

}  // namespace

bool RegisterRibbonBehaviour(int type, RibbonBehaviour behaviour) { return s_Behaviours.Set(type, behaviour); }

void ClearRibbonBehaviours() { s_Behaviours.Clear(); }

void UpdateRibbon(RibbonTrail* ribbon, int slotIndex) {
    RibbonTrail& r = *ribbon;
    bool ran = true;
    do {
        ran = RunRibbon(r, slotIndex);
    } while (ran && r.Live && IsFastType(r) && r.LifeTime % 12 != 0);
}

void UpdateRibbons() {
    for (int i = 0; i < MAX_RIBBONS; ++i)
        if (g_RibbonPool[i].Live) UpdateRibbon(&g_RibbonPool[i], i);
}
