// The windows' definitions of the world code's upward calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "world/upcalls.h"

void RemoveOtherShopTitles() { fakes::Record("RemoveOtherShopTitles"); }
void LoadMiniMapImage(const char* folderName) { fakes::Record("LoadMiniMapImage", folderName); }
void UnloadMiniMapImage() { fakes::Record("UnloadMiniMapImage"); }
