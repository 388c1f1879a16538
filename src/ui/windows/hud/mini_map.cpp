// The mini map window: its place file and tokens, its picture per world, the party request and the drawing.
#include "ui/windows/hud/mini_map.h"

#include "world/upcalls.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/picking.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/table_file.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

// Draws a turned picture of the current world with the hero, the party and marked places on top.
// Create fills the place list from the data file: GetMiniMapToken leaves a token's value in the
// two globals below, and ReadMiniMapEntries takes it from there and stores finished screen
// positions, so Render has nothing left to convert for places. LoadMiniMapImage swaps the world's
// picture, and without one Render draws nothing at all. Hero and party icons are placed anew in
// each Render, which also keeps their rectangles for the hover labels. Update and ClosingProcess
// send the window's requests to the server.
float g_MiniMapTokenNumber = 0.0f;
char g_MiniMapTokenText[256] = {};

namespace {
constexpr int kWindowId = 73;
constexpr uint32_t kPartyRequestMs = 2000;
constexpr int kLinear = 0x2601, kClampToEdge = 0x812F;
constexpr double kTileScale = 1.256;

struct PlaceIcon {
    int kind, texture, size;
    float u, v;
};
// The size is both the drawn size and the hover size; u and v are the far corner of the part of
// the texture that is drawn. The entries with bare texture numbers use textures that VisitPictures
// does not load and UnloadImages does not free.
constexpr PlaceIcon kPlaceIcons[] = {{0, 31710, 5, 0.8f, 0.8f},
                                     {1, TEXTURE_MINI_MAP_PORTAL, 10, 0.56f, 0.556f},
                                     {2, 31712, 7, 0.62f, 0.64f},
                                     {6, TEXTURE_MINI_MAP_VAULT, 7, 0.58f, 0.56f},
                                     {8, 31706, 5, 0.54f, 0.98f}};
constexpr int kUnknownKindSize = 8;
constexpr int kPlaceNameChars = 29;  // a place's name is cut there

// Null for a kind outside the table; callers then use kUnknownKindSize or draw no icon.
const PlaceIcon* IconOf(int kind) {
    for (const PlaceIcon& icon : kPlaceIcons)
        if (icon.kind == kind) return &icon;
    return nullptr;
}

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// Neither a plus sign nor an exponent belongs to a number: "1e5" reads as the number 1 followed by
// the name e5.
bool IsNumberChar(int c) { return std::isdigit(c) || c == '.' || c == '-'; }
bool IsNameChar(int c) { return std::isalnum(c) || c == '.' || c == '_'; }

// Appends a byte to the token text while it has room.
void KeepTokenByte(size_t* length, int c) {
    // One byte is held back for the closing zero, so 255 bytes are kept; the callers go on reading
    // to the token's end and the surplus is dropped.
    if (*length < sizeof g_MiniMapTokenText - 1) g_MiniMapTokenText[(*length)++] = static_cast<char>(c);
    g_MiniMapTokenText[*length] = 0;
}

// The end of the file counts as 0, so a row that is cut short still gives an entry with zeros in
// the missing places. The global is read only after the call has set it.
float ReadNumberToken(FILE* file) { return GetMiniMapToken(file) == 2 ? 0.0f : g_MiniMapTokenNumber; }

void CenteredLabel(int x, int y, const char* text) { CUIRenderText::GetInstance()->RenderText(x, y, text, 0, 0, 8); }

// The name and the tile of the hero or a party member over its icon.
void RenderTileLabels(const MiniMapRect& r, const char* name, int tileX, int tileY) {
    char where[32];
    std::snprintf(where, sizeof where, "%d , %d", tileX, tileY);
    CenteredLabel(r.x + 5, r.y - 20, name);
    CenteredLabel(r.x + 5, r.y - 12, where);
}

bool IsMouseIn(const MiniMapRect& r) { return IsMouseInRect(r.x, r.y, r.width, r.height); }
}  // namespace

