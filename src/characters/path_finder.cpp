// The path finder object.
#include "characters/path_finder.h"

CPathFinder* g_pPathFinder = new CPathFinder();
