// The path search over the terrain attribute grid: the one path finder, its search and the entry
// point that fills a character's path.
#include "characters/path_finder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "core/error_report.h"
#include "data/object_records.h"
#include "world/terrain_grids.h"

// Finds tile routes by best-first search over an attribute grid that it reads but does not own.
// InitPathFinder must bind the grid first; FindPathTo then runs FindPath strictly and, if that
// fails, tolerantly, and BuildPath turns the links between cells into step arrays. Costs and links
// are left over from earlier searches, because they are read only for cells the current search has
// flagged; just the flags are wiped. The finder holds one result at a time, so a path must be
// copied out before the next search.
CPathFinder* g_pPathFinder = new CPathFinder();

namespace {

// Serves as an empty lower bound, an unset cost and a first estimate. It leaves room below the int
// limit, so adding a step cost of 7 cannot overflow.
constexpr int kNoCell = 1950000000;
// The order decides ties, since later comparisons are strict: at equal cost the neighbour at (-1,
// -1) beats the one at (1, 1).
constexpr int kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// Bits that never block a step: the event, height and camera marks.
constexpr uint16_t kPassableBits = 32 | 64 | 128;

}  // namespace

CPathFinder::~CPathFinder() {
    Release();
    m_OpenList.RemoveAll();
}

void CPathFinder::SetMap(int width, int height, const uint16_t* attributes) {
    // Frees the arrays of an earlier binding first, so binding again does not leak. If the
    // arguments are then rejected, m_pFlags stays null and FindPath returns false.
    Release();
    if (width <= 0 || height <= 0 || !attributes) return;
    m_iWidth = width;
    m_iHeight = height;
    m_iSize = width * height;
    m_pAttributes = attributes;
    m_pFlags = new uint8_t[m_iSize];
    // Flags must start at zero because the search tests and ORs them; the other arrays are written
    // before they are read.
    std::memset(m_pFlags, 0, static_cast<size_t>(m_iSize));
    m_pCost = new int32_t[m_iSize];
    m_pPreviousX = new int32_t[m_iSize];
    m_pPreviousY = new int32_t[m_iSize];
}

// Can be called repeatedly, as deleting null does nothing. The dirty range is emptied as well, so
// ClearDirty does not write through the null flags.
void CPathFinder::Release() {
    delete[] m_pFlags;
    delete[] m_pCost;
    delete[] m_pPreviousX;
    delete[] m_pPreviousY;
    m_pFlags = nullptr;
    m_pCost = m_pPreviousX = m_pPreviousY = nullptr;
    m_iDirtyLow = kNoCell;
    m_iDirtyHigh = -1;
}

// Estimates about three quarters of the real step cost, rounded up. For dx 5 and dy 2 it gives
// (2*21 + 3*15 + 3) / 4 = 22, while the steps cost 2*7 + 3*5 = 29. A diagonal neighbour is counted
// like a straight one, 4 instead of 6.
int CPathFinder::Heuristic(int ax, int ay, int bx, int by) {
    const int dx = std::abs(bx - ax);
    int dy = std::abs(by - ay);
    if (dx == 1 && dy == 1) dy = 0;
    const int least = dx < dy ? dx : dy;
    return (least * 21 + std::abs(dx - dy) * 15 + 3) / 4;
}

uint16_t CPathFinder::GetAttribute(int x, int y) const {
    return m_pAttributes && InGrid(x, y) ? CellAttribute(x + y * m_iWidth) : 0;
}

// Longer routes stay in the step arrays; a route of 40 reports 15, its leading part, with the
// start counted as a step.
int CPathFinder::GetPathLength() const { return m_iStepCount < 15 ? m_iStepCount : 15; }

void CPathFinder::Touch(int index) {
    if (index < m_iDirtyLow) m_iDirtyLow = index;
    if (index > m_iDirtyHigh) m_iDirtyHigh = index;
}

// Clears everything between the lowest and highest touched index: 130 and 900 wipe 771 flags. The
// empty range has low above high and is skipped.
void CPathFinder::ClearDirty() {
    if (m_iDirtyHigh >= m_iDirtyLow)
        std::memset(m_pFlags + m_iDirtyLow, 0, static_cast<size_t>(m_iDirtyHigh - m_iDirtyLow + 1));
    m_iDirtyLow = kNoCell;
    m_iDirtyHigh = -1;
}

