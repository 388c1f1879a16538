// The server selection window of the login scene: group buttons in two columns and one below, the
// chosen group's servers with their load gauges, and the two requests of the connect server.
#include "data/upcalls.h"
#include "ui/login/server_sel_win.h"

#include <cstring>

#include "core/screen_size.h"
#include "data/text_table.h"
#include "data/text_wrap.h"
#include "net/game_session.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/upcalls.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"

namespace {
constexpr int kWidth = 465;
constexpr int kHeight = 452;
constexpr int kColumnTop = 156;
constexpr int kRowHeight = 26;
constexpr int kGroupWidth = 108;
constexpr int kServerWidth = 193;
constexpr int kRightColumnX = 357;  // 108 + 193 + 56
// The server list ends at 136 + 193 = 329, which is 28 pixels before the right column and as far
// from the left one as from the right, so a 23 pixel arrow fits on either side.
constexpr int kServerX = 136;
constexpr int kFullServerMessage = 99;
constexpr int kSystemLogKind = 3;

const SpriteImage kBand[WINEX_PIECES] = {
    {31013, 0, 0, 4, 4}, {31014, 0, 0, 512, 6}, {31014, 0, 6, 512, 6}, {31015, 0, 0, 3, 4}, {31015, 3, 0, 3, 4},
};
const SpriteImage kDeco[2] = {{31005, 0, 0, 68, 95}, {31005, 68, 0, 68, 95}};
// Offsets are subtracted from the position, so with 68 pixel images the left piece starts 8 pixels
// before the left column and the right one ends 8 pixels past the right column.
const SpritePoint kDecoOffset[2] = {{8, 19}, {60, 19}};
const SpriteImage kArrow[2] = {{31005, 136, 0, 23, 29}, {31005, 136, 30, 23, 29}};
const SpritePoint kArrowOffset[2] = {{1, 2}, {23, 2}};

// Red sits in the lowest byte and alpha in the highest: Rgba(255, 180, 0, 255) is 0xFF00B4FF.
constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
const uint32_t kGroupColours[8] = {Rgba(226, 226, 226, 255), Rgba(226, 226, 226, 255), Rgba(255, 255, 255, 255), 0,
                                   Rgba(226, 226, 226, 255), Rgba(226, 226, 226, 255), Rgba(255, 255, 255, 255), 0};
const uint32_t kServerColours[3][4] = {
    {Rgba(226, 226, 226, 255), Rgba(226, 226, 226, 255), Rgba(255, 255, 255, 255), 0},
    {Rgba(255, 255, 121, 255), Rgba(255, 255, 121, 255), Rgba(255, 238, 193, 255), 0},
    {Rgba(255, 180, 0, 255), Rgba(255, 180, 0, 255), Rgba(255, 217, 39, 255), 0},
};

// A type above 3 takes the colours of type 0.
const uint32_t* ServerColours(uint8_t type) {
    if (type == 1) return kServerColours[1];
    // Type 3 has both bits set and takes the gold colours, so gold outweighs non-PVP.
    if (type == 2 || type == 3) return kServerColours[2];
    return kServerColours[0];
}
}  // namespace

void CServerSelWin::Create() {
    // Creating the window releases its controls, so it comes first; the band's height sizes it.
    m_winBand.Create(kBand, 1, 10);
    m_winBand.SetLine(10);
    CWin::Create(kWidth, kHeight + m_winBand.GetHeight(), WIN_BACK_NONE);
    // ReleaseControls, run by the window's creation, has released the band that was made for its
    // height, so it is made a second time.
    m_winBand.Create(kBand, 1, 10);
    m_winBand.SetLine(10);
    for (CButton& b : m_aGroupBtn) {
        b.Create(kGroupWidth, kRowHeight, 31002, 4, 2, 1, -1, 3);
        RegisterButton(&b);
    }
    for (int i = 0; i < SERVER_SEL_SERVER_BUTTONS; ++i) {
        m_aServerBtn[i].Create(kServerWidth, kRowHeight, 31003, 3, 2, 1);
        RegisterButton(&m_aServerBtn[i]);
        m_aServerGauge[i].Create(160, 4, 31004);
    }
    for (int i = 0; i < 2; ++i) {
        m_aDeco[i].CreateFromImage(kDeco[i], kDecoOffset[i].x, kDecoOffset[i].y);
        m_aArrow[i].CreateFromImage(kArrow[i], kArrowOffset[i].x, kArrowOffset[i].y);
    }
    // No group has a button yet, so no button or decoration appears until UpdateServerList has
    // counted the groups.
    m_iGroupCount = m_iLeftCount = m_iRightCount = m_iServerCount = 0;
    m_bCentreUsed = false;
    m_iSelectedGroupButton = -1;
    m_pSelectedGroup = nullptr;
    std::memset(m_aszDescription, 0, sizeof(m_aszDescription));
}

