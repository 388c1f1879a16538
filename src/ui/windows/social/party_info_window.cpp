// The party window: its members tab, the party search's registration and list tabs, their requests.
#include "ui/windows/social/party_info_window.h"

#include <cstdio>
#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/world_number.h"
#include "items/tooltip_box.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/party_list_window.h"
#include "ui/windows/social/party_msgbox_layouts.h"
#include "ui/windows/table_frame.h"
#include "ui/windows/text_box_focus.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "ui/windows/window_frame.h"

namespace {

// Drives the party window, interface 3, with three tabs: 0 shows the members, 1 registers the
// hero's party for the search and 2 lists the registered parties. Update rebuilds the visible part
// of the list from the full one, UpdateMouseEvent turns clicks into requests, and Render draws
// from the same state. The visible list carries the screen position of its rows, so mouse and
// drawing agree only after Update has run. The password box holds a placeholder text that counts
// as no password. The registration flag goes into the packet, so it must be set before the request
// is built.
constexpr int SOUND_CLICK = 25;
// TEX_TABLE is the first of eight consecutive ids, 31340 to 31347, used as TEX_TABLE + 0 to + 7
// below.
constexpr int TEX_BACK = 31322, TEX_TOP = 31350, TEX_LEFT = 31352, TEX_RIGHT = 31353, TEX_BOTTOM = 31354,
              TEX_EXIT = 31367, TEX_TABLE = 31340, TEX_LIFE_BACK = 31562, TEX_LIFE = 31563, TEX_FLAG = 31564,
              TEX_LEAVE = 31565, TEX_ROW = 31568, TEX_LOCK = 31569;
// Drawn from textures other windows load.
constexpr int TEX_TAB = 31466, TEX_PASSWORD_BACK = 31404, TEX_SMALL_BUTTON = 31405, TEX_STRIP = 31410,
              TEX_PANEL_MIDDLE = 31593, TEX_PANEL_BOTTOM = 31594, TEX_SEPARATOR = 31595, TEX_PANEL_TOP = 31599,
              TEX_CHECK = 31606, TEX_STRIP_SMALL = 31677, TEX_MINUS = 31679, TEX_CAPTION_BUTTON = 31689;
// Loading, unloading and the read-ahead all walk this one table, so a picture added here is
// covered by all three.
const struct {
    int id;
    const char* file;
} kImages[] = {{TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
               {TEX_TOP, "Interface\\newui_item_back01.tga"},
               {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
               {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
               {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
               {TEX_EXIT, "Interface\\newui_exit_00.tga"},
               {TEX_TABLE + 0, "Interface\\newui_item_table01(L).tga"},
               {TEX_TABLE + 1, "Interface\\newui_item_table01(R).tga"},
               {TEX_TABLE + 2, "Interface\\newui_item_table02(L).tga"},
               {TEX_TABLE + 3, "Interface\\newui_item_table02(R).tga"},
               {TEX_TABLE + 4, "Interface\\newui_item_table03(Up).tga"},
               {TEX_TABLE + 5, "Interface\\newui_item_table03(Dw).tga"},
               {TEX_TABLE + 6, "Interface\\newui_item_table03(L).tga"},
               {TEX_TABLE + 7, "Interface\\newui_item_table03(R).tga"},
               {TEX_LIFE_BACK, "Interface\\newui_party_lifebar01.jpg"},
               {TEX_LIFE, "Interface\\newui_party_lifebar02.jpg"},
               {TEX_FLAG, "Interface\\newui_party_flag.tga"},
               {TEX_LEAVE, "Interface\\newui_party_x.tga"},
               {TEX_ROW, "Interface\\PartySearch_Title.tga"},
               {TEX_LOCK, "Interface\\Lock.tga"}};
// The index is shared by the check boxes, the class bytes of the registration packet and the
// classes array of a list entry. Reordering it would put the wrong names beside the flags.
constexpr int kClassTexts[PARTY_SEARCH_CLASSES] = {20, 21, 22, 23, 24, 1687, 3150};
constexpr int kWidth = 190, kHeight = 429;

CUIRenderText* Writer() { return CUIRenderText::GetInstance(); }

void Write(int x, int y, const char* text, int box, int alignment) {
    Writer()->RenderText(x, y, text, box, 0, alignment);
}

// World 4 gets its zone appended, so zone 7 there reads as the map's name followed by 7. The map
// filter compares the bare name and therefore treats its zones as one map.
std::string WorldName(int world, int x, int y) {
    std::string name = CMapManager::GetMapName(world);
    if (world == 4) name += " " + std::to_string(CMapManager::GetMapZone(x, y));
    return name;
}

}  // namespace

// Writes into the shared tooltip lines from index 0 and returns how many were used, which the
// caller passes on to draw the box. Lines for classes appear only where the entry accepts that
// class.
int WritePartySearchTooltip(const PartySearchEntry& entry) {
    int line = 0;
    char text[TOOLTIP_LINE_LENGTH];
    std::snprintf(text, sizeof text, "[%s]", entry.leaderName);
    PutTooltipLine(&line, text, 3, 1);
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, Text(3433), 0, 1);
    PutTooltipSpacer(&line);
    // The range is cut to 1 and 400 for display: level 25 with a range of 30 reads 1 - 55, and
    // level 390 with the same range reads 360 - 400.
    const int low = entry.level - entry.levelRange, high = entry.level + entry.levelRange;
    std::snprintf(text, sizeof text, "%s:%d - %d", Text(368), low > 0 ? low : 1, high > 400 ? 400 : high);
    PutTooltipLine(&line, text, 0, 1);
    for (int i = 0; i < PARTY_SEARCH_CLASSES; ++i)
        if (entry.classes[i]) PutTooltipLine(&line, Text(kClassTexts[i]), 0, 0);
    if (entry.hasPassword) PutTooltipLine(&line, Text(3434), 2, 0);
    return line;
}

CNewUIPartyInfoWindow::CNewUIPartyInfoWindow() { m_PasswordBox.Init(platform::NativeMainWindow(), 60, 14, 10, 0); }

// The position has to be set before InitControls, which reads it back to place the controls. The
// list's origin likewise has to be set before the scroll bar is created from it. The window ends
// up hidden, and a null manager or a failed base Create returns false with nothing loaded.
bool CNewUIPartyInfoWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    SetPos(x, y);
    LoadImages();
    InitControls();
    m_PasswordBox.SetFont(g_hFontNormal);
    m_PasswordBox.SetTextColor(255, 255, 255, 255);
    m_PasswordBox.SetBackColor(0, 0, 0, 0);
    m_PasswordBox.SetPosition(x + 110, y + 152);
    // Text 3410 is the placeholder. RequestRegisterParty and UpdatePasswordBox recognise it by
    // comparing the text, so all places must use the same number.
    m_PasswordBox.SetText(Text(3410));
    m_iListX = x + 10;
    m_iListY = y + 105;
    m_ScrollBar.Create(m_iListX + m_iListWidth - 10, m_iListY + 4, m_iListHeight - 5);
    m_ScrollBar.SetPercent(0.0f);
    Show(false);
    return true;
}

void CNewUIPartyInfoWindow::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
    m_ScrollBar.Release();
}

void CNewUIPartyInfoWindow::LoadImages() {
    LoadWindowImagesWithTableFrame(kImages);
    m_bImagesLoaded = true;
}

void CNewUIPartyInfoWindow::UnloadImages() {
    // The flag makes a second Release, or one before any loading, skip the pictures.
    if (!m_bImagesLoaded) return;
    UnloadWindowImages(kImages);
    m_bImagesLoaded = false;
}

void CNewUIPartyInfoWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    // The button sits 18 below the top of its member's frame, which RenderMember draws at y + 73 +
    // 63 * i: for member 2 the frame starts at y + 199 and the button at y + 217. Both formulas
    // have to change together. The other controls get their places in InitControls.
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i)
        m_MemberButtons[i].SetButtonRect(x + 159, y + 91 + 63 * i, 11, 11, 11, 11, 0);
}

