// Monster models loaded on demand into 610 + look (least form: their release at world change).
#include "assets/monster_models.h"

#include "assets/bmd_model.h"

void DeleteMonsterModels() {
    for (int i = MODEL_MONSTER_FIRST; i <= MODEL_MONSTER_LAST; ++i) g_ModelTable[i].Release();
}
