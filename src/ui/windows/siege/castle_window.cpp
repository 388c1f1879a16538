// The castle management window: its controls, the opening's three castle requests, the page handlers
// that pick a gate or statue and confirm an action, and the grouped amounts of its texts.
#include "ui/windows/siege/castle_window.h"

#include <cstdio>

#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "data/items/mix_recipes.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/events/castle_msgbox_layouts.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"

namespace {

// Runs the castle window's gate, statue and tax pages and hands its mix tab over to the mix
// window. Update stores the clicked tab in m_iCurrentTab, and UpdateMouseEvent uses it to choose
// the page handler. The handlers share g_SenatusInfo, which holds the selected gate and statue and
// the two rates. A castle action is not sent from the page: its handler stores the action code and
// opens a box for it. Opening the window resets the selections and asks the server for castle
// data.
constexpr int TEX_TAB = 31466, TEX_CAPTION = 31329, TEX_RATE_UP = 31432, TEX_RATE_DOWN = 31433;
constexpr int kMixWindow = 9, kCastleMixType = 3;
const WindowImage kImages[] = {{31367, "Interface\\newui_exit_00.tga"},
                               {TEX_TAB, "Interface\\newui_guild_tab04.tga"},
                               {31410, "Interface\\newui_myquest_Line.tga"},
                               {TEX_CAPTION, "Interface\\newui_btn_empty_very_small.tga"},
                               {31402, "Interface\\newui_item_money2.tga"},
                               {TEX_RATE_UP, "Interface\\newui_Bt_scroll_up.jpg"},
                               {TEX_RATE_DOWN, "Interface\\newui_Bt_scroll_dn.jpg"}};

// Text 1553 with the step and the price; only the price is an amount.
std::string UpgradeLine(int step, int64_t price) { return CNewUICastleWindow::FormatGrouped(1553, {step, price}, 1); }

// The step count shown for an upgrade of the level: gates 2, 3, 4 and statues 3, 5, 7.
int UpgradeStep(int level, bool statue) {
    // Levels outside 0 to 2 are clamped, so the step never leaves the listed values. Level 5
    // becomes 2 and gives 4 for a gate (2 + 2) or 7 for a statue (3 + 2 * 2); level -1 counts as
    // 0.
    const int at = level < 0 ? 0 : level > 2 ? 2 : level;
    return statue ? 3 + 2 * at : 2 + at;
}

// Swaps only the first place where the plain digits occur, and leaves the text alone when they are
// absent. With two equal amounts the first call groups the first one, so the next call finds the
// second, which is still plain.
void InsertGrouped(std::string& text, const std::string& plain, const std::string& grouped) {
    const size_t at = text.find(plain);
    if (at == std::string::npos) return;
    text = text.substr(0, at) + grouped + text.substr(at + plain.size());
}

}  // namespace

// Gives null before the window system exists, and also when window 23 is not made or is of another
// type, so callers must test the result.
CNewUICastleWindow* GetNewUICastleWindow() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUICastleWindow*>(ui->GetNewUIWindow(23)) : nullptr;
}

// Works on text that is already formatted: the value is printed again as plain digits, and that
// string is looked up and replaced. It therefore has to be the same value that was formatted into
// the text.
void CNewUICastleWindow::InsertDigitGrouping(std::string& text, int32_t value) {
    char plain[16], grouped[32];
    std::snprintf(plain, sizeof plain, "%d", value);
    FormatDecimalNumber(value, grouped, sizeof grouped, 0);
    // The text is cut to 255 characters before the search, so a number that lies beyond the cut is
    // not grouped.
    if (text.size() > 255) text.resize(255);
    InsertGrouped(text, plain, grouped);
}

std::string CNewUICastleWindow::FormatGrouped(int text, std::initializer_list<int64_t> values, size_t firstAmount) {
    std::string line = FormatTextNumbers(g_TextTable.GetText(text), values.begin(), static_cast<int>(values.size()));
    // Values before firstAmount stay plain. For {2, 1000000} with firstAmount 1, the step 2 is
    // skipped and only the price is grouped. Each amount is narrowed to 32 bits here, so it must
    // not exceed 2147483647.
    for (size_t i = firstAmount; i < values.size(); ++i) InsertDigitGrouping(line, static_cast<int32_t>(values.begin()[i]));
    return line;
}

