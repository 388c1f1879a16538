// The friend menu's list of chat windows: its rows stacked up from the bottom frame, their drawing,
// and the keys and mouse presses that bring a room forward.
#include <cstring>
#include <string>

#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "core/upcalls.h"
#include "core/language_helper.h"
#include "data/text_table.h"
#include "ui/classic/base_window.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_window_mgr.h"

namespace {
// Shows the chat windows as a column of rows growing upwards from a fixed bottom line, and lets
// Enter or the mouse pick one. Hit test and drawing both take their rows from ListedRows and their
// height from RowPitch, so a press lands on the row that is seen. A pick is posted to the window
// manager and closes the list; RenderWindowList also advances the fade, once a call.
constexpr int kListX = 582, kListBottom = 435, kListWidth = 52;
constexpr int kVirtualKeyEnter = 0x0D;
constexpr int kTextAway = 995;
constexpr int kTextureGroupMark = 31224;

// Measures the pixel height of a "0", converts it to interface units and adds 4 for spacing.
// Without a language helper the pitch is 4.
int RowPitch() {
    platform::TextSize size{0, 0};
    if (GetLanguageHelper())
        GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), "0", 1, &size);
    return static_cast<int>(static_cast<float>(size.cy) / g_fScreenRateY + 4);
}

// The row's text: the title up to its first comma, without the room's leading caption.
std::string RowText(const CUIBaseWindow* window) {
    std::string title = window->GetTitle();
    const size_t comma = title.find(',');
    if (comma != std::string::npos) title.resize(comma);
    const std::string room = g_TextTable.GetText(TEXT_CHAT_ROOM_TITLE);
    if (!room.empty() && title.compare(0, room.size(), room) == 0) title.erase(0, room.size());
    const std::string away = g_TextTable.GetText(kTextAway);
    // This runs after the room caption is gone, so it finds the away caption at the new start of
    // the title. A title made of the room caption, the away caption and "Ann, Bob" ends as "Ann".
    if (!away.empty() && title.compare(0, away.size(), away) == 0) title.erase(0, away.size());
    return title;
}
}  // namespace

// Hidden windows and ids the manager no longer knows are left out, so a row number is not an index
// into m_ChatWindows. Without a manager the result is empty.
std::vector<int> CUIFriendMenu::ListedRows() const {
    std::vector<int> rows;
    CUIWindowMgr* manager = GetFriendWindowMgr();
    for (int id : m_ChatWindows)
        if (CUIBaseWindow* w = manager ? manager->GetWindow(id) : nullptr)
            if (w->GetState() != WINDOW_STATE_HIDDEN) rows.push_back(id);
    return rows;
}

int CUIFriendMenu::WindowListRowAt(int x, int y) const {
    if (!m_bListShown || x < kListX || x >= kListX + kListWidth) return 0;
    const std::vector<int> rows = ListedRows();
    const int pitch = RowPitch();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row 0 is the lowest. With a pitch of 14 it covers y 421 to 434, and row 1 covers 407 to
        // 420.
        const int top = kListBottom - pitch * static_cast<int>(i + 1);
        if (y >= top && y < top + pitch) return rows[i];
    }
    return 0;
}

void CUIFriendMenu::UpdateWindowList() {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (!m_bListShown || !manager) return;
    // Enter belongs to the list while the switch mode is on. The return keeps the mouse from
    // making a second pick in the same call.
    if (m_bSwitchMode && IsKeyPressed(kVirtualKeyEnter)) {
        if (const int chosen = GetSwitchChoice()) manager->PostUIMessage(WINDOW_MSG_ACTIVATE, chosen, nullptr);
        CloseWindowList();
        return;
    }
    const int row = WindowListRowAt(g_iMouseX, g_iMouseY);
    if (row == 0) return;
    // Tells the rest of the interface that the cursor is on the list; beside the rows the function
    // has already returned and the flag is left as it was.
    g_bMouseOverInterface = true;
    // The row gives a window id, which is looked up again because m_iChoice counts the hidden
    // windows too. Hovering alone is enough to move the choice.
    for (size_t i = 0; i < m_ChatWindows.size(); ++i)
        if (m_ChatWindows[i] == row) m_iChoice = i;
    if (!g_bMouseLeftPressed) return;
    // Both flags are cleared so that code checking the mouse later doesn't take the same press.
    g_bMouseLeftPressed = g_bMouseLeftHeld = false;
    CUIBaseWindow* window = manager->GetWindow(row);
    // A window the manager can't find counts as not on top and gets the activate message.
    const bool onTop = window && window->GetState() != UI_STATE_HIDDEN && manager->GetTopWindowBelowFriend() == row;
    manager->PostUIMessage(onTop ? WINDOW_MSG_MINIMIZE : WINDOW_MSG_ACTIVATE, row, nullptr);
    CloseWindowList();
}

void CUIFriendMenu::RenderWindowList() {
    // The fade is stepped ahead of the early returns, so the alpha also falls while the list is
    // closed and the next opening can fade in from 0.
    StepListFade();
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (!m_bListShown || !manager) return;
    const std::vector<int> rows = ListedRows();
    if (rows.empty()) return;
    const int pitch = RowPitch();
    const float top = static_cast<float>(kListBottom - pitch * static_cast<int>(rows.size()));
    EnableAlphaBlend(true);
    const float alpha = m_fListAlpha;
    const auto textAlpha = static_cast<uint8_t>(255.0f * alpha);
    SetWindowColor(15, alpha);
    // This rectangle reaches one unit beyond the next one at the left, right and top, which leaves
    // a thin border there; the bottom edges coincide.
    RenderColorRect(kListX - 1, top - 1, kListWidth + 2, static_cast<float>(kListBottom) - top + 1);
    SetWindowColor(3, alpha);
    RenderColorRect(kListX, top, kListWidth, static_cast<float>(kListBottom) - top);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int id = rows[i];
        const float y = static_cast<float>(kListBottom - pitch * static_cast<int>(i + 1));
        const bool chosen = id == GetSwitchChoice(), unread = IsUnread(id);
        if (chosen || unread) {
            // The choice wins over the unread mark when a row is both. Either highlight takes
            // black text.
            SetWindowColor(chosen ? 16 : 17, alpha);
            RenderColorRect(kListX, y, kListWidth, static_cast<float>(pitch));
        }
        EndRenderColor();
        if (chosen || unread) text->SetTextColorRGBA(0, 0, 0, textAlpha);
        else text->SetTextColorRGBA(230, 220, 200, textAlpha);
        auto* room = dynamic_cast<CUIChatWindow*>(manager->GetWindow(id));
        // The window can't be null here, because ListedRows kept ids that have one. The text gets
        // 44 units from x + 2 and so ends at x + 46, just before the group mark at x + 47.
        text->RenderText(kListX + 2, static_cast<int>(y) + 2, RowText(manager->GetWindow(id)).c_str(), kListWidth - 8, 0, 1);
        if (room && room->GetMemberCount() > 2)
            RenderBitmap(kTextureGroupMark, kListX + kListWidth - 5, y + 2, 4, 6, 0, 0, 1, 1);
    }
    EndRenderColor();
    DisableAlphaBlend();
}
