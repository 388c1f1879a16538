// The quick command window: its frame and entries, the choice of an entry and the checks that close it.
#include "ui/windows/social/quick_command_window.h"

#include <cmath>
#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/character_table.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/client_info.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/upcalls.h"

namespace {
// Offers actions on one nearby player and hands the chosen one to the command window, or opens a
// web page for it. OpenQuickCommandOn tests the player and calls OpenAt, which shows the window
// and then stores name, index and place. Update keeps testing that the same player is still there
// and in reach, and closes the window otherwise. UpdateMouseEvent sets m_iHovered, which Render
// highlights and a release of the left button runs. An m_iTarget of -1 means no player: nothing is
// drawn and the mouse passes through.
constexpr int VK_LBUTTON = 1;
constexpr int VK_ESCAPE = 27;
constexpr int kCommandWindow = 10;
constexpr int kWidth = 112;

enum : int {
    TEX_BACK = 31322,
    TEX_MIDDLE = 31593,
    TEX_BOTTOM = 31594,
    TEX_LINE = 31595,
    TEX_ARROW_LEFT = 31596,
    TEX_ARROW_RIGHT = 31597,
    TEX_TOP = 31599,
};
const WindowImage kImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},     {TEX_TOP, "Interface\\newui_commamd04.tga"},
    {TEX_MIDDLE, "Interface\\newui_commamd02.tga"},     {TEX_BOTTOM, "Interface\\newui_commamd03.tga"},
    {TEX_LINE, "Interface\\newui_commamd_Line.jpg"},    {TEX_ARROW_LEFT, "Interface\\newui_arrow(L).tga"},
    {TEX_ARROW_RIGHT, "Interface\\newui_arrow(R).tga"},
};
// Text numbers in the order of the enum TRADE to WEB_PAGE. The row index serves as caption index
// and as entry number, so both lists must change together.
constexpr int kCaptions[CNewUIQuickCommandWindow::ENTRIES] = {943, 1124, 944, 948, 949, 126};

// Distance on the ground plane; height is left out. Offsets of 180 and 240 give exactly 300: too
// far to open the window, which needs less than QUICK_COMMAND_REACH, but near enough to keep it
// open, as Update closes only above it. Without a hero the result is 0, which counts as in reach.
float DistanceToHero(const CHARACTER& c) {
    if (!g_pHero) return 0.0f;
    const float dx = c.Object.Position[0] - g_pHero->Object.Position[0];
    const float dy = c.Object.Position[1] - g_pHero->Object.Position[1];
    return std::sqrt(dx * dx + dy * dy);
}

CNewUICommandWindow* Commands() {
    return dynamic_cast<CNewUICommandWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(kCommandWindow));
}
}  // namespace

bool CNewUIQuickCommandWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    Show(false);
    return true;
}

void CNewUIQuickCommandWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIQuickCommandWindow::OpenAt(const char* name, int characterIndex, int x, int y) {
    // The opening step clears the target, so the fields are set after it.
    CNewUISystem::GetInstance()->Show(GetInterfaceId());
    // At most 31 characters are copied and a null name becomes an empty one; strncpy may leave out
    // the terminator, so the next line sets it.
    std::strncpy(m_szName, name ? name : "", sizeof m_szName - 1);
    m_szName[sizeof m_szName - 1] = '\0';
    m_iTarget = characterIndex;
    SetPos(x, y);
}

void CNewUIQuickCommandWindow::Close() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Close is also called when the window may already be hidden, as for a player out of reach, so
    // it hides only a visible one.
    if (ui->IsVisible(GetInterfaceId())) ui->Hide(GetInterfaceId());
}

// The page of group g's address prefix followed by the name; nothing before a group was chosen.
void CNewUIQuickCommandWindow::OpenWebPage(const char* name) {
    const int group = GetSelectedServerGroup();
    if (group < 1) return;
    OpenUrlInBrowser((std::string(g_ClientInfo.GetText(group)) + UrlEncode(name)).c_str());
}

void CNewUIQuickCommandWindow::RunEntry(int entry) {
    // The index is looked up afresh at the click; if the character or the command window is gone,
    // the choice is dropped without a message.
    CHARACTER* c = GetCharacterByIndex(m_iTarget);
    CNewUICommandWindow* commands = Commands();
    if (!c || !commands) return;
    switch (entry) {
    case TRADE: commands->RequestTrade(c); break;
    case SHOP_VIEW: commands->RequestShopView(c); break;
    case PARTY: commands->RequestParty(static_cast<uint16_t>(c->Key)); break;
    case FOLLOW: commands->SetFollowTarget(m_iTarget); break;
    case DUEL: commands->RequestDuel(c); break;
    case WEB_PAGE: OpenWebPage(c->Name); break;
    default: break;
    }
}

