// The mini-map window's picture of the current world (least form: loading and releasing it).
#include "ui/windows/mini_map.h"

#include "world/upcalls.h"

#include <GL/gl.h>

#include <cstdio>

#include "assets/texture_registry.h"
#include "platform/paths.h"
#include "ui/framework/new_ui_system.h"

void CNewUIMiniMap::LoadMapImage(const char* worldFolder) {
    char path[128];
    std::snprintf(path, sizeof(path), "Data\\%s\\mini_map.ozt", worldFolder);
    m_bHasImage = platform::FileExists(path);
    if (!m_bHasImage) return;
    std::snprintf(path, sizeof(path), "%s\\mini_map.tga", worldFolder);
    LoadBitmap(path, TEXTURE_MINI_MAP, GL_LINEAR, GL_CLAMP_TO_EDGE, true, false);
}

void CNewUIMiniMap::UnloadImages(bool icons) {
    DeleteBitmap(TEXTURE_MINI_MAP, false);
    if (icons)
        for (int id = TEXTURE_MINI_MAP + 1; id <= TEXTURE_MINI_MAP + 4; ++id) DeleteBitmap(id, false);
    m_bHasImage = false;
}

void LoadMiniMapImage(const char* folderName) {
    CNewUIMiniMap* miniMap = CNewUISystem::GetInstance()->GetNewUIMiniMap();
    if (!miniMap) return;  // the game scene's windows are not made yet
    miniMap->UnloadImages(false);
    miniMap->LoadMapImage(folderName);
}
