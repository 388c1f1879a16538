// The duel channel window: the channels as the duel manager holds them, the watch buttons and the
// watch request, and the talk's end when it closes.
#include "ui/windows/social/duel_watch_window.h"

#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/event_box_look.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "world_behaviours/duel_manager.h"

namespace {
// Update copies each channel's state from g_DuelMgr into m_iChannelShown and locks or unlocks its
// button; Render then uses that copy to choose between the two names and the text for an unused
// channel. The names themselves are read from the manager while drawing. A click on a watch button
// only sends the request: the window neither closes nor changes its rows by itself. Rows are 90
// pixels apart, and the captions, names, buttons and hit areas all depend on that distance.
constexpr int TEX_BUTTON = 31329, TEX_LINE = 31410;
constexpr int kLeftButton = 1;
const WindowImage kImages[] = {{TEX_BUTTON, "Interface\\newui_btn_empty_very_small.tga"},
                               {TEX_LINE, "Interface\\newui_myquest_Line.tga"}};
}  // namespace

// Channels go out counted from 0, while Render numbers them from 1 for the player.
void SendRequestDuelWatch(int channel) { SendByteRequest(0xAA, {0x07, static_cast<uint8_t>(channel)}, true); }

CNewUIDuelWatchWindow::~CNewUIDuelWatchWindow() { Release(); }

bool CNewUIDuelWatchWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    for (int i = 0; i < CHANNELS; ++i) {
        m_iChannelShown[i] = 0;
        // The buttons get absolute positions from the x and y given here, at y + 100, 190, 280 and
        // 370; Render draws them wherever they were put and does not move them.
        SetEventCaptionButton(m_WatchButtons[i], x + 68, y + 100 + 90 * i, 53, g_TextTable.GetText(2701));
    }
    Show(false);
    return true;
}

void CNewUIDuelWatchWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

bool CNewUIDuelWatchWindow::ClosingProcess() {
    SendByteRequest(0x31, {});
    return true;
}

bool CNewUIDuelWatchWindow::Update() {
    const uint32_t white = MakeColorRGBA(255, 255, 255, 255), grey = MakeColorRGBA(100, 100, 100, 255);
    for (int i = 0; i < CHANNELS; ++i) {
        m_iChannelShown[i] = g_DuelMgr.IsChannelInUse(i) ? 1 : 0;
        VORN3B::CNewUIButton& button = m_WatchButtons[i];
        // A channel can be in use without being open to watchers: its names are then shown, but
        // its button stays locked and grey.
        const bool open = m_iChannelShown[i] == 1 && g_DuelMgr.IsChannelOpen(i);
        if (open) button.Unlock();
        else button.Lock();
        button.SetStateColor(0, open ? white : grey);
        button.ChangeTextColor(open ? white : grey);
    }
    return true;
}

bool CNewUIDuelWatchWindow::BtnProcess() {
    // The close corner returns nothing special. It lies inside the window's rectangle, so
    // UpdateMouseEvent claims the click anyway.
    if (IsKeyPressed(kLeftButton) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12))
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
    for (int i = 0; i < CHANNELS; ++i)
        if (m_WatchButtons[i].UpdateMouseEvent()) {
            // The first clicked button ends the loop, so one pass sends at most one request.
            SendRequestDuelWatch(i);
            return true;
        }
    return false;
}

bool CNewUIDuelWatchWindow::UpdateMouseEvent() {
    if (BtnProcess()) return false;
    // False claims the mouse for the whole window, so clicks between the controls are taken as
    // well.
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIDuelWatchWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(GetInterfaceId(), true);
}

bool CNewUIDuelWatchWindow::Render() {
    const int x = GetX(), y = GetY();
    RenderNpcWindowFrame(x, y);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColorRGBA(0, 0, 0, 0);
    text->RenderText(x + 15, y + 11, g_TextTable.GetText(2698), 160, 0, 3);
    text->RenderText(x, y + 50, g_TextTable.GetText(2699), WIDTH, 0, 3);
    // The three lines divide the four rows, each 30 pixels below the top of a watch button.
    for (int dy : {130, 220, 310}) RenderImage(TEX_LINE, static_cast<float>(x + 1), static_cast<float>(y + dy), 188, 21);
    text->SetTextColorRGBA(255, 255, 128, 255);
    for (int i = 0; i < CHANNELS; ++i)
        text->RenderText(x, y + 70 + 90 * i, FormatTextNumber(g_TextTable.GetText(2700), i + 1).c_str(), WIDTH, 0, 3);
    text->SetFont(g_hFontNormal);
    for (int i = 0; i < CHANNELS; ++i) {
        // Within a row the caption is at y + 70, this line at y + 85 and the button at y + 100,
        // plus 90 for each channel.
        const int rowY = y + 85 + 90 * i;
        // This is the state from the last Update, the same one that set the button, so the row and
        // its button agree.
        if (m_iChannelShown[i] == 1) {
            text->SetTextColorRGBA(255, 50, 50, 255);
            text->RenderText(x, rowY, "VS", WIDTH, 0, 3);
            text->SetTextColorRGBA(255, 255, 255, 255);
            text->RenderText(x + 20, rowY, g_DuelMgr.GetChannelName1(i), 70, 0, 3);
            text->RenderText(x + 100, rowY, g_DuelMgr.GetChannelName2(i), 70, 0, 3);
        } else {
            text->SetTextColorRGBA(255, 255, 255, 255);
            text->RenderText(x, rowY, g_TextTable.GetText(2705), WIDTH, 0, 3);
        }
    }
    for (VORN3B::CNewUIButton& button : m_WatchButtons) button.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUIDuelWatchWindow::VisitPictures(AssetLoadVisitor& visitor) {
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP, false);
}
