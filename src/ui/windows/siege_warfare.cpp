// The siege warfare window's soldier marks.
#include "ui/windows/siege_warfare.h"

#include "data/object_records.h"

void CNewUISiegeWarfare::RebuildSoldierMarks() {
    if (!g_pHero) return;
    const int mark = g_pHero->MarkKind;
    if (mark == 6 || mark == 7 || mark == 8 || mark == 12) m_bSoldierMarksBuilt = true;
}
