// The friend window's least form: its friend list with the add and chat requests.
#include "ui/classic/friend_window.h"

#include <cstdlib>
#include <cstring>

#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/new_ui_friend_window.h"

namespace {
constexpr int kTextAdd = 1000, kTextChat = 1002, kTextAddTitle = 1010;
constexpr uint8_t kOpcodeAddFriend = 0xC1, kOpcodeChat = 0xCA;

void SendNameRequest(uint8_t opcode, const char* name) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddFixedText(name, 10, true);
    e.Send(false, false);
}
}  // namespace

CUIFriendWindow::CUIFriendWindow() = default;

void CUIFriendWindow::Init(const char* title, int parentId) {
    CUIBaseWindow::Init(title, parentId);
    SetSize(250, 200);
    SetSizeLimits(250, 200, 0, 0);
    m_FriendList.SetParentId(m_iControlId);
    m_FriendList.SetAnchorRule(2, 0, 20);
    m_FriendList.SetResizeRule(3, 0, -20);
    m_AddButton.SetCaptionAndParam(1, g_TextTable.GetText(kTextAdd));
    m_ChatButton.SetCaptionAndParam(3, g_TextTable.GetText(kTextChat));
    int x = 0;
    for (CUIButton* b : {&m_AddButton, &m_ChatButton}) {
        b->SetParentId(m_iControlId);
        b->SetSize(50, 16);
        b->SetAnchorRule(2, x, 18);
        x += 54;
    }
    RefreshFriendList();
}

void CUIFriendWindow::RefreshLayout() {
    for (CUIControl* c : {static_cast<CUIControl*>(&m_FriendList), static_cast<CUIControl*>(&m_AddButton),
                          static_cast<CUIControl*>(&m_ChatButton)})
        c->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
    m_FriendList.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
}

void CUIFriendWindow::UpdateExtra(int) {
    m_FriendList.Update();
    m_AddButton.Update();
    m_ChatButton.Update();
}

void CUIFriendWindow::RenderContents() {
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) RefreshLayout();
    m_FriendList.Render();
    m_AddButton.Render();
    m_ChatButton.Render();
}

void CUIFriendWindow::RefreshFriendList() {
    GetFriendList()->FillListBox(&m_FriendList.GetRowList(), nullptr);
    m_FriendList.SetSelectLine(0);
}

int CUIFriendWindow::MessageHook() {
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    CUIWindowMgr* manager = host ? host->GetWindowMgr() : nullptr;
    switch (GetMessageId()) {
    case UI_MSG_BUTTON_CLICK:
        if (g_iModalWindowId != 0 || !manager) return 1;
        if (GetMessageParam() == 1) {
            const int id = manager->AddWindow(4, -1, -1, g_TextTable.GetText(kTextAddTitle), m_iControlId, 0);
            manager->SetAddFriendWindowId(id);
            if (id) manager->PostUIMessage(1, id, nullptr);
        } else if (GetMessageParam() == 3) {
            auto row = m_FriendList.GetSelectedRow();
            if (row == m_FriendList.GetRows().end() || row->Server >= 253) return 1;
            CUIFriendMenu* menu = GetFriendMenu();
            const int window = menu->FindChatWindow(row->Name);
            if (window == 0 && !manager->IsChatBlocked() && !menu->IsPendingChat(row->Name)) {
                menu->AddPendingChat(row->Name);
                SendNameRequest(kOpcodeChat, row->Name);
            } else if (window > 0) {
                manager->SetWindowShown(window, 0);
                manager->PostUIMessage(1, window, nullptr);
            }
        }
        return 1;
    case 11: {
        char* text = static_cast<char*>(GetMessageData());
        if (text) SendNameRequest(kOpcodeAddFriend, text);
        std::free(text);
        return 1;
    }
    default: return 0;
    }
}