int GetMiniMapToken(FILE* file) {
    // The text is emptied for each token but the number is not: after a name or a sign the number
    // still holds the last one read. ReadMiniMapEntries relies on the empty text when it looks for
    // "end" on a row that starts with a number.
    g_MiniMapTokenText[0] = 0;
    size_t length = 0;
    for (;;) {
        int c = std::fgetc(file);
        // A byte of 255 ends the reading just like the real end of the file.
        if (c == EOF || c == 0xFF) return 2;
        if (IsBlank(c)) continue;
        if (c == '/') {
            const int next = std::fgetc(file);
            if (next == '/') {
                while ((c = std::fgetc(file)) != EOF && c != '\n') {
                }
                if (c == EOF) return 2;
            } else if (next != EOF) {
                // A single slash is skipped, but the byte after it goes back, as it may begin the
                // next token.
                std::ungetc(next, file);
            }
            continue;
        }
        if (IsNumberChar(c)) {
            char digits[100];
            size_t n = 0;
            // The whole run is consumed even when the buffer is full, so the rest of an overlong
            // number does not come back as a second token. A minus inside the run does not split
            // it: "12-5" is one token, and atof stops at 12.
            for (; c != EOF && IsNumberChar(c); c = std::fgetc(file))
                if (n < sizeof digits - 1) digits[n++] = static_cast<char>(c);
            // The byte that ended the run belongs to the next token.
            if (c != EOF) std::ungetc(c, file);
            digits[n] = 0;
            g_MiniMapTokenNumber = static_cast<float>(std::atof(digits));
            return 1;
        }
        if (c == '"') {
            while ((c = std::fgetc(file)) != EOF && c != '"') KeepTokenByte(&length, c);
            return 0;
        }
        if (std::isalpha(c)) {
            for (; c != EOF && IsNameChar(c); c = std::fgetc(file)) KeepTokenByte(&length, c);
            if (c != EOF) std::ungetc(c, file);
            return 0;
        }
        if (c == '#' || c == ',' || c == ';' || c == '{' || c == '}') return c;
        return 60;
    }
}

void PlaceMiniMapTile(int tileX, int tileY, double* screenX, double* screenY) {
    // The axes are swapped before the turn: the tile's y goes in as the first coordinate and its x
    // as the second. The scale comes after the turn, so tile 0, 0 lands on 84, 207 and ten tiles
    // span 12.56 units on the screen.
    double p = tileY, q = tileX;
    Rotate2D(&p, &q, -45.0f);
    *screenX = p * kTileScale + 84;
    *screenY = q * kTileScale + 207;
}

bool CNewUIMiniMap::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    VisitPictures(AssetLoader());
    // LoadMiniMapData appends, so a second Create would list every place twice without this.
    m_Entries.clear();
    LoadMiniMapData(".\\Data\\Local\\MiniMap.bmd");
    m_bHasImage = false;
    m_bOpened = false;
    return true;
}

void CNewUIMiniMap::Release() {
    // The destructor calls this as well; a window without a manager has nothing unloaded.
    if (!GetManager()) return;
    UnloadImages(true);
    CNewUIEmptyWindow::Release();
}

bool ReadMiniMapEntries(FILE* file, std::vector<MINIMAP_ENTRY>* entries) {
    for (;;) {
        if (GetMiniMapToken(file) == 2) return false;
        // The end word stands where a row's world number would be, so it is looked for only at the
        // start of a row.
        if (std::strcmp(g_MiniMapTokenText, "end") == 0) return true;
        MINIMAP_ENTRY e = {};
        e.world = static_cast<int>(g_MiniMapTokenNumber);
        e.kind = static_cast<int>(ReadNumberToken(file));
        // The two initialisers run from left to right, so the file must give x before y.
        const double tileX = ReadNumberToken(file), tileY = ReadNumberToken(file);
        // Here the offset and the scale go in before the turn, unlike in PlaceMiniMapTile, and the
        // second offset follows below. The result is the icon's corner, with its own shift for the
        // larger icon of kind 1.
        double p = 140 + tileY * kTileScale, q = 40 + tileX * kTileScale;
        Rotate2D(&p, &q, -45.0f);
        e.x = static_cast<int>(p - (e.kind == 1 ? 41 : 39));
        e.y = static_cast<int>(q + (e.kind == 1 ? 276 : 284));
        const PlaceIcon* icon = IconOf(e.kind);
        e.width = e.height = icon ? icon->size : kUnknownKindSize;
        GetMiniMapToken(file);
        std::snprintf(e.name, sizeof e.name, "%.*s", kPlaceNameChars, g_MiniMapTokenText);
        entries->push_back(e);
    }
}