void CNewUIPartyInfoWindow::InitControls() {
    const int x = GetX(), y = GetY();
    m_Tabs.CreateButtons(3, TEX_TAB, false);
    m_Tabs.SetButtonsPos(true, x + 10, y + 48, 56, 22, 1);
    // The order of the captions fixes the tab numbers 0, 1 and 2 that the rest of the class tests.
    m_Tabs.SetButtonTexts({Text(3411), Text(3412), Text(3413)});
    m_Tabs.SetFont(g_hFontNormal);
    m_Tabs.SelectButton(m_iCurrentTab);
    auto twoRows = [](VORN3B::CNewUIButton& b, int picture, int bx, int by, int w, int h) {
        b.SetButtonRect(bx, by, w, h, w, h, 0);
        b.SetImageStates(true, picture, false, false, false);
    };
    twoRows(m_CloseButton, TEX_EXIT, x + 20, y + 388, 36, 29);
    m_CloseButton.SetToolTipText(Text(221), true);
    for (VORN3B::CNewUIButton& b : m_MemberButtons) b.SetImageStates(true, TEX_LEAVE, false, false, false);
    for (int i = 0; i < PARTY_SEARCH_CLASSES; ++i) {
        m_ClassBoxes[i].SetImage(TEX_CHECK);
        m_ClassBoxes[i].SetRect(x + 150, y + 203 + 22 * i, 15, 15);
        // All classes start accepted, so a first registration passes the check for at least one
        // class without further clicks.
        m_ClassBoxes[i].SetChecked(true);
    }
    auto caption = [](VORN3B::CNewUIButton& b, int bx, int by, int text) {
        b.SetButtonRect(bx, by, 52, 26, 52, 26, 0);
        b.SetImageStates(true, TEX_CAPTION_BUTTON, true, false, false);
        b.ChangeText(Text(text));
        b.SetCaptionFont(g_hFontNormal);
    };
    caption(m_RegisterButton, x + 65, y + 388, 3414);
    m_strRegisterCaption = Text(3414);
    caption(m_UpdateButton, x + 120, y + 388, 3415);
    // Locked until a registration exists, as this button resends the settings of the current one.
    m_UpdateButton.Lock();
    twoRows(m_LevelMinus, TEX_MINUS, x + 105, y + 100, 16, 15);
    twoRows(m_LevelPlus, TEX_SMALL_BUTTON, x + 150, y + 100, 16, 15);
    const int filterTexts[3] = {3416, 3417, 3418};
    for (int i = 0; i < 3; ++i) {
        m_FilterBoxes[i].SetImage(TEX_CHECK);
        // The negative offset is intended: the filter panel opens to the left of the window, from
        // x - 112, and these boxes lie on it.
        m_FilterBoxes[i].SetRect(x - 95, y + 325 + 20 * i, 15, 15);
        m_FilterBoxes[i].SetText(Text(filterTexts[i]));
        m_FilterBoxes[i].SetChecked(false);
    }
    for (int j = 0; j < PARTY_SEARCH_ROWS; ++j) {
        // These buttons belong to the rows on the screen, not to the entries. Row j of the list
        // starts at y + 105 + 20 * j, so its button lies 7 below that, whichever entry has
        // scrolled there.
        twoRows(m_JoinButtons[j], TEX_SMALL_BUTTON, x + 145, y + 112 + 20 * j, 16, 15);
        m_JoinButtons[j].SetToolTipText(Text(3419), true);
    }
    caption(m_FilterToggle, x + 85, y + 390, 3420);
}

