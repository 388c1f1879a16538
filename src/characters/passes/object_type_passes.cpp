// The type passes of placed objects by model number: effect, monster, NPC and item models, in the
// group before the world hooks and the group after them.
#include "characters/passes/object_type_passes.h"

#include "characters/passes/effect_model_passes.h"
#include "characters/passes/monster_model_passes.h"
#include "characters/passes/npc_item_model_passes.h"
#include "data/object_records.h"

bool RenderTypePassesBeforeHooks(OBJECT* o, BmdModel* m) {
    if (!o || !m) return false;
    return RenderEffectPassesBeforeHooks(o, m) || RenderMonsterPassesBeforeHooks(o, m);
}

bool RenderTypePassesAfterHooks(OBJECT* o, BmdModel* m, int extra) {
    if (!o || !m) return false;
    return RenderEffectPassesAfterHooks(o, m) || RenderEffectBonePasses(o, m) ||
           RenderMonsterPassesAfterHooks(o, m, extra) || RenderNpcItemModelPasses(o, m);
}

void RenderTypeClosingPasses(OBJECT* o, BmdModel* m) {
    if (!o || !m) return;
    RenderMonsterClosingPasses(o, m);
    RenderNpcClosingPasses(o, m);
    RenderEffectClosingPasses(o, m);
}
