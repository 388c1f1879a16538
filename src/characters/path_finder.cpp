// The path finder object.
#include "characters/path_finder.h"

CPathFinder* g_pPathFinder = new CPathFinder();

void InitPathFinder() {
    if (g_pPathFinder) g_pPathFinder->SetSize(256, 256);
}
