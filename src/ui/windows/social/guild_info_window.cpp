// The guild information window: its tabs, buttons, requests and the guild data of the guild messages.
#include "ui/windows/social/guild_info_window.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/character_table.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/guild_mark_cache.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/guild_mark.h"
#include "net/game_session.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/guild_msgbox_layouts.h"
#include "ui/windows/social/guild_position_box.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/table_frame.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "ui/windows/window_frame.h"

// Shows the guild in three tabs, 0 for the guild, 1 for its members and 2 for the union, and turns
// their buttons into requests or message boxes. The window asks for its data when it opens or a
// tab is chosen; the answers come in through the Add and Set methods and these globals. The hero's
// rank and his guild-mark entry are looked up anew at each use and decide which controls act. A
// handler stores its target in the g_GuildTarget variables before it opens a box. Thumb dragging
// begins in the mouse pass but moves the lists while drawing.
GuildMemberInfo g_GuildMembers[MAX_GUILD_MEMBERS] = {};
// The starting value of -1 counts as an empty list in FindGuildMemberIndex and
// FirstGuildMemberName.
int32_t g_GuildMemberCount = -1;
int32_t g_GuildScore = 0;
// An index into g_GuildMembers, or -1 when FindGuildMemberIndex did not find the name.
int32_t g_GuildTargetMemberIndex = -1;
int32_t g_GuildTargetMemberStatus = 0;
// Eight characters and the closing zero.
char g_GuildTargetUnionName[9] = {};

