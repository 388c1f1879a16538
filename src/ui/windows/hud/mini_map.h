// The mini map window (interface 73): the current world's turned picture with the hero, the party on
// the same world and the world's marked places from ".\Data\Local\MiniMap.bmd"; it asks for the party
// list every two seconds while open.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "assets/asset_loads.h"
#include "ui/framework/new_ui_empty_window.h"

constexpr int TEXTURE_MINI_MAP = 32445;
constexpr int TEXTURE_MINI_MAP_HERO = 32446;
constexpr int TEXTURE_MINI_MAP_PARTY = 32447;
constexpr int TEXTURE_MINI_MAP_PORTAL = 32448;
constexpr int TEXTURE_MINI_MAP_VAULT = 32449;

// One marked place: its world, icon kind, the icon's corner in interface space, hover size and name.
struct MINIMAP_ENTRY {
    int world;
    int kind;
    int x, y;
    int width, height;
    char name[48];
};

// The mini-map file's tokens: 1 a number, 0 a name or quoted string, 2 the end, else the character.
extern float g_MiniMapTokenNumber;
extern char g_MiniMapTokenText[256];
int GetMiniMapToken(FILE* file);

struct MiniMapRect {
    int x, y, width, height;
};

class CNewUIMiniMap : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 73; }
    float GetLayerDepth() override { return 8.1f; }
    ~CNewUIMiniMap() override { Release(); }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    // Appends the file's places; a missing file is told in a message box.
    void LoadMiniMapData(const char* path);
    // "Data\<folder>\mini_map.ozt" present: loads "<folder>\mini_map.tga" as the picture.
    void LoadMapImage(const char* worldFolder);
    // Releases the picture, with `icons` also the window's four icon textures.
    void UnloadImages(bool icons);
    bool HasMapImage() const { return m_bHasImage; }
    const std::vector<MINIMAP_ENTRY>& GetEntries() const { return m_Entries; }
    const MiniMapRect& GetHoverRect(int i) const { return m_HoverRects[i]; }

    void OpeningProcess() override { m_bOpened = true; }
    // The close request of NPC functions, for a map the player opened.
    bool ClosingProcess() override;
    bool Render() override;
    // The party list request every two seconds while open.
    bool Update() override;
    bool UpdateKeyEvent() override;

private:
    void RenderIconAt(int texture, const MiniMapRect& at, float u, float v);

    uint32_t m_dwLastRequestTick = 0;
    std::vector<MINIMAP_ENTRY> m_Entries;
    MiniMapRect m_HoverRects[6] = {};
    bool m_bHasImage = false;
    bool m_bOpened = false;
};

// The places of a mini-map file, from its read position to "end" or the end of the file; false when the
// file ended before its end word (cut short: its last place may be cut too).
bool ReadMiniMapEntries(FILE* file, std::vector<MINIMAP_ENTRY>* entries);
// Where a tile stands on the mini map (the hero's and the party's icons).
void PlaceMiniMapTile(int tileX, int tileY, double* screenX, double* screenY);
