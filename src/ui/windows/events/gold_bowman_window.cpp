// The golden archer NPC's coupon and hand-in windows: their requests, buttons, drawing and closing.
#include "ui/windows/events/gold_bowman_window.h"

#include <cstdio>
#include <cstring>

#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/event_window_state.h"
#include "data/items/item_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/events/event_box_look.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/text_box_focus.h"
#include "ui/windows/window_escape.h"

namespace {
// Runs an NPC's two windows on one shared base: one sends a typed coupon, the other hands in event
// items from the bag. The base places the action and exit buttons and handles closing, while each
// window's UpdateMouseEvent decides what the action button sends. The coupon window owns a text
// box that lives from Create to Release and takes the keyboard at opening. The text under the
// coupon and the second number of the hand-in window are globals, which the windows clear on
// closing before they send the same end request.
constexpr int TEX_BUTTON = 31326, TEX_EXIT = 31367, TEX_BOX = 31435;
const WindowImage kImages[] = {
    {NPC_FRAME_BACK, "Interface\\newui_msgbox_back.jpg"},   {NPC_FRAME_TOP_PLAIN, "Interface\\newui_item_back04.tga"},
    {NPC_FRAME_LEFT, "Interface\\newui_item_back02-L.tga"}, {NPC_FRAME_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {NPC_FRAME_BOTTOM, "Interface\\newui_item_back03.tga"}, {TEX_BUTTON, "Interface\\newui_btn_empty.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},             {TEX_BOX, "Interface\\newui_guildmakeeditbox.tga"},
};
constexpr int kCouponBytes = 12, kGroupBytes = 4;
const uint32_t kWhite = MakeColorRGBA(255, 255, 255, 255), kGreen = MakeColorRGBA(0, 255, 24, 255),
               kBlue = MakeColorRGBA(0, 210, 255, 255), kGold = MakeColorRGBA(250, 223, 71, 255),
               kViolet = MakeColorRGBA(214, 71, 250, 255);

// A text in the normal font, transparent behind it, centred in the window's width.
void RenderCentred(const char* text, int x, int y, uint32_t colour) {
    RenderColorText(text, x, y, colour, 0, 3, CGoldBowmanFrameWindow::WIDTH, false);
}

// A missing bag counts as zero items, which also keeps the hand-in from starting.
int EventItemCount() {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    return bag ? bag->GetItemAmount(ITEM_TYPE_GOLD_BOWMAN_EVENT_ITEM, 0) : 0;
}
}  // namespace

void SendRequestGoldBowmanCoupon(const char* coupon) {
    char bytes[kCouponBytes] = {};
    // strncpy fills a short coupon up with 0 bytes but adds no terminator after 12 characters.
    // That does no harm, since the array is read by index and not as a string.
    std::strncpy(bytes, coupon ? coupon : "", kCouponBytes);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x9D);
    // "ABCDEF" goes out as A B C D 0, E F 0 0 0, 0 0 0 0 0: 15 bytes for the 12 of the coupon.
    for (int group = 0; group < kCouponBytes / kGroupBytes; ++group) {
        for (int k = 0; k < kGroupBytes; ++k) e.AddByte(static_cast<uint8_t>(bytes[group * kGroupBytes + k]));
        e.AddByte(0);
    }
    e.Send(false, false);
}

// The slot travels as one byte, so it must lie in 0 to 255; the hand-in window drops a negative
// search result before calling.
void SendRequestGoldBowmanHandIn(int bagSlot) { SendByteRequest(0x95, {0x00, static_cast<uint8_t>(bagSlot)}); }

// The base class gets the picture table here, so Create has no loading step of its own.
CGoldBowmanFrameWindow::CGoldBowmanFrameWindow() : CNewUIPictureWindow(kImages) {}

bool CGoldBowmanFrameWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIPictureWindow::Create(manager, x, y)) return false;
    m_ActionButton.SetImageStates(true, TEX_BUTTON, false, false, false);
    m_ActionButton.SetButtonRect(x + 45, y + 285, 108, 29, 108, 29, 0);
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    return true;
}

bool CGoldBowmanFrameWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), false); }

bool CGoldBowmanFrameWindow::UpdateCloseButtons() {
    // A press on the close mark ends the test early, and the exit button is then not polled in
    // that tick.
    if (!IsNpcCloseMarkPressed(GetX(), GetY()) && !m_CloseButton.UpdateMouseEvent()) return false;
    CNewUISystem::GetInstance()->Hide(GetInterfaceId());
    return true;
}

