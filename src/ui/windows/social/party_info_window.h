// The party window (interface 3): the party's members (tab 0), the registration of the own party in
// the party search (tab 1) and the list of registered parties (tab 2).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/asset_loads.h"
#include "data/party_list.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_check_box.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_radio_button.h"
#include "ui/framework/new_ui_scroll_bar.h"

constexpr int PARTY_SEARCH_CLASSES = 7;
constexpr int PARTY_SEARCH_ROWS = 13;
// As many entries as one list message can carry.
constexpr size_t PARTY_SEARCH_LIST_MAX = 0xFFFF / 48;

// One party registered in the party search.
struct PartySearchEntry {
    int32_t id;  // its place in the list as received
    char leaderName[11];
    int32_t world;
    int32_t x, y;
    int32_t levelRange;
    int32_t level;
    uint8_t classes[PARTY_SEARCH_CLASSES];  // 1 = wanted
    uint8_t reserved[4];
    uint8_t hasPassword;
    int32_t memberCount;
    int32_t rowX, rowY;  // where the displayed list puts it
};

// The hovered party's tooltip lines in the shared tooltip buffer: leader, the level span (clamped to
// 1..400), the wanted classes and the password note; returns the lines written.
int WritePartySearchTooltip(const PartySearchEntry& entry);

class CNewUIPartyInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 3; }
    float GetLayerDepth() override { return 2.4f; }
    CNewUIPartyInfoWindow();
    ~CNewUIPartyInfoWindow() override { Release(); }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    void SetPartyExist(bool exist) { m_bPartyExist = exist; }
    // Leaves the party (or removes member `index`, for the leader); silent in the cursed temple.
    bool RequestLeaveParty(int index);
    // The password box back at 60 x 14 after a change of resolution.
    void ResizePasswordBox();
    // After a map-server join: not registered, the register caption 3436, the placeholder back.
    void ResetPartySearchRegistration();
    void RequestRegisterParty();
    void RequestJoinParty(const char* leaderName, const char* password, bool withPassword);
    void SetPartySearchList(const std::vector<PartySearchEntry>& list) { m_FullList = list; }
    void GetPasswordText(char (&buffer)[20]);

    CUITextInputBox& GetPasswordBox() { return m_PasswordBox; }
    const std::string& GetButtonText() const { return m_strRegisterCaption; }
    int GetCurrentTab() const { return m_iCurrentTab; }
    bool IsRegistered() const { return m_bRegistered; }
    int GetLevelRange() const { return m_iLevelRange; }
    const std::vector<PartySearchEntry>& GetDisplayedList() const { return m_DisplayedList; }
    const std::vector<PartySearchEntry>& GetFullList() const { return m_FullList; }
    const char* GetStoredLeaderName() const { return m_szJoinLeader; }
    int GetHoveredEntry() const { return m_iHoveredEntry; }
    // Controls, for the tests that click them.
    VORN3B::CNewUIButton& GetMemberButton(int i) { return m_MemberButtons[i]; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }
    VORN3B::CNewUIButton& GetRegisterButton() { return m_RegisterButton; }
    VORN3B::CNewUIButton& GetUpdateButton() { return m_UpdateButton; }
    VORN3B::CNewUIButton& GetLevelMinusButton() { return m_LevelMinus; }
    VORN3B::CNewUIButton& GetLevelPlusButton() { return m_LevelPlus; }
    VORN3B::CNewUIButton& GetJoinButton(int row) { return m_JoinButtons[row]; }
    VORN3B::CNewUICheckBox& GetClassBox(int i) { return m_ClassBoxes[i]; }
    VORN3B::CNewUICheckBox& GetPasswordFilter() { return m_FilterBoxes[0]; }
    VORN3B::CNewUICheckBox& GetSameWorldFilter() { return m_FilterBoxes[1]; }
    VORN3B::CNewUICheckBox& GetFullPartyFilter() { return m_FilterBoxes[2]; }
    VORN3B::CNewUIScrollBar& GetScrollBar() { return m_ScrollBar; }
    void SelectTab(int tab);

private:
    void LoadImages();
    void UnloadImages();
    void InitControls();
    bool UpdateButtons();
    bool UpdateRegisterButtons();
    void UpdateSearchButtons();
    void UpdatePasswordBox();
    void UpdateSearchList();
    void UpdateSearchMouse();
    int ShownRows() const;  // the displayed entries that get a row, at most a page
    void RenderMembers();
    void RenderMember(int i, const PARTY_MEMBER& member, bool showButton);
    void RenderTableFrame(int x, int y, int width, int height, int tabWidth, int tabHeight);
    void RenderRegisterTab();
    void RenderSearchList();
    void RenderFilterPanel();

    VORN3B::CNewUIRadioGroupButton m_Tabs;
    VORN3B::CNewUICheckBox m_ClassBoxes[PARTY_SEARCH_CLASSES];
    VORN3B::CNewUICheckBox m_FilterBoxes[3];
    VORN3B::CNewUIButton m_RegisterButton, m_UpdateButton, m_CloseButton;
    VORN3B::CNewUIButton m_MemberButtons[MAX_PARTY_MEMBERS];
    VORN3B::CNewUIButton m_LevelMinus, m_LevelPlus, m_FilterToggle;
    VORN3B::CNewUIButton m_JoinButtons[PARTY_SEARCH_ROWS];
    CUITextInputBox m_PasswordBox;
    bool m_bPartyExist = false;
    int m_iCurrentTab = 0;
    bool m_bListRequestPending = true;
    bool m_bRegistered = false;
    uint8_t m_Reserved[3] = {};
    int m_iLevelRange = 130;
    bool m_bFilterPanelOpen = false;
    int m_iRowsPerPage = PARTY_SEARCH_ROWS;
    int m_iListX = 0, m_iListY = 0, m_iListWidth = 173, m_iListHeight = 280;
    VORN3B::CNewUIScrollBar m_ScrollBar;
    int m_iHoveredEntry = -1;
    std::vector<PartySearchEntry> m_DisplayedList;
    uint32_t m_dwLastRegistration = 0;
    std::vector<PartySearchEntry> m_FullList;
    char m_szJoinLeader[11] = {};
    std::string m_strRegisterCaption;
    bool m_bImagesLoaded = false;
};
