// The siege guard window: the talk answer's siege record, the three tabs with their requests, the
// registration, mark and give-up buttons, and the two guild lists.
#include "ui/windows/siege/guard_window.h"

#include <cstring>
#include <string>

#include "core/packet_reader.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "ui/windows/siege/guards_man.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"

namespace {

// Keeps one siege record, filled by SetSiegeInfo, whose state number decides which texts, buttons
// and guild list the tabs show. Opening the window returns to the information tab and asks for the
// guild's registration data with B2 03's request; Update notices a tab change and asks for the
// list that fits the state. Clicks go through UpdateMouseEvent to the current tab, and Render
// draws that same tab. The registration and the marks are read from g_GuardsMan and the guild rank
// from g_pHero in each frame, so a change there shows without any call to this window.
constexpr int TEX_TAB = 31466, TEX_CAPTION = 31329;
constexpr uint8_t kGuildMaster = 0x80;
// Moves the texts and table frames of the tabs only; the buttons have their own heights in Create
// and must be moved along with it.
constexpr int kPageTop = 125;
constexpr int kPageUp = 0x21, kPageDown = 0x22;  // the virtual keys the window system maps them to
const uint32_t kGreyed = MakeColorRGBA(100, 100, 100, 255);
const WindowImage kImages[] = {{31367, "Interface\\newui_exit_00.tga"},
                               {TEX_TAB, "Interface\\newui_guild_tab04.tga"},
                               {TEX_CAPTION, "Interface\\newui_btn_empty_very_small.tga"},
                               {31272, "Interface\\newui_scroll_on.tga"},
                               {31273, "Interface\\newui_scroll_off.tga"}};
// Kept apart from kImages because these are loaded with the nearest filter, which is set for a
// whole list.
const WindowImage kScrollImages[] = {{31269, "Interface\\newui_scrollbar_up.tga"},
                                     {31270, "Interface\\newui_scrollbar_m.tga"},
                                     {31271, "Interface\\newui_scrollbar_down.tga"}};

// Texts of the information tab's state line, states -1 to 9.
constexpr int kStateTexts[] = {1535, 1535, 1536, 1537, 1538, 1539, 1540, 1541, 1542, 1543, 1544};
// The index is shifted by one to make room for state -1: state 5 reads entry 6, which is 1540.
// Outside -1 to 9 the result is 0, which RenderInfoTab takes as no line to draw.
int StateText(int state) { return state >= -1 && state <= 9 ? kStateTexts[state + 1] : 0; }

bool IsHeroGuildMaster() { return g_pHero && g_pHero->GuildStatus == kGuildMaster; }

void Line(int x, int y, const std::string& text) { CUIRenderText::GetInstance()->RenderText(x, y, text.c_str(), 190, 0, 3); }
void Line(int x, int y, int text) { CUIRenderText::GetInstance()->RenderText(x, y, g_TextTable.GetText(text), 190, 0, 3); }

// The numbers go in as year, month, day, hour, minute, so the text's placeholders have to stand in
// that order.
std::string DateLine(int text, const SiegeDate& d) {
    const int64_t v[5] = {d.year, d.month, d.day, d.hour, d.minute};
    return FormatTextNumbers(g_TextTable.GetText(text), v, 5);
}

// Takes six bytes in packet order, the year first with its high byte leading: 07 D0 gives 2000.
// Each call moves the reader on, so the order of the statements is the layout.
SiegeDate ReadDate(PacketReader& r) {
    SiegeDate d{};
    d.year = r.WordBE();
    d.month = r.Byte();
    d.day = r.Byte();
    d.hour = r.Byte();
    d.minute = r.Byte();
    return d;
}

// The bottom edge has its own absolute y and does not follow from the height. With a height of 255
// from y - 14 the sides end at y + 241, and the 14-high edge placed at y + 232 covers their ends;
// change both values together.
void RenderTableFrame(int x, int y, int height, int bottom) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderImage(31346, fx + 11, fy, 14, static_cast<float>(height));
    RenderImage(31347, fx + 166, fy, 14, static_cast<float>(height));
    RenderImage(31344, fx + 14, fy, 161, 14);
    RenderImage(31345, fx + 14, static_cast<float>(bottom), 161, 14);
}

}  // namespace

// Null when there is no window system, or when window 22 is absent or of another type, so callers
// have to check.
CNewUIGuardWindow* GetNewUIGuardWindow() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUIGuardWindow*>(ui->GetNewUIWindow(22)) : nullptr;
}

CNewUIGuardWindow::~CNewUIGuardWindow() { Release(); }