// Changes the number and the tab control together, since drawing follows the number and the
// highlight follows the control.
void CNewUIPartyInfoWindow::SelectTab(int tab) {
    m_iCurrentTab = tab;
    m_Tabs.SelectButton(tab);
}

void CNewUIPartyInfoWindow::OpeningProcess() {
    // With a party the window opens on its members, without one on the registration, whichever tab
    // was shown last.
    SelectTab(PartyMemberCount() > 0 ? 0 : 1);
    SendByteRequest(0x42, {});
}

bool CNewUIPartyInfoWindow::ClosingProcess() {
    // The panel takes the mouse outside the window while it is open, so it is shut here and the
    // next opening starts without it.
    m_bFilterPanelOpen = false;
    return true;
}

// Sends the member's number from the party list, not the row. In the cursed temple, or with an
// index out of range, no request goes out. The return value is true in each case.
bool CNewUIPartyInfoWindow::RequestLeaveParty(int index) {
    if (!g_MapManager.IsCursedTemple() && index >= 0 && index < MAX_PARTY_MEMBERS) {
        PlaySoundEffect(SOUND_CLICK);
        SendByteRequest(0x43, {g_PartyList[index].number});
    }
    // The members are hidden at once without waiting for the reply; the next Update of the visible
    // window sets the flag again from the real member count.
    m_bPartyExist = false;
    return true;
}

// The size is the one given at Init and tested for clicks in UpdatePasswordBox.
void CNewUIPartyInfoWindow::ResizePasswordBox() { m_PasswordBox.SetSize(60, 14); }

// Puts the controls back to the unregistered state without sending anything. The time of the last
// registration is left alone, so the ten-second wait still applies.
void CNewUIPartyInfoWindow::ResetPartySearchRegistration() {
    m_bRegistered = false;
    m_strRegisterCaption = Text(3436);
    m_RegisterButton.ChangeText(m_strRegisterCaption);
    m_PasswordBox.SetText(Text(3410));
    m_UpdateButton.Lock();
}

