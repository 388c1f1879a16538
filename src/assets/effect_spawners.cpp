// The effect creators that model and world code call; the effect pools stand above both.
#include "assets/effect_spawners.h"

#include "core/hook_slot.h"

namespace {

// Keeps one table of creator functions, filled from the start with functions that create nothing,
// so model and world code can call through it without a null check. Registration replaces the
// slots one by one.
void NoEffect(int, const float*, const float*, const float*, int, OBJECT*, int, int, int, int, float, int) {}
void NoParticle(int, const float*, const float*, const float*, int, float, OBJECT*) {}
void NoRibbon(int, const float*, const float*, const float*, int, OBJECT*, float, int16_t, uint16_t, uint8_t, int,
              const float*, int16_t) {}
int NoSprite(int, const float*, float, const float*, OBJECT*, float, int) { return 0; }

// Initialised by position, so the order must follow the fields of EffectSpawners.
constexpr EffectSpawners kNone = {NoEffect, NoParticle, NoRibbon, NoSprite};
// Both initialisers are constants, so the table is usable even during static start-up.
EffectSpawners s_Spawners = kNone;

}  // namespace

void SetEffectSpawners(const EffectSpawners& spawners) {
    SetHookSlot(s_Spawners.SpawnEffect, spawners.SpawnEffect, kNone.SpawnEffect);
    SetHookSlot(s_Spawners.SpawnParticle, spawners.SpawnParticle, kNone.SpawnParticle);
    SetHookSlot(s_Spawners.SpawnRibbon, spawners.SpawnRibbon, kNone.SpawnRibbon);
    SetHookSlot(s_Spawners.CreateBillboardSprite, spawners.CreateBillboardSprite, kNone.CreateBillboardSprite);
}

const EffectSpawners& GetEffectSpawners() { return s_Spawners; }