namespace {

constexpr int kWindowId = 6;
constexpr int VK_LBUTTON = 1;
constexpr int SOUND_CLICK = 25;
constexpr int GL_LINEAR_FILTER = 0x2601;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;
constexpr int TEX_BACK = 31322, TEX_TOP = 31350, TEX_LEFT = 31352, TEX_RIGHT = 31353, TEX_BOTTOM = 31354,
              TEX_TAB_STRIP = 31467, TEX_TAB_CHOSEN = 31468, TEX_NOTICE_TAB = 31469, TEX_EXIT = 31367,
              TEX_BUTTON = 31327, TEX_SCROLL_UP = 31269, TEX_SCROLL_MIDDLE = 31270, TEX_SCROLL_DOWN = 31271,
              TEX_THUMB = 31272, TEX_THUMB_OFF = 31273, TEX_SCROLL_STRETCH = 31274, TEX_TABLE_TOP = 31344,
              TEX_TABLE_BOTTOM = 31345, TEX_TABLE_LEFT = 31346, TEX_TABLE_RIGHT = 31347;
constexpr int GL_NEAREST_FILTER = 0x2600;
// Loading and unloading both walk this table, so a picture added here is also released.
const struct {
    int id;
    const char* file;
} kImages[] = {{TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
               {TEX_TOP, "Interface\\newui_item_back01.tga"},
               {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
               {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
               {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
               {TEX_TAB_STRIP, "Interface\\newui_guild_tab01.tga"},
               {TEX_TAB_CHOSEN, "Interface\\newui_guild_tab02.tga"},
               {TEX_NOTICE_TAB, "Interface\\newui_guild_tab03.tga"},
               {TEX_TABLE_TOP, "Interface\\newui_item_table03(Up).tga"},
               {TEX_TABLE_BOTTOM, "Interface\\newui_item_table03(Dw).tga"},
               {TEX_TABLE_LEFT, "Interface\\newui_item_table03(L).tga"},
               {TEX_TABLE_RIGHT, "Interface\\newui_item_table03(R).tga"},
               {TEX_EXIT, "Interface\\newui_exit_00.tga"},
               {TEX_BUTTON, "Interface\\newui_btn_empty_small.tga"},
               {TEX_SCROLL_UP, "Interface\\newui_scrollbar_up.tga"},
               {TEX_SCROLL_MIDDLE, "Interface\\newui_scrollbar_m.tga"},
               {TEX_SCROLL_DOWN, "Interface\\newui_scrollbar_down.tga"},
               {TEX_THUMB, "Interface\\newui_scroll_on.tga"},
               {TEX_THUMB_OFF, "Interface\\newui_scroll_off.tga"},
               {TEX_SCROLL_STRETCH, "Interface\\newui_scrollbar_stretch.jpg"}};

// False without a hero, so the master's controls do nothing then.
bool HeroIsMaster() { return g_pHero && g_pHero->GuildStatus == GUILD_MASTER; }

// The hero's entry of the guild-mark cache; null while the hero has no guild.
const GuildMarkSlot* HeroGuild() {
    // A missing hero gives -1, which fails the range check just as a guild index outside the cache
    // does.
    const int i = g_pHero ? g_pHero->GuildIndex : -1;
    return i >= 0 && i < MAX_GUILD_MARKS ? &g_GuildMarks[i] : nullptr;
}

bool HeroHasUnion() {
    const GuildMarkSlot* g = HeroGuild();
    return g && g->unionName[0] != 0;
}

// A union carries the name of the guild that leads it, so equal names mark the leader.
bool HeroLeadsUnion() {
    const GuildMarkSlot* g = HeroGuild();
    return g && g->unionName[0] && std::strcmp(g->unionName, g->guildName) == 0;
}

// Opens the box that layout L builds and returns it, or null when it could not be opened; callers
// add lines only to a returned box. L's box must convert to the common message box, otherwise its
// holder has to be opened directly.
template <class L>
VORN3B::CNewUICommonMessageBox* Open() {
    CLayoutHolder<L> holder;
    return OpenMsgBox(&holder) ? L::GetMsgBox() : nullptr;
}

void OpenPosition() {
    CLayoutHolder<VORN3B::CGuild_ToPerson_PositionLayout> holder;
    OpenMsgBox(&holder);
}

}  // namespace

// Base class 4 adds a tenth of its leadership, and only that sum is capped. Each division rounds
// down by itself: level 255 with leadership 305 gives 25 + 30 = 55, not 56.
int GuildMemberCapacity(uint8_t classCode, int level, int leadership) {
    if (CCharacterManager::GetBaseClass(classCode) != 4) return level / 10;
    const int capacity = level / 10 + leadership / 10;
    return capacity > MAX_GUILD_MEMBERS ? MAX_GUILD_MEMBERS : capacity;
}

// The member list gets its size in RenderMemberTab instead.
CNewUIGuildInfoWindow::CNewUIGuildInfoWindow() {
    m_NoticeListBox.SetSize(160, 80);
    m_UnionListBox.SetSize(160, 80);
}

bool CNewUIGuildInfoWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    // The mark and the member rows are drawn through the system's render and item managers.
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!manager || !ui->GetNewUI3DRenderMng() || !ui->GetNewUIItemMng()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    SetPos(x, y);
    // The flag keeps a repeated Create from loading the pictures again; Release clears it.
    if (!m_bImagesLoaded) {
        VisitPictures(AssetLoader());
        m_bImagesLoaded = true;
    }
    for (VORN3B::CNewUIButton& b : m_Buttons) b.SetImageStates(true, TEX_BUTTON, true, false, false);
    m_Buttons[1].ChangeText(Text(1307));
    m_Buttons[2].ChangeText(Text(1308));
    m_Buttons[3].ChangeText(Text(1309));
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetToolTipText(Text(1002), true);
    // Also gives buttons 0, 4 and 5 their captions, which are not set above.
    PlaceButtons();
    Show(false);
    return true;
}

void CNewUIGuildInfoWindow::Release() {
    // The window outlives the game scene; a request pending when it ended gets no answer.
    m_bUnionListRequested = false;
    m_bDragging = false;
    if (m_bImagesLoaded)
        UnloadWindowImages(kImages);
    m_bImagesLoaded = false;
    CNewUIEmptyWindow::Release();
}

// Runs at Create and again in the mouse pass before the buttons are tested, so they follow the
// window's position, and button 0's caption follows the hero's rank.
void CNewUIGuildInfoWindow::PlaceButtons() {
    const int x = GetX(), y = GetY();
    m_Buttons[0].SetButtonRect(x + 100, y + 350, 64, 29, 64, 29, 0);
    m_Buttons[0].ChangeText(Text(HeroIsMaster() ? 188 : 189));
    // Buttons 1 to 3 start at x + 3, 64 and 125; being 64 wide, neighbours overlap by 3 pixels.
    for (int i = 1; i <= 3; ++i) m_Buttons[i].SetButtonRect(x + 3 + 61 * (i - 1), y + 360, 64, 29, 64, 29, 0);
    m_Buttons[4].SetButtonRect(x + 30, y + 230, 64, 29, 64, 29, 0);
    m_Buttons[4].ChangeText(Text(1422));
    m_Buttons[5].SetButtonRect(x + 100, y + 230, 64, 29, 64, 29, 0);
    m_Buttons[5].ChangeText(Text(1324));
    m_CloseButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
}

void CNewUIGuildInfoWindow::OpeningProcess() {
    // The window opens on the member tab whichever was chosen last, so the member list is
    // requested here as in SelectTab.
    m_iTab = 1;
    SendByteRequest(0x52, {});
}

bool CNewUIGuildInfoWindow::ClosingProcess() {
    // Forgets an unanswered union request, so the union tab can ask again after the next opening.
    m_bUnionListRequested = false;
    return true;
}

// Breaks a notice into at most five lines and adds those that are not empty. m_iNoticeLines counts
// the added lines, because DragThumb works out the scrolling distance from it.
void CNewUIGuildInfoWindow::AddGuildNotice(const char* text) {
    char lines[5][256] = {};
    const int count = WrapTextByWidthA(text, lines[0], 110, 5, 256, 0);
    for (int i = 0; i < count && i < 5; ++i) {
        if (!lines[i][0]) continue;
        m_NoticeListBox.AddText(lines[i]);
        ++m_iNoticeLines;
    }
    // Scrolls by the rows that do not fit: 12 rows with 5 visible give 7.
    m_NoticeListBox.Scroll(m_NoticeListBox.GetRowCount() - m_NoticeListBox.GetLineNum());
}

void CNewUIGuildInfoWindow::SetGuildName(const char* name8) {
    // The source must have 8 readable bytes but needs no closing zero; the member supplies its
    // own.
    std::memcpy(m_szGuildName, name8, 8);
    m_szGuildName[8] = 0;
}

// Fills only the list box. The buttons look members up in g_GuildMembers, so that table must hold
// the same names.
void CNewUIGuildInfoWindow::AddGuildMember(const GuildMemberInfo& m) {
    m_MemberListBox.AddText(m.Name, m.Number, m.Server, m.Status);
    m_MemberListBox.Scroll(-m_MemberListBox.GetLineNum());
}

void CNewUIGuildInfoWindow::AddUnionGuild(const uint8_t* mark, const char* name, int32_t memberCount) {
    m_UnionListBox.AddText(mark, name, memberCount);
    // The first guild to arrive ends the wait, and choosing the tab later may ask again.
    m_bUnionListRequested = false;
}

void CNewUIGuildInfoWindow::OnRelationshipRequest(uint8_t type, uint8_t kind, uint8_t keyHigh, uint8_t keyLow) {
    const uint8_t request[4] = {type, kind, keyHigh, keyLow};
    // With another box open the request is refused at once, before m_PendingRelationship is
    // touched, so a request still waiting for its answer is not overwritten.
    if (!VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty()) {
        SendRequestGuildRelationshipAnswer(request, false);
        return;
    }
    std::memcpy(m_PendingRelationship, request, sizeof request);
    // The key arrives high byte first: 0x12 and 0x34 make 0x1234.
    const int index = FindCharacterByKey(keyHigh * 256 + keyLow);
    if (index < 0 || index >= MAX_CHARACTERS) return;
    const char* name = g_Characters[index].Name;
    std::string lines[3];
    // The type picks the opening line and, with the kind, the second: type 1 and kind 1 show texts
    // 1280, 1281 and 1283, type 2 and kind 1 show 1284, 1286 and 1283.
    if (type == 1 || type == 2) {
        lines[0] = FormatTextName(Text(type == 1 ? 1280 : 1284), name);
        lines[1] = Text(type == 1 ? (kind == 1 ? 1281 : 1282) : (kind == 1 ? 1286 : 1285));
        lines[2] = Text(1283);
    }
    // Each line is cut to 63 characters before it goes into the box.
    if (VORN3B::CNewUICommonMessageBox* box = Open<VORN3B::CGuildRelationShipMsgBoxLayout>())
        for (const std::string& line : lines) box->AddText(line.substr(0, 63).c_str());
}

// Names must match exactly. The second bound keeps the search inside the array even if the count
// is larger, and a count of -1 finds nothing.
int CNewUIGuildInfoWindow::FindGuildMemberIndex(const char* name) {
    for (int i = 0; i < g_GuildMemberCount && i < MAX_GUILD_MEMBERS; ++i)
        if (std::strcmp(g_GuildMembers[i].Name, name) == 0) return i;
    return -1;
}

// The capacity is computed from the hero's own class, level and leadership, so it holds only when
// he is the master; everyone else sees the bare count.
std::string CNewUIGuildInfoWindow::MemberCountText() {
    if (!HeroIsMaster() || !g_HeroAttributes) return FormatTextNumber(Text(1310), g_GuildMemberCount);
    const int64_t values[2] = {g_GuildMemberCount,
                               GuildMemberCapacity(g_HeroAttributes->classCode, g_HeroAttributes->level,
                                                   g_HeroAttributes->command)};
    return FormatTextNumbers(Text(1362), values, 2);
}

void CNewUIGuildInfoWindow::SelectTab(int tab) {
    // The guild and member tabs share one set of scroll values, so a change of tab starts the
    // thumb at the top and drops the old drag anchor.
    if (tab != m_iTab) m_iDragAnchorY = m_iThumb = m_iAppliedScroll = 0;
    m_iTab = tab;
    // Sent on each click on the member tab, even when it is already chosen.
    if (tab == 1) SendByteRequest(0x52, {});
    // A hero without a guild has no cache entry: no union to ask for.
    if (tab == 2 && !m_bUnionListRequested && HeroHasUnion()) {
        SendByteRequest(0xE9, {});
        // Stops further clicks from repeating the request until a guild arrives or the window
        // closes.
        m_bUnionListRequested = true;
    }
}

// Returns false when a tab or a thumb took the press, and true when the press is left for the
// buttons.
bool CNewUIGuildInfoWindow::TabAndScrollProcess(int mx, int my) {
    const int x = GetX(), y = GetY();
    if (!(mx > x && mx < x + kWidth && my > y && my < y + kHeight)) return true;
    // Both ends of a tab's area are open: tab 1 takes x + 69 to x + 123, and x + 68 belongs to no
    // tab.
    for (int i = 0; i < 3; ++i)
        if (mx > x + 12 + 56 * i && mx < x + 68 + 56 * i && my > y && my < y + 90) {
            SelectTab(i);
            return false;
        }
    // The hit area moves with m_iThumb, as the thumb's picture does in RenderScrollBar.
    if (m_iTab == 0 && IsMouseInRect(x + 163, y + 262 + m_iThumb, 18, 33)) return !GrabThumb(my);
    if (m_iTab == 1 && mx > x + 166 && mx < x + 181 && my > y + 125 + m_iThumb && my < y + 175 + m_iThumb)
        return !GrabThumb(my);
    return true;
}

bool CNewUIGuildInfoWindow::GrabThumb(int mouseY) {
    if (m_bDragging) return false;
    m_bDragging = true;
    // The anchor stays at the first press after a change of tab, with 0 meaning none. DragThumb
    // measures from it, so grabbing a moved thumb again does not throw it back to the top.
    if (m_iDragAnchorY == 0) m_iDragAnchorY = mouseY;
    return true;
}

// Turns the mouse's distance from the anchor into a thumb offset, limited to the bar, and scrolls
// the list to match.
void CNewUIGuildInfoWindow::DragThumb() {
    if (!m_bDragging || m_iDragAnchorY == 0 || m_iTab == 2) return;
    const int range = m_iTab == 1 ? 200 : 49;
    int thumb = g_iMouseY - m_iDragAnchorY;
    thumb = thumb < 0 ? 0 : thumb > range ? range : thumb;
    m_iThumb = thumb;
    int step = 0;
    if (thumb != m_iLastThumb) {
        const int rows = m_iTab == 1 ? g_GuildMemberCount : m_iNoticeLines;
        const int visible = m_iTab == 1 ? m_MemberListBox.GetLineNum() : m_NoticeListBox.GetLineNum();
        const int lines = static_cast<int>(static_cast<double>(rows - visible) / range * thumb);
        step = lines - m_iAppliedScroll;
        m_iAppliedScroll = lines;
        m_iLastThumb = thumb;
    }
    if (m_iTab == 1) m_MemberListBox.Scroll(step);
    else m_NoticeListBox.Scroll(step);
}

void CNewUIGuildInfoWindow::GuildTabButton() {
    if (!m_Buttons[0].UpdateMouseEvent() || !g_pHero) return;
    // A master whose guild leads a union gets this box instead, and the box for breaking up the
    // guild is not reached while that lasts.
    if (HeroIsMaster() && HeroLeadsUnion()) {
        Open<VORN3B::CGuildOutPerson>();
        return;
    }
    // Here the target is the hero himself, for the master and for an ordinary member alike.
    g_GuildTargetMemberIndex = FindGuildMemberIndex(g_pHero->Name);
    if (HeroIsMaster()) Open<VORN3B::CGuildBreakMsgBoxLayout>();
    else {
        CLayoutHolder<VORN3B::CGuildBreakPasswordMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    }
}

void CNewUIGuildInfoWindow::MemberTabButtons() {
    // All three buttons are polled before any test, so each one updates its state in every pass.
    // The unused first entry lets the index match the button's number.
    const bool clicked[4] = {false, m_Buttons[1].UpdateMouseEvent(), m_Buttons[2].UpdateMouseEvent(),
                             m_Buttons[3].UpdateMouseEvent()};
    if (!HeroIsMaster()) return;
    auto row = m_MemberListBox.GetSelectedRow();
    if (row == m_MemberListBox.GetRows().end()) return;
    // A copy, so the member's data do not depend on the list while a box is being opened.
    const GUILDLIST_TEXT member = *row;
    if (clicked[3]) {
        // The master cannot be expelled, nor given another position below.
        if (member.Status == GUILD_MASTER) return;
        g_GuildTargetMemberIndex = FindGuildMemberIndex(member.Name);
        Open<VORN3B::CGuildPerson_Get_Out>();
    } else if (clicked[1]) {
        if (member.Status == GUILD_MASTER) return;
        g_GuildTargetMemberStatus = member.Status;
        g_GuildTargetMemberIndex = FindGuildMemberIndex(member.Name);
        OpenPosition();
    } else if (clicked[2]) {
        // Only these two ranks hold a position that can be taken away.
        if (member.Status != GUILD_ASSISTANT && member.Status != GUILD_BATTLE_MASTER) return;
        g_GuildTargetMemberStatus = member.Status;
        g_GuildTargetMemberIndex = FindGuildMemberIndex(member.Name);
        if (VORN3B::CNewUICommonMessageBox* box = Open<VORN3B::CGuildPerson_Cancel_Position_MsgBoxLayout>()) {
            box->AddText(FormatTextName(Text(1367), member.Name).c_str());
            box->AddText(Text(1368));
        }
    }
}

void CNewUIGuildInfoWindow::UnionTabButtons() {
    // Both are polled first, so neither button misses an update when the other is clicked or the
    // hero is no master.
    const bool remove = m_Buttons[4].UpdateMouseEvent(), leave = m_Buttons[5].UpdateMouseEvent();
    if (!HeroIsMaster()) return;
    const GuildMarkSlot* own = HeroGuild();
    if (remove) {
        auto row = m_UnionListBox.GetSelectedRow();
        // The hero's own guild cannot be removed from the list; button 5 is the way to leave.
        if (row == m_UnionListBox.GetRows().end() || (own && std::strcmp(row->Name, own->guildName) == 0)) return;
        std::memcpy(g_GuildTargetUnionName, row->Name, sizeof g_GuildTargetUnionName);
        g_GuildTargetUnionName[8] = 0;
        Open<VORN3B::CUnionGuild_Break_MsgBoxLayout>();
    } else if (leave && HeroHasUnion()) {
        // The leading guild is asked through a box first; another member guild sends its request
        // at once and gets a line in the system log.
        if (HeroLeadsUnion()) {
            Open<VORN3B::CUnionGuild_Out_MsgBoxLayout>();
            return;
        }
        // The hero's key goes high byte first, the order in which OnRelationshipRequest receives
        // one.
        SendByteRequest(0xE5, {1, 2, static_cast<uint8_t>(g_HeroKey >> 8), static_cast<uint8_t>(g_HeroKey)});
        GetNewUISystemLogWindow()->AddText(Text(1387), 3);
    }
}

void CNewUIGuildInfoWindow::BtnProcess() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (m_CloseButton.UpdateMouseEvent() || (g_bMouseLeftPressed && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12))) {
        ui->Hide(kWindowId);
        // Ends a running drag, so it does not go on when the window is shown again.
        m_bDragging = false;
        return;
    }
    if (m_bDragging && IsKeyReleased(VK_LBUTTON)) {
        m_bDragging = false;
        return;
    }
    // Only the chosen tab's buttons are polled, so those of a hidden tab cannot be clicked.
    if (m_iTab == 0) GuildTabButton();
    else if (m_iTab == 1) MemberTabButtons();
    else UnionTabButtons();
}

bool CNewUIGuildInfoWindow::UpdateMouseEvent() {
    bool result = true;
    if (IsKeyPressed(VK_LBUTTON) && !TabAndScrollProcess(g_iMouseX, g_iMouseY)) {
        PlaySoundEffect(SOUND_CLICK);
        result = false;
    }
    if (m_bDragging) {
        // While a thumb is held the whole mouse pass is claimed, even outside the window, and no
        // button or list sees the mouse.
        if (IsKeyHeld(VK_LBUTTON)) return false;
        if (IsKeyReleased(VK_LBUTTON)) {
            m_bDragging = false;
            return true;
        }
    }
    // Must come before BtnProcess, which tests the buttons at the positions set here.
    PlaceButtons();
    BtnProcess();
    if (m_iTab == 0) m_NoticeListBox.Update();
    else if (m_iTab == 1) m_MemberListBox.Update();
    else m_UnionListBox.Update();
    // The mouse is claimed anywhere over the window; outside it the result is still true unless a
    // tab or thumb was taken.
    return IsMouseInRect(GetX(), GetY(), kWidth, kHeight) ? false : result;
}

bool CNewUIGuildInfoWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(kWindowId, true);
}

