// The remembered portal and revive positions of the items that take the hero back to a place.
#pragma once
#include <cstddef>
#include <cstdint>

class CPortalMgr {
public:
    CPortalMgr();
    virtual ~CPortalMgr();

    void Reset();
    void ResetPortalPosition();
    void ResetRevivePosition();
    // Both take the current world and the hero's tile.
    void SavePortalPosition();
    void SaveRevivePosition();
    bool IsPortalPositionSaved() const { return m_iPortalWorld != -1; }
    bool IsRevivePositionSaved() const { return m_iReviveWorld != -1; }
    // "%s (%d, %d)" with the world's display name; out is left as it was when nothing is saved.
    void GetPortalPositionText(char* out, size_t size) const;
    int GetReviveWorld() const { return m_iReviveWorld; }
    int GetReviveX() const { return m_iReviveX; }
    int GetReviveY() const { return m_iReviveY; }
    // Worlds where the death message saves the revive position.
    static bool IsPortalUsableWorld();
    static bool IsPortalUsableWorld(int world);

private:
    int32_t m_iPortalWorld;
    int32_t m_iPortalX;
    int32_t m_iPortalY;
    int32_t m_iReviveWorld;
    int32_t m_iReviveX;
    int32_t m_iReviveY;
};

extern CPortalMgr g_PortalMgr;
