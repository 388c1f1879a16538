// The effect pool and the shared part of the effect creator.
#include "effects/effect_pool.h"

OBJECT g_EffectPool[MAX_EFFECTS];

void SpawnEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                 OBJECT* owner, int targetKey, int skill, int hitFlag, int flagByte, float scale, int extra) {
    (void)flagByte;
    (void)extra;
    for (OBJECT& o : g_EffectPool) {
        if (o.Live) continue;
        o.Live = 1;
        o.Type = type;
        o.Skin = subType;
        for (int c = 0; c < 3; ++c) {
            o.Position[c] = position ? position[c] : 0.0f;
            o.Angle[c] = angle ? angle[c] : 0.0f;
            o.Light[c] = light ? light[c] : 0.0f;
        }
        o.Owner = owner;
        o.UserWord2 = static_cast<uint16_t>(targetKey);
        o.UserWord1 = static_cast<uint16_t>(skill);
        o.UserByte2 = static_cast<uint8_t>(hitFlag);
        o.Scale = scale > 0.0f ? scale : 0.9f;
        o.Alpha = 1.0f;
        o.HiddenMesh = -1;
        o.BlendMesh = -1;
        return;
    }
}

bool RemoveEffectsOf(int type, const OBJECT* owner, int subType) {
    bool found = false;
    for (OBJECT& o : g_EffectPool) {
        if (!o.Live || o.Type != type || o.Owner != owner || (subType != -1 && o.Skin != subType)) continue;
        o.Live = 0;
        found = true;
    }
    return found;
}