void CNewUIPartyInfoWindow::GetPasswordText(char (&buffer)[20]) {
    // The whole buffer is cleared because RequestRegisterParty sends all 20 bytes, not just the
    // text. The last byte is then forced to zero, which leaves room for 19 characters.
    std::memset(buffer, 0, sizeof buffer);
    m_PasswordBox.GetText(buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
}

void CNewUIPartyInfoWindow::RequestRegisterParty() {
    char password[20];
    GetPasswordText(password);
    // An empty box and the untouched placeholder both mean that the party has no password.
    const bool hasPassword = password[0] != 0 && std::strcmp(password, Text(3410)) != 0;
    CStreamPacketEngine spe;
    spe.Init(0xC1, 0xFF);
    // One packet serves to register, to update and to withdraw; this flag tells them apart, so
    // callers must set m_bRegistered before the call.
    spe.AddByte(0x04).AddByte(m_bRegistered ? 1 : 0);
    spe.AddData(m_Reserved, sizeof m_Reserved, true);
    for (const VORN3B::CNewUICheckBox& box : m_ClassBoxes) spe.AddByte(box.IsChecked() ? 1 : 0);
    spe.AddByte(0);
    spe.AddDword(static_cast<uint32_t>(m_iLevelRange));
    spe.AddByte(hasPassword ? 1 : 0);
    // The password field is present only when the flag before it is 1, so the packet is 20 bytes
    // shorter without one.
    if (hasPassword) spe.AddData(password, sizeof password, true);
    spe.Send(false, false);
}

void CNewUIPartyInfoWindow::RequestJoinParty(const char* leaderName, const char* password, bool withPassword) {
    CStreamPacketEngine spe;
    spe.Init(0xC1, 0xFF);
    spe.AddByte(0x05);
    // Name and password take 11 and 20 bytes whether filled or not, unlike in the registration
    // packet, where the password may be absent. Null pointers are sent as empty text.
    spe.AddFixedText(leaderName ? leaderName : "", 11);
    spe.AddByte(withPassword ? 1 : 0);
    spe.AddFixedText(password ? password : "", 20);
    spe.Send(false, false);
    // The stored name was needed only until the password was typed. It is cleared after sending
    // because the caller may have passed this very field as leaderName.
    if (withPassword) std::memset(m_szJoinLeader, 0, sizeof m_szJoinLeader);
}

bool CNewUIPartyInfoWindow::Update() {
    // This runs before the visibility test so that the password box is also looked after while the
    // window is hidden.
    FollowTextBoxFocus(*this, {&m_PasswordBox});
    if (!IsVisible()) return true;
    m_bPartyExist = PartyMemberCount() > 0;
    if (m_iCurrentTab == 2)
        UpdateSearchList();
    else
        m_bListRequestPending = true;
    // A negative result means no tab was clicked. The tabs are read after the list work, so a
    // switch to tab 2 sends its list request on the following Update.
    const int tab = m_Tabs.UpdateMouseEvent();
    if (tab >= 0) m_iCurrentTab = tab;
    return true;
}

bool CNewUIPartyInfoWindow::UpdateRegisterButtons() {
    if (m_LevelMinus.UpdateMouseEvent()) {
        // Steps of ten with a floor and a ceiling: 20 goes down to 10 and stays there, 120 goes up
        // to 130 and stays there.
        if (m_iLevelRange > 10) m_iLevelRange -= 10;
        return true;
    }
    if (m_LevelPlus.UpdateMouseEvent()) {
        if (m_iLevelRange < 130) m_iLevelRange += 10;
        return true;
    }
    bool anyClass = false;
    for (VORN3B::CNewUICheckBox& box : m_ClassBoxes) {
        // Every box is updated before the flag is combined; moving this call behind the || would
        // stop the boxes after the first checked one from reacting.
        box.UpdateMouseEvent();
        anyClass = anyClass || box.IsChecked();
    }
    // The button toggles. Withdrawing needs no check, while registering needs at least one class
    // and ten seconds since the last registration. A party registered at tick 50000 and withdrawn
    // is refused at 57000 and accepted at 60000. A stored time of 0 means none was made yet. The
    // subtraction is unsigned, so it stays right when the tick counter wraps.
    if (m_RegisterButton.UpdateMouseEvent()) {
        if (m_bRegistered) {
            // The flag is cleared before the request is sent, as that is what turns it into a
            // withdrawal.
            m_bRegistered = false;
            m_UpdateButton.Lock();
            m_strRegisterCaption = Text(3414);
            m_RegisterButton.ChangeText(m_strRegisterCaption);
            RequestRegisterParty();
        } else if (!anyClass) {
            VORN3B::CreateOkMessageBox(Text(3422));
        } else if (m_dwLastRegistration != 0 && platform::GetTickCount() - m_dwLastRegistration < 10000u) {
            VORN3B::CreateOkMessageBox("Delay before creating 10 seconds!");
        } else {
            m_bRegistered = true;
            m_strRegisterCaption = Text(3421);
            m_RegisterButton.ChangeText(m_strRegisterCaption);
            m_UpdateButton.Unlock();
            RequestRegisterParty();
            m_dwLastRegistration = platform::GetTickCount();
        }
    }
    // Sends the current settings again under the existing registration; the ten-second clock isn't
    // restarted.
    if (m_UpdateButton.UpdateMouseEvent()) RequestRegisterParty();
    return false;
}

void CNewUIPartyInfoWindow::UpdateSearchButtons() {
    if (m_FilterToggle.UpdateMouseEvent()) m_bFilterPanelOpen = !m_bFilterPanelOpen;
    // The boxes react only while the panel is open, but UpdateSearchList keeps applying their
    // state after it is shut.
    if (m_bFilterPanelOpen)
        for (VORN3B::CNewUICheckBox& box : m_FilterBoxes) box.UpdateMouseEvent();
}

// Returns true when a click was used up, which makes UpdateMouseEvent stop before the password box
// and the list are handled.
bool CNewUIPartyInfoWindow::UpdateButtons() {
    const int x = GetX(), y = GetY();
    // A small area in the top right corner of the frame closes the window in the same way as the
    // close button.
    if (g_bMouseLeftPressed && IsMouseInRect(x + 169, y + 7, 13, 12)) {
        CNewUISystem::GetInstance()->Hide(3);
        return true;
    }
    if (m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(3);
        return true;
    }
    if (m_iCurrentTab == 0 && IsVisible()) {
        // The leader may remove anyone, other members only themselves. The permission is tested
        // before the button is polled, so a button that isn't drawn can't be clicked. The loop
        // ends at the first hit.
        const bool leads = IsHeroPartyLeader();
        for (int i = 0; i < PartyMemberCount(); ++i)
            if ((leads || IsHeroPartyMember(i)) && m_MemberButtons[i].UpdateMouseEvent()) {
                RequestLeaveParty(i);
                return true;
            }
    }
    if (m_iCurrentTab == 1) return UpdateRegisterButtons();
    if (m_iCurrentTab == 2) UpdateSearchButtons();
    return false;
}

void CNewUIPartyInfoWindow::UpdatePasswordBox() {
    // A click outside the box ends the typing: an empty box gets its placeholder back and the
    // focus is released.
    if (g_bMouseLeftPressed && !IsMouseInRect(m_PasswordBox.GetX(), m_PasswordBox.GetY(), 60, 14)) {
        char text[20];
        GetPasswordText(text);
        if (text[0] == 0) m_PasswordBox.SetText(Text(3410));
        platform::SetFocusEditField(nullptr);
    }
    m_PasswordBox.Update();
    // Digits only, at most ten of them; the placeholder stays as it is.
    char text[20];
    GetPasswordText(text);
    if (std::strcmp(text, Text(3410)) != 0) {
        char digits[11] = {};
        size_t n = 0;
        for (const char* p = text; *p && n < 10; ++p)
            if (*p >= '0' && *p <= '9') digits[n++] = *p;
        // The text is written back only if filtering changed it, so a valid entry isn't replaced
        // in every frame. For example 12a34 becomes 1234, and an eleventh digit is dropped.
        if (std::strcmp(digits, text) != 0) m_PasswordBox.SetText(digits);
    }
}

void CNewUIPartyInfoWindow::UpdateSearchList() {
    if (m_bListRequestPending) {
        CStreamPacketEngine spe;
        spe.Init(0xC1, 0xFF);
        spe.AddByte(0x03);
        spe.Send(false, false);
        m_bListRequestPending = false;
    }
    // The visible list is made anew from the full one on each update, so unchecking a filter or
    // scrolling back brings entries in again without asking the server.
    m_DisplayedList = m_FullList;
    const int total = static_cast<int>(m_DisplayedList.size());
    if (total > m_iRowsPerPage) m_ScrollBar.Update();
    // The bar's position is turned into a number of entries to drop from the front. With 30
    // entries, 10 rows a page and the bar at half, (30 - 10) * 0.5 gives 10 skipped; the fraction
    // is cut off.
    int skip = total > m_iRowsPerPage
                   ? static_cast<int>(static_cast<float>(total - m_iRowsPerPage) * m_ScrollBar.GetPercent())
                   : 0;
    // Fetched once before the loop, since the name of the hero's map is the same for all entries.
    const std::string here = CMapManager::GetMapName(g_MapManager.WorldActive);
    int row = 0;
    // The iterator moves on only in the last branch, as erase already returns the following entry.
    // The skip is used up before the filters are looked at, so it counts entries of the full list.
    for (auto it = m_DisplayedList.begin(); it != m_DisplayedList.end();) {
        if (skip >= 1) {
            --skip;
            it = m_DisplayedList.erase(it);
        } else if (it->hasPassword && m_FilterBoxes[0].IsChecked()) {
            it = m_DisplayedList.erase(it);
        } else if (m_FilterBoxes[1].IsChecked() && CMapManager::GetMapName(it->world) != here) {
            it = m_DisplayedList.erase(it);
        } else if (it->memberCount == 5 && m_FilterBoxes[2].IsChecked()) {
            it = m_DisplayedList.erase(it);
        } else {
            it->rowX = m_iListX + 10;
            // The row number grows only for entries that stay, which closes the gaps left by
            // filtered ones: the fourth one kept lies at m_iListY + 60.
            it->rowY = m_iListY + 20 * row++;
            ++it;
        }
    }
}

// Mouse handling and drawing both take their row count from here. It also indexes m_JoinButtons,
// so m_iRowsPerPage mustn't exceed PARTY_SEARCH_ROWS.
int CNewUIPartyInfoWindow::ShownRows() const {
    const int n = static_cast<int>(m_DisplayedList.size());
    return n < m_iRowsPerPage ? n : m_iRowsPerPage;
}

void CNewUIPartyInfoWindow::UpdateSearchMouse() {
    const int rows = ShownRows();
    for (int j = 0; j < rows; ++j) {
        const PartySearchEntry& e = m_DisplayedList[j];
        // The tested strip starts 4 below rowY and is as tall as the row spacing, so neighbouring
        // rows neither overlap nor leave a gap.
        if (!IsMouseInRect(e.rowX, e.rowY + 4, m_iListWidth - 30, 20)) {
            m_iHoveredEntry = -1;
            continue;
        }
        // A full party of five has no join button, here as in RenderSearchList. The checks then go
        // from the hero's own party to the map and last to the password.
        if (e.memberCount < 5 && m_JoinButtons[j].UpdateMouseEvent()) {
            if (g_iPartyCount >= 1) {
                VORN3B::CreateOkMessageBox(Text(3423));
            } else if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) || g_MapManager.WorldActive == 40) {
                VORN3B::CreateOkMessageBox("You cannot join a party on this map");
            } else if (e.hasPassword) {
                // The name is copied because the password box is answered later, when
                // m_DisplayedList has been rebuilt and e is gone. The source must be at least as
                // long as m_szJoinLeader, as the copy takes its full size.
                std::memcpy(m_szJoinLeader, e.leaderName, sizeof m_szJoinLeader);
                CLayoutHolder<CPartySearchJoinPasswordMsgBoxLayout> holder;
                OpenMsgBox(&holder);
            } else {
                RequestJoinParty(e.leaderName, "", false);
            }
        }
        // The entry's id is kept, not its row, so the highlight stays with the party when the list
        // is rebuilt.
        m_iHoveredEntry = e.id;
        break;
    }
    if (IsMouseInRect(m_iListX - 10, m_iListY, m_iListWidth + 18, m_iListHeight) && g_iMouseWheel != 0) {
        // Turning the wheel up moves towards the start by a tenth of the bar; the result is held
        // between 0 and 1.
        float p = m_ScrollBar.GetPercent() + (g_iMouseWheel > 0 ? -0.1f : 0.1f);
        m_ScrollBar.SetPercent(p < 0.0f ? 0.0f : p > 1.0f ? 1.0f : p);
        // The wheel is consumed here so that the same turn isn't used a second time.
        g_iMouseWheel = 0;
    }
}

