// The name window: the players' name balloons, the name under the cursor, the item labels and the balloons.
#include "ui/windows/hud/name_window.h"

#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/text_search.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "data/items/item_rules.h"
#include "data/items/tooltip_tables.h"
#include "items/item_label.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/upcalls.h"
#include "world/ground_items.h"

namespace {

bool IsCharacterIndex(int index) { return index >= 0 && index < MAX_CHARACTERS; }

// Every other player in view gets its name balloon, once a frame, unless its shop title shows. With
// the titles switched off a shop owner is named like any player, or it would carry no label at all.
void SetPlayerNameBalloons() {
    const CPersonalShopTitleMng* titles = GetPersonalShopTitleMng();
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        if (!c.Object.Live || c.Object.Kind != 1 || &c == g_pHero) continue;
        if (titles->AreTitlesShown() && titles->IsTitleShown(&c)) continue;
        SetSpeechBalloon(c.Name, "", &c, 0, -1);
    }
}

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
    RenderMacroTime();
    RenderEventMatchOverlay();
    RenderSpeechBalloons();
    // The shop titles stand over the balloons.
    GetPersonalShopTitleMng()->RenderTitles();
    DisableAlphaBlend();
    return true;
}

void CNewUINameWindow::RenderNames() {
    const int world = g_MapManager.WorldActive;
    const int npc = GetSelectedNpc();
    const int character = GetSelectedCharacter();
    if (!CMapManager::IsChaosCastle(world)) {
        SetPlayerNameBalloons();
    } else if ((!g_pHero || !ContainsText(g_pHero->Name, "halvorn", 0)) && (npc != -1 || character != -1)) {
        // Names would tell the fighters of Zivad Ivodov apart.
        return;
    }
    const int32_t selected = SelectedItem();
    if (IsCharacterIndex(npc)) {
        CHARACTER& c = g_Characters[npc];
        SetSpeechBalloon(c.Name, "", &c, 0, -1);
    } else if (IsCharacterIndex(character)) {
        const CHARACTER& c = g_Characters[character];
        if (c.Object.Kind == 2) {
            CUIRenderText* text = CUIRenderText::GetInstance();
            text->SetTextColorRGBA(255, 230, 200, 255);
            text->SetBgColorRGBA(100, 0, 0, 255);
            text->RenderText(320, 2, c.Name, 0, 0, 8);
            text->SetBgColor(0);
        }
    } else if (selected != -1) {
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