void CServerSelWin::SetPosition(int x, int y) {
    CWin::SetPosition(x, y);
    m_aGroupBtn[0].SetPosition(x + (kWidth - kGroupWidth) / 2, y + 421);
    for (int i = 1; i <= SERVER_SEL_COLUMN_BUTTONS; ++i) {
        m_aGroupBtn[i].SetPosition(x, y + kColumnTop + kRowHeight * (i - 1));
        m_aGroupBtn[i + 10].SetPosition(x + kRightColumnX, y + kColumnTop + kRowHeight * (i - 1));
    }
    PlaceServerButtons();
    m_winBand.SetPosition(x - (m_winBand.GetWidth() - kWidth) / 2, y + kHeight);
    m_aDeco[0].SetPosition(m_aGroupBtn[1].GetXPos(), m_aGroupBtn[1].GetYPos());
    m_aDeco[1].SetPosition(m_aGroupBtn[11].GetXPos() + kGroupWidth, m_aGroupBtn[11].GetYPos());
}

void CServerSelWin::PlaceServerButtons() {
    // From 10 servers on the list grows upward, so its last button ends level with the columns.
    int y0 = GetYPos() + kColumnTop;
    // 16 servers move the start up by 6 * 26 = 156, so the last button lies at 156 - 156 + 15 * 26
    // = 390, the height of a column's tenth button at 156 + 9 * 26.
    if (m_iServerCount >= 10) y0 -= kRowHeight * (m_iServerCount - 10);
    for (int i = 0; i < SERVER_SEL_SERVER_BUTTONS; ++i) {
        m_aServerBtn[i].SetPosition(GetXPos() + kServerX, y0 + kRowHeight * i);
        m_aServerGauge[i].SetPosition(m_aServerBtn[i].GetXPos() + 16, m_aServerBtn[i].GetYPos() + 19);
    }
}

bool CServerSelWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

// The counts of the last UpdateServerList decide what appears, so showing the window again brings
// back the same buttons without a new list.
void CServerSelWin::Show(bool show) {
    CWin::Show(show);
    ShowGroupButtons();
    ShowServerButtons();
    ShowColumnDecorations();
}

void CServerSelWin::ShowGroupButtons() {
    m_aGroupBtn[0].Show(m_bShow && m_bCentreUsed);
    for (int i = 1; i <= SERVER_SEL_COLUMN_BUTTONS; ++i) {
        m_aGroupBtn[i].Show(m_bShow && i <= m_iLeftCount);
        m_aGroupBtn[i + 10].Show(m_bShow && i <= m_iRightCount);
    }
}

void CServerSelWin::ShowServerButtons() {
    const int shown = m_pSelectedGroup ? m_iServerCount : 0;
    for (int i = 0; i < SERVER_SEL_SERVER_BUTTONS; ++i) {
        m_aServerBtn[i].Show(m_bShow && i < shown);
        m_aServerGauge[i].Show(m_bShow && i < shown);
    }
}

void CServerSelWin::ShowColumnDecorations() {
    m_aDeco[0].Show(m_bShow && m_iLeftCount > 0);
    m_aDeco[1].Show(m_bShow && m_iRightCount > 0);
}

void CServerSelWin::PlaceArrow() {
    const int b = m_iSelectedGroupButton;
    if (b < 0) return;
    // The left arrow starts at the right edge of a left column button and also serves the centre
    // button 0. The right arrow's offset equals its width of 23, so it ends where the right column
    // button begins.
    if (b <= SERVER_SEL_COLUMN_BUTTONS)
        m_aArrow[0].SetPosition(m_aGroupBtn[b].GetXPos() + kGroupWidth, m_aGroupBtn[b].GetYPos());
    else
        m_aArrow[1].SetPosition(m_aGroupBtn[b].GetXPos(), m_aGroupBtn[b].GetYPos());
}

void CServerSelWin::ShowArrow() {
    const bool right = m_iSelectedGroupButton > SERVER_SEL_COLUMN_BUTTONS;
    m_aArrow[0].Show(m_bShow && !right);
    m_aArrow[1].Show(m_bShow && right);
}

