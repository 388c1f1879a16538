// The guild information window (interface 6): the guild, member and union tabs, and the guild data
// the guild messages fill.
#pragma once
#include <cstdint>

#include "assets/asset_loads.h"
#include "ui/classic/guild_list_boxes.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"

constexpr int MAX_GUILD_MEMBERS = 80;

struct GuildMemberInfo {
    char Name[11];
    uint8_t Number;
    uint8_t Server;  // 255 while not connected
    uint8_t Status;  // GUILD_MASTER, GUILD_ASSISTANT, GUILD_BATTLE_MASTER or an ordinary member
};

extern GuildMemberInfo g_GuildMembers[MAX_GUILD_MEMBERS];
// The number of entries of the guild member list; -1 while there is none.
extern int32_t g_GuildMemberCount;
extern int32_t g_GuildScore;
// The member an open guild box acts on (-1 when the name was not found) and his status then.
extern int32_t g_GuildTargetMemberIndex;
extern int32_t g_GuildTargetMemberStatus;
extern char g_GuildTargetUnionName[9];

// The members a guild master may lead: a tenth of the level, for base class 4 plus a tenth of the
// leadership, then at most 80.
int GuildMemberCapacity(uint8_t classCode, int level, int leadership);

class CNewUIGuildInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kWidth = 190, kHeight = 429;
    int GetInterfaceId() const override { return 6; }
    float GetLayerDepth() override { return 4.5f; }
    CNewUIGuildInfoWindow();

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Setters of the guild messages.
    void AddGuildNotice(const char* text);
    void ClearGuildNoticeList() { m_NoticeListBox.Clear(); }
    void ClearGuildMemberList() { m_MemberListBox.Clear(); }
    void SetGuildName(const char* name8);
    const char* GetGuildName() const { return m_szGuildName; }
    const char* GetHostileGuildName() const { return m_szHostileGuild; }
    void AddGuildMember(const GuildMemberInfo& member);
    void ClearUnionGuildList() { m_UnionListBox.Clear(); }
    void AddUnionGuild(const uint8_t* mark, const char* name, int32_t memberCount);
    int GetUnionGuildCount() { return m_UnionListBox.GetRowCount(); }
    // Another guild master asks for a union or a hostility: refused at once while a box is open.
    void OnRelationshipRequest(uint8_t type, uint8_t kind, uint8_t keyHigh, uint8_t keyLow);
    const uint8_t* GetPendingRelationship() const { return m_PendingRelationship; }

    static int FindGuildMemberIndex(const char* name);
    int GetCurrentTab() const { return m_iTab; }
    bool IsUnionListRequested() const { return m_bUnionListRequested; }
    bool IsDragging() const { return m_bDragging; }
    int GetThumbPosition() const { return m_iThumb; }
    // The grabbed thumb follows the cursor from where it was first grabbed; the list moves by whole lines.
    void DragThumb();
    // The member line of the guild tab: count and capacity for the master, the count for others.
    static std::string MemberCountText();

    CUIGuildNoticeListBox& GetNoticeListBox() { return m_NoticeListBox; }
    CUINewGuildMemberListBox& GetMemberListBox() { return m_MemberListBox; }
    CUIUnionGuildListBox& GetUnionListBox() { return m_UnionListBox; }
    VORN3B::CNewUIButton& GetButton(int i) { return m_Buttons[i]; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

private:
    void PlaceButtons();
    bool TabAndScrollProcess(int mouseX, int mouseY);
    void SelectTab(int tab);
    void BtnProcess();
    void GuildTabButton();
    void MemberTabButtons();
    void UnionTabButtons();
    void RenderFrame();
    void RenderNoGuildInfo();
    void RenderGuildTab();
    void RenderMemberTab();
    void RenderUnionTab();
    void RenderText(int x, int y, const char* text, uint32_t colour, int width, int align);
    void RenderScrollBar(int x, int y, int middles, int bottomY);
    bool GrabThumb(int mouseY);

    bool m_bDragging = false;
    int m_iTab = 1;
    int m_iThumb = 0, m_iLastThumb = 0, m_iDragAnchorY = 0, m_iAppliedScroll = 0;
    int m_iNoticeLines = 0;
    VORN3B::CNewUIButton m_Buttons[6];
    VORN3B::CNewUIButton m_CloseButton;
    CUIGuildNoticeListBox m_NoticeListBox;
    CUINewGuildMemberListBox m_MemberListBox;
    CUIUnionGuildListBox m_UnionListBox;
    uint8_t m_PendingRelationship[4] = {};
    bool m_bUnionListRequested = false;
    char m_szGuildName[9] = {};
    char m_szHostileGuild[9] = {};
    bool m_bImagesLoaded = false;
};

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow();
