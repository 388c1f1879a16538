// The name window: the item under the cursor at the mouse, all items in view while Alt holds or toggled them on.
#include "ui/windows/name_window.h"

#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/item_rules.h"
#include "data/tooltip_tables.h"
#include "items/item_label.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/upcalls.h"
#include "world/ground_items.h"

namespace {

int32_t SelectedItem() {
    const int32_t index = GetSelectedItem();
    return index >= 0 && index < MAX_GROUND_ITEMS ? index : -1;
}

// Down in this tick, freshly pressed or held: the labels do not blink off in the tick of a press.
bool KeyDown(int virtualKey) { return IsKeyPressed(virtualKey) || IsKeyHeld(virtualKey); }

}  // namespace

bool CNewUINameWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderNames();
    DisableAlphaBlend();
    return true;
}

void CNewUINameWindow::RenderNames() {
    const int32_t selected = SelectedItem();
    if (selected != -1) {
        GROUND_ITEM& record = g_GroundItems[selected];
        if (KeyDown(platform::VK_SHIFT) && record.Item.type != ITEM_TYPE_MONEY) {
            ITEM& item = record.Item;
            DeriveItemAttributes(&item, static_cast<int>(item.levelOption), item.excellent, item.setOption);
            BuildItemTooltipText(g_iMouseX, g_iMouseY, &item, false, 0, false);
        } else {
            RenderColoredTextLine(record, false);
        }
    }
    if (!m_bShowAllItemNames && !KeyDown(platform::VK_MENU)) return;
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        const GROUND_ITEM& record = g_GroundItems[i];
        if (i == selected || !record.Object.Live || !record.Object.Visible) continue;
        RenderColoredTextLine(record, true);
    }
}

bool CNewUINameWindow::UpdateKeyEvent() {
    if (IsKeyPressed(platform::VK_MENU)) m_bShowAllItemNames = !m_bShowAllItemNames;
    return true;
}
