// The siege guard window (interface 22): the siege schedule and the castle's owner, the guild's siege
// registration with its marks, and the lists of declared and taking-part guilds.
#pragma once
#include <cstdint>

#include "ui/classic/siege_guild_list_boxes.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_radio_button.h"
#include "ui/windows/npcs/npc_window_frame.h"

struct SiegeDate {
    uint16_t year;
    uint8_t month, day, hour, minute;
};

// What the guard's talk answer tells of the siege.
struct SiegeInfo {
    int state;  // -1 to 9; other values show no state line
    char ownerGuild[9];
    char ownerMaster[11];
    SiegeDate stateStart, stateEnd, siegeStart;
    uint32_t secondsLeft;
};

class CNewUIGuardWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;
    enum Tab { TAB_INFO = 0, TAB_REGISTER = 1, TAB_LIST = 2 };

    ~CNewUIGuardWindow() override;
    int GetInterfaceId() const override { return 22; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The guard's talk answer (B2 00); a frame too short for its fields leaves the record as it was.
    bool SetSiegeInfo(const uint8_t* packet);
    const SiegeInfo& GetSiegeInfo() const { return m_SiegeInfo; }
    void ClearDeclareGuildList() { m_DeclareGuilds.Clear(); }
    void AddDeclareGuild(const char* name, int32_t number, uint8_t flag, uint8_t count) {
        m_DeclareGuilds.AddText(name, number, flag, count);
    }
    void SortDeclareGuildList() { m_DeclareGuilds.SortByValue(); }
    void ClearSiegeGuildList() { m_SiegeGuilds.Clear(); }
    void AddSiegeGuild(const char* name, uint8_t firstFlag, uint8_t secondFlag, int32_t number) {
        m_SiegeGuilds.AddText(name, firstFlag, secondFlag, number);
    }

    int GetCurrentTab() const { return m_iCurrentTab; }
    VORN3B::CNewUIRadioGroupButton& GetTabs() { return m_Tabs; }
    VORN3B::CNewUIButton& GetRegisterButton() { return m_RegisterButton; }
    VORN3B::CNewUIButton& GetMarkButton() { return m_MarkButton; }
    VORN3B::CNewUIButton& GetGiveUpButton() { return m_GiveUpButton; }
    CUIBCDeclareGuildListBox& GetDeclareGuilds() { return m_DeclareGuilds; }
    CUIBCGuildListBox& GetSiegeGuilds() { return m_SiegeGuilds; }

    // Each button takes clicks only while its page shows it.
    bool IsRegisterButtonShown() const;
    bool IsMarkButtonShown() const;
    bool IsGiveUpButtonShown() const;

private:
    bool BtnProcess();
    void UpdateRegisterTab();
    void UpdateListTab();
    void RenderFrame();
    void RenderInfoTab(int top);
    void RenderRegisterTab(int top);
    void RenderListTab(int top);
    // Whether the state shows the declared list (1, 3) or the siege list (5, 6).
    bool ShowsDeclareList() const { return m_SiegeInfo.state == 1 || m_SiegeInfo.state == 3; }
    bool ShowsSiegeList() const { return m_SiegeInfo.state == 5 || m_SiegeInfo.state == 6; }

    VORN3B::CNewUIRadioGroupButton m_Tabs;
    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIButton m_RegisterButton;
    VORN3B::CNewUIButton m_MarkButton;
    VORN3B::CNewUIButton m_GiveUpButton;
    CUIBCDeclareGuildListBox m_DeclareGuilds;
    CUIBCGuildListBox m_SiegeGuilds;
    SiegeInfo m_SiegeInfo = {};
    int m_iCurrentTab = TAB_INFO;
    CNpcWindowImages m_Images;
    VORN3B::CWindowImageSet m_ScrollImages;
};

CNewUIGuardWindow* GetNewUIGuardWindow();
