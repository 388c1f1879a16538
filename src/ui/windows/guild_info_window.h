// The guild information window (least form: its notice, member and alliance lists).
#pragma once
#include <cstdint>

#include "ui/classic/guild_list_boxes.h"
#include "ui/framework/new_ui_empty_window.h"

class CNewUIGuildInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 6; }
    float GetLayerDepth() override { return 4.5f; }
    void ClearGuildNoticeList() { m_NoticeListBox.Clear(); }
    // A new member list empties the member and the alliance lists.
    void ClearGuildMemberList() {
        m_MemberListBox.Clear();
        m_UnionListBox.Clear();
    }
    // The notice and member pages; the alliance page comes with the window's tabs.
    bool Render() override;
    bool UpdateMouseEvent() override;
    CUIGuildNoticeListBox& GetNoticeListBox() { return m_NoticeListBox; }
    CUINewGuildMemberListBox& GetMemberListBox() { return m_MemberListBox; }
    CUIUnionGuildListBox& GetUnionListBox() { return m_UnionListBox; }

private:
    CUIGuildNoticeListBox m_NoticeListBox;
    CUINewGuildMemberListBox m_MemberListBox;
    CUIUnionGuildListBox m_UnionListBox;
};

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow();

// The number of entries of the guild member list; -1 while there is none.
extern int32_t g_GuildMemberCount;