// Sets font, colour and background itself and leaves the text colour white for whoever draws next.
void CNewUIGuildInfoWindow::RenderText(int x, int y, const char* text, uint32_t colour, int width, int align) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(g_hFontNormal);
    r->SetTextColor(colour);
    r->SetBgColor(0);
    r->RenderText(x, y, text, width, 0, align, nullptr);
    r->SetTextColor(0xFFFFFFFFu);
}

void CNewUIGuildInfoWindow::RenderScrollBar(int x, int y, int middles, int bottomY) {
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderImage(TEX_SCROLL_UP, static_cast<float>(x), static_cast<float>(y), 7, 3);
    // The pieces are 15 high but only 10 apart, so they overlap without a gap. Seven of them end
    // at y + 78, and the bottom cap, drawn afterwards, covers the end.
    for (int i = 0; i < middles; ++i)
        RenderImage(TEX_SCROLL_MIDDLE, static_cast<float>(x), static_cast<float>(y + 3 + 10 * i), 7, 15);
    RenderImage(TEX_SCROLL_DOWN, static_cast<float>(x), static_cast<float>(bottomY), 7, 3);
    // Dragging is applied before the thumb is drawn and before the tab renders its list, so both
    // show the new position in the same frame.
    DragThumb();
    const float grey = m_bDragging ? 0.7f : 1.0f;
    gl.Color4f(grey, grey, grey, 1.0f);
    RenderImage(TEX_THUMB, static_cast<float>(x - 4), static_cast<float>(y + m_iThumb), 15, 30);
    // Undoes the grey of a held thumb, which would otherwise tint the pictures that follow.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void CNewUIGuildInfoWindow::RenderFrame() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    RenderWindowFrame(x, y, TEX_TOP);
}

