// The remembered portal and revive positions of the items that take the hero back to a place.
#include "data/portal_positions.h"

#include <cstdio>

#include "data/object_records.h"
#include "data/world_number.h"

// Remembers two independent places, one for the portal and one for reviving, each as a world and a
// tile. Saving overwrites the earlier place and resetting forgets it; the world number alone tells
// whether a place is held.
CPortalMgr g_PortalMgr;

CPortalMgr::CPortalMgr() { Reset(); }
CPortalMgr::~CPortalMgr() = default;

void CPortalMgr::Reset() {
    ResetPortalPosition();
    ResetRevivePosition();
}

void CPortalMgr::ResetPortalPosition() {
    // World 0 is a real world, so -1 marks an empty place.
    m_iPortalWorld = -1;
    m_iPortalX = 0;
    m_iPortalY = 0;
}

void CPortalMgr::ResetRevivePosition() {
    m_iReviveWorld = -1;
    m_iReviveX = 0;
    m_iReviveY = 0;
}

void CPortalMgr::SavePortalPosition() {
    m_iPortalWorld = g_MapManager.WorldActive;
    // Without a hero the tile becomes 0, 0, yet the place still counts as saved because the world
    // was set.
    m_iPortalX = g_pHero ? g_pHero->PositionX : 0;
    m_iPortalY = g_pHero ? g_pHero->PositionY : 0;
}

void CPortalMgr::SaveRevivePosition() {
    m_iReviveWorld = g_MapManager.WorldActive;
    m_iReviveX = g_pHero ? g_pHero->PositionX : 0;
    m_iReviveY = g_pHero ? g_pHero->PositionY : 0;
}

void CPortalMgr::GetPortalPositionText(char* out, size_t size) const {
    if (!out || !size || !IsPortalPositionSaved()) return;
    // A text longer than the buffer is cut and still terminated.
    std::snprintf(out, size, "%s (%d, %d)", CMapManager::GetMapName(m_iPortalWorld).c_str(), m_iPortalX, m_iPortalY);
}

bool CPortalMgr::IsPortalUsableWorld() { return IsPortalUsableWorld(g_MapManager.WorldActive); }

bool CPortalMgr::IsPortalUsableWorld(int world) {
    switch (world) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 10:
    case 33: case 37: case 38: case 51: case 56: case 57:
        return true;
    default:
        return false;
    }
}
