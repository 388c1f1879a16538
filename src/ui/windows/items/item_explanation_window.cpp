// The item explanation window: its layout by window width, the background box and the level columns.
#include "ui/windows/items/item_explanation_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/class_requirement_lines.h"
#include "items/item_level_table.h"
#include "items/tooltip_box.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

// Draws a table of one item type's values by level, over a tooltip box that also lists the
// classes. Render reads the type from this global at each draw, derives the table kind and first
// column from it and the window width, builds g_ItemLevelTable, then draws the box and the columns
// from left to right with a running x. The table must be built before any column is tested, and
// the box drawn before the columns so that they lie on top of it.
int g_ExplainedItemType = 0;

namespace {
// Must equal GetInterfaceId, since hiding the window and checking its visibility go through this
// number.
constexpr int kWindowId = 37;

// Looks at the first row alone: a column that starts at 0 counts as absent even if later rows hold
// values.
bool TakesPart(int column) { return g_ItemLevelTable[0][column] > 0; }
}  // namespace

ItemExplanationMetrics GetItemExplanationMetrics(unsigned windowWidth) {
    if (windowWidth == 800) return {90, 33, 47};
    if (windowWidth == 1024) return {103, 28, 40};
    return {123, 22, 32};
}

// The start x is a fixed dividend over the base width in whole numbers: a weapon at window width
// 1024 starts at 2160 / 103 = 20. A result of 0 leaves firstX unwritten, so the caller must set it
// beforehand; a null firstX is accepted.
int GetItemExplanationKind(int type, unsigned windowWidth, int* firstX) {
    const int b = GetItemExplanationMetrics(windowWidth).baseWidth;
    int kind = 0, x0 = 0;
    if (type == 2055 || type == 2063) return 0;  // arrows and bolts have no levels to show
    if (type >= 0 && type < 2560) {
        kind = 1;
        x0 = 2160 / b;
    } else if (type >= 2560 && type < 3072) {
        kind = 2;
        x0 = 1800 / b;
    } else if (type >= 3072 && type < 3584) {
        kind = 3;
        x0 = 1800 / b;
    } else if (type >= 3584 && type < 6144) {
        kind = 4;
        x0 = windowWidth >= 1280 ? 4000 / b : 1800 / b;
    } else if (type >= 7680 && type < 8192) {
        kind = 5;
        x0 = windowWidth == 640 || windowWidth == 1280 ? 5940 / b
             : windowWidth == 800 || windowWidth == 1024 ? 5200 / b
                                                        : 0;
    } else {
        return 0;
    }
    // These types already got kind 2 and its x from the range above; both are adjusted here. At
    // width 1024 the start becomes 17 + 7 = 24.
    if (type >= 2581 && type <= 2589) {
        kind = 6;
        x0 += 800 / b;
    }
    if (firstX) *firstX = x0;
    return kind;
}

