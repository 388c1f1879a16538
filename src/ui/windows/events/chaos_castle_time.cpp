// The Zivad Ivodov timer panel: where it shows.
#include "ui/windows/events/chaos_castle_time.h"

#include "data/world_number.h"

bool CNewUIChaosCastleTime::IsShownHere() const { return CMapManager::IsChaosCastle(g_MapManager.WorldActive); }
