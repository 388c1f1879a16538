// The path search over the terrain grid (least form: the one object that lives for the run and its size).
#pragma once

class CPathFinder {
public:
    virtual ~CPathFinder() = default;
    // The grid the search runs over, in tiles.
    void SetSize(int width, int height) {
        m_iWidth = width;
        m_iHeight = height;
    }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// Made during program initialisation, deleted at shutdown.
extern CPathFinder* g_pPathFinder;

// Sizes the path finder for the 256 x 256 tile grid.
void InitPathFinder();
