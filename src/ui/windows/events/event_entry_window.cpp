// The levelled event entry windows: the stage choice by level and class, the locked buttons, the
// ticket lookup and the enter request, and the talk's end when the window closes.
#include "ui/windows/events/event_entry_window.h"

#include <string>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"

namespace {
// Runs the entry window shared by the levelled events; a derived class gives the Layout, the
// description, the ticket search and the request. Opening works out the hero's stage, stores it in
// m_iChosenButton and unlocks that button alone. A click on it looks for a ticket, then sends the
// request or shows the no-ticket text, and hides the window either way. Create has to come before
// the first opening, since it sets up the pictures and positions the buttons need.
constexpr int TEX_EXIT = 31367, TEX_ENTER = 31328;
constexpr int kLeftButton = 1;
const WindowImage kImages[] = {{TEX_EXIT, "Interface\\newui_exit_00.tga"},
                               {TEX_ENTER, "Interface\\newui_btn_empty_big.tga"}};
const uint32_t kLockedCaption = MakeColorRGBA(150, 150, 150, 255);
const uint32_t kFreeCaption = MakeColorRGBA(255, 255, 255, 255);
}  // namespace

// Inside a destructor this call reaches this class's Release, not an override in a derived class.
CNewUIEventEntryWindow::~CNewUIEventEntryWindow() { Release(); }

bool CNewUIEventEntryWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    for (int i = 0; i < m_Layout.buttons; ++i) m_EnterButtons[i].SetImageStates(true, TEX_ENTER, true, false, false);
    SetPos(x, y);
    // The window starts hidden and its enter buttons have no captions yet; OpeningProcess fills
    // them in.
    Show(false);
    return true;
}

void CNewUIEventEntryWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIEventEntryWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_CloseButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
    // Rows are 33 apart and 29 high. With eight buttons from 125, the last starts at 356 and ends
    // at 385, just above the close button at 392; more rows or a lower start would overlap it.
    for (int i = 0; i < m_Layout.buttons; ++i)
        m_EnterButtons[i].SetButtonRect(x + 6, y + m_Layout.buttonTop + 33 * i, 180, 29, 180, 29, 0);
}

// Returns an index from 0, not a stage number. With the ranges 15-80 and 81-130, level 130 gives
// 1. Level 400 without the third class fits no range and falls back to 0, as does a level below
// the first range or missing hero attributes.
int CNewUIEventEntryWindow::CheckLimitLevel() const {
    if (!g_HeroAttributes) return 0;
    const int level = g_HeroAttributes->level;
    const int last = m_Layout.buttons - 1;
    if (CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode) && level == 400) return last;
    // Stops before the last button because the ranges hold no row for it.
    for (int i = 0; i < last; ++i)
        if (m_Layout.ranges[i].lowest <= level && level <= m_Layout.ranges[i].highest) return i;
    return 0;
}

void CNewUIEventEntryWindow::OpeningProcess() {
    SendByteRequest(0x31, {});
    // Locks every button first, because the hero's level may have changed since the last opening
    // and another button may still be unlocked.
    for (int i = 0; i < m_Layout.buttons; ++i) {
        m_EnterButtons[i].ChangeTextColor(kLockedCaption);
        m_EnterButtons[i].Lock();
    }
    // BtnProcess uses this stored index, so the stage stays the one found at opening even if the
    // level changes while the window is open.
    m_iChosenButton = CheckLimitLevel();
    m_EnterButtons[m_iChosenButton].Unlock();
    m_EnterButtons[m_iChosenButton].ChangeTextColor(kFreeCaption);
    const int last = m_Layout.buttons - 1;
    for (int i = 0; i < m_Layout.buttons; ++i) {
        std::string caption;
        if (i < last) {
            // Captions count stages from 1: index 0 with the range 15 to 80 passes 1, 15 and 80 to
            // the text.
            const int64_t values[3] = {i + 1, m_Layout.ranges[i].lowest, m_Layout.ranges[i].highest};
            caption = FormatTextNumbers(g_TextTable.GetText(m_Layout.rangeCaption), values, 3);
        } else {
            caption = FormatTextNumber(g_TextTable.GetText(m_Layout.lastCaption), i + 1);
        }
        m_EnterButtons[i].SetCaptionFont(g_hFontBold);
        m_EnterButtons[i].ChangeText(caption);
    }
}

bool CNewUIEventEntryWindow::ClosingProcess() {
    SendByteRequest(0x31, {});
    return true;
}

bool CNewUIEventEntryWindow::BtnProcess() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const bool onCloseMark = IsKeyPressed(kLeftButton) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12);
    if (onCloseMark || m_CloseButton.UpdateMouseEvent()) {
        ui->Hide(GetInterfaceId());
        return true;
    }
    // Only the chosen button is polled; the locked ones get no mouse updates at all.
    if (!m_EnterButtons[m_iChosenButton].UpdateMouseEvent()) return false;
    const int slot = FindTicketSlot(m_iChosenButton);
    // Slot 0 is a valid ticket slot; only a negative result means that there is none.
    if (slot >= 0) SendEnterRequest(m_iChosenButton, slot);
    else VORN3B::CreateOkMessageBox(g_TextTable.GetText(GetNoTicketText()));
    ui->Hide(GetInterfaceId());
    return true;
}

bool CNewUIEventEntryWindow::UpdateMouseEvent() {
    // False comes back both for a handled click and for a cursor over the window; true means the
    // mouse is elsewhere. The buttons go first, as a click may hide the window.
    if (BtnProcess()) return false;
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIEventEntryWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(GetInterfaceId(), true);
}

bool CNewUIEventEntryWindow::Render() {
    const int x = GetX(), y = GetY();
    RenderNpcWindowFrame(x, y);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    text->RenderText(x + 60, y + 12, g_TextTable.GetText(m_Layout.title), 72, 0, 3);
    text->SetFont(g_hFontNormal);
    // The description is drawn with the font and colours set above, so a RenderDescription that
    // changes them must not rely on the old ones coming back.
    RenderDescription(x + 3, y + m_Layout.descriptionTop);
    for (int i = 0; i < m_Layout.buttons; ++i) m_EnterButtons[i].Render();
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUIEventEntryWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
