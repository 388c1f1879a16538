// The current world number, its data folder number, the world predicates, names and world-4 zones.
#pragma once
#include <string>

// Worlds with a fixed role.
constexpr int WD_LOGIN_SCENE = 73;
constexpr int WD_CHARACTER_SCENE = 74;

class CMapManager {
public:
    CMapManager();
    virtual ~CMapManager();

    int WorldActive;  // -1 until the first world is stored

    static bool IsChaosCastle(int world);
    static bool IsBloodCastle(int world);
    static bool IsWorld25Group(int world);
    static bool IsSiegeWarfareWorld(int world);
    bool IsWorld9() const;
    bool IsPKFieldWorld() const;
    bool IsCursedTemple() const;
    bool IsEmpireGuardian1() const;
    bool IsEmpireGuardian2() const;
    bool IsEmpireGuardian3() const;
    bool IsEmpireGuardian4() const;
    bool IsEmpireGuardian() const;

    // Zone 1..7 of a tile position in world 4, 0 outside every zone.
    static int GetMapZone(int x, int y);
    // The display name of a world from the text table.
    static std::string GetMapName(int world);
    // The number of the "World%d" folder and "Data\Object%d\" that hold a world's files.
    static int GetFolderNumber(int world);

    // Loads the stored world (defined with the world loading).
    void LoadWorld(int world);
};

extern CMapManager g_MapManager;

// The current world number reads `world` while this lives (when `active`), then what it read before.
class ScopedWorldNumber {
public:
    explicit ScopedWorldNumber(int world, bool active = true) : m_bActive(active), m_iSaved(g_MapManager.WorldActive) {
        if (m_bActive) g_MapManager.WorldActive = world;
    }
    ~ScopedWorldNumber() {
        if (m_bActive) g_MapManager.WorldActive = m_iSaved;
    }
    ScopedWorldNumber(const ScopedWorldNumber&) = delete;
    ScopedWorldNumber& operator=(const ScopedWorldNumber&) = delete;

private:
    bool m_bActive;
    int m_iSaved;
};
