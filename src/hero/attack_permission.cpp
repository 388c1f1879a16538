// Attack permission of the hero (least form: whether the hero has a target in the character table).
#include "hero/attack_permission.h"

#include "data/object_records.h"

bool CanAttackCharacter() {
    return g_pHero && g_pHero->TargetIndex >= 0 && g_pHero->TargetIndex < MAX_CHARACTERS;
}