void CNewUIMiniMap::LoadMiniMapData(const char* path) {
    FILE* file = std::fopen(platform::ResolvePath(path).c_str(), "r");
    if (!file) {
        platform::ShowMessageBox(path, "MiniMap.bmd load error!", 0);
        return;
    }
    // A file that ends early is reported but not thrown away: the entries read so far stay in
    // m_Entries.
    if (!ReadMiniMapEntries(file, &m_Entries)) ReportCutDataFile(path, "the places read are kept");
    std::fclose(file);
}

void CNewUIMiniMap::LoadMapImage(const char* worldFolder) {
    char path[128];
    std::snprintf(path, sizeof(path), "Data\\%s\\mini_map.ozt", worldFolder);
    // The flag decides whether Render draws, so a world without a picture file simply shows no
    // map.
    m_bHasImage = platform::FileExists(path);
    if (!m_bHasImage) return;
    std::snprintf(path, sizeof(path), "%s\\mini_map.tga", worldFolder);
    LoadBitmap(path, TEXTURE_MINI_MAP, kLinear, kClampToEdge, true, false);
}

void CNewUIMiniMap::UnloadImages(bool icons) {
    DeleteBitmap(TEXTURE_MINI_MAP, false);
    if (icons)
        for (int id = TEXTURE_MINI_MAP_HERO; id <= TEXTURE_MINI_MAP_VAULT; ++id) DeleteBitmap(id, false);
    m_bHasImage = false;
}

bool CNewUIMiniMap::ClosingProcess() {
    // Made visible, the window is hidden by the first HideAll without the player having opened it.
    if (m_bOpened) SendByteRequest(0x31, {});
    // Cleared after sending, so hiding the window again without a new OpeningProcess sends
    // nothing.
    m_bOpened = false;
    return true;
}

bool CNewUIMiniMap::Update() {
    if (!IsVisible()) return true;
    const uint32_t now = platform::GetTickCount();
    // The unsigned difference survives the wrap of the tick counter: from 4294966000 to 1000 it is
    // 2296, which is over 2000, so the request goes out. The tick does not advance while the
    // window is hidden, so reopening after a longer pause asks at once.
    if (now - m_dwLastRequestTick <= kPartyRequestMs) return true;
    m_dwLastRequestTick = now;
    SendByteRequest(0x42, {});
    return true;
}

bool CNewUIMiniMap::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kWindowId)) return true;
    if (!IsKeyPressed(platform::VK_ESCAPE) && !IsKeyPressed(platform::VK_TAB)) return true;
    ui->Hide(kWindowId);
    PlaySoundEffect(25);
    return false;
}

void CNewUIMiniMap::RenderIconAt(int texture, const MiniMapRect& at, float u, float v) {
    RenderBitmap(texture, static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                 static_cast<float>(at.height), 0, 0, u, v);
}