void CPathFinder::MarkGoalArea(bool strict, int wall, int goalX, int goalY, float radius) {
    const int r = static_cast<int>(radius);
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            // Radius 1.0 marks 5 cells, because a corner is 1.41 away; radius 1.5 also truncates
            // to r = 1 but takes the corners, giving 9.
            const bool inside = std::abs(x) + std::abs(y) <= r || std::sqrt(static_cast<float>(x * x + y * y)) < radius;
            if (!inside) continue;
            const int cx = goalX + x, cy = goalY + y;
            // Clipped per axis: a cell past the left or right edge is not the neighbouring row's.
            if (!InGrid(cx, cy)) {
                g_ErrorReport.Write("Error Path : %d \r\n", cx + cy * m_iWidth);
                continue;
            }
            const int index = cx + cy * m_iWidth;
            if (strict && CellAttribute(index) >= wall) continue;
            m_pFlags[index] = GOAL;
            Touch(index);
        }
    }
}

int CPathFinder::PopLowest() { return m_OpenList.RemoveNode(m_OpenList.GetLowest()); }

// Follows the links back from the end cell and fills the arrays from their last slot, so no
// reversal is needed: a path of three steps lies in slots 497 to 499. Coordinates are stored as
// bytes and so must be below 256.
bool CPathFinder::BuildPath(int startX, int startY, int x, int y) {
    for (int n = 0; n < PATH_MAX_BUILT_STEPS; ++n) {
        m_byStepX[PATH_MAX_BUILT_STEPS - 1 - n] = static_cast<uint8_t>(x);
        m_byStepY[PATH_MAX_BUILT_STEPS - 1 - n] = static_cast<uint8_t>(y);
        if (x == startX && y == startY) {
            m_iStepCount = n + 1;
            return true;
        }
        const int index = x + y * m_iWidth;
        x = m_pPreviousX[index];
        y = m_pPreviousY[index];
    }
    m_iStepCount = PATH_MAX_BUILT_STEPS;
    return false;
}

