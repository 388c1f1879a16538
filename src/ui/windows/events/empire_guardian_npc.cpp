// The Dododa Ridevido entry window: its request and drawing.
#include "ui/windows/events/empire_guardian_npc.h"

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/windows/events/event_box_look.h"

namespace {
// Draws a fixed page of texts from one table and sends a fixed request when the enter button is
// clicked. The base window supplies the frame, the button handling and the item model; this class
// adds the lines, the request and a sound. The bag is not searched here, so the request goes out
// whether or not the entry item is held.
constexpr int TEX_LINE = 31410;
const uint32_t kText = MakeColorRGBA(220, 220, 220, 255), kGold = MakeColorRGBA(255, 240, 0, 255),
               kRed = MakeColorRGBA(255, 0, 0, 255);
// Offsets count from the window's origin, and box is the width a line is centred in. 40 + 110 / 2
// and -5 + 200 / 2 both give 95, the middle of the 190 wide window.
const struct {
    int text, x, y, box;
    uint32_t colour;
    bool bold;
} kLines[] = {
    {2794, 40, 11, 110, kText, true},   {2795, 0, 70, 190, kText, false},  {2796, 0, 90, 190, kText, false},
    {2797, 0, 110, 190, kText, false},  {2783, 40, 170, 110, kGold, true}, {2223, 40, 260, 110, kRed, true},
    {2835, -5, 280, 200, kText, false}, {2836, -5, 300, 200, kText, false}, {2837, -5, 320, 200, kText, false},
    {2838, 0, 340, 200, kText, false},
};
}  // namespace

void SendRequestEnterEmpireGuardian() { SendByteRequest(0xF7, {0x01, 0x01}); }

CNewUIEmpireGuardianNPC::CNewUIEmpireGuardianNPC()
    : CEventNpcWindow(Layout{380, 120, ITEM_TYPE_EMPIRE_GUARDIAN_TICKET}) {}

void CNewUIEmpireGuardianNPC::OnEnter() {
    SendRequestEnterEmpireGuardian();
    PlaySoundEffect(28);
}

bool CNewUIEmpireGuardianNPC::Render() {
    const int x = GetX(), y = GetY();
    RenderFrame();
    // RenderColorText puts the renderer's colours back after each line, so the gold and red rows
    // do not tint what follows.
    for (const auto& line : kLines)
        RenderColorText(g_TextTable.GetText(line.text), x + line.x, y + line.y, line.colour, 0, 3, line.box, line.bold);
    GetEnterButton().Render();
    RenderImage(TEX_LINE, static_cast<float>(x + 1), static_cast<float>(y + 220), 188, 21);
    GetCloseButton().Render();
    DisableAlphaBlend();
    return true;
}