bool CNewUIQuickCommandWindow::UpdateMouseEvent() {
    if (m_iTarget < 0) return true;
    const int x = GetX(), y = GetY();
    for (int i = 0; i < ENTRIES; ++i) {
        // Rows are 19 high and 20 apart, so entry 2 starts at y + 78. In the gap between two rows
        // no row matches and the last hovered entry stays chosen.
        if (!IsMouseInRect(x, y + 38 + 20 * i, kWidth, 19)) continue;
        m_iHovered = i;
        break;
    }
    if (m_iHovered >= 0 && IsKeyReleased(VK_LBUTTON)) {
        // The entry runs before Close, because closing resets m_iTarget, which RunEntry reads.
        RunEntry(m_iHovered);
        Close();
        return false;
    }
    // Outside the band that starts 30 below the top and is 125 high the highlight goes, and a
    // release there closes the window without running an entry.
    if (!IsMouseInRect(x, y + 30, kWidth, 125)) {
        m_iHovered = -1;
        if (IsKeyReleased(VK_LBUTTON)) {
            Close();
            return false;
        }
    }
    // Over the whole panel the result is false, which keeps the mouse from what lies beneath.
    return !IsMouseInRect(x, y, kWidth, 160);
}

bool CNewUIQuickCommandWindow::UpdateKeyEvent() {
    if (!CNewUISystem::GetInstance()->IsVisible(GetInterfaceId()) || !IsKeyPressed(VK_ESCAPE)) return true;
    Close();
    PlaySoundEffect(25);
    return false;
}

bool CNewUIQuickCommandWindow::Update() {
    const CHARACTER* c = m_iTarget >= 0 ? GetCharacterByIndex(m_iTarget) : nullptr;
    // The name is compared because the index alone doesn't identify a player: another character
    // may have taken the same place in the table since the window opened.
    if (!c || std::strncmp(c->Name, m_szName, sizeof m_szName) != 0 || !c->Object.Live || c->Object.Kind != 1 ||
        DistanceToHero(*c) > QUICK_COMMAND_REACH)
        Close();
    return true;
}

bool CNewUIQuickCommandWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (m_iTarget >= 0) {
        const int x = GetX(), y = GetY();
        RenderImage(TEX_BACK, x, y, kWidth, 160);
        RenderImage(TEX_TOP, x, y, kWidth, 45);
        // Five pieces 15 high at steps of 13 overlap by 2 and reach y + 112; the short piece at y
        // + 110 closes the rest up to the bottom picture at y + 115.
        for (int k = 0; k < 5; ++k) RenderImage(TEX_MIDDLE, x, y + 45 + 13 * k, kWidth, 15);
        RenderImage(TEX_MIDDLE, x, y + 110, kWidth, 5);
        RenderImage(TEX_BOTTOM, x, y + 115, kWidth, 45);
        for (int k = 0; k < 5; ++k) RenderImage(TEX_LINE, x + 15, y + 55 + 19 * k, 82, 2);
        CUIRenderText* t = CUIRenderText::GetInstance();
        t->SetBgColor(0);
        t->SetFont(g_hFontBold);
        t->SetTextColorRGBA(0, 255, 0, 255);
        t->RenderText(x, y + 14, m_szName, kWidth, 0, 3);
        t->SetFont(g_hFontNormal);
        for (int i = 0; i < ENTRIES; ++i) {
            if (i == m_iHovered) t->SetTextColorRGBA(255, 255, 0, 255);
            else t->SetTextColorRGBA(255, 255, 255, 255);
            // Captions step by 19 and the mouse rows by 20. Entry 5 is written at y + 139, still
            // inside its row, which starts at y + 138; a change to one step needs a look at the
            // other.
            t->RenderText(x, y + 44 + 19 * i, g_TextTable.GetText(kCaptions[i]), kWidth, 0, 3);
        }
        if (m_iHovered >= 0) {
            RenderImage(TEX_ARROW_LEFT, x + 16, y + 43 + 19 * m_iHovered, 6, 9);
            RenderImage(TEX_ARROW_RIGHT, x + 90, y + 43 + 19 * m_iHovered, 6, 9);
        }
    }
    DisableAlphaBlend();
    return true;
}

void OpenQuickCommandOn(int characterIndex) {
    const CHARACTER* c = GetCharacterByIndex(characterIndex);
    auto* menu = dynamic_cast<CNewUIQuickCommandWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(39));
    if (!c || !menu || c->Object.Kind != 1) return;
    const int skin = c->Object.Skin;
    if (skin == 195 || skin == 196 || skin == 197) return;
    if (DistanceToHero(*c) < QUICK_COMMAND_REACH) {
        // The top is held at the screen's edge: a cursor at 30 would give -20 and yields 0, one at
        // 100 yields 50.
        menu->OpenAt(c->Name, characterIndex, g_iMouseX + 10, g_iMouseY - 50 < 0 ? 0 : g_iMouseY - 50);
        return;
    }
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow())
        log->AddText("", g_TextTable.GetText(1388), 4);
    // A refusal also closes a window still open on another player.
    menu->Close();
}

void CNewUIQuickCommandWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
