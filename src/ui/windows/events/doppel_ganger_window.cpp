// The Doppelganger entry window: its entry item, request, lock and drawing.
#include "ui/windows/events/doppel_ganger_window.h"

#include <string>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/event_result_msgboxes.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/npcs/npc_window_frame.h"

namespace {
// Draws the event's texts and turns a click on the enter button into a request carrying the bag
// slot of the entry item. The base window polls the buttons and calls OnEnter, which searches the
// bag at that moment and either sends the slot or opens a box with text 2779. Opening clears the
// lock but keeps the last status value, so a non-zero status locks the button only if
// SetStatusValue runs after OpeningProcess.
constexpr int TEX_LINE = 31410;
constexpr int kLineBytes = 300;
const uint32_t kGreyed = MakeColorRGBA(100, 100, 100, 255);

// A text wrapped to the width in at most two lines, each centred in the window's width.
void RenderWrapped(int text, int x, int y, int width) {
    char lines[2][kLineBytes] = {};
    // The 2 and kLineBytes given to the wrap match the array's dimensions; change them together.
    const int count = WrapTextByWidth(g_TextTable.GetText(text), lines[0], width, 2, kLineBytes, 0);
    for (int i = 0; i < count; ++i)
        CUIRenderText::GetInstance()->RenderText(x, y + 15 * i, lines[i], CEventNpcWindow::WIDTH, 0, 3);
}
}  // namespace

// The slot is cut to one byte, so -1 would go out as 255; OnEnter filters out negative slots
// before it calls this.
void SendRequestEnterDoppelGanger(int bagSlot) { SendByteRequest(0xBF, {0x0E, static_cast<uint8_t>(bagSlot)}); }

CNewUIDoppelGangerWindow::CNewUIDoppelGangerWindow()
    : CEventNpcWindow(Layout{360, 125, ITEM_TYPE_DOPPEL_GANGER_TICKET}) {}

void CNewUIDoppelGangerWindow::SetStatusValue(int value) {
    m_iStatusValue = value;
    // A value of 0 does not release an existing lock; that is left to OpeningProcess and
    // SetEnterLock.
    if (value != 0) m_iEnterLocked = 1;
}

int CNewUIDoppelGangerWindow::FindEntryItemSlot() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
    if (!bag) return -1;
    const int slot = bag->FindItemIndex(ITEM_TYPE_DOPPEL_GANGER_TICKET, 0);
    // Slot 0 is a valid find, hence the test for >= 0. The card is looked up only after the ticket
    // search failed, so a ticket is used first when the bag holds both.
    return slot >= 0 ? slot : bag->FindItemIndex(ITEM_TYPE_DOPPEL_GANGER_CARD, -1);
}

void CNewUIDoppelGangerWindow::OnEnter() {
    const int slot = FindEntryItemSlot();
    if (slot >= 0) SendRequestEnterDoppelGanger(slot);
    else VORN3B::OpenEventOkBox({g_TextTable.GetText(2779)});
}

bool CNewUIDoppelGangerWindow::Render() {
    const int x = GetX(), y = GetY();
    RenderFrame();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    text->SetFont(g_hFontBold);
    text->RenderText(x + 15, y + 13, g_TextTable.GetText(2756), 160, 0, 3);
    text->SetFont(g_hFontNormal);
    RenderWrapped(2757, x, y + 50, 140);
    RenderWrapped(2758, x, y + 80, 100);
    text->RenderText(x, y + 110, g_TextTable.GetText(2759), WIDTH, 0, 3);
    text->SetFont(g_hFontBold);
    text->RenderText(x, y + 170, g_TextTable.GetText(2760), WIDTH, 0, 3);
    // The lock field reaches the button only here, at each draw, so this has to come before the
    // button's own Render.
    SetNpcButtonEnabled(GetEnterButton(), m_iEnterLocked != 1, kGreyed);
    GetEnterButton().Render();
    RenderImage(TEX_LINE, static_cast<float>(x + 1), static_cast<float>(y + 220), 188, 21);
    text->SetFont(g_hFontNormal);
    text->RenderText(x, y + 260, g_TextTable.GetText(2761), WIDTH, 0, 3);
    // Status 0 shows the plain text 2164; another value, say 3, is put as a number into text 2762.
    const std::string status = m_iStatusValue != 0 ? FormatTextNumber(g_TextTable.GetText(2762), m_iStatusValue)
                                                   : std::string(g_TextTable.GetText(2164));
    text->RenderText(x, y + 280, status.c_str(), WIDTH, 0, 3);
    GetCloseButton().Render();
    DisableAlphaBlend();
    return true;
}
