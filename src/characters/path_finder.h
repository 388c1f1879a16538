// The path search over the terrain attribute grid: the one path finder, its search and the entry
// point that fills a character's path.
#pragma once
#include <cstdint>

#include "characters/b_tree.h"

struct CharacterPath;

constexpr int PATH_MAX_BUILT_STEPS = 500;
constexpr int PATH_STRICT_EXPANSIONS = 500;
constexpr int PATH_TOLERANT_EXPANSIONS = 50;

class CPathFinder {
public:
    // Search flags of a cell.
    static constexpr uint8_t OPENED = 1;
    static constexpr uint8_t CLOSED = 2;
    static constexpr uint8_t GOAL = 4;

    CPathFinder() = default;
    CPathFinder(const CPathFinder&) = delete;
    CPathFinder& operator=(const CPathFinder&) = delete;
    virtual ~CPathFinder();

    // Binds the grid (not owned) and allocates the per-cell arrays once.
    void SetMap(int width, int height, const uint16_t* attributes);
    void Release();
    // On success the step arrays hold the path from the start. The goal is the cell, or with a
    // radius every cell around it within the radius; a strict search fails when the goal cannot be
    // reached within 500 expansions, a tolerant one returns the way to the cell nearest the goal
    // that it reached within 50. clearGoal treats the goal cell as free for this search only.
    bool FindPath(int startX, int startY, int goalX, int goalY, bool strict, int wall, bool clearGoal, float radius);
    // The number of steps of the last path, at most 15.
    int GetPathLength() const;
    // The steps of the last path in walking order, the start first.
    const uint8_t* GetPathX() const { return m_byStepX + PATH_MAX_BUILT_STEPS - m_iStepCount; }
    const uint8_t* GetPathY() const { return m_byStepY + PATH_MAX_BUILT_STEPS - m_iStepCount; }
    // The attribute word of a cell of the bound grid as the last search saw it (the goal it cleared
    // reads 0), 0 outside the grid.
    uint16_t GetAttribute(int x, int y) const;

    static int StepCost(int dx, int dy) { return dx != 0 && dy != 0 ? 7 : 5; }
    static int Heuristic(int ax, int ay, int bx, int by);

private:
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < m_iWidth && y < m_iHeight; }
    // The cell's word as this search sees it (the cleared goal reads 0).
    uint16_t CellAttribute(int index) const { return index == m_iClearedCell ? 0 : m_pAttributes[index]; }
    void Touch(int index);
    void ClearDirty();
    void MarkGoalArea(bool strict, int wall, int goalX, int goalY, float radius);
    int PopLowest();
    bool BuildPath(int startX, int startY, int x, int y);

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iSize = 0;
    const uint16_t* m_pAttributes = nullptr;
    int m_iStepCount = 0;
    uint8_t m_byStepX[PATH_MAX_BUILT_STEPS] = {};
    uint8_t m_byStepY[PATH_MAX_BUILT_STEPS] = {};
    uint8_t* m_pFlags = nullptr;
    int m_iDirtyLow = 1950000000;
    int m_iDirtyHigh = -1;
    int32_t* m_pCost = nullptr;
    int32_t* m_pPreviousX = nullptr;
    int32_t* m_pPreviousY = nullptr;
    int m_iClearedCell = -1;
    CBTree<int, int> m_OpenList;
};

// Made during program initialisation, deleted at shutdown.
extern CPathFinder* g_pPathFinder;

// Binds the path finder to the current world's attribute grid; start-up loading calls it once.
void InitPathFinder();
// Searches from the start tile to the goal (strict, then tolerant; the retry passes wall level 4
// when the start or the goal is in a safe zone and the goal is not occupied) and copies the first
// 15 steps into the path. False, with the path unchanged, when no way of two or more steps was found.
bool FindPathTo(int startX, int startY, int goalX, int goalY, CharacterPath* path, float radius, int wall);
