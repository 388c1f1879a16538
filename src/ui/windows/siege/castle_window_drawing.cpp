// The castle management window's drawing: the frame and tabs, the castle map with the gates' or
// statues' icons and level bars, the selected record's figures and gains, and the tax page; the page
// drawing also sets each conditioned button's lock for the page handlers.
#include <string>

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/siege/castle_window.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/table_frame.h"

namespace {

// Render draws back to front: frame, tabs, the page of the current tab, then the exit button. The
// gate and statue pages share one routine steered by a flag, and every figure is read from
// g_SenatusInfo at the moment of drawing, so a changed record shows on the next call. The helpers
// pass font, text colour and GL colour along as global state, so each step sets what it needs or
// relies on the step before. Drawing also writes button locks, which makes it more than a passive
// view of the data.
constexpr int TEX_MAP = 31244, TEX_GATE = 31245, TEX_GATE_SELECTED = 31246, TEX_STATUE = 31247,
              TEX_STATUE_SELECTED = 31248;
const uint32_t kGreyed = MakeColorRGBA(100, 100, 100, 255);

void Line(int x, int y, const std::string& text, int box, int alignment) {
    CUIRenderText::GetInstance()->RenderText(x, y, text.c_str(), box, 0, alignment);
}
// An int in the text position is an index into g_TextTable, not a number to print; a figure has to
// be turned into a string first to reach the other overload.
void Line(int x, int y, int text, int box, int alignment) {
    CUIRenderText::GetInstance()->RenderText(x, y, g_TextTable.GetText(text), box, 0, alignment);
}

// Leaves firstAmount at its default of 0, so every value passed counts as an amount to be grouped.
std::string Grouped(int text, std::initializer_list<int64_t> values) {
    return CNewUICastleWindow::FormatGrouped(text, values);
}

// Sets an opaque colour and leaves it current. Texturing must already be off, as RenderNpcIcon
// arranges before its first bar.
void Rect(float r, float g, float b, float x, float y, float w, float h) {
    gl.Color4f(r, g, b, 1.0f);
    RenderColorRect(x, y, w, h);
}

}  // namespace

bool CNewUICastleWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderFrame();
    m_Tabs.Render();
    // The mixing tab falls to the default and draws no page, only the frame, tabs and exit button.
    switch (m_iCurrentTab) {
    case TAB_GATE: RenderRecordPage(false); break;
    case TAB_STATUE: RenderRecordPage(true); break;
    case TAB_TAX: RenderTaxPage(); break;
    default: break;
    }
    m_ExitButton.Render();
    DisableAlphaBlend();
    return true;
}

// Leaves the bold font and a background of 0 set, which the tab and page drawing after it start
// from.
void CNewUICastleWindow::RenderFrame() {
    RenderNpcWindowFrame(GetX(), GetY());
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    Line(GetX() + 15, GetY() + 13, 1588, 160, 3);
}

// For a width of 160 the strip runs from left + 15 over 158 units, the same span as the line
// RenderBoxBorder draws under the caption. Change the two together.
void CNewUICastleWindow::RenderBoxHeader(int left, int top, int width) {
    const float l = static_cast<float>(left), t = static_cast<float>(top), w = static_cast<float>(width);
    DisableTexture2D();
    gl.Color4f(0, 0, 0, 0.3f);
    RenderColorRect(l + 15, t - 3, w - 2, 15);
    EndRenderColor();
}

void CNewUICastleWindow::RenderBoxBorder(int left, int top, int width, int height) {
    RenderTableBox(left + 12, left + width + 4, top - 4, top + height + 3, left + 25, left + width + 4, top + 9 + height);
    RenderImage(31345, static_cast<float>(left + 15), static_cast<float>(top + 3), static_cast<float>(width - 2), 14);
}