// The 64-bit counterpart of InsertDigitGrouping, with the same search and the same cut. The
// longest value, -9223372036854775808, takes 20 characters and the end mark, which fits the
// 24-byte buffer.
void CNewUICastleWindow::InsertDigitGrouping64(std::string& text, int64_t value) {
    char plain[24], grouped[40];
    std::snprintf(plain, sizeof plain, "%lld", static_cast<long long>(value));
    FormatNumber64(value, grouped, sizeof grouped);
    if (text.size() > 255) text.resize(255);
    InsertGrouped(text, plain, grouped);
}

CNewUICastleWindow::~CNewUICastleWindow() { Release(); }

bool CNewUICastleWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages, NPC_FRAME_TOP, true);
    m_Tabs.CreateButtons(4, TEX_TAB, false);
    // The captions must follow the order of the TAB_ values, because the index of the clicked tab
    // is stored directly as the current page.
    m_Tabs.SetButtonTexts({Text(1589), Text(1590), Text(1591), Text(1640)});
    m_Tabs.SetButtonsPos(true, x + 12, y + 32, 40, 22, 1);
    m_Tabs.SelectButton(m_iCurrentTab);
    SetNpcExitButton(m_ExitButton, x, y);
    // Each row holds a button, its offset from the window's corner and its caption's text number.
    // The three upgrade buttons share caption 1550, so only their position tells them apart.
    const struct {
        int button, dx, dy, caption;
    } kCaptionButtons[] = {{BTN_BUY, 68, 250, 1558},     {BTN_REPAIR, 110, 260, 1559},  {BTN_HP, 110, 310, 1550},
                     {BTN_DEFENSE, 110, 334, 1550}, {BTN_RECOVERY, 110, 358, 1550}, {BTN_APPLY, 120, 133, 1106},
                     {BTN_WITHDRAW, 120, 322, 236}};
    for (const auto& c : kCaptionButtons)
        SetNpcCaptionButton(m_Buttons[c.button], TEX_CAPTION, x + c.dx, y + c.dy, 53, 23, g_TextTable.GetText(c.caption));
    // The arrows share one column and are 13 high, so each down arrow starts where its up arrow
    // ends: 73 + 13 = 86 and 101 + 13 = 114.
    const struct {
        int button, picture, dy;
    } kArrows[] = {{BTN_RATE1_UP, TEX_RATE_UP, 73}, {BTN_RATE1_DOWN, TEX_RATE_DOWN, 86},
                   {BTN_RATE2_UP, TEX_RATE_UP, 101}, {BTN_RATE2_DOWN, TEX_RATE_DOWN, 114}};
    for (const auto& a : kArrows) {
        m_Buttons[a.button].SetImageStates(true, a.picture, true, false, false);
        m_Buttons[a.button].SetButtonRect(x + 158, y + a.dy, 15, 13, 15, 13, 0);
    }
    Show(false);
    return true;
}

void CNewUICastleWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

// The page field and the tab control are separate states and must be set together, otherwise the
// highlighted tab and the page that takes the clicks would differ. Both selections go back to the
// first entry, so a reopened window does not keep the previous choice.
void CNewUICastleWindow::OpeningProcess() {
    m_iCurrentTab = TAB_GATE;
    m_Tabs.SelectButton(TAB_GATE);
    g_SenatusInfo.SelectGate(0);
    g_SenatusInfo.SelectStatue(0);
    SendByteRequest(0xB3, {0x01});
    SendByteRequest(0xB3, {0x02});
    SendByteRequest(0xB2, {0x08});
}

// The mix exit request goes out whichever tab was used, so this belongs to a real close and not to
// the switch to the mix window.
bool CNewUICastleWindow::ClosingProcess() {
    SendRequestMixExit();
    return true;
}

bool CNewUICastleWindow::Update() {
    if (!IsVisible()) return true;
    const int tab = m_Tabs.UpdateMouseEvent();
    // A negative index means that no tab was clicked in this pass, so the page stays as it is.
    if (tab < 0) return true;
    m_iCurrentTab = tab;
    if (tab == TAB_MIX) {
        // The mix window hides this one by its flag only: the mix window ends the talk when it closes.
        g_MixRecipeMgr.SetMixType(kCastleMixType);
        // The mix type is set before the window is shown, so that it opens with the castle type
        // already in place.
        CNewUISystem::GetInstance()->Show(kMixWindow);
    }
    return true;
}