// Returns false when the mouse belongs to this window and true when it may go on to others. The
// buttons come first, because a click that closed the window mustn't reach the password box or the
// list.
bool CNewUIPartyInfoWindow::UpdateMouseEvent() {
    if (UpdateButtons()) return false;
    UpdatePasswordBox();
    if (m_iCurrentTab == 2) UpdateSearchMouse();
    const int x = GetX(), y = GetY();
    // The filter panel lies outside the window's own rectangle, so it needs its own test; the
    // numbers match those in RenderFilterPanel.
    if (m_bFilterPanelOpen && IsMouseInRect(x - 112, y + 289, 112, 140)) return false;
    return !IsMouseInRect(x, y, kWidth, kHeight);
}

bool CNewUIPartyInfoWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(3, true);
}

void CNewUIPartyInfoWindow::RenderTableFrame(int x, int y, int width, int height, int tabWidth, int tabHeight) {
    RenderTabbedTableFrame(x, y, width, height, tabWidth, tabHeight, 0.9f, 0.6f);
}

void CNewUIPartyInfoWindow::RenderMember(int i, const PARTY_MEMBER& member, bool showButton) {
    const int x = GetX(), r = GetY() + 73 + 63 * i;
    RenderTableFrame(x + 10, r, 170, 60, 70, 13);
    Writer()->SetFont(g_hFontBold);
    // Slot 0 stands out with a green name and the flag drawn below.
    Writer()->SetTextColor(i == 0 ? MakeColorRGBA(0, 255, 0, 255) : MakeColorRGBA(255, 255, 255, 255));
    Write(x + 10, r + 4, member.name, 70, 3);
    if (i == 0) RenderImage(TEX_FLAG, static_cast<float>(x + 146), static_cast<float>(r + 20), 9, 10);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColor(MakeColorRGBA(194, 194, 194, 255));
    Write(x + 20, r + 20, WorldName(member.world, member.x, member.y).c_str(), 70, 1);
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d)", member.x, member.y);
    Write(x + 95, r + 20, text, 60, 1);
    RenderImage(TEX_LIFE_BACK, static_cast<float>(x + 18), static_cast<float>(r + 34), 151, 8);
    // The bar is 147 wide at full life: 300 of 600 gives 73. The product is taken in 64 bits so
    // that large values don't overflow, and a maximum of zero gives an empty bar instead of a
    // division by zero.
    const int life =
        member.values[1] > 0 ? static_cast<int>(static_cast<int64_t>(member.values[0]) * 147 / member.values[1]) : 0;
    RenderImage(TEX_LIFE, static_cast<float>(x + 20), static_cast<float>(r + 36), static_cast<float>(life), 4);
    std::snprintf(text, sizeof text, "%d %s %d", member.values[0], Text(2374), member.values[1]);
    Write(x + 98, r + 44, text, 70, 4);
    if (showButton) m_MemberButtons[i].Render();
}