// Replaces the tabs entirely for a hero without a guild: three lines of text and the close button.
void CNewUIGuildInfoWindow::RenderNoGuildInfo() {
    const int x = GetX(), y = GetY();
    CUIRenderText::GetInstance()->SetFont(g_hFontBold);
    CUIRenderText::GetInstance()->RenderText(x, y + 15, Text(180), kWidth, 0, 3, nullptr);
    for (int i = 0; i < 3; ++i) RenderText(x + 25, y + 46 + 15 * i, Text(185 + i), 0xFFFFFFFFu, 0, 1);
    m_CloseButton.Render();
}

void CNewUIGuildInfoWindow::RenderGuildTab() {
    const int x = GetX(), y = GetY();
    RenderTableBox(x + 70, x + 105, y + 104, y + 138, x + 73, x + 114, y + 145);
    // An entry from HeroGuild also guarantees that g_pHero is set and its index is in range, which
    // the next call relies on.
    if (HeroGuild()) {
        CreateGuildMarkTexture(g_pHero->GuildIndex, true);
        RenderBitmap(GUILD_MARK_TEXTURE, static_cast<float>(x + 74), static_cast<float>(y + 106), 39, 39, 0, 0, 1, 1);
    }
    RenderTableBox(x + 10, x + 167, y + 159, y + 215, x + 12, x + 177, y + 223);
    gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);
    RenderColorRect(static_cast<float>(x + 11), static_cast<float>(y + 260), 165, 84);
    EndRenderColor();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The notice tab covers the frame's top left, so it has no corner there.
    RenderImage(TEXTURE_TABLE_FRAME + 4, static_cast<float>(x + 74), static_cast<float>(y + 260), 102, 14);
    RenderImage(TEXTURE_TABLE_FRAME + 5, static_cast<float>(x + 12), static_cast<float>(y + 334), 164, 14);
    RenderImage(TEXTURE_TABLE_FRAME + 6, static_cast<float>(x + 10), static_cast<float>(y + 260), 14, 81);
    RenderImage(TEXTURE_TABLE_FRAME + 7, static_cast<float>(x + 167), static_cast<float>(y + 260), 14, 81);
    RenderImage(TEXTURE_TABLE_FRAME + 1, static_cast<float>(x + 167), static_cast<float>(y + 260), 14, 14);
    RenderImage(TEXTURE_TABLE_FRAME + 2, static_cast<float>(x + 10), static_cast<float>(y + 334), 14, 14);
    RenderImage(TEXTURE_TABLE_FRAME + 3, static_cast<float>(x + 167), static_cast<float>(y + 334), 14, 14);
    RenderImage(TEX_NOTICE_TAB, static_cast<float>(x + 11), static_cast<float>(y + 237), 63, 25);
    RenderScrollBar(x + 167, y + 262, 7, y + 338);
    m_Buttons[0].Render();
    RenderText(x + 22, y + 249, Text(1323), MakeColorRGBA(255, 185, 1, 255), 40, 3);
    // The list is placed by its bottom edge: its top at y + 264 plus the height of 80 set in the
    // constructor.
    m_NoticeListBox.SetPosition(x + 15, y + 264 + 80);
    m_NoticeListBox.Render();
    const std::string score = FormatTextNumber(Text(1256), g_GuildScore);
    const std::string members = MemberCountText();
    const std::string hostile = m_szHostileGuild[0]
                                    ? std::string(Text(1321)) + " : " + m_szHostileGuild
                                    : std::string(Text(1361));
    RenderText(x + 22, y + 169, score.c_str(), 0xFFFFFFFFu, 80, 1);
    RenderText(x + 22, y + 185, members.c_str(), 0xFFFFFFFFu, 80, 1);
    RenderText(x + 22, y + 201, hostile.c_str(), 0xFFFFFFFFu, 0, 1);
}

