// The holy item's effect on its carrier, as the Durizi Ridazi scores name him.
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "world_behaviours/upcalls.h"

namespace {
constexpr int NOBODY = 0xFFFF;
}  // namespace

void ShowHolyItemCarrier(int oldKey, int newKey) {
    if (oldKey != NOBODY && newKey == NOBODY) RemoveEffectsOfType(EFFECT_RELIC);
    if (newKey == NOBODY) return;
    CHARACTER* carrier = GetCharacterByIndex(FindCharacterByKey(newKey));
    if (!carrier) return;
    OBJECT* o = &carrier->Object;
    if (!o->Live || HasEffect(EFFECT_RELIC, o, -1)) return;
    PlaySoundEffect(737);
    // Held above the carrier's bone 20; a model not loaded leaves it at his feet.
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    const float offset[3] = {70.0f, 0.0f, 0.0f};
    if (BmdModel* model = GetModel(o->Type)) model->TransformByObjectBone(p, o, 20, offset);
    SpawnEffect(EFFECT_RELIC, p, o->Angle, o->Light, 0, o);
}
