// Class rules of characters by class byte and item type (least form: class, grade, bow kind).
#include "data/class_rules.h"

int CCharacterManager::GetClassGrade(uint8_t classByte) {
    if (IsThirdClass(classByte)) return 3;
    if (IsSecondClass(classByte)) return 2;
    return 1;
}

int CCharacterManager::GetBowKind(int type) {
    if ((type >= 2048 && type <= 2054) || type == 2065 || (type >= 2068 && type <= 2072)) return 1;
    if ((type >= 2056 && type <= 2062) || type == 2064 || type == 2066 || type == 2067) return 2;
    return 0;
}
