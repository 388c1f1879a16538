// The duel between two players that the hero takes part in or watches (least form).
#include "world_behaviours/duel_manager.h"

CDuelMgr g_DuelMgr;

void CDuelMgr::Reset() { m_bDuelOn = false; }