// The bars stand above the icon's square: life and defence for a gate, with recovery added below
// them for a statue. A record that is neither kind draws nothing, and one that doesn't exist gets
// its icon without bars.
void CNewUICastleWindow::RenderNpcIcon(int left, int top, const SenatusNpcRecord& record) {
    // Each level gets an equal whole share of the 24 units. With a top level of 3 the step is 24 /
    // 4 = 6, so level 0 already shows 6 and level 3 fills the bar. The division drops remainders,
    // so a level count that doesn't divide 24 ends short of the edge.
    const int hpStep = 24 / (CSenatusInfo::GetMaxHPLevel() + 1);
    const int defenseStep = 24 / (CSenatusInfo::GetMaxDefenseLevel() + 1);
    const int recoveryStep = 24 / (CSenatusInfo::GetMaxRecoveryLevel() + 1);
    const bool gate = CSenatusInfo::IsGate(record), statue = CSenatusInfo::IsStatue(record);
    if (!gate && !statue) return;
    const float l = static_cast<float>(left), t = static_cast<float>(top);
    gl.Color4f(1, 1, 1, 1);
    if (record.exists) {
        DisableAlphaBlend();
        DisableTexture2D();
        // The life bar carries two facts: its white length is the life level, and the red part is
        // the share of life left within that length. With a step of 6, level 1 and half its life,
        // white is 12 wide and red 6.
        const float w = static_cast<float>(hpStep * (CSenatusInfo::GetGateHPLevel(record) + 1));
        // The test on maxHP avoids a division by zero; such a record shows an empty bar.
        const float life = record.maxHP > 0 ? static_cast<float>(record.hp) / static_cast<float>(record.maxHP) : 0.0f;
        // A statue's first two bars start 5 units higher than a gate's, which frees the row at t -
        // 5 for recovery.
        const float hpTop = gate ? t - 10 : t - 15, defenseTop = gate ? t - 5 : t - 10;
        // White backings go down first, because the coloured parts are opaque and cover them from
        // the left.
        Rect(1, 1, 1, l, hpTop, w, 3);
        Rect(1, 1, 1, l, defenseTop, 24, 3);
        if (statue) Rect(1, 1, 1, l, t - 5, 24, 3);
        Rect(1, 0, 0, l, hpTop, life * w, 3);
        if (gate) {
            // The outline spans the full 24 units whatever the life level, so the room left for
            // further levels stays visible.
            Rect(0, 0, 0, l, t - 10, 24, 1);
            Rect(0, 0, 0, l, t - 7, 24, 1);
            Rect(0, 0, 0, l, t - 10, 1, 3);
            Rect(0, 0, 0, l + 24, t - 10, 1, 3);
        }
        Rect(0, 1, 0, l, defenseTop, static_cast<float>(defenseStep * (record.defenseLevel + 1)), 3);
        if (statue) Rect(1, 1, 0, l, t - 5, static_cast<float>(recoveryStep * (record.recoveryLevel + 1)), 3);
        EndRenderColor();
    }
    // Record indices count from 1 and the selected index from 0, so a selected index of 2 marks
    // the record with index 3.
    const bool selected = gate ? record.index == g_SenatusInfo.GetSelectedGateIndex() + 1
                               : record.index == g_SenatusInfo.GetSelectedStatueIndex() + 1;
    const int picture = gate ? (selected ? TEX_GATE_SELECTED : TEX_GATE) : (selected ? TEX_STATUE_SELECTED : TEX_STATUE);
    gl.Color4f(1, 1, 1, 1);
    RenderBitmap(picture, l, t, 24, 24, 0, 0, 0.75f, 0.75f);
    // Blending was turned off for the bars; the next icon and the buttons drawn after the loop
    // need it on again.
    EnableAlphaBlend(true);
}