bool CNewUIMiniMap::Render() {
    // Leaves before blending is switched on, so there is no state to restore on this path.
    if (!m_bHasImage) return false;
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // The angle goes in radians as it stands: -135.088 is nearly -43 pi, which sets the picture's corners
    // on the axes, a diamond under the places turned by -45 degrees (as degrees it stood upright).
    RenderBitmapRotate(TEXTURE_MINI_MAP, 313, 216, 440, 440, -135.088f);
    const int world = g_MapManager.WorldActive;
    bool partyShown[MAX_PARTY_MEMBERS] = {};
    if (g_pHero) {
        double sx = 0, sy = 0;
        PlaceMiniMapTile(g_pHero->PositionX, g_pHero->PositionY, &sx, &sy);
        m_HoverRects[0] = {static_cast<int>(sx), static_cast<int>(sy), 10, 10};
        RenderIconAt(TEXTURE_MINI_MAP_HERO, m_HoverRects[0], 0.552f, 0.557f);
    }
    for (int i = 0; i < PartyMemberCount(); ++i) {
        const PARTY_MEMBER& m = g_PartyList[i];
        // The hero may be in the party list too and already has an icon, so the entry with his
        // name is skipped, as are members on other worlds.
        if (m.world != world || (g_pHero && std::strncmp(m.name, g_pHero->Name, sizeof m.name) == 0)) continue;
        double sx = 0, sy = 0;
        PlaceMiniMapTile(m.x, m.y, &sx, &sy);
        // Slot 0 is the hero's, so member i uses slot i + 1; with six rectangles i may be at most
        // 4.
        m_HoverRects[i + 1] = {static_cast<int>(sx), static_cast<int>(sy), 10, 10};
        RenderIconAt(TEXTURE_MINI_MAP_PARTY, m_HoverRects[i + 1], 0.56f, 0.56f);
        // A skipped member's rectangle keeps its old values; this flag keeps the label loop from
        // testing it.
        partyShown[i] = true;
    }
    CUIRenderText* text = CUIRenderText::GetInstance();
    for (const MINIMAP_ENTRY& e : m_Entries) {
        if (e.world != world) continue;
        // A kind without an icon draws nothing, yet its name still appears when the mouse is over
        // its 8 by 8 area.
        if (const PlaceIcon* icon = IconOf(e.kind))
            RenderIconAt(icon->texture, {e.x, e.y, e.width, e.height}, icon->u, icon->v);
        text->SetTextColorRGBA(255, 255, 255, 255);
        text->SetBgColorRGBA(0, 0, 0, 180);
        if (IsMouseInRect(e.x + 2, e.y, e.width, e.height)) CenteredLabel(e.x + 5, e.y - 12, e.name);
    }
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColorRGBA(0, 0, 0, 180);
    // Hero and party labels come after all the icons, so no icon covers them.
    if (g_pHero && IsMouseIn(m_HoverRects[0]))
        RenderTileLabels(m_HoverRects[0], g_pHero->Name, g_pHero->PositionX, g_pHero->PositionY);
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i) {
        if (!partyShown[i] || !IsMouseIn(m_HoverRects[i + 1])) continue;
        // The extra zero byte ends the name even when it fills its whole field.
        char name[sizeof g_PartyList[i].name + 1] = {};
        std::memcpy(name, g_PartyList[i].name, sizeof g_PartyList[i].name);
        RenderTileLabels(m_HoverRects[i + 1], name, g_PartyList[i].x, g_PartyList[i].y);
    }
    DisableAlphaBlend();
    return true;
}

void LoadMiniMapImage(const char* folderName) {
    CNewUIMiniMap* miniMap = CNewUISystem::GetInstance()->GetNewUIMiniMap();
    if (!miniMap) return;  // the game scene's windows are not made yet
    // Frees the last world's picture first; the icon textures stay, as they do not depend on the
    // world.
    miniMap->UnloadImages(false);
    miniMap->LoadMapImage(folderName);
}

void UnloadMiniMapImage() {
    if (CNewUIMiniMap* miniMap = CNewUISystem::GetInstance()->GetNewUIMiniMap()) miniMap->UnloadImages(false);
}

// Create loads through this same list, so a picture added here needs an id that UnloadImages
// covers.
void CNewUIMiniMap::VisitPictures(AssetLoadVisitor& visitor) {
    visitor.Bitmap(TEXTURE_MINI_MAP_HERO, "Interface\\mini_map_ui_cha.tga", kLinear, kClampToEdge, true);
    visitor.Bitmap(TEXTURE_MINI_MAP_PARTY, "Interface\\mini_map_ui_party.tga", kLinear, kClampToEdge, true);
    visitor.Bitmap(TEXTURE_MINI_MAP_PORTAL, "Interface\\mini_map_ui_portal.tga", kLinear, kClampToEdge, true);
    visitor.Bitmap(TEXTURE_MINI_MAP_VAULT, "Interface\\Vault.tga", kLinear, kClampToEdge, true);
}
