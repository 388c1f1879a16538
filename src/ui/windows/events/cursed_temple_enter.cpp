// The Durizi Ridazi entry window: the temple by level band, the ticket, its drawing and its requests.
#include "ui/windows/events/cursed_temple_enter.h"

#include <cstdio>
#include <string>

#include "core/packet_reader.h"
#include "core/render_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/event_box_look.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/window_escape.h"

namespace {
// Both ends of a band are inclusive and entry t belongs to temple t + 1, so level 271 gives temple
// 2. A level below 220 or above 400 falls in no band. Render prints the same numbers, so the
// lookup and the list shown to the player change together.
const struct {
    int lowest, highest;
} kTempleLevels[] = {{220, 270}, {271, 320}, {321, 350}, {351, 380}, {381, 400}};
constexpr int kThirdClassTemple = 6;
const uint32_t kTitle = MakeColorRGBA(255, 176, 73, 255), kWhite = MakeColorRGBA(255, 255, 255, 255),
               kRed = MakeColorRGBA(255, 0, 0, 255);
}  // namespace

// Both values are cut to one byte. The slot is sent as given, so the caller adds any offset first.
void SendRequestEnterCursedTemple(int temple, int inventorySlot) {
    SendByteRequest(0xBF, {0x00, static_cast<uint8_t>(temple), static_cast<uint8_t>(inventorySlot)});
}

bool CNewUICursedTempleEnter::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    SetPos(x, y);
    Show(false);
    return true;
}

// The buttons hold absolute positions, so a move has to lay them out again with the window.
void CNewUICursedTempleEnter::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    SetEventCaptionButton(m_Buttons[0], x + 30, y + 203, 54, g_TextTable.GetText(2147));
    SetEventCaptionButton(m_Buttons[1], x + 145, y + 203, 54, g_TextTable.GetText(1002));
}

// Writes *temple on success alone, so callers must test the result before using it. Without hero
// attributes there is no temple.
bool CNewUICursedTempleEnter::GetTempleLevel(int* temple) {
    if (!g_HeroAttributes) return false;
    // Class comes before level: a third class gets its temple even when its level lies in one of
    // the bands.
    if (CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode)) {
        *temple = kThirdClassTemple;
        return true;
    }
    const int level = g_HeroAttributes->level;
    // Five passes for the five bands; the sixth temple is reached by class and has no entry in the
    // table.
    for (int t = 0; t < 5; ++t)
        if (kTempleLevels[t].lowest <= level && level <= kTempleLevels[t].highest) {
            *temple = t + 1;
            return true;
        }
    return false;
}

bool CNewUICursedTempleEnter::FindTicket(int* bagSlot, int temple) {
    if (temple < 1 || temple > kTemples) return false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
    if (!bag) return false;
    // A ticket has to match the temple; a pass is looked for with -1 in place of a level, and only
    // when no such ticket is found, so a fitting ticket is spent before a pass.
    int slot = bag->FindItemIndex(ITEM_TYPE_CURSED_TEMPLE_TICKET, temple);
    if (slot < 0) slot = bag->FindItemIndex(ITEM_TYPE_CURSED_TEMPLE_PASS, -1);
    if (slot < 0) return false;
    *bagSlot = slot;
    return true;
}

void CNewUICursedTempleEnter::SetEnterCount(const uint8_t* frame) {
    int temple = 0;
    if (!GetTempleLevel(&temple)) return;
    PacketReader r = FrameReader(frame);
    // For temple 3 this is byte 6. The count is stored after the overrun test, so a short frame
    // leaves the old number standing.
    r.Seek(static_cast<size_t>(temple + 3));
    const uint8_t count = r.Byte();
    if (!r.Overrun()) m_iEnterCount = count;
}

// Gives false when a button took the click or the cursor is over the window, and true when the
// mouse is elsewhere.
bool CNewUICursedTempleEnter::UpdateMouseEvent() {
    if (m_Buttons[0].UpdateMouseEvent()) {
        int temple = 0, slot = 0;
        // The order matters: FindTicket needs the temple the first call fills in. The request
        // carries the bag slot plus 12, so bag slot 0 goes out as 12. No temple and no ticket end
        // in the same chat line.
        if (GetTempleLevel(&temple) && FindTicket(&slot, temple)) SendRequestEnterCursedTemple(temple, slot + 12);
        else AddChatLogText(g_TextTable.GetText(2367));
        return false;
    }
    if (m_Buttons[1].UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return false;
    }
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUICursedTempleEnter::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), false); }

bool CNewUICursedTempleEnter::Render() {
    const int x = GetX(), y = GetY();
    RenderEventBoxFrame(x, y, 9);
    RenderImage(VORN3B::TEXTURE_MSGBOX_LINE, static_cast<float>(x), static_cast<float>(y + 175), 223, 21);
    RenderColorText(g_TextTable.GetText(2358), x, y + 13, kTitle, 0, 3, WIDTH, true);
    int temple = 0;
    // Without a temple the list and the entry count are left out and one red line stands in their
    // place.
    if (!GetTempleLevel(&temple)) {
        RenderColorText(g_TextTable.GetText(2366), x, y + 52, kRed, 0, 3, WIDTH, false);
    } else {
        RenderColorText(FormatTextNumber(g_TextTable.GetText(2370), temple).c_str(), x + 3, y + 42, kWhite, 0, 3,
                        220, false);
        for (int i = 0; i < kTemples; ++i) {
            std::string band;
            // The first five rows print their level band; the sixth has none and takes a fixed
            // text.
            if (i < 5) {
                const int64_t levels[2] = {kTempleLevels[i].lowest, kTempleLevels[i].highest};
                band = FormatTextNumbers(g_TextTable.GetText(2371), levels, 2);
            } else {
                band = g_TextTable.GetText(737);
            }
            const bool own = i + 1 == temple;
            const std::string row = band + " " + g_TextTable.GetText(own ? 2412 : 2413);
            // The hero's own band stands on a red bar, drawn without blending.
            if (own) DisableAlphaBlend();
            // Rows are 15 apart, so the sixth lies at y + 142, just above the entry count at y +
            // 160.
            RenderColorText(row.c_str(), x + 3, y + 67 + 15 * i, kWhite, own ? kRed : 0, 3, 220, false);
            if (own) EnableAlphaBlend(true);
        }
        RenderColorText(FormatTextNumber(g_TextTable.GetText(2373), m_iEnterCount).c_str(), x + 3, y + 160, kRed,
                        0, 3, 220, false);
    }
    for (VORN3B::CNewUIButton& b : m_Buttons) b.Render();
    // Leaves blending off for whatever is drawn after the window.
    DisableAlphaBlend();
    return true;
}