// Expects the normal font to be set already, as RenderRecordPage does, and leaves it set. Levels
// are turned into figures by the record's kind, so the lines show points and not level numbers.
void CNewUICastleWindow::RenderRecordLines(const SenatusNpcRecord& r, bool statue) {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 255, 255, 255);
    Line(x + 20, y + 246, Grouped(1560, {r.hp, r.maxHP}), 0, 1);
    Line(x + 20, y + 259,
         FormatTextNumber(g_TextTable.GetText(1561), CSenatusInfo::GetDefenseOfLevel(r.kind, r.defenseLevel)), 0, 1);
    if (statue)
        Line(x + 20, y + 272,
             FormatTextNumber(g_TextTable.GetText(1562), CSenatusInfo::GetRecoveryOfLevel(r.kind, r.recoveryLevel)), 0,
             1);
    RenderBoxHeader(x, y + 294, 160);
    RenderBoxBorder(x, y + 294, 160, 78);
    text->SetFont(g_hFontBold);
    Line(x, y + 294, 1550, 190, 3);
    text->SetFont(g_hFontNormal);
    // Gain rows are 23 units apart. The box is 78 high from y + 294 and so reaches y + 372,
    // leaving room for the statue's third row at y + 364.
    Line(x + 30, y + 318, Grouped(1563, {CSenatusInfo::GetNextHPGain(r)}), 0, 1);
    Line(x + 30, y + 341, Grouped(1564, {CSenatusInfo::GetNextDefenseGain(r)}), 0, 1);
    if (statue) Line(x + 30, y + 364, Grouped(1565, {CSenatusInfo::GetNextRecoveryGain(r)}), 0, 1);
}

// Draws the map and all icons first, then only what the selection allows: nothing more without
// one, the buy button alone for a record that doesn't exist, otherwise the upgrade buttons and
// figures.
void CNewUICastleWindow::RenderRecordPage(bool statue) {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    RenderBoxHeader(x, y + 61, 160);
    text->SetTextColorRGBA(220, 220, 220, 255);
    Line(x, y + 61, 1557, 190, 3);
    gl.Color4f(1, 1, 1, 1);
    // The texture fractions are 160 / 256 and 165 / 256, so they have to change along with the
    // drawn size.
    RenderBitmap(TEX_MAP, static_cast<float>(x + 15), static_cast<float>(y + 73), 160, 165, 0, 0, 0.625f, 0.64453125f);
    RenderBoxBorder(x, y + 61, 160, 165);
    const int count = statue ? SENATUS_STATUES : SENATUS_GATES;
    for (int i = 0; i < count; ++i) {
        // The same flag picks the count and the square table, which keeps i inside the table
        // chosen. The record getters are dereferenced unchecked, so they must return a record for
        // each i below the count.
        const CastleIconSquare& at = (statue ? CASTLE_STATUE_ICONS : CASTLE_GATE_ICONS)[i];
        RenderNpcIcon(x + at.dx, y + at.dy, statue ? *g_SenatusInfo.GetStatue(i) : *g_SenatusInfo.GetGate(i));
    }
    text->SetFont(g_hFontNormal);
    const SenatusNpcRecord* r = statue ? g_SenatusInfo.GetSelectedStatue() : g_SenatusInfo.GetSelectedGate();
    if (!r) return;
    if (!r->exists) {
        m_Buttons[BTN_BUY].Render();
        return;
    }
    // Locks are set before the buttons are drawn so that colour and state agree in this frame. The
    // early returns above skip this, leaving the locks as they last were.
    SetNpcButtonEnabled(m_Buttons[BTN_REPAIR], statue ? g_SenatusInfo.IsStatueDamaged() : g_SenatusInfo.IsGateDamaged(),
                        kGreyed);
    SetNpcButtonEnabled(m_Buttons[BTN_HP], statue ? g_SenatusInfo.CanUpgradeStatueHP() : g_SenatusInfo.CanUpgradeGateHP(),
                        kGreyed);
    SetNpcButtonEnabled(m_Buttons[BTN_DEFENSE],
                        statue ? g_SenatusInfo.CanUpgradeStatueDefense() : g_SenatusInfo.CanUpgradeGateDefense(), kGreyed);
    if (statue) SetNpcButtonEnabled(m_Buttons[BTN_RECOVERY], g_SenatusInfo.CanUpgradeStatueRecovery(), kGreyed);
    for (int b : {BTN_REPAIR, BTN_HP, BTN_DEFENSE}) m_Buttons[b].Render();
    if (statue) m_Buttons[BTN_RECOVERY].Render();
    RenderRecordLines(*r, statue);
}