bool CNewUICastleWindow::BtnProcess() { return CloseNpcWindowOnExit(GetInterfaceId(), GetX(), GetY(), m_ExitButton); }

bool CNewUICastleWindow::UpdateMouseEvent() {
    // The page handler runs before the exit button. The mix tab has no handler here, because its
    // work is done in the mix window.
    switch (m_iCurrentTab) {
    case TAB_GATE: UpdateGatePage(); break;
    case TAB_STATUE: UpdateStatuePage(); break;
    case TAB_TAX: UpdateTaxPage(); break;
    default: break;
    }
    if (BtnProcess()) return false;
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUICastleWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

// Returns the first clicked button in list order, or -1. The search stops at a hit, so the buttons
// after it are not polled in that pass, and one pass yields at most one action.
int CNewUICastleWindow::FirstClicked(const int* buttons, int count) {
    for (int i = 0; i < count; ++i)
        if (m_Buttons[buttons[i]].UpdateMouseEvent()) return buttons[i];
    return -1;
}

// The action code is stored before the box opens, so it is in place when the box is answered. The
// first two lines come as finished strings because they can carry formatted numbers, while the
// third is a text number looked up here. If no box is made, the lines are dropped.
void CNewUICastleWindow::OpenConfirmation(int action, const std::string& line1, const std::string& line2, int line3) {
    SetCastleAction(action);
    VORN3B::CNewUICommonMessageBox* box = OpenLayoutMsgBox<VORN3B::CCastleMsgBoxLayout>();
    if (!box) return;
    box->AddText(line1.c_str());
    box->AddText(line2.c_str());
    box->AddText(g_TextTable.GetText(line3));
}

void CNewUICastleWindow::UpdateGatePage() {
    const int x = GetX(), y = GetY();
    // An icon counts only inside this 160 by 165 area, so an icon moved in the table must stay
    // within it to remain clickable.
    if (g_bMouseLeftPressed && IsMouseInRect(x + 15, y + 73, 160, 165)) {
        for (int i = 0; i < SENATUS_GATES; ++i)
            if (IsMouseInRect(x + CASTLE_GATE_ICONS[i].dx, y + CASTLE_GATE_ICONS[i].dy, 24, 24)) {
                g_SenatusInfo.SelectGate(i);
                break;
            }
    }
    // Read after the icon test, so a click that changes the selection already decides which record
    // the buttons below work on. Without a record the page takes no button clicks.
    const SenatusNpcRecord* r = g_SenatusInfo.GetSelectedGate();
    if (!r) return;
    // A button takes clicks only while the page draws it.
    static const int kStanding[] = {BTN_REPAIR, BTN_HP, BTN_DEFENSE};
    static const int kDestroyed[] = {BTN_BUY};
    const int clicked = r->exists ? FirstClicked(kStanding, 3) : FirstClicked(kDestroyed, 1);
    // One price line serves both buying a destroyed gate and repairing a standing one; which of
    // the two applies depends on the exists flag.
    const std::string cost = CNewUICastleWindow::FormatGrouped(1617, {CSenatusInfo::GetRepairPrice(*r)});
    switch (clicked) {
    case BTN_BUY: OpenConfirmation(CASTLE_ACTION_GATE_BUY, Text(1551), cost, 1612); break;
    case BTN_REPAIR: OpenConfirmation(CASTLE_ACTION_GATE_REPAIR, Text(1552), cost, 1612); break;
    case BTN_HP:
        // A gate at HP level 1 shows step 3 (2 + 1) and the price 1000000 with its digits grouped.
        OpenConfirmation(CASTLE_ACTION_GATE_HP, Text(1555),
                         UpgradeLine(UpgradeStep(CSenatusInfo::GetGateHPLevel(*r), false), 1000000), 1554);
        break;
    case BTN_DEFENSE:
        OpenConfirmation(CASTLE_ACTION_GATE_DEFENSE, Text(1556),
                         UpgradeLine(UpgradeStep(CSenatusInfo::GetDefenseLevel(*r), false), 3000000), 1554);
        break;
    default: break;
    }
}

// Follows the same steps as the gate page, but with the statue's own selection, so picking a
// statue leaves the chosen gate alone. A standing statue also has the recovery button.
void CNewUICastleWindow::UpdateStatuePage() {
    const int x = GetX(), y = GetY();
    if (g_bMouseLeftPressed && IsMouseInRect(x + 15, y + 73, 160, 165)) {
        for (int i = 0; i < SENATUS_STATUES; ++i)
            if (IsMouseInRect(x + CASTLE_STATUE_ICONS[i].dx, y + CASTLE_STATUE_ICONS[i].dy, 24, 24)) {
                g_SenatusInfo.SelectStatue(i);
                break;
            }
    }
    const SenatusNpcRecord* r = g_SenatusInfo.GetSelectedStatue();
    if (!r) return;
    static const int kStanding[] = {BTN_REPAIR, BTN_HP, BTN_DEFENSE, BTN_RECOVERY};
    static const int kDestroyed[] = {BTN_BUY};
    const int clicked = r->exists ? FirstClicked(kStanding, 4) : FirstClicked(kDestroyed, 1);
    const std::string cost = CNewUICastleWindow::FormatGrouped(1617, {CSenatusInfo::GetRepairPrice(*r)});
    switch (clicked) {
    case BTN_BUY: OpenConfirmation(CASTLE_ACTION_STATUE_BUY, Text(1610), cost, 1612); break;
    case BTN_REPAIR: OpenConfirmation(CASTLE_ACTION_STATUE_REPAIR, Text(1611), cost, 1554); break;
    case BTN_HP:
        OpenConfirmation(CASTLE_ACTION_STATUE_HP, Text(1613),
                         UpgradeLine(UpgradeStep(CSenatusInfo::GetGateHPLevel(*r), true), 1000000), 1554);
        break;
    case BTN_DEFENSE:
        OpenConfirmation(CASTLE_ACTION_STATUE_DEFENSE, Text(1614),
                         UpgradeLine(UpgradeStep(CSenatusInfo::GetDefenseLevel(*r), true), 3000000), 1554);
        break;
    case BTN_RECOVERY:
        // Recovery reads its own level, separate from HP and defense. At level 2 the line shows
        // step 7 (3 + 2 * 2) and the price 5000000.
        OpenConfirmation(CASTLE_ACTION_STATUE_RECOVERY, Text(1615),
                         UpgradeLine(UpgradeStep(CSenatusInfo::GetStatueUpgradeLevel(*r), true), 5000000),
                         1554);
        break;
    default: break;
    }
}

// Needs no selected record. The arrows change the rates held in g_SenatusInfo by one and send
// nothing from here; Apply then opens a confirmation that shows the rates as they stand at that
// moment.
void CNewUICastleWindow::UpdateTaxPage() {
    static const int kTaxButtons[] = {BTN_APPLY, BTN_WITHDRAW, BTN_RATE1_UP, BTN_RATE1_DOWN, BTN_RATE2_UP, BTN_RATE2_DOWN};
    switch (FirstClicked(kTaxButtons, 6)) {
    case BTN_APPLY:
        OpenConfirmation(CASTLE_ACTION_TAX, FormatTextNumber(g_TextTable.GetText(1566), g_SenatusInfo.GetFirstRate()),
                         FormatTextNumber(g_TextTable.GetText(1567), g_SenatusInfo.GetSecondRate()), 1568);
        break;
    case BTN_WITHDRAW:
        // This box has its own layout and does not go through OpenConfirmation, so the action has
        // to be stored here before it opens.
        SetCastleAction(CASTLE_ACTION_WITHDRAW);
        OpenLayoutMsgBox<VORN3B::CCastleWithdrawMsgBoxLayout>();
        break;
    case BTN_RATE1_UP: g_SenatusInfo.ChangeFirstRate(+1); break;
    case BTN_RATE1_DOWN: g_SenatusInfo.ChangeFirstRate(-1); break;
    case BTN_RATE2_UP: g_SenatusInfo.ChangeSecondRate(+1); break;
    case BTN_RATE2_DOWN: g_SenatusInfo.ChangeSecondRate(-1); break;
    default: break;
    }
}

void CNewUICastleWindow::VisitPictures(AssetLoadVisitor& visitor) {
    // The arguments match those of the image load in Create and must change together with them, or
    // the read-ahead would cover a different set of pictures.
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP, true);
}