void CNewUIGuildInfoWindow::RenderMemberTab() {
    const int x = GetX(), y = GetY();
    gl.Color4f(21 / 255.0f, 21 / 255.0f, 21 / 255.0f, 150 / 255.0f);
    RenderColorRect(static_cast<float>(x + 12), static_cast<float>(y + 125), 165, 232);
    gl.Color4f(59 / 255.0f, 59 / 255.0f, 59 / 255.0f, 150 / 255.0f);
    RenderColorRect(static_cast<float>(x + 12), static_cast<float>(y + 105), 165, 20);
    EndRenderColor();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderTableBox(x + 8, x + 168, y + 105, y + 347, x + 12, x + 176, y + 355);
    // Other members do not see these buttons, and MemberTabButtons ignores clicks from anyone but
    // the master.
    if (HeroIsMaster())
        for (int i = 1; i <= 3; ++i) m_Buttons[i].Render();
    RenderText(x + 24, y + 112, Text(1389), 0xFFFFFFFFu, 0, 1);
    RenderText(x + 89, y + 112, Text(1307), 0xFFFFFFFFu, 0, 1);
    RenderText(x + 126, y + 112, Text(1022), 0xFFFFFFFFu, 0, 1);
    RenderScrollBar(x + 170, y + 125, 22, y + 352);
    m_MemberListBox.SetSize(160, 420);
    m_MemberListBox.SetPosition(x + 13, y + 123 + 420);
    m_MemberListBox.Render();
}