// Sets no locks; its buttons are drawn in whatever state they already have.
void CNewUICastleWindow::RenderTaxPage() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    EnableAlphaBlend(true);
    DisableTexture2D();
    gl.Color4f(0.4f, 0.4f, 0.4f, 0.5f);
    // The two grey strips lie behind the rate rows and are drawn first, so the lines and texts
    // land on top of them.
    RenderColorRect(fx + 15, fy + 75, 150, 24);
    RenderColorRect(fx + 15, fy + 103, 150, 24);
    EndRenderColor();
    gl.Color4f(1, 1, 1, 1);
    RenderBoxHeader(x, y + 61, 160);
    text->SetFont(g_hFontBold);
    Line(x, y + 61, 1572, 190, 3);
    RenderBoxBorder(x, y + 61, 160, 55);
    RenderImage(31345, fx + 15, fy + 91, 158, 14);
    for (int b : {BTN_RATE1_UP, BTN_RATE1_DOWN, BTN_RATE2_UP, BTN_RATE2_DOWN}) m_Buttons[b].Render();
    text->SetFont(g_hFontNormal);
    // Each pair keeps the order the text's placeholders consume: the confirmed rate first, then
    // the current one.
    const int64_t first[2] = {g_SenatusInfo.GetConfirmedFirstRate(), g_SenatusInfo.GetFirstRate()};
    const int64_t second[2] = {g_SenatusInfo.GetConfirmedSecondRate(), g_SenatusInfo.GetSecondRate()};
    Line(x, y + 84, FormatTextNumbers(g_TextTable.GetText(1573), first, 2), 175, 3);
    Line(x, y + 109, FormatTextNumbers(g_TextTable.GetText(1574), second, 2), 175, 3);
    m_Buttons[BTN_APPLY].Render();
    // Consecutive text numbers fill consecutive rows: 1575 to 1577 at y + 162, 175 and 188. The
    // later loops work the same way, so the table entries must stay adjacent.
    for (int i = 0; i < 3; ++i) Line(x + 15, y + 162 + 13 * i, 1575 + i, 160, 3);
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(187, 123, 148, 255);
    Line(x + 15, y + 208, 1578, 160, 3);
    Line(x + 15, y + 220, 1579, 160, 3);
    for (int i = 0; i < 4; ++i) Line(x + 15, y + 232 + 12 * i, 1580 + i, 160, 3);
    gl.Color4f(1, 1, 1, 1);
    RenderBitmap(31410, fx + 1, fy + 278, 188, 21, 0, 0, 0.734375f, 0.65625f);
    text->SetTextColorRGBA(255, 255, 255, 255);
    RenderImage(31402, fx + 10, fy + 296, 170, 24);
    Line(x + 14, y + 303, 1246, 0, 1);
    std::string treasury = std::to_string(g_SenatusInfo.GetMoney());
    // The grouping searches the text for the plain digits of the value, so both lines must use the
    // same amount; 1234567 gains two separators.
    InsertDigitGrouping64(treasury, g_SenatusInfo.GetMoney());
    Line(x + 90, y + 303, treasury, 80, 4);
    m_Buttons[BTN_WITHDRAW].Render();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(187, 123, 148, 255);
    for (int i = 0; i < 3; ++i) Line(x + 15, y + 350 + 12 * i, 1585 + i, 160, 3);
}
