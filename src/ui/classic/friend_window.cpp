// The friend window: its pages registered with the manager, the tab bar with the chat-block mark,
// and the switching between pages.
#include "ui/classic/friend_window.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "core/language_helper.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/fonts.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"

namespace {
// Lays out and draws a three-tab window, passing updates and drawing on to the page behind the
// current tab. Init sets the pages up as children of this window and registers them with the
// manager. RenderContents measures and stores the place of the chat-block mark, which
// UpdateMouseContents then uses for its hit test, so a frame must be drawn before the mark can be
// pressed. The answer to the question opened by that press arrives in MessageHook, which sends the
// block request.
constexpr int kTextFriendPage = 1032, kTextWindowPage = 1033, kTextLetterPage = 1034, kTextChatBlock = 1035;
constexpr int kTabWidth = 53, kTabHeight = 19, kTabCount = 3;
constexpr int kChatBlockLabelGap = 12;  // from the mark's left edge to its label
constexpr uint8_t kOpcodeChatBlock = 0xC4;

// In device pixels.
platform::TextSize Measure(const char* text) {
    // The size stays 0 by 0 when there is no language helper or the text is null, so callers then
    // centre as if the caption were empty.
    platform::TextSize size{0, 0};
    if (GetLanguageHelper() && text)
        GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), text,
                                           static_cast<int>(std::strlen(text)), &size);
    return size;
}
}  // namespace

CUITabWindow* CUIFriendWindow::Page(int tab) {
    // Never null: a value other than the letter and window tabs, even one out of range, gives the
    // friend page.
    if (tab == FRIEND_TAB_LETTERS) return &m_LetterPage;
    if (tab == FRIEND_TAB_WINDOWS) return &m_WindowPage;
    return &m_FriendPage;
}

void CUIFriendWindow::Init(const char* title, int parentId) {
    SetTitle(title);
    m_iParentId = parentId;
    SetPosition(50, 50);
    SetSize(250, 170);
    SetSizeLimits(250, 150, 0, 0);
    m_FriendPage.Init(g_TextTable.GetText(kTextFriendPage), m_iControlId);
    m_WindowPage.Init(g_TextTable.GetText(kTextWindowPage), m_iControlId);
    m_LetterPage.Init(g_TextTable.GetText(kTextLetterPage), m_iControlId);
    // Without a manager the pages are still set up, just not registered.
    if (CUIWindowMgr* manager = GetFriendWindowMgr())
        for (CUIBaseWindow* page : {static_cast<CUIBaseWindow*>(&m_FriendPage), static_cast<CUIBaseWindow*>(&m_WindowPage),
                                    static_cast<CUIBaseWindow*>(&m_LetterPage)})
            manager->AddPageWindow(page);
}

void CUIFriendWindow::RefreshLayout() {
    // Hidden pages are laid out too, so that each fits the window when its tab is chosen.
    for (int tab = 0; tab < kTabCount; ++tab) {
        Page(tab)->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
        Page(tab)->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
        Page(tab)->RefreshLayout();
    }
    g_iFocusControlId = Page(m_iCurrentTab)->GetListId();
}

void CUIFriendWindow::UpdateExtra(int flag) {
    // While the window is dragged or resized the page gets no update; RenderContents passes the
    // new place and size on to the pages instead.
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) return;
    Page(m_iCurrentTab)->Update(flag);
}

void CUIFriendWindow::CloseIfIdle() {
    if (m_iState == 0) PostToManager(WINDOW_MSG_CLOSE);
}

int CUIFriendWindow::MessageHook() {
    switch (GetMessageId()) {
    case UI_MSG_WINDOW_ACTIVATED: g_iFocusControlId = Page(m_iCurrentTab)->GetListId(); return 0;
    case UI_MSG_YES_NO_ANSWER: {
        CUIWindowMgr* manager = GetFriendWindowMgr();
        // The answer is carried in the pointer's value itself and is never dereferenced. Anything
        // other than 1 ends here, as does a yes when chats are already blocked, so the request
        // isn't sent twice.
        if (GetMessageData() != reinterpret_cast<void*>(1) || !manager || manager->IsChatBlocked()) return 1;
        // The flag is set at once, without waiting for a reply, so the mark is ticked from the
        // next frame on.
        SendByteRequest(kOpcodeChatBlock, {0});
        manager->SetChatBlocked(1);
        GetFriendMenu()->CloseAllChatWindows();
        return 1;
    }
    default: return 0;
    }
}

// Sizes are divided by the screen rates to get window units. With a client width of 250, a label
// 60 by 15 pixels and rates of 1.25, the label is 48 by 12: the mark stands at x offset 185, its
// label runs from 197 to 245, and the label's top is 6 below the client's top, (24 - 12 + 0.5) / 2
// cut to a whole number.
CUIFriendWindow::ChatBlockMark CUIFriendWindow::PlaceChatBlockMark() const {
    const platform::TextSize label = Measure(g_TextTable.GetText(kTextChatBlock));
    const float lw = static_cast<float>(label.cx) / g_fScreenRateX, lh = static_cast<float>(label.cy) / g_fScreenRateY;
    const int top = static_cast<int>(static_cast<float>(GetClientY(0)) + (24 - lh + 0.5f) / 2);
    return {GetClientX(0) + GetClientWidth() - static_cast<int>(lw) - 17, top - 1, static_cast<int>(lw), top};
}