void CNewUIGuildInfoWindow::RenderUnionTab() {
    const int x = GetX(), y = GetY();
    // Without a union the tab shows texts 1257 to 1267 in three blocks and returns before the list
    // and its buttons.
    if (!HeroHasUnion()) {
        for (int i = 0; i < 5; ++i) RenderText(x + 25, y + 106 + 15 * i, Text(1257 + i), 0xFFFFFFFFu, 0, 1);
        for (int i = 0; i < 3; ++i) RenderText(x + 25, y + 191 + 15 * i, Text(1262 + i), 0xFFFFFFFFu, 0, 1);
        for (int i = 0; i < 3; ++i) RenderText(x + 25, y + 241 + 15 * i, Text(1265 + i), 0xFFFFFFFFu, 0, 1);
        return;
    }
    gl.Color4f(21 / 255.0f, 21 / 255.0f, 21 / 255.0f, 150 / 255.0f);
    RenderColorRect(static_cast<float>(x + 12), static_cast<float>(y + 125), 165, 85);
    gl.Color4f(59 / 255.0f, 59 / 255.0f, 59 / 255.0f, 150 / 255.0f);
    RenderColorRect(static_cast<float>(x + 12), static_cast<float>(y + 110), 165, 15);
    EndRenderColor();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderTableBox(x + 10, x + 167, y + 109, y + 201, x + 12, x + 177, y + 208);
    RenderText(x + 34, y + 115, Text(182), 0xFFFFFFFFu, 0, 1);
    RenderText(x + 140, y + 115, Text(1330), 0xFFFFFFFFu, 0, 1);
    m_UnionListBox.SetSize(160, 80);
    m_UnionListBox.SetPosition(x + 15, y + 210);
    m_UnionListBox.Render();
    EnableAlphaBlend(true);
    m_Buttons[4].Render();
    m_Buttons[5].Render();
}

