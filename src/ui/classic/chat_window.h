// The window of one private chat room: its lines, its members, the invite panel, and the room's own
// connection with its enter, line, leave and keep-alive requests.
#pragma once
#include <cstdint>

#include "ui/classic/base_window.h"
#include "ui/classic/chat_list_boxes.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_button.h"

class CClientSocket;

constexpr int CHAT_LINE_BYTES = 150;  // a room line as UTF-8, the same bound the room's lines come back in
constexpr int CHAT_ROOM_MAX_MEMBERS = 30;
constexpr int TEXT_CHAT_ROOM_TITLE = 994;
constexpr int TEXT_CHAT_ALONE = 995;

class CUIChatWindow : public CUIBaseWindow {
public:
    CUIChatWindow();
    ~CUIChatWindow() override;

    void Init(const char* title, int parentId) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    void RenderContents() override;
    void SetInputText(const char* text) override;

    // Opens the room's connection and enters the room with the ticket; nothing when no connection.
    void ConnectToChatServer(const char* address, int room, uint32_t ticket);
    // Leaves the room and closes its connection.
    void DisconnectFromChatServer();
    CClientSocket* GetConnection() const;
    int GetRoomNumber() const { return m_iRoomNumber; }
    // C1 05 on the room's connection, when it has one.
    void SendKeepAlive();
    // Sends a typed line (as the player's code page text) unless it repeats the last one.
    void SendChatLine(const char* text);

    void AddChatText(uint8_t memberIndex, const char* text, int colourKind, int flag);
    int UpdateMember(const char* name, uint8_t index, uint8_t state);
    void RemoveMember(const char* name);
    int GetMemberCount() const { return static_cast<int>(m_MemberList.GetRowCount()); }
    // The one-to-one partner (kind 1), none with kind 0 (alone) or kind 2 (three members or more).
    const char* GetPartnerName(int* kind);
    void SetAlone(bool flag);
    bool IsAlone() const { return m_bAlone; }
    void RefreshInviteList();
    bool IsInvitePanelOpen() const { return m_iInvitePanel == 2; }
    // The selected friend of the invite list, null when none.
    const char* GetSelectedInviteName();
    void FocusInput() { m_InputBox.GiveFocus(0); }
    CUITextInputBox& GetInputBox() { return m_InputBox; }

    CUISimpleChatListBox& GetMessageList() { return m_MessageList; }
    CUIChatPalListBox& GetMemberList() { return m_MemberList; }
    CUIChatPalListBox& GetInviteList() { return m_InviteList; }

private:
    void RebuildTitle();
    void ToggleInvitePanel();
    void Invite();
    void SendOnRoom(const uint8_t* body, int length, uint8_t opcode);

    int m_iInvitePanel = 1;
    CUITextInputBox m_InputBox;
    CUISimpleChatListBox m_MessageList;
    CUIChatPalListBox m_MemberList;
    CUIButton m_InvitePanelButton;
    CUIChatPalListBox m_InviteList;
    CUIButton m_InviteButton;
    int m_iRoomNumber = 0;
    int m_iLastClientWidth = 0;
    int m_iInputLimit = CHAT_LINE_BYTES / 2;
    char m_szLastLine[CHAT_LINE_BYTES] = {};
    bool m_bAlone = false;
};