// Run this after the manager's groups have changed. The manager deletes its groups when it clears
// the list, so the group pointer is dropped first and looked up again at the end; what survives
// the rebuild is the button number in m_iSelectedGroupButton. A click on a group only sends a
// request, and this method then fills in its servers.
void CServerSelWin::UpdateServerList() {
    m_pSelectedGroup = nullptr;
    m_iGroupCount = m_iServerCount = m_iLeftCount = m_iRightCount = 0;
    m_bCentreUsed = false;
    CServerListManager* list = GetServerListManager();
    m_iGroupCount = list->GetGroupCount();
    if (m_iGroupCount < 1) return;

    list->ResetGroupIterator();
    CServerGroup* g = nullptr;
    // The manager keeps groups in a map by order value, so within a column lower order values get
    // the higher places.
    while (list->NextGroup(&g)) {
        int button = -1;
        if (g->m_iColumn == 2 && !m_bCentreUsed) {
            button = 0;
            m_bCentreUsed = true;
        } else if (g->m_iColumn == 0 && m_iLeftCount < SERVER_SEL_COLUMN_BUTTONS) {
            button = 1 + m_iLeftCount++;
        } else if (g->m_iColumn == 1 && m_iRightCount < SERVER_SEL_COLUMN_BUTTONS) {
            button = 11 + m_iRightCount++;
        }
        // A second group for the centre, an eleventh of one column and a column value above 2 get
        // no button, so they cannot be chosen.
        if (button < 0) continue;
        g->m_iButtonIndex = button;
        m_aGroupBtn[button].SetText(g->m_szName, kGroupColours);
    }
    ShowGroupButtons();
    ShowColumnDecorations();
    std::memset(m_aszDescription, 0, sizeof(m_aszDescription));

    if (m_iSelectedGroupButton < 0) return;
    m_pSelectedGroup = list->FindGroupByButton(m_iSelectedGroupButton);
    if (!m_pSelectedGroup || m_pSelectedGroup->GetServerCount() < 1) return;

    // The window has 16 server buttons: servers past them are not shown.
    const int count = m_pSelectedGroup->GetServerCount();
    m_iServerCount = count < SERVER_SEL_SERVER_BUTTONS ? count : SERVER_SEL_SERVER_BUTTONS;
    m_pSelectedGroup->ResetServerIterator();
    CServerInfo* s = nullptr;
    // Button i shows the i-th server of the list, and a click looks it up by position i, so list
    // order and m_iPosition must agree.
    for (int i = 0; i < m_iServerCount && m_pSelectedGroup->NextServer(&s); ++i) {
        m_aServerBtn[i].SetText(s->m_szName, ServerColours(s->m_byType));
        m_aServerGauge[i].SetValue(static_cast<unsigned>(s->m_iLoad), 100);
    }
    WrapTextToBuffer(m_pSelectedGroup->m_szDescription, &m_aszDescription[0][0], 2, SERVER_SEL_DESCRIPTION_BYTES);
    // Placing needs the new server count and showing needs the group pointer as well, so both come
    // after they are set.
    PlaceArrow();
    PlaceServerButtons();
    ShowArrow();
    ShowServerButtons();
    m_winBand.Show(m_bShow);
}

void CServerSelWin::UpdateWhileActive(double /*dt*/) {
    for (int i = 0; i < SERVER_SEL_GROUP_BUTTONS; ++i) {
        if (!m_aGroupBtn[i].IsClicked()) continue;
        // Unchecking comes first so that a second click on the same button leaves it checked.
        if (m_iSelectedGroupButton >= 0) m_aGroupBtn[m_iSelectedGroupButton].SetCheck(false);
        m_aGroupBtn[i].SetCheck(true);
        m_iSelectedGroupButton = i;
        // The group's servers appear when the answer rebuilds the list.
        SendRequestServerList();
    }
    if (!m_pSelectedGroup) return;
    for (int i = 0; i < m_iServerCount; ++i) {
        if (!m_aServerBtn[i].IsClicked()) continue;
        CServerInfo* s = m_pSelectedGroup->FindServerByPosition(i);
        if (!s) return;
        if (s->m_iLoad < 100) {
            CUIMng& mng = GetUIMng();
            mng.HideWin(this);
            SendRequestServerAddress(static_cast<uint16_t>(s->m_iCode));
            AddSystemLogLine(g_TextTable.GetText(470), kSystemLogKind);
            AddSystemLogLine(g_TextTable.GetText(471), kSystemLogKind);
            // An all-PVP group decides before the server's own type does: type 1 gives kind 3
            // there and kind 2 in a mixed group, while type 0 gives kind 1 in a mixed group.
            const int kind = m_pSelectedGroup->m_bAllPvp == 1 ? 3 : (s->m_byType & 1) ? 2 : 1;
            GetServerListManager()->SetSelectedServer(m_pSelectedGroup->m_szName, s->m_iNumber, kind, s->m_byType,
                                                      m_pSelectedGroup->m_iOrder == 0 ? 1 : 0);
            return;
        }
        // A load of 100 to 127 brings up the message; from 128 on, a closed server, the click does
        // nothing.
        if (s->m_iLoad < 128) GetUIMng().PopUpMsgWin(kFullServerMessage);
    }
}

void CServerSelWin::ReleaseControls() {
    // Gauges, sprites and the band are not registered as the buttons are, so a new control of this
    // sort needs its own release here.
    for (CGaugeBar& g : m_aServerGauge) g.Release();
    for (int i = 0; i < 2; ++i) {
        m_aDeco[i].Release();
        m_aArrow[i].Release();
    }
    m_winBand.Release();
}

void CServerSelWin::RenderControls() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetTextColor(0xFFFFFFFFu);
    text->SetBgColor(0);
    // Buttons are drawn before the gauges, which lie inside them at 16, 19 and would otherwise be
    // covered.
    RenderButtons();
    if (!m_pSelectedGroup) return;
    for (int i = 0; i < m_iServerCount; ++i) m_aServerGauge[i].Render();
    if (m_pSelectedGroup->m_bAllPvp == 1) {
        text->SetTextColor(0xFFFFFFFFu);
        text->RenderText(90, 104, g_TextTable.GetText(565));
        text->RenderText(90, 119, g_TextTable.GetText(566));
        text->RenderText(90, 134, g_TextTable.GetText(567));
    }
}
