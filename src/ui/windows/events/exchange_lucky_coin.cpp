// The lucky-coin exchange window: the inventory beside it, the three exchange buttons locked until
// their answer, and the talk's end when it closes.
#include "ui/windows/events/exchange_lucky_coin.h"

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/events/registration_lucky_coin.h"
#include "ui/windows/window_escape.h"

namespace {

// Runs a window whose buttons each ask the server to exchange a set number of coins. Opening shows
// the inventory, locks the bag and frees the buttons; closing unlocks the bag and sends the exit
// request, so the two have to stay matched. BtnProcess turns clicks into a hide or a request, and
// UpdateMouseEvent builds its result on that. SetPos holds the layout of the button column and of
// the highlighted text that Render draws.
constexpr int TEX_CLOSE = 31327, TEX_EXCHANGE = 31326, kInventory = 13, kAllBagPages = 5;
// Indexed by button, in step with the captions that start at text 1896: button 1 shows text 1897
// and sends 20.
constexpr uint32_t kCoins[CNewUIExchangeLuckyCoin::EXCHANGE_BUTTONS] = {10, 20, 30};
const uint32_t kGreyed = MakeColorRGBA(128, 128, 128, 255);
const WindowImage kImages[] = {{TEX_CLOSE, "Interface\\newui_btn_empty_small.tga"},
                               {TEX_EXCHANGE, "Interface\\newui_btn_empty.tga"}};

CNewUIMyInventory* Bag() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }

}  // namespace

void SendRequestExchangeLuckyCoin(uint32_t coins) {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xBF);
    request.AddByte(0x0D).AddDword(coins);
    request.Send(false, false);
}

CNewUIExchangeLuckyCoin::~CNewUIExchangeLuckyCoin() { Release(); }

bool CNewUIExchangeLuckyCoin::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages, NPC_FRAME_TOP_PLAIN);
    SetNpcCaptionButton(m_CloseButton, TEX_CLOSE, x + 63, y + 360, 64, 29, g_TextTable.GetText(1002));
    for (int i = 0; i < EXCHANGE_BUTTONS; ++i) {
        // The rectangle given here is provisional; the SetPos call below puts each button in its
        // place in the column.
        SetNpcCaptionButton(m_ExchangeButtons[i], TEX_EXCHANGE, x, y, 108, 29, g_TextTable.GetText(1896 + i));
        m_ExchangeButtons[i].SetCaptionFont(g_hFontBold);
    }
    SetPos(x, y);
    Show(false);
    return true;
}

void CNewUIExchangeLuckyCoin::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIExchangeLuckyCoin::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_iTextX = x;
    m_iTextY = y + 80;
    m_iButtonX = x + 41;
    m_iButtonY = y + 220;
    // Rows are 33 apart for buttons 29 high, so in a window at y = 0 they start at 220, 253 and
    // 286.
    for (int i = 0; i < EXCHANGE_BUTTONS; ++i)
        m_ExchangeButtons[i].SetButtonRect(m_iButtonX, m_iButtonY + 33 * i, 108, 29, 108, 29, 0);
}

void CNewUIExchangeLuckyCoin::LockExchangeButtons() {
    for (VORN3B::CNewUIButton& b : m_ExchangeButtons) SetNpcButtonEnabled(b, false, kGreyed);
}

void CNewUIExchangeLuckyCoin::UnlockExchangeButtons() {
    for (VORN3B::CNewUIButton& b : m_ExchangeButtons) SetNpcButtonEnabled(b, true, kGreyed);
}

void CNewUIExchangeLuckyCoin::OpeningProcess() {
    CNewUISystem::GetInstance()->Show(kInventory);
    UnlockExchangeButtons();
    // ClosingProcess passes the same value to UnlockInventory; a way out that skipped it would
    // leave the bag locked.
    if (CNewUIMyInventory* bag = Bag()) bag->LockInventory(kAllBagPages);
    PlaySoundEffect(25);
}

bool CNewUIExchangeLuckyCoin::ClosingProcess() {
    PlaySoundEffect(25);
    if (CNewUIMyInventory* bag = Bag()) bag->UnlockInventory(kAllBagPages);
    SendRequestMixExit();
    return true;
}

// True only when the window was told to hide. An exchange click returns false, so UpdateMouseEvent
// goes on to its rectangle test.
bool CNewUIExchangeLuckyCoin::BtnProcess() {
    if (IsNpcCloseMarkPressed(GetX(), GetY()) || m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return true;
    }
    for (int i = 0; i < EXCHANGE_BUTTONS; ++i)
        if (m_ExchangeButtons[i].UpdateMouseEvent()) {
            // Locking comes before the send, and the loop does not stop at a hit, so the buttons
            // still to be checked are already locked in this same pass.
            LockExchangeButtons();
            SendRequestExchangeLuckyCoin(kCoins[i]);
        }
    return false;
}

bool CNewUIExchangeLuckyCoin::UpdateMouseEvent() {
    if (BtnProcess()) return false;
    // False means the mouse is taken: after a hide above, or while the pointer is over the window.
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIExchangeLuckyCoin::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

bool CNewUIExchangeLuckyCoin::Render() {
    const int x = GetX(), y = GetY();
    // The frame goes first because the texts and buttons are drawn on top of it.
    RenderNpcWindowFrame(x, y, NPC_FRAME_TOP_PLAIN);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->RenderText(x, y + 25, g_TextTable.GetText(1892), 190, 0, 3);
    text->RenderText(x, y + 200, g_TextTable.GetText(1940), 190, 0, 3);
    // Yellow is for the one line at m_iTextY; white is set again before the two lines in the
    // normal font.
    text->SetTextColorRGBA(255, 255, 0, 255);
    text->RenderText(m_iTextX, m_iTextY, g_TextTable.GetText(1895), 190, 0, 3);
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->RenderText(x, y + 108, g_TextTable.GetText(1938), 190, 0, 3);
    text->RenderText(x, y + 122, g_TextTable.GetText(1939), 190, 0, 3);
    for (VORN3B::CNewUIButton& b : m_ExchangeButtons) b.Render();
    m_CloseButton.Render();
    // Blending goes off last, after the buttons, so that it does not carry over into what is drawn
    // next.
    DisableAlphaBlend();
    return true;
}

void CNewUIExchangeLuckyCoin::VisitPictures(AssetLoadVisitor& visitor) {
    // The table and the frame top match those Create loads, so a picture added to kImages reaches
    // both.
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP_PLAIN, false);
}
