// The castle management window (interface 23): the gate, statue and tax pages over the castle record,
// each change confirmed in a box before its request leaves, and the fourth tab that hands over to mixing.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_radio_button.h"

#include "ui/framework/senatus_info.h"
#include "ui/windows/npcs/npc_window_frame.h"

// The gate and statue icons' squares (24 x 24) on the castle map, from the window's origin.
struct CastleIconSquare {
    int dx, dy;
};
inline constexpr CastleIconSquare CASTLE_GATE_ICONS[SENATUS_GATES] = {{82, 108}, {64, 156}, {100, 156},
                                                                      {48, 208}, {82, 208},  {116, 208}};
inline constexpr CastleIconSquare CASTLE_STATUE_ICONS[SENATUS_STATUES] = {{82, 93}, {82, 138}, {64, 183}, {100, 183}};

// The pending action the open confirmation box carries out.
enum : int {
    CASTLE_ACTION_NONE = 0,
    CASTLE_ACTION_GATE_BUY = 1,
    CASTLE_ACTION_GATE_REPAIR = 2,
    CASTLE_ACTION_GATE_HP = 3,
    CASTLE_ACTION_GATE_DEFENSE = 4,
    CASTLE_ACTION_STATUE_BUY = 5,
    CASTLE_ACTION_STATUE_REPAIR = 6,
    CASTLE_ACTION_STATUE_HP = 7,
    CASTLE_ACTION_STATUE_DEFENSE = 8,
    CASTLE_ACTION_STATUE_RECOVERY = 9,
    CASTLE_ACTION_TAX = 10,
    CASTLE_ACTION_WITHDRAW = 11,
};

class CNewUICastleWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;
    enum Tab { TAB_GATE = 0, TAB_STATUE = 1, TAB_TAX = 2, TAB_MIX = 3 };

    ~CNewUICastleWindow() override;
    int GetInterfaceId() const override { return 23; }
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

    void SetCastleAction(int action) { m_iCastleAction = action; }
    int GetCastleAction() const { return m_iCastleAction; }
    int GetCurrentTab() const { return m_iCurrentTab; }

    // The first plain decimal occurrence of the value in the text rewritten with thousands separators;
    // a text without it stays as it is.
    static void InsertDigitGrouping(std::string& text, int32_t value);
    static void InsertDigitGrouping64(std::string& text, int64_t value);
    // The text used as a format with the values, the amounts from `firstAmount` on then grouped in order.
    static std::string FormatGrouped(int text, std::initializer_list<int64_t> values, size_t firstAmount = 0);

    enum Button {
        BTN_BUY, BTN_REPAIR, BTN_HP, BTN_DEFENSE, BTN_RECOVERY, BTN_APPLY, BTN_WITHDRAW,
        BTN_RATE1_UP, BTN_RATE1_DOWN, BTN_RATE2_UP, BTN_RATE2_DOWN, BUTTON_COUNT
    };
    VORN3B::CNewUIButton& GetButton(int which) { return m_Buttons[which]; }
    VORN3B::CNewUIRadioGroupButton& GetTabs() { return m_Tabs; }

private:
    bool BtnProcess();
    void UpdateGatePage();
    void UpdateStatuePage();
    void UpdateTaxPage();
    // The first of the page's buttons that clicks, or -1; a locked button never clicks.
    int FirstClicked(const int* buttons, int count);
    void OpenConfirmation(int action, const std::string& line1, const std::string& line2, int line3);

    void RenderFrame();
    // The dark strip behind a box's caption; the box round the caption and its rows, with the line
    // under the caption, drawn after them.
    void RenderBoxHeader(int left, int top, int width);
    void RenderBoxBorder(int left, int top, int width, int height);
    void RenderNpcIcon(int left, int top, const SenatusNpcRecord& record);
    void RenderRecordPage(bool statue);
    void RenderTaxPage();
    // The record's life and defence lines and the gains box; the statue adds its recovery lines.
    void RenderRecordLines(const SenatusNpcRecord& record, bool statue);

    VORN3B::CNewUIRadioGroupButton m_Tabs;
    VORN3B::CNewUIButton m_ExitButton;
    VORN3B::CNewUIButton m_Buttons[BUTTON_COUNT];
    int m_iCurrentTab = TAB_GATE;
    int m_iCastleAction = CASTLE_ACTION_NONE;
    CNpcWindowImages m_Images;
};

CNewUICastleWindow* GetNewUICastleWindow();