void CNewUIPartyInfoWindow::RenderMembers() {
    const int x = GetX(), y = GetY();
    // Without a party the tab shows seven lines of text at fixed heights in place of the member
    // frames.
    if (!m_bPartyExist) {
        Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
        const int texts[7] = {191, 192, 193, 194, 195, 196, 197};
        const int rows[7] = {90, 105, 120, 140, 155, 170, 195};
        for (int k = 0; k < 7; ++k) Write(x + 20, y + rows[k], Text(texts[k]), 0, 1);
        return;
    }
    const bool leads = IsHeroPartyLeader();
    // The condition for the button is the one UpdateButtons uses, so the buttons on view are those
    // that react.
    for (int i = 0; i < PartyMemberCount(); ++i) RenderMember(i, g_PartyList[i], leads || IsHeroPartyMember(i));
}

void CNewUIPartyInfoWindow::RenderRegisterTab() {
    const int x = GetX(), y = GetY();
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    RenderImage(TEX_STRIP, static_cast<float>(x + 1), static_cast<float>(y + 70), 188, 21);
    RenderImage(TEX_STRIP_SMALL, static_cast<float>(x + 12), static_cast<float>(y + 82), 168, 18);
    // Before the hero's attributes exist the level is shown as 0.
    Write(x, y + 85, FormatTextNumber(Text(3426), g_HeroAttributes ? g_HeroAttributes->level : 0).c_str(), 190, 3);
    Write(x + 30, y + 105, Text(3427), 72, 1);
    Write(x + 130, y + 104, std::to_string(m_iLevelRange).c_str(), 72, 1);
    RenderImage(TEX_STRIP, static_cast<float>(x + 1), static_cast<float>(y + 110), 188, 21);
    RenderImage(TEX_STRIP_SMALL, static_cast<float>(x + 12), static_cast<float>(y + 122), 168, 18);
    Write(x, y + 125, Text(3428), 190, 3);
    RenderImage(TEX_PASSWORD_BACK, static_cast<float>(x + 11), static_cast<float>(y + 145), 170, 21);
    Write(x + 30, y + 151, Text(3416), 72, 1);
    RenderImage(TEX_STRIP, static_cast<float>(x + 1), static_cast<float>(y + 163), 188, 21);
    RenderImage(TEX_STRIP_SMALL, static_cast<float>(x + 12), static_cast<float>(y + 175), 168, 18);
    Write(x, y + 178, Text(3429), 190, 3);
    for (int i = 0; i < PARTY_SEARCH_CLASSES; ++i) {
        Write(x + 40, y + 205 + 22 * i, Text(kClassTexts[i]), 72, 1);
        if (i < 1) continue;
        RenderImage(TEX_SEPARATOR, static_cast<float>(x + 30), static_cast<float>(y + 196 + 22 * i), 82, 2);
        RenderImage(TEX_SEPARATOR, static_cast<float>(x + 90), static_cast<float>(y + 196 + 22 * i), 82, 2);
    }
    RenderImage(TEX_STRIP, static_cast<float>(x + 1), static_cast<float>(y + 368), 188, 21);
}