bool CNewUIGuardWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages, NPC_FRAME_TOP, true);
    m_ScrollImages.Load(kScrollImages, kWindowImageNearest);
    m_Tabs.CreateButtons(3, TEX_TAB, false);
    m_Tabs.SetButtonTexts({g_TextTable.GetText(1448), g_TextTable.GetText(1439), g_TextTable.GetText(1449)});
    m_Tabs.SetButtonsPos(true, x + 12, y + 84, 56, 22, 1);
    // Brings the highlighted tab in line with m_iCurrentTab; the group and the field are separate
    // and must be set together, as OpeningProcess does too.
    m_Tabs.SelectButton(m_iCurrentTab);
    SetNpcExitButton(m_CloseButton, x, y);
    SetNpcCaptionButton(m_RegisterButton, TEX_CAPTION, x + 68, y + 120, 53, 23, g_TextTable.GetText(1435));
    SetNpcCaptionButton(m_MarkButton, TEX_CAPTION, x + 68, y + 200, 53, 23, g_TextTable.GetText(1439));
    SetNpcCaptionButton(m_GiveUpButton, TEX_CAPTION, x + 68, y + 370, 53, 23, g_TextTable.GetText(1549));
    Show(false);
    return true;
}

void CNewUIGuardWindow::Release() {
    m_ScrollImages.Unload();
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIGuardWindow::OpeningProcess() {
    m_iCurrentTab = TAB_INFO;
    m_Tabs.SelectButton(TAB_INFO);
    SendByteRequest(0xB2, {0x03});
}

// The lists are emptied but the siege record stays, so the next opening draws the last known
// record until a new one is set.
bool CNewUIGuardWindow::ClosingProcess() {
    m_DeclareGuilds.Clear();
    m_SiegeGuilds.Clear();
    SendByteRequest(0x31, {});
    return true;
}

// Fills a local record and stores it only once every field has been read, so a short frame cannot
// leave a half-updated one. The fields take 41 bytes from offset 5: the state 1, three dates 18,
// the names 8 and 10, the seconds 4. A frame therefore needs at least 46 bytes.
bool CNewUIGuardWindow::SetSiegeInfo(const uint8_t* packet) {
    if (!packet) return false;
    PacketReader r = FrameReader(packet);
    SiegeInfo info{};
    r.Seek(5);
    // The signed cast turns the byte FF into state -1; read as unsigned it would be 255 and match
    // no state.
    info.state = static_cast<int8_t>(r.Byte());
    info.stateStart = ReadDate(r);
    info.stateEnd = ReadDate(r);
    info.siegeStart = ReadDate(r);
    r.Bytes(reinterpret_cast<uint8_t*>(info.ownerGuild), 8);
    r.Bytes(reinterpret_cast<uint8_t*>(info.ownerMaster), 10);
    info.secondsLeft = r.DwordBE();
    if (r.Overrun()) return false;
    // The names fill their 8 and 10 bytes without a guaranteed end, so each array has one byte
    // more and is terminated here.
    info.ownerGuild[8] = '\0';
    info.ownerMaster[10] = '\0';
    m_SiegeInfo = info;
    return true;
}

// These conditions repeat the branches of state 1 in RenderRegisterTab, so a change to one needs
// the other. Whether the hero's guild or alliance owns the castle is not asked here: the button
// then counts as shown but is drawn locked.
bool CNewUIGuardWindow::IsRegisterButtonShown() const {
    return m_iCurrentTab == TAB_REGISTER && m_SiegeInfo.state == 1 && IsHeroGuildMaster() && !g_GuardsMan.IsRegistered();
}

// Unlike registering and giving up, handing in a mark does not need the guild master's rank.
bool CNewUIGuardWindow::IsMarkButtonShown() const {
    return m_iCurrentTab == TAB_REGISTER && m_SiegeInfo.state == 3 && g_GuardsMan.IsRegistered();
}

// State 2 has no guild list, so there the button stands alone on the list tab.
bool CNewUIGuardWindow::IsGiveUpButtonShown() const {
    return m_iCurrentTab == TAB_LIST && g_GuardsMan.IsRegistered() && m_SiegeInfo.state >= 1 && m_SiegeInfo.state <= 3 &&
           IsHeroGuildMaster();
}

bool CNewUIGuardWindow::Update() {
    if (!IsVisible()) return true;
    const int tab = m_Tabs.UpdateMouseEvent();
    // A negative result means no tab was chosen in this frame. Choosing the current tab again also
    // ends here, so the list is not asked for twice.
    if (tab < 0 || tab == m_iCurrentTab) return true;
    m_iCurrentTab = tab;
    if (tab != TAB_LIST) return true;
    // States 1 and 3 ask for the declared guilds, 5 and 6 for the guilds taking part. In the other
    // states nothing is requested, since RenderListTab draws no list for them.
    if (ShowsDeclareList()) SendByteRequest(0xB4, {});
    else if (ShowsSiegeList()) SendByteRequest(0xB5, {});
    return true;
}

bool CNewUIGuardWindow::BtnProcess() { return CloseNpcWindowOnExit(GetInterfaceId(), GetX(), GetY(), m_CloseButton); }

bool CNewUIGuardWindow::UpdateMouseEvent() {
    if (m_iCurrentTab == TAB_REGISTER) UpdateRegisterTab();
    else if (m_iCurrentTab == TAB_LIST) UpdateListTab();
    if (BtnProcess()) return false;
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

void CNewUIGuardWindow::UpdateRegisterTab() {
    // A button the page does not show takes no click, though its lock is the one it was last drawn with.
    if (IsRegisterButtonShown() && m_RegisterButton.UpdateMouseEvent()) {
        if (g_GuardsMan.CanRegisterSiege()) SendByteRequest(0xB2, {0x01});
        else OpenLayoutMsgBox<VORN3B::CSiegeLevelMsgBoxLayout>();
    }
    if (IsMarkButtonShown() && m_MarkButton.UpdateMouseEvent()) {
        const int slot = g_GuardsMan.FindMarkSlot();
        // Without a mark to hand in the slot is -1 and nothing is sent; cast to a byte, that would
        // name slot 255.
        if (slot != -1) SendByteRequest(0xB2, {0x04, static_cast<uint8_t>(slot)});
    }
}

void CNewUIGuardWindow::UpdateListTab() {
    if (ShowsDeclareList() || ShowsSiegeList()) {
        // Exactly one of the two pointers is set within this block, so the else branches may use
        // siege without a check.
        CUITextListBox<BCDECLAREGUILD_TEXT>* declared = ShowsDeclareList() ? &m_DeclareGuilds : nullptr;
        CUITextListBox<BCGUILD_TEXT>* siege = declared ? nullptr : &m_SiegeGuilds;
        if (declared) declared->UpdateMouse();
        else siege->UpdateMouse();
        // The Page keys scroll by the box's own line number, up as positive and down as negative.
        // Page Up wins if both are pressed.
        const int lines = declared ? declared->GetLineNum() : siege->GetLineNum();
        int scroll = 0;
        if (IsKeyPressed(kPageUp)) scroll = lines;
        else if (IsKeyPressed(kPageDown)) scroll = -lines;
        if (scroll && declared) declared->Scroll(scroll);
        else if (scroll) siege->Scroll(scroll);
    }
    // The button only opens the message box; no give-up request is sent from this window code.
    if (IsGiveUpButtonShown() && m_GiveUpButton.UpdateMouseEvent())
        OpenLayoutMsgBox<VORN3B::CSiegeGiveUpMsgBoxLayout>();
}

bool CNewUIGuardWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

bool CNewUIGuardWindow::Render() {
    RenderFrame();
    // In state 1 the tab is captioned 1435, like the register button, and in all other states
    // 1439, like the mark button. The caption set in Create is thus replaced before the first
    // draw.
    if (VORN3B::CNewUIRadioButton* tab = m_Tabs.GetButton(TAB_REGISTER))
        tab->SetCaption(g_TextTable.GetText(m_SiegeInfo.state == 1 ? 1435 : 1439));
    m_Tabs.Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    // RenderFrame leaves the bold font selected, so the normal one is set again before the tab's
    // lines.
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    switch (m_iCurrentTab) {
    case TAB_INFO: RenderInfoTab(kPageTop); break;
    case TAB_REGISTER: RenderRegisterTab(kPageTop); break;
    case TAB_LIST: RenderListTab(kPageTop); break;
    default: break;
    }
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUIGuardWindow::RenderFrame() {
    const int x = GetX(), y = GetY();
    RenderNpcWindowFrame(x, y);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    text->RenderText(x + 15, y + 13, g_TextTable.GetText(1445), 160, 0, 3);
    // An empty name is replaced by text 1361. The record starts zeroed, so this also covers the
    // time before the first answer.
    const char* master = m_SiegeInfo.ownerMaster[0] ? m_SiegeInfo.ownerMaster : g_TextTable.GetText(1361);
    const char* guild = m_SiegeInfo.ownerGuild[0] ? m_SiegeInfo.ownerGuild : g_TextTable.GetText(1361);
    Line(x, y + 50, FormatTextName(g_TextTable.GetText(1446), master));
    Line(x, y + 65, FormatTextName(g_TextTable.GetText(1447), guild));
}

void CNewUIGuardWindow::RenderInfoTab(int top) {
    const int x = GetX(), y = GetY() + top;
    const SiegeInfo& s = m_SiegeInfo;
    Line(x, y, DateLine(1533, s.stateStart));
    Line(x, y + 14, DateLine(1534, s.stateEnd));
    if (const int state = StateText(s.state)) Line(x, y + 28, state);
    // From state 7 on the siege start and the time left are dropped, and only the state's dates
    // and its line remain.
    if (s.state >= 7) return;
    Line(x, y + 63, 1545);
    Line(x, y + 77, DateLine(1546, s.siegeStart));
    // Split into hours, minutes and seconds: 3725 gives 1, 2 and 5. The hours are not wrapped at
    // 24, so 90000 seconds show as 25 hours.
    const int64_t left[3] = {s.secondsLeft / 3600, s.secondsLeft % 3600 / 60, s.secondsLeft % 60};
    Line(x, y + 112, FormatTextNumbers(g_TextTable.GetText(1421), left, 3));
}

void CNewUIGuardWindow::RenderRegisterTab(int top) {
    const int x = GetX(), y = GetY() + top;
    CUIRenderText* text = CUIRenderText::GetInstance();
    switch (m_SiegeInfo.state) {
    case 1:
        if (!IsHeroGuildMaster()) Line(x, y, 1320);
        else if (g_GuardsMan.IsRegistered()) Line(x, y, 1547);
        else {
            // The castle's owner and his alliance see the button greyed. The lock set here stays
            // on the button and is what the next click test in UpdateRegisterTab meets.
            SetNpcButtonEnabled(m_RegisterButton, !IsHeroGuildOrAlliance(m_SiegeInfo.ownerGuild), kGreyed);
            m_RegisterButton.Render();
        }
        break;
    case 3:
        if (!g_GuardsMan.IsRegistered()) {
            Line(x, y, 1514);
            break;
        }
        Line(x, y, 1436);
        Line(x, y + 30, FormatTextNumber(g_TextTable.GetText(1437), g_GuardsMan.GetMarkCount()));
        Line(x, y + 44, FormatTextNumber(g_TextTable.GetText(1438), g_GuardsMan.GetRegMarkCount()));
        // With no marks left the button stays visible but locked, so the two counts above it
        // explain why.
        SetNpcButtonEnabled(m_MarkButton, g_GuardsMan.GetMarkCount() > 0, kGreyed);
        m_MarkButton.Render();
        break;
    case 4:
        text->SetFont(g_hFontBold);
        Line(x, y, 1440);
        Line(x, y + 14, 1441);
        break;
    case 8:
        text->SetFont(g_hFontBold);
        Line(x, y, 1442);
        break;
    case -1: case 0: Line(x, y, 1535); break;
    case 2: Line(x, y, 1548); break;
    // These states reuse the information tab's state line, so a change in kStateTexts shows on
    // both tabs.
    case 5: case 6: case 7: case 9: Line(x, y, StateText(m_SiegeInfo.state)); break;
    default: break;
    }
}

void CNewUIGuardWindow::RenderListTab(int top) {
    const int x = GetX(), y = GetY() + top;
    CUIRenderText::GetInstance()->SetFont(g_hFontBold);
    if (ShowsDeclareList()) {
        EnableAlphaBlend(true);
        gl.Color4f(1, 1, 1, 1);
        RenderTableFrame(x, y - 14, 255, y + 232);
        m_DeclareGuilds.Render();
    } else if (ShowsSiegeList()) {
        EnableAlphaBlend(true);
        gl.Color4f(1, 1, 1, 1);
        // The list's frame is 40 shorter than that of the declared list, which makes room for the
        // second, 25-high frame below it.
        RenderTableFrame(x, y - 14, 215, y + 192);
        RenderTableFrame(x, y + 220, 25, y + 237);
        m_SiegeGuilds.Render();
    } else if (m_SiegeInfo.state == 8) {
        Line(x, y, 1442);
    }
    if (IsGiveUpButtonShown()) {
        // No condition is left to test here, as IsGiveUpButtonShown has already checked the rank,
        // the registration and the state.
        SetNpcButtonEnabled(m_GiveUpButton, true, kGreyed);
        m_GiveUpButton.Render();
    }
}

void CNewUIGuardWindow::VisitPictures(AssetLoadVisitor& visitor) {
    // Both lists go in with the same arguments as in Create; a picture added to only one of the
    // two places would miss the read-ahead or be read for nothing.
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP, true);
    VisitWindowImages(visitor, kScrollImages, kWindowImageNearest);
}