bool CNewUIItemExplanationWindow::Render() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const int type = g_ExplainedItemType;
    int x = 0;
    const int kind = GetItemExplanationKind(type, g_iWindowWidth, &x);
    // A nonzero kind also limits type to 0 to 8191, before it is used as an index into g_ItemInfo.
    if (kind == 0 || !g_ItemInfo) {
        ui->Hide(kWindowId);
        return true;
    }
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    const ItemExplanationMetrics m = GetItemExplanationMetrics(g_iWindowWidth);
    const bool group15 = type >= 7680 && type < 8192;
    BuildItemLevelTable(type);

    // Estimates the box width in column units from the columns that will be drawn. At width 1024
    // one unit is 103 * 17 / 90 = 19, so a weapon with columns 2, 3, 4 and 5 weighs 6 and needs
    // 114, which beats the minimum of 103.
    float weight = 1.0f;
    if (!group15) weight += (TakesPart(2) ? 1.0f : 0.0f) + (TakesPart(3) ? 1.0f : 0.0f);
    for (int c : {4, 5, 6, 9}) weight += TakesPart(c) ? 1.0f : 0.0f;
    if (TakesPart(10) || type < 7680) weight += 1.0f;
    for (int c : {7, 8, 11, 14, 15, 16}) weight += TakesPart(c) ? 1.1f : 0.0f;
    const int boxWidth = static_cast<int>(static_cast<float>(m.baseWidth * 17 / 90) * weight + 0.5f);
    const int fixedWidth = std::max(m.baseWidth, boxWidth);
    if (kind == 5 && weight < 3.0f) x += 20;

    // The background: title, a wide blank line that sets the width, one blank per level row, classes.
    const ItemInfo& info = g_ItemInfo[type];
    ClearTooltipLines();
    g_TooltipLineCount = 0;
    // A reference to the global counter, so every line put through it also moves the position that
    // other users of the global see.
    int& line = g_TooltipLineCount;
    PutTooltipLine(&line, "\n", 0, 0);
    PutTooltipLine(&line, g_TextTable.GetText(160), 1, 1);
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // not read past its end.
    PutTooltipLine(&line, std::string(info.name, strnlen(info.name, sizeof info.name)), 0, 1);
    PutTooltipLine(&line, "\n", 0, 0);
    PutTooltipLine(&line, " ", 0, 0);
    PutTooltipLine(&line, "\n", 0, 0);
    PutTooltipLine(&line, std::string(g_iWindowWidth > 800 ? 51 : 46, ' '), 0, 0);
    if (kind != 5)
        for (int i = 0; i < 15; ++i) PutTooltipLine(&line, " ", 0, 0);
    AddItemClassRequirementLines(&info);
    PutTooltipLine(&line, "\n", 0, 0);
    RenderTooltipBox(1, 1, line, fixedWidth, 3, 0, 1);
    g_TooltipLineCount = 0;

    const int hy = m.headerY, ty = m.tableY;
    if (kind != 5) {
        RenderInfoTooltip(0, x, hy);
        RenderTableTooltip(0, "+%d", &x, "000000", ty, kind);
    }
    if (TakesPart(16)) {
        x += 2;
        RenderInfoTooltip(16, x, hy);
        RenderTableTooltip(16, "%3d", &x, "00000", ty, 0);
        x += 16;
    }
    if (!group15 && (TakesPart(2) || TakesPart(3))) {
        // Both ends of the range share one heading. It is drawn after the first number column,
        // when x may have moved on, unlike the other columns, whose heading comes first.
        RenderTableTooltip(2, "%3d", &x, "00 ", ty, 0);
        RenderInfoTooltip(2, x, hy);
        x += 2;
        RenderTableTooltip(0, "~", &x, " 00", ty, 0);
        RenderTableTooltip(3, "%3d", &x, "00000", ty, 0);
        x += 5;
    }
    if (TakesPart(4)) {
        RenderInfoTooltip(4, x, hy);
        RenderTableTooltip(4, "%2d%%", &x, "00000", ty, 0);
        x += 12;
    }
    if (TakesPart(5)) {
        RenderInfoTooltip(5, x, hy);
        RenderTableTooltip(5, "%2d", &x, "00000", ty, kind);
    }
    if (TakesPart(6)) {
        RenderInfoTooltip(6, x, hy);
        RenderTableTooltip(6, "%2d%%", &x, "00000", ty, 0);
    }
    struct Column {
        int column, after;
        const char* sample;
        bool withKind;
    };
    const Column rest[] = {{7, 5, "000000", false}, {8, 10, "000000", false}, {9, 9, "00000", false},
                           {10, 3, "00000", false}, {15, 3, "00000", false},  {11, 3, "00000", true},
                           {14, 3, "00000", false}};
    for (const Column& c : rest) {
        // Column 10 stays for every type below 7680 even when its first value is 0, matching the
        // unit reserved for it in the box width.
        if (!TakesPart(c.column) && !(c.column == 10 && type < 7680)) continue;
        RenderInfoTooltip(c.column, x, hy);
        RenderTableTooltip(c.column, "%3d", &x, c.sample, ty, c.withKind ? kind : 0);
        x += c.after;
    }
    DisableAlphaBlend();
    return true;
}

bool CloseOnEscapeOrF1(int windowId) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // A hidden window returns true here, leaving the key to others.
    if (!ui->IsVisible(windowId) || !(IsKeyPressed(platform::VK_ESCAPE) || IsKeyPressed(platform::VK_F1)))
        return true;
    ui->Hide(windowId);
    PlaySoundEffect(25);
    return false;
}

bool CNewUIItemExplanationWindow::UpdateKeyEvent() { return CloseOnEscapeOrF1(kWindowId); }