void CNewUIPartyInfoWindow::RenderSearchList() {
    const int x = GetX(), y = GetY();
    // Lines left by another tooltip are removed first, since WritePartySearchTooltip fills the
    // same store.
    ClearTooltipLines();
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    RenderImage(TEX_STRIP, static_cast<float>(x + 1), static_cast<float>(y + 70), 188, 21);
    Write(x + 15, y + 87, Text(3430), 72, 1);
    Write(x + 70, y + 87, Text(934), 72, 1);
    Write(x + 112, y + 87, Text(3431), 72, 1);
    RenderImage(TEX_STRIP, static_cast<float>(x + 1), static_cast<float>(y + 90), 188, 21);
    // The message depends on the full list. When the filters hide all entries, the rows are simply
    // blank.
    if (m_FullList.empty()) {
        Write(x, y + 200, Text(3432), 190, 3);
        return;
    }
    const int rows = ShownRows();
    Writer()->SetFont(g_hFontNormal);
    int tooltipLines = 0;
    for (int j = 0; j < rows; ++j) {
        const PartySearchEntry& e = m_DisplayedList[j];
        if (e.id == m_iHoveredEntry) tooltipLines = WritePartySearchTooltip(e);
        Writer()->SetTextColor(e.id == m_iHoveredEntry ? MakeColorRGBA(0, 255, 0, 255)
                                                       : MakeColorRGBA(255, 255, 255, 255));
        RenderImage(TEX_ROW, static_cast<float>(e.rowX - 5), static_cast<float>(e.rowY + 5), 150, 21);
        if (e.hasPassword)
            RenderBitmap(TEX_LOCK, static_cast<float>(e.rowX + 111), static_cast<float>(e.rowY + 9), 12, 11, 0, 0, 1,
                         0.95f);
        if (e.memberCount < 5) m_JoinButtons[j].Render();
        Write(e.rowX, e.rowY + 10, e.leaderName, 0, 1);
        Write(e.rowX + 45, e.rowY + 10, WorldName(e.world, e.x, e.y).c_str(), 0, 1);
        char count[16];
        std::snprintf(count, sizeof count, "%d/5", e.memberCount);
        Write(e.rowX + 97, e.rowY + 10, count, 0, 1);
    }
    // Drawn after the loop so that the tooltip lies over all the rows and not under the later
    // ones.
    if (tooltipLines > 0) RenderTooltipBox(x - 37, y + 150, tooltipLines, 0, 3, 0, 1);
    m_ScrollBar.Render();
}