bool CNewUIGuildInfoWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderFrame();
    // Status 255 stands for no guild; leaving here also keeps the code below from using a null
    // hero.
    if (!g_pHero || g_pHero->GuildStatus == 255) {
        RenderNoGuildInfo();
        DisableAlphaBlend();
        return true;
    }
    const int x = GetX(), y = GetY();
    RenderImage(TEX_TAB_STRIP, static_cast<float>(x + 12), static_cast<float>(y + 68), 166, 22);
    RenderImage(TEX_TAB_CHOSEN, static_cast<float>(x + 12 + 55 * m_iTab), static_cast<float>(y + 68), 56, 22);
    RenderText(x, y + 12, Text(180), 0xFFFFFFFFu, kWidth, 3);
    if (const GuildMarkSlot* own = HeroGuild()) {
        char title[64];
        // The member list's name, once one came; the mark cache's before.
        const char* name = m_szGuildName[0] ? m_szGuildName : own->guildName;
        // A title longer than 63 characters is cut off, not written past the buffer.
        std::snprintf(title, sizeof title, "%s ( Score:%d )", name, g_GuildScore);
        RenderText(x + 35, y + 48, title, MakeColorRGBA(200, 255, 100, 255), 120, 3);
    }
    // In tab order: guild, members, union. The chosen one is drawn white, the others grey.
    const int captions[3] = {180, 1330, 1352};
    for (int i = 0; i < 3; ++i)
        RenderText(x + 13 + 55 * i, y + 76, Text(captions[i]),
                   i == m_iTab ? 0xFFFFFFFFu : MakeColorRGBA(153, 153, 153, 255), 55, 3);
    if (m_iTab == 0) RenderGuildTab();
    else if (m_iTab == 1) RenderMemberTab();
    else RenderUnionTab();
    EnableAlphaBlend(true);
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

// The one window is built on the first call and lives until the program ends, so Create and
// Release may run on it several times.
CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow() {
    static CNewUIGuildInfoWindow s_Window;
    return &s_Window;
}

// Gives an empty string, not null, while the count is 0 or still -1.
const char* FirstGuildMemberName() { return g_GuildMemberCount > 0 ? g_GuildMembers[0].Name : ""; }

void CNewUIGuildInfoWindow::VisitPictures(AssetLoadVisitor& visitor) {
    for (const auto& image : kImages) {
        // The three scroll bar pieces, ids 31269 to 31271, use the nearest filter and the others
        // the linear one. The test is a range, so those ids must stay consecutive.
        const bool bar = image.id >= TEX_SCROLL_UP && image.id <= TEX_SCROLL_DOWN;
        visitor.Bitmap(image.id, image.file, bar ? GL_NEAREST_FILTER : GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP, true);
    }
}