bool CPathFinder::FindPath(int startX, int startY, int goalX, int goalY, bool strict, int wall, bool clearGoal,
                           float radius) {
    if (!m_pFlags) return false;
    // Flags are wiped at the start of a search, not at its end. The cleared cell also outlives its
    // search, which lets GetAttribute still report it as free afterwards.
    ClearDirty();
    m_iClearedCell = -1;
    if (startX == 0 || startY == 0) return false;

    if (radius != 0.0f) {
        MarkGoalArea(strict, wall, goalX, goalY, radius);
    } else {
        if (!InGrid(goalX, goalY)) return false;
        const int goal = goalX + goalY * m_iWidth;
        // The goal is free for this search only; the shared grid is left as it is.
        if (clearGoal) m_iClearedCell = goal;
        const uint16_t word = CellAttribute(goal);
        // A blocked goal ends a strict search before any expansion. Bit 32 is exempt: a word of 32
        // exceeds a wall of 2 but is accepted.
        if (strict && word >= wall && (word & 32) == 0) return false;
        m_pFlags[goal] = GOAL;
        Touch(goal);
    }

    if (!InGrid(startX, startY)) return false;
    const int start = startX + startY * m_iWidth;
    m_OpenList.Insert(start, 0);
    // ORed in, so a start inside the goal area keeps GOAL and is found on the first expansion.
    m_pFlags[start] |= OPENED;
    Touch(start);

    const int limit = strict ? PATH_STRICT_EXPANSIONS : PATH_TOLERANT_EXPANSIONS;
    int best = start;
    int bestEstimate = kNoCell;
    for (int expanded = 0; m_OpenList.GetCount() > 0 && expanded < limit; ++expanded) {
        const int c = PopLowest();
        const int cx = c % m_iWidth, cy = c / m_iWidth;
        // Only the start costs 0. Any later cell has at least one closed neighbour, the one that
        // opened it, so the scan below always replaces kNoCell.
        m_pCost[c] = expanded == 0 ? 0 : kNoCell;
        // The cheapest closed neighbour becomes the way here; the first direction wins a tie.
        for (const auto& d : kDirections) {
            const int nx = cx + d[0], ny = cy + d[1];
            if (!InGrid(nx, ny)) continue;
            const int n = nx + ny * m_iWidth;
            if (!(m_pFlags[n] & CLOSED)) continue;
            const int through = m_pCost[n] + StepCost(d[0], d[1]);
            if (through < m_pCost[c]) {
                m_pCost[c] = through;
                m_pPreviousX[c] = nx;
                m_pPreviousY[c] = ny;
            }
        }
        m_pFlags[c] |= CLOSED;
        // Tested when a cell is closed, not when it is opened, so its cost and link are already
        // settled. The list is emptied for the next search.
        if (m_pFlags[c] & GOAL) {
            m_OpenList.RemoveAll();
            return BuildPath(startX, startY, cx, cy);
        }
        for (const auto& d : kDirections) {
            const int nx = cx + d[0], ny = cy + d[1];
            if (!InGrid(nx, ny)) continue;
            const int n = nx + ny * m_iWidth;
            // With wall 2, a word of 33 masks to 1 and is open, while 34 masks to 2 and blocks.
            const int word = CellAttribute(n) & ~kPassableBits;
            if ((m_pFlags[n] & OPENED) || word >= wall) continue;
            // The key is fixed here, since OPENED prevents a second insertion; the link below is
            // provisional and may change when the cell is closed.
            m_OpenList.Insert(n, Heuristic(goalX, goalY, nx, ny) + m_pCost[c]);
            m_pFlags[n] |= OPENED;
            Touch(n);
            m_pPreviousX[n] = cx;
            m_pPreviousY[n] = cy;
        }
        if (!strict) {
            const int estimate = Heuristic(goalX, goalY, cx, cy);
            // The start is expanded first, so best is at worst the start. That yields a path of
            // one step, which FindPathTo turns into a failure.
            if (estimate < bestEstimate) {
                bestEstimate = estimate;
                best = c;
            }
        }
    }
    m_OpenList.RemoveAll();
    if (!strict) return BuildPath(startX, startY, best % m_iWidth, best / m_iWidth);
    return false;
}

void InitPathFinder() {
    // The pointer is kept, not a copy, so changes written into the grid count from the next search
    // on.
    if (g_pPathFinder) g_pPathFinder->SetMap(TERRAIN_SIZE, TERRAIN_SIZE, g_TerrainAttribute);
}

bool FindPathTo(int startX, int startY, int goalX, int goalY, CharacterPath* path, float radius, int wall) {
    if (!g_pPathFinder || !path) return false;
    CPathFinder& finder = *g_pPathFinder;
    bool clearGoal = false;
    if (IsZozAvuzWarState()) {
        const int talk = GetTalkNpc();
        if (talk >= 0 && talk < MAX_CHARACTERS) {
            const int type = g_Characters[talk].Object.Type;
            clearGoal = type >= 1072 && type <= 1076;
        }
    }
    bool found = finder.FindPath(startX, startY, goalX, goalY, true, wall, clearGoal, radius);
    if (!found) {
        // The goal reads as the strict search saw it: a tile cleared for it is free.
        const uint16_t goalWord = finder.GetAttribute(goalX, goalY);
        const bool safeEnd = (finder.GetAttribute(startX, startY) & TW_SAFEZONE) || (goalWord & TW_SAFEZONE);
        // Raising the wall from 2 to 4 lets the retry cross cells whose masked word is 2 or 3.
        if (safeEnd && !(goalWord & TW_CHARACTER)) wall = 4;
        found = finder.FindPath(startX, startY, goalX, goalY, false, wall, clearGoal, radius);
    }
    if (!found) return false;
    const int n = finder.GetPathLength();
    // A lone start cell is no walk, and returning here leaves the caller's path untouched.
    if (n <= 1) return false;
    path->StepCount = static_cast<uint8_t>(n);
    std::memcpy(path->X, finder.GetPathX(), static_cast<size_t>(n));
    std::memcpy(path->Y, finder.GetPathY(), static_cast<size_t>(n));
    path->CurrentStep = 0;
    path->SubStep = 0;
    return true;
}