void CNewUIPartyInfoWindow::RenderFilterPanel() {
    const float a = static_cast<float>(GetX() - 112), b = static_cast<float>(GetY() + 289), c = b + 45;
    RenderImage(TEX_BACK, a, b, 112, 140);
    RenderImage(TEX_PANEL_TOP, a, b, 112, 45);
    RenderImage(TEX_PANEL_MIDDLE, a, c, 112, 5);
    // The pictures stack without gaps: 45 for the top, 5 and three times 15 for the middle, and 45
    // for the bottom make the 140 of the background.
    for (int i = 0; i < 3; ++i) RenderImage(TEX_PANEL_MIDDLE, a, c + 5 + 15 * i, 112, 15);
    RenderImage(TEX_PANEL_BOTTOM, a, c + 50, 112, 45);
    for (int i = 0; i < 4; ++i) RenderImage(TEX_SEPARATOR, a + 15, c + 7 + 20 * i, 82, 2);
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    Write(static_cast<int>(a) - 38, static_cast<int>(c) - 33, Text(3435), 190, 3);
    for (VORN3B::CNewUICheckBox& box : m_FilterBoxes) box.Render();
}

bool CNewUIPartyInfoWindow::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The text writer is shared, so its background colour is saved here and put back at the end
    // for whatever draws next.
    const uint32_t savedBack = Writer()->GetBgColor();
    Writer()->SetBgColor(0);
    RenderWindowFrame(fx, fy, TEX_TOP);
    m_Tabs.Render();
    Writer()->SetFont(g_hFontBold);
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    Write(x + 60, y + 12, Text(190), 72, 3);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColor(m_bRegistered ? MakeColorRGBA(0, 255, 0, 255) : MakeColorRGBA(255, 0, 0, 255));
    // The registration state stands under the title on all three tabs, green when registered and
    // red when not.
    Write(x, y + 35, Text(m_bRegistered ? 3424 : 3425), 190, 3);
    if (m_iCurrentTab == 0) {
        RenderMembers();
    } else if (m_iCurrentTab == 1) {
        for (VORN3B::CNewUICheckBox& box : m_ClassBoxes) box.Render();
        m_LevelMinus.Render();
        m_LevelPlus.Render();
        m_RegisterButton.Render();
        m_UpdateButton.Render();
        RenderRegisterTab();
        // The box comes after RenderRegisterTab, which draws the picture behind it and would
        // otherwise cover the typed text.
        m_PasswordBox.Render();
    } else {
        RenderSearchList();
        m_FilterToggle.Render();
        // Drawn after the list and its toggle, so the panel covers whatever it overlaps there.
        if (m_bFilterPanelOpen) RenderFilterPanel();
    }
    m_CloseButton.Render();
    Writer()->SetBgColor(savedBack);
    DisableAlphaBlend();
    return true;
}

void CNewUIPartyInfoWindow::VisitPictures(AssetLoadVisitor& visitor) {
    // Visits the same table that LoadImages loads, so the read-ahead and the real loading can't
    // drift apart.
    VisitWindowImagesWithTableFrame(visitor, kImages);
}
