// The path search over the terrain grid (least form: the one object that lives for the run).
#pragma once

class CPathFinder {
public:
    virtual ~CPathFinder() = default;
};

// Made during program initialisation, deleted at shutdown.
extern CPathFinder* g_pPathFinder;
