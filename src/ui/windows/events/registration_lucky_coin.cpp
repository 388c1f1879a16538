// The lucky-coin registration window: the count request at opening, the register button locked until
// its answer, and the coin drawn as its model over the window.
#include "ui/windows/events/registration_lucky_coin.h"

#include <string>

#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"

namespace {

// Sends one registration request for each accepted click and shows the coin count with a model of
// the coin. Opening locks the bag, resets the count, asks the server for it and makes the item to
// display; closing deletes that item, unlocks the bag and sends the exit request. The register
// button locks itself after a request and is freed by UnlockRegisterButton, which the next opening
// also calls. Render draws the frame, texts and buttons first, so that the coin lies over them.
constexpr int TEX_BUTTON = 31327, kAllBagPages = 5;
const uint32_t kGreyed = MakeColorRGBA(128, 128, 128, 255);
const WindowImage kImages[] = {{TEX_BUTTON, "Interface\\newui_btn_empty_small.tga"}};

// One helper gives both directions the same page value, so closing releases just what opening
// locked.
void SetBagLocked(bool locked) {
    CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    if (!bag) return;
    if (locked) bag->LockInventory(kAllBagPages);
    else bag->UnlockInventory(kAllBagPages);
}

}  // namespace

void SendRequestLuckyCoinCount() { SendByteRequest(0xBF, {0x0B}); }
void SendRequestRegistLuckyCoin() { SendByteRequest(0xBF, {0x0C}); }

CNewUIRegistrationLuckyCoin::~CNewUIRegistrationLuckyCoin() {
    // The window owns the item. If it is destroyed while open, ClosingProcess has not deleted it
    // yet; after a normal close the pointer is null and this does nothing.
    delete m_pDisplayCoin;
    Release();
}

bool CNewUIRegistrationLuckyCoin::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages, NPC_FRAME_TOP_PLAIN);
    SetNpcCaptionButton(m_RegisterButton, TEX_BUTTON, x + 63, y + 209, 64, 29, g_TextTable.GetText(1894));
    SetNpcCaptionButton(m_CloseButton, TEX_BUTTON, x + 63, y + 360, 64, 29, g_TextTable.GetText(1002));
    m_RegisterButton.SetCaptionFont(g_hFontBold);
    m_CloseButton.SetCaptionFont(g_hFontBold);
    Show(false);
    return true;
}

void CNewUIRegistrationLuckyCoin::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIRegistrationLuckyCoin::LockRegisterButton() {
    SetNpcButtonEnabled(m_RegisterButton, false, kGreyed);
}

void CNewUIRegistrationLuckyCoin::UnlockRegisterButton() { SetNpcButtonEnabled(m_RegisterButton, true, kGreyed); }

void CNewUIRegistrationLuckyCoin::OpeningProcess() {
    SetBagLocked(true);
    // The window shows 0 until the count arrives, not the number from the last visit.
    m_iCoinCount = 0;
    UnlockRegisterButton();
    SendRequestLuckyCoinCount();
    // The pointer is null after a normal close; a second opening without a close would otherwise
    // leak the earlier item.
    delete m_pDisplayCoin;
    m_pDisplayCoin = new ITEM{};
    m_pDisplayCoin->type = static_cast<int16_t>(ITEM_TYPE_LUCKY_COIN);
}

bool CNewUIRegistrationLuckyCoin::ClosingProcess() {
    delete m_pDisplayCoin;
    // Null makes RenderCoin skip the model and keeps the destructor from deleting the item twice.
    m_pDisplayCoin = nullptr;
    SetBagLocked(false);
    SendRequestMixExit();
    return true;
}

bool CNewUIRegistrationLuckyCoin::BtnProcess() {
    const int x = GetX(), y = GetY();
    if (IsNpcCloseMarkPressed(x, y)) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return false;
    }
    if (m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return true;
    }
    if (!m_RegisterButton.UpdateMouseEvent()) return false;
    // An item held on the mouse is returned first, so that it is not left in hand while the
    // request is under way.
    CNewUIInventoryCtrl::ReturnPickedItem();
    SendRequestRegistLuckyCoin();
    // The lock follows the send within the same call, so no second click can come between them.
    LockRegisterButton();
    return true;
}

bool CNewUIRegistrationLuckyCoin::UpdateMouseEvent() {
    // While hidden, the buttons are not polled and the mouse is passed on.
    if (!IsVisible()) return true;
    if (BtnProcess()) return false;
    if (!IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT)) return true;
    // The early return matters: with the left flags cleared, the last line would give true and
    // pass the right press on.
    if (g_bMouseRightPressed) {
        g_bMouseLeftHeld = g_bMouseLeftReleased = g_bMouseLeftPressed = false;
        return false;
    }
    // Inside the window, merely hovering returns true; false comes only while the left button is
    // held.
    return !g_bMouseLeftHeld;
}

bool CNewUIRegistrationLuckyCoin::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

bool CNewUIRegistrationLuckyCoin::Render() {
    RenderNpcWindowFrame(GetX(), GetY(), NPC_FRAME_TOP_PLAIN);
    RenderTexts();
    m_CloseButton.Render();
    m_RegisterButton.Render();
    RenderCoin();
    DisableAlphaBlend();
    return true;
}

void CNewUIRegistrationLuckyCoin::RenderTexts() {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetFont(g_hFontBold);
    text->RenderText(x, y + 25, g_TextTable.GetText(1891), 190, 0, 3);
    text->SetFont(g_hFontNormal);
    // Texts 2855 to 2858 go at y + 65, 85, 105 and 125, just above the bold line at y + 145.
    for (int i = 0; i < 4; ++i) text->RenderText(x, y + 65 + 20 * i, g_TextTable.GetText(2855 + i), 190, 0, 3);
    text->SetFont(g_hFontBold);
    text->RenderText(x, y + 145, g_TextTable.GetText(1889), 190, 0, 3);
    const std::string count = FormatTextNumber(g_TextTable.GetText(1893), m_iCoinCount);
    text->RenderText(x + 24, y + 175, count.c_str(), 190, 0, 3);
}

void CNewUIRegistrationLuckyCoin::RenderCoin() {
    // The item exists only between opening and closing.
    if (!m_pDisplayCoin) return;
    VORN3B::Begin3DItemView();
    // The switch is on for this one item and off right after it, so items drawn later are not
    // affected.
    SetCoinRendering(true);
    // The slot is as large as the window, moved 20 left and 50 down, so the model is not held to
    // the size of a bag cell. The mask keeps bits 3 to 6 of levelOption: 0x8F would give 0x08.
    RenderItemInSlot(static_cast<float>(GetX() - 20), static_cast<float>(GetY() + 50), WIDTH, HEIGHT,
                     m_pDisplayCoin->type, m_pDisplayCoin->levelOption & 0x78u, 0, 0, true);
    SetCoinRendering(false);
    VORN3B::End3DItemView();
}

void CNewUIRegistrationLuckyCoin::VisitPictures(AssetLoadVisitor& visitor) {
    // This has to name the same table and frame top as the Load call in Create, or the read-ahead
    // would miss pictures.
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP_PLAIN, false);
}