bool CGoldBowmanFrameWindow::TakeRightPress() {
    if (!g_bMouseRightPressed || !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT)) return false;
    // These flags are shared globals, so code that reads them later in the tick sees no left click
    // either.
    g_bMouseLeftHeld = g_bMouseLeftReleased = g_bMouseLeftPressed = false;
    return true;
}

void CGoldBowmanFrameWindow::RenderFrameAndTitle() const {
    RenderNpcWindowFrame(GetX(), GetY(), NPC_FRAME_TOP_PLAIN);
    RenderCentred(FindNpcName(NPC_TYPE_GOLD_BOWMAN), GetX(), GetY() + 15, kWhite);
}

void CGoldBowmanFrameWindow::RenderButtons() {
    m_ActionButton.Render();
    m_CloseButton.Render();
}

CNewUIGoldBowmanWindow::CNewUIGoldBowmanWindow() { g_szGoldBowmanText[0] = 0; }

bool CNewUIGoldBowmanWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CGoldBowmanFrameWindow::Create(manager, x, y)) return false;
    // The box is made only after the base was created, so a failed Create leaves the pointer null;
    // the methods that call the box test for that first.
    m_pCouponBox = new CUITextInputBox();
    m_pCouponBox->Init(platform::NativeMainWindow(), 200, 14, kCouponBytes, 0);
    m_pCouponBox->SetPosition(x + 50, y + 260);
    m_pCouponBox->SetTextColor(255, 255, 230, 230);
    m_pCouponBox->SetBackColor(0, 0, 0, 25);
    m_pCouponBox->SetFont(g_hFontNormal);
    m_pCouponBox->SetState(6);
    m_ActionButton.ChangeText(g_TextTable.GetText(895));
    return true;
}

void CNewUIGoldBowmanWindow::Release() {
    // The destructor calls Release as well. Deleting null does nothing, so clearing the pointer
    // makes a second call harmless for the box.
    delete m_pCouponBox;
    m_pCouponBox = nullptr;
    CNewUIPictureWindow::Release();
}

void CNewUIGoldBowmanWindow::SetInputBoxState(int state) {
    if (!m_pCouponBox) return;
    // A hidden box keeping the keyboard would keep it from the game's hot keys.
    if (state != 0 && m_pCouponBox->HaveFocus()) platform::SetFocusEditField(nullptr);
    m_pCouponBox->SetState(state);
    if (state == 0) m_pCouponBox->GiveFocus(1);
    m_pCouponBox->SetText("");
}

void CNewUIGoldBowmanWindow::OpeningProcess() {
    // A 0 in the first character is what Render takes as no text to draw.
    g_szGoldBowmanText[0] = 0;
    SetInputBoxState(0);
}

bool CNewUIGoldBowmanWindow::ClosingProcess() {
    g_szGoldBowmanText[0] = 0;
    SetInputBoxState(3);
    SendByteRequest(0x97, {});
    return true;
}

bool CNewUIGoldBowmanWindow::Update() {
    FollowTextBoxFocus(*this, {m_pCouponBox});
    return true;
}

bool CNewUIGoldBowmanWindow::UpdateMouseEvent() {
    if (!IsVisible()) return true;
    if (m_pCouponBox) m_pCouponBox->Update(0);
    if (UpdateCloseButtons()) return false;
    if (m_pCouponBox && m_ActionButton.UpdateMouseEvent()) {
        // A missing bag is handled like a full one: text 896 opens, nothing is sent, and the typed
        // coupon stays in the box for another try.
        const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
        // The prize needs a free area of 2 x 4 cells.
        if (!bag || bag->FindEmptySlot(2, 4) < 0) {
            VORN3B::CreateOkMessageBox(g_TextTable.GetText(896));
        } else {
            // One byte more than the coupon, so that 12 characters still end in a 0 when read as a
            // string.
            char coupon[kCouponBytes + 1] = {};
            m_pCouponBox->GetText(coupon, sizeof coupon);
            SendRequestGoldBowmanCoupon(coupon);
        }
    }
    // TakeRightPress has cleared g_bMouseLeftHeld, so the last line would now return true; the
    // early false keeps the press with this window.
    if (TakeRightPress()) return false;
    return !g_bMouseLeftHeld;
}

