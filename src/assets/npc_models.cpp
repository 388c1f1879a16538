// NPC models loaded on demand (least form: their release at world change).
#include "assets/npc_models.h"

#include "assets/bmd_model.h"

void DeleteNpcModels() {
    for (int i = MODEL_NPC_FIRST; i <= MODEL_NPC_LAST; ++i) g_ModelTable[i].Release();
}
