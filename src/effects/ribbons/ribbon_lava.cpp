// The lava ribbons (type 32238): trails put back every tick on a bone of their target's animated model.
#include "effects/ribbons/ribbon_lava.h"

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "effects/ribbons/ribbon_family_helpers.h"

namespace {

// The play speed of the action the target plays; 0 for a model or action the table lacks.
float ActionSpeedOf(const OBJECT& t) {
    if (t.Type < 0 || t.Type >= MAX_MODELS) return 0.0f;
    const BmdModel& m = g_ModelTable[t.Type];
    if (!m.Actions || t.CurrentAction >= m.ActionCount) return 0.0f;
    return m.Actions[t.CurrentAction].PlaySpeed;
}

}  // namespace

void CreateLavaRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.BlendMode = 1;
    r.FaceMask = 2;
    r.Width = args.Width;
    r.LifeTime = 10;
    r.MaxTails = 10;
    r.TailEnabled = 1;
    SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    // Without a target there is no bone to trace: the ribbon ends in its first update.
    r.Velocity = r.Target ? ActionSpeedOf(*r.Target) : 0.0f;
}

bool UpdateLavaRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    const bool first = r.SubType < 7;
    const int k = first ? r.SubType : r.SubType - 7;
    const float frame = r.Target->AnimationFrame - (r.Velocity * 10.0f - static_cast<float>(k)) * 0.1f;
    PutRibbonOnTargetBone(r, frame, first ? LAVA_FIRST_BONE : LAVA_SECOND_BONE);
    for (float& c : r.Light) c *= 0.8f;
    return true;
}