bool CNewUIGoldBowmanWindow::Render() {
    const int x = GetX(), y = GetY();
    RenderFrameAndTitle();
    RenderImage(TEX_BOX, static_cast<float>(x + 45), static_cast<float>(y + 255), 108, 23);
    // A row holds the text number, the offset below the window's top and the colour: {894, 195,
    // kGreen} draws text 894 in green at y + 195.
    const struct {
        int text, dy;
        uint32_t colour;
    } lines[] = {{891, 80, kWhite}, {892, 95, kWhite},  {897, 110, kWhite}, {898, 125, kWhite},
                 {893, 180, kWhite}, {894, 195, kGreen}, {916, 210, kWhite}, {917, 225, kWhite}};
    for (const auto& line : lines) RenderCentred(g_TextTable.GetText(line.text), x, y + line.dy, line.colour);
    if (g_szGoldBowmanText[0]) RenderCentred(g_szGoldBowmanText, x, y + 330, kBlue);
    if (m_pCouponBox) m_pCouponBox->Render();
    RenderButtons();
    // The frame left blending on for the box, texts and buttons, so it can go off only after they
    // are drawn.
    DisableAlphaBlend();
    return true;
}

bool CNewUIGoldBowmanLena::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CGoldBowmanFrameWindow::Create(manager, x, y)) return false;
    m_ActionButton.ChangeText(g_TextTable.GetText(243));
    m_ActionButton.SetToolTipText(g_TextTable.GetText(243), true);
    return true;
}

bool CNewUIGoldBowmanLena::ClosingProcess() {
    g_iEventNpcWindowKind = 0;
    // Render shows this number, so a value left over would appear at the next opening until a new
    // one came in.
    g_iEventValue = 0;
    SendByteRequest(0x97, {});
    return true;
}

bool CNewUIGoldBowmanLena::UpdateMouseEvent() {
    if (!IsVisible()) return true;
    // The button is polled before the count is tested, so it keeps following the mouse even with
    // no item to hand in.
    if (m_ActionButton.UpdateMouseEvent() && EventItemCount() > 0) {
        const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
        const int slot = bag ? bag->FindItemIndex(ITEM_TYPE_GOLD_BOWMAN_EVENT_ITEM, 0) : -1;
        // One click hands in the one item found; a negative slot means there was none, and nothing
        // is sent.
        if (slot >= 0) SendRequestGoldBowmanHandIn(slot);
    }
    // The result is not needed: the call is made to clear the left button's flags, and a visible
    // window returns false either way.
    if (!UpdateCloseButtons()) TakeRightPress();
    return false;
}

bool CNewUIGoldBowmanLena::Render() {
    const int x = GetX(), y = GetY();
    RenderFrameAndTitle();
    // Texts 700, 701 and 702 go at y + 100, 115 and 130.
    for (int i = 0; i < 3; ++i) RenderCentred(g_TextTable.GetText(700 + i), x, y + 100 + 15 * i, kWhite);
    // The format has 9 fixed characters and an int needs at most 11, so with the terminator 21 of
    // the 32 bytes are used.
    char count[32];
    RenderColorText(g_TextTable.GetText(245), x + 20, y + 180, kGold, 0, 1, 0, false);
    std::snprintf(count, sizeof count, "    X    %d", EventItemCount());
    RenderCentred(count, x + 5, y + 202, kWhite);
    RenderColorText(g_TextTable.GetText(246), x + 20, y + 225, kGold, 0, 1, 0, false);
    // The number above is counted from the bag at each draw; this one is the stored g_iEventValue,
    // which the code here only reads and resets.
    std::snprintf(count, sizeof count, "    X    %d", static_cast<int>(g_iEventValue));
    RenderCentred(count, x + 5, y + 245, kWhite);
    RenderCentred(g_TextTable.GetText(703), x, y + 350, kViolet);
    RenderCentred(g_TextTable.GetText(704), x, y + 365, kViolet);
    RenderButtons();
    DisableAlphaBlend();
    // The models come last, since RenderItems opens a 3D view of its own over the finished flat
    // drawing.
    RenderItems();
    return true;
}

void CNewUIGoldBowmanLena::RenderItems() const {
    // Without the item table there is no size to draw by, so the models are left out and the rest
    // of the window still shows.
    if (!g_ItemInfo) return;
    const ItemInfo& info = g_ItemInfo[ITEM_TYPE_GOLD_BOWMAN_EVENT_ITEM];
    // An item of size 1 by 2 is drawn 20 wide and 40 high.
    const float width = 20.0f * info.width, height = 20.0f * info.height;
    // The begin and end calls form a pair around the draws, so no return may be put between them.
    VORN3B::Begin3DItemView();
    // The two offsets set one model beside each count, which Render draws at y + 202 and y + 245.
    for (int dy : {200, 242})
        RenderItemInSlot(static_cast<float>(GetX() + 70), static_cast<float>(GetY() + dy), width, height,
                         ITEM_TYPE_GOLD_BOWMAN_EVENT_ITEM, 0, 0, 0, false);
    VORN3B::End3DItemView();
}

void CGoldBowmanFrameWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
