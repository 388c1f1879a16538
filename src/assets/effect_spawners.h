// The effect creators that model and world code call; the effect pools stand above both.
#pragma once
#include <cstdint>

struct OBJECT;

// The creators of the effect, particle and ribbon pools and of the one-frame sprites, with the
// arguments of their owners' functions. Start-up registers the real ones; a creator nobody
// registered creates nothing (a sprite answers slot 0, as a full pool does).
struct EffectSpawners {
    void (*SpawnEffect)(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        OBJECT* owner, int targetKey, int skill, int hitFlag, int flagByte, float scale, int extra);
    void (*SpawnParticle)(int type, const float position[3], const float angle[3], const float light[3], int subType,
                          float scale, OBJECT* owner);
    void (*SpawnRibbon)(int type, const float position[3], const float targetPosition[3], const float angle[3],
                        int subType, OBJECT* target, float width, int16_t targetKey, uint16_t skillIndex,
                        uint8_t serial, int link, const float* light, int16_t extra);
    int (*CreateBillboardSprite)(int textureType, const float position[3], float scale, const float light[3],
                                 OBJECT* owner, float rotation, int blendMode);
};

// Fields left null keep creating nothing.
void SetEffectSpawners(const EffectSpawners& spawners);
// Every field is set: the registered creator or one that creates nothing.
const EffectSpawners& GetEffectSpawners();
