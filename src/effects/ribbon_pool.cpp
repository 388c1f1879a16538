// The ribbon trail pool and the common part of the ribbon creator.
#include "effects/ribbon_pool.h"

// Holds the fixed array of ribbon trails, in which Live alone marks a slot as taken. Spawning
// claims the lowest free slot and removal just clears the flag, so a freed slot keeps its old
// field values until a later spawn overwrites those it copies.
RibbonTrail g_RibbonPool[MAX_RIBBONS];

void SpawnRibbon(int type, const float position[3], const float targetPosition[3], const float angle[3],
                 int subType, OBJECT* target, float width, int targetKey, int skillIndex, int skillCounter,
                 int counter, void* extra, int extraIndex) {
    (void)targetKey;
    (void)skillIndex;
    (void)skillCounter;
    (void)counter;
    (void)extra;
    (void)extraIndex;
    for (RibbonTrail& r : g_RibbonPool) {
        if (r.Live) continue;
        r.Live = 1;
        r.Type = type;
        r.TexType = type;
        r.SubType = subType;
        r.Width = width;
        r.Target = target;
        // A null pointer counts as the zero vector. StartPosition keeps the spawn point while
        // Position moves on.
        for (int c = 0; c < 3; ++c) {
            r.Position[c] = position ? position[c] : 0.0f;
            r.StartPosition[c] = r.Position[c];
            r.TargetPosition[c] = targetPosition ? targetPosition[c] : 0.0f;
            r.Angle[c] = angle ? angle[c] : 0.0f;
            r.Light[c] = 1.0f;
        }
        return;
    }
}

// Targets are compared by pointer, so null matches ribbons that have no target.
void RemoveRibbons(int type, const OBJECT* target, int subType) {
    for (RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == type && r.Target == target && (subType == -1 || r.SubType == subType)) r.Live = 0;
}