void CUIFriendWindow::UpdateMouseContents() {
    if (m_iState == WINDOW_STATE_RESIZING) return;
    // A press on the chat-block mark or its label asks whether to block chats; the yes answer comes
    // back here and blocks them.
    const ChatBlockMark& mark = m_ChatBlockMark;
    // Before the first frame the stored mark is all zeros, which would still give a box 12 wide at
    // the screen's corner; the drawn flag keeps that from taking presses.
    if (m_bChatBlockMarkDrawn && g_bMouseLeftHeld &&
        IsMouseInBox(mark.x, mark.y, mark.labelWidth + kChatBlockLabelGap, 10, 1)) {
        // The press is used up even when no question follows, because chats are already blocked or
        // a modal window is open.
        g_bMouseLeftHeld = false;
        CUIWindowMgr* manager = GetFriendWindowMgr();
        if (!manager || manager->IsChatBlocked() || g_iModalWindowId != 0) return;
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        // This window's id goes along as the parent, which brings the answer back to MessageHook.
        manager->AddWindow(WINDOW_TYPE_QUESTION, -1, -1, g_TextTable.GetText(kTextChatBlock), m_iControlId, 0);
        return;
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The boxes adjoin, starting at x offsets 0, 53 and 106.
        if (!IsMouseInBox(GetClientX(kTabWidth * tab), GetClientY(2), kTabWidth, kTabHeight, 1)) continue;
        m_iHoverTab = tab;
        if (!g_bMouseLeftHeld) return;
        const bool changed = tab != m_iCurrentTab;
        if (changed) PlaySoundEffect(SOUND_WINDOW_CLICK);
        // Must be set before RefreshLayout, which gives the focus to the current tab's list. A
        // press on the tab already shown also lays the pages out again, only without the sound.
        m_iCurrentTab = tab;
        g_iFocusControlId = Page(tab)->GetListId();
        g_bMouseLeftHeld = false;
        RefreshLayout();
        return;
    }
    // With the mouse on no tab, the hover falls back to the current one, so no other caption stays
    // bright.
    m_iHoverTab = m_iCurrentTab;
}

void CUIFriendWindow::RenderContents() {
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) {
        // The pages take over the window's state for as long as the drag lasts; the branch below
        // puts them back to 0 afterwards and leaves any other state alone.
        for (int tab = 0; tab < kTabCount; ++tab) {
            Page(tab)->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
            if (m_iState == WINDOW_STATE_RESIZING) Page(tab)->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
            Page(tab)->SetState(m_iState);
        }
    } else {
        for (int tab = 0; tab < kTabCount; ++tab)
            if (Page(tab)->GetState() == WINDOW_STATE_MOVING || Page(tab)->GetState() == WINDOW_STATE_RESIZING)
                Page(tab)->SetState(0);
    }
    // Drawn first, so that the tab bar lies over the page.
    Page(m_iCurrentTab)->Render();
    const int x = GetClientX(0), y = GetClientY(0), w = GetClientWidth();
    EnableAlphaBlend(true);
    SetWindowColor(7, 1.0f);
    RenderColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), 20);
    DrawTabs(x, y + 2, kTabWidth, kTabHeight, kTabCount, m_iCurrentTab);
    SetWindowColor(2, 1.0f);
    // 159 is three tabs of 53: the line starts where the tabs end and runs to the right edge. It
    // has to follow any change in the width or number of tabs.
    RenderColorRect(static_cast<float>(x + 159), static_cast<float>(y + 20), static_cast<float>(w - 159), 1);
    EndRenderColor();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    // Captions are centred in 52 units from these offsets. One 30 wide on tab 1 starts at 54 + (52
    // - 30 + 0.5) / 2, which is 65 after the cut to a whole number.
    const int cells[kTabCount] = {0, 54, 107};
    // Tab 1 is the letter page, tab 2 the window page.
    for (int tab = 0; tab < kTabCount; ++tab) {
        const char* caption = Page(tab)->GetTitle().c_str();
        const platform::TextSize size = Measure(caption);
        const float tw = static_cast<float>(size.cx) / g_fScreenRateX, th = static_cast<float>(size.cy) / g_fScreenRateY;
        const bool bright = tab == m_iCurrentTab || tab == m_iHoverTab;
        text->SetTextColorRGBA(bright ? 255 : 230, bright ? 255 : 220, bright ? 255 : 200, 255);
        text->RenderText(static_cast<int>(static_cast<float>(x + cells[tab]) + (52 - tw + 0.5f) / 2),
                         static_cast<int>(static_cast<float>(y) + (24 - th + 0.5f) / 2), caption);
    }
    CUIWindowMgr* manager = GetFriendWindowMgr();
    m_ChatBlockMark = PlaceChatBlockMark();
    m_bChatBlockMarkDrawn = true;
    const ChatBlockMark& mark = m_ChatBlockMark;
    RenderCheckBoxMark(mark.x, mark.y, manager ? manager->IsChatBlocked() : 0);
    text->SetTextColorRGBA(230, 220, 200, 255);
    text->RenderText(mark.x + kChatBlockLabelGap, mark.labelTop, g_TextTable.GetText(kTextChatBlock));
    DisableAlphaBlend();
}
