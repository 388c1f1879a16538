// The durability panel: worn-out equipment icons with their tints and tooltip, and the pets' life bars.
#include "ui/windows/items/item_endurance_info.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_images.h"

// Shows how worn the hero's equipment is: life bars at the panel's position and small tinted icons
// at the right of the free screen. LayoutIcons and LifeBars hold no drawing code; Render and
// UpdateMouseEvent both call them afresh, so pictures and hit areas come from the same current
// equipment. The mouse pass stores the hovered slot in m_iTooltipSlot, and the next Render draws
// its tooltip and clears it. Create has to run before drawing, since it loads the textures and
// fills the slot-to-texture table.
int32_t g_iStrengthenValue = 0;

namespace {
constexpr int TEX_BAR_BACK = 31641, TEX_BAR_FILL = 31642;
constexpr int kTrade = 7, kPartyInfo = 3;
// Create loads this list and VisitPictures walks the same one, so a picture added here reaches
// both.
const WindowImage kImages[] = {
    {TEX_BAR_BACK, "Interface\\newui_Pet_Back.tga"},     {TEX_BAR_FILL, "Interface\\newui_Pet_HpBar.jpg"},
    {31643, "Interface\\newui_durable_boots.tga"},       {31644, "Interface\\newui_durable_cap.tga"},
    {31645, "Interface\\newui_durable_gloves.tga"},      {31646, "Interface\\newui_durable_lower.tga"},
    {31647, "Interface\\newui_durable_necklace.tga"},    {31648, "Interface\\newui_durable_ring.tga"},
    {31649, "Interface\\newui_durable_shield.tga"},      {31650, "Interface\\newui_durable_upper.tga"},
    {31651, "Interface\\newui_durable_weapon.tga"},      {31652, "Interface\\newui_durable_wing.tga"},
};
// Icon texture of each equipment slot (slot 8, the helper, has none).
const int kSlotImage[12] = {31651, 31649, 31644, 31650, 31646, 31645, 31643, 31652, -1, 31647, 31648, 31648};

// Gives 0 when the item table is not loaded or the type lies outside it, the empty type -1
// included. With a maximum of 0, the wear tests in this file match only an item whose durability
// is 0.
int MaxDurability(const ITEM& item) {
    if (!g_ItemInfo || item.type < 0 || item.type >= MAX_ITEM_TYPES) return 0;
    return GetItemMaxDurability(&item, &g_ItemInfo[item.type], ItemLevelOf(&item));
}
const char* KindName(int type) { return g_ItemInfo && type >= 0 && type < MAX_ITEM_TYPES ? g_ItemInfo[type].name : ""; }

// 0 broken, 1 at a fifth or below, 2 at three tenths, 3 at half; -1 above half.
int WearStep(const ITEM& item) {
    const float max = static_cast<float>(MaxDurability(item));
    const float d = static_cast<float>(item.durability);
    if (item.durability == 0) return 0;
    // The limits are tested from the lowest up, so the first match is the worst step that applies.
    // With a maximum of 100, durability 20 gives 1, 21 to 30 give 2, 31 to 50 give 3 and 51 gives
    // -1.
    if (d <= max * 0.2f) return 1;
    if (d <= max * 0.3f) return 2;
    if (d <= max * 0.5f) return 3;
    return -1;
}
}  // namespace

// Inside a destructor the call resolves to this class's own Release, so the images are unloaded
// before the members go away.
CNewUIItemEnduranceInfo::~CNewUIItemEnduranceInfo() { Release(); }

bool CNewUIItemEnduranceInfo::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    SetPos(x, y);
    m_Images.Load(kImages);
    std::memcpy(m_aiImageIndex, kSlotImage, sizeof m_aiImageIndex);
    Show(true);
    return true;
}

void CNewUIItemEnduranceInfo::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

// Only the bars follow x and y. The icons hang from the free screen width, which is read again
// here; a later change of that width needs its own SetIconPos call.
void CNewUIItemEnduranceInfo::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_Pos[0] = x;
    m_Pos[1] = y;
    SetIconPos(GetFreeScreenWidth());
}

void CNewUIItemEnduranceInfo::SetIconPos(int freeWidth) {
    m_IconPos[0] = freeWidth - 25;
    m_IconPos[1] = ICON_TOP;
}

// The exclusions come first, so durability counts only for items that may have an icon. The final
// limit is the same half used by WearStep, which therefore gives a tint step for every item
// accepted here.
bool CNewUIItemEnduranceInfo::IsWornOut(int slot, const ITEM& item) {
    if (slot == 8 || item.type == -1) return false;
    if (item.periodItem == 1 && item.expired == 0) return false;
    if ((slot == 0 && item.type == 2063) || (slot == 1 && item.type == 2055)) return false;
    const int level = ItemLevelOf(&item);
    if ((slot == 10 || slot == 11) && (level == 2 || (item.type == 6676 && level == 1))) return false;
    return static_cast<float>(item.durability) <= static_cast<float>(MaxDurability(item)) * 0.5f;
}

// Fills columns of two icons from the right edge leftwards. With a free width of 640, three worn
// ordinary slots get (615, 140), (615, 165) and (590, 140). It returns the number of cells
// written, never more than capacity, and 0 without hero data.
int CNewUIItemEnduranceInfo::LayoutIcons(IconCell* cells, int capacity) const {
    if (!g_HeroAttributes) return 0;
    int x = m_IconPos[0], y = m_IconPos[1], count = 0, n = 0;
    for (int slot = 0; slot < 12 && n < capacity; ++slot) {
        if (!IsWornOut(slot, g_HeroAttributes->equipment[slot])) continue;
        // The first ring takes the left 11 units and leaves x and y alone, so the second can take
        // the right 11 at x + 11. Only slot 11 follows, so no other icon can land on this cell.
        if (slot == 10) {
            cells[n++] = {slot, x, y, 11};
            continue;  // the second ring shares this cell
        }
        if (slot == 11) cells[n++] = {slot, x + 11, y, 11};
        else cells[n++] = {slot, x, y, ICON_SIZE};
        ++count;
        y += ICON_STEP;
        if (count % 2 == 0) {
            y = ICON_TOP;
            x -= ICON_STEP;
        }
    }
    return n;
}

std::vector<CNewUIItemEnduranceInfo::LifeBar> CNewUIItemEnduranceInfo::LifeBars() const {
    std::vector<LifeBar> bars;
    if (!g_pHero || !g_HeroAttributes) return bars;
    const ITEM* worn = g_HeroAttributes->equipment;
    const struct {
        int model, text, nameType;
    } kHelpers[] = {{7793, 353, -1}, {7794, 0, 6657}, {MODEL_MOUNT_7795, 355, -1}, {MODEL_MOUNT_7796, 354, -1},
                    {MODEL_MOUNT_7797, 1187, -1}, {MODEL_MOUNT_7830, 1916, -1}, {7857, 0, 6720}, {7858, 0, 6721},
                    {7860, 0, 6723}, {7873, 0, 6736}, {7899, 0, 6762}, {7916, 0, 6779}};
    // The hero's visible helper model decides whether there is a bar, while the value comes from
    // equipment slot 8. A row with nameType -1 takes its label from the text table; the others use
    // the item's name.
    for (const auto& h : kHelpers)
        if (g_pHero->Helper.Type == h.model)
            bars.push_back({h.nameType == -1 ? g_TextTable.GetText(h.text) : KindName(h.nameType), worn[8].durability, 255});
    const int baseClass = CCharacterManager::GetBaseClass(g_pHero->Class);
    // The dark spirit's bar stands while its pet walks beside the hero (not where the world forbids it).
    if (baseClass == 4 && g_pHero->Pet) bars.push_back({g_TextTable.GetText(1214), worn[1].durability, 255});
    // The server's byte may pass the bar's 100; the bar stops at its end.
    if (baseClass == 2 && g_iStrengthenValue >= 1)
        bars.push_back({g_TextTable.GetText(356), std::min(g_iStrengthenValue, 100), 100});
    return bars;
}

bool CNewUIItemEnduranceInfo::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 255, 255, 255);
    int by = m_Pos[1] + 7;
    for (const LifeBar& bar : LifeBars()) {
        const float bx = static_cast<float>(m_Pos[0]), fy = static_cast<float>(by);
        gl.Color4f(0, 0, 0, 0.7f);
        RenderColorRect(bx + 2, fy + 2, 53, 13);
        EndRenderColor();
        // The backing rectangle left a dark colour set, which would tint the bar pictures; white
        // restores their own colours.
        gl.Color4f(1, 1, 1, 1);
        RenderImage(TEX_BAR_BACK, bx, fy, 57, 23);
        // A full bar is 49 units wide: a value of 51 out of 255 fills about 9.8 of them.
        RenderImage(TEX_BAR_FILL, bx + 4, fy + 16, static_cast<float>(bar.value) / static_cast<float>(bar.maximum) * 49.0f, 3);
        text->RenderText(m_Pos[0], by, bar.label.c_str(), 56, 10, 3);
        by += 24;
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The icons and their tooltip stay away while either of these windows is open; the life bars
    // above are drawn regardless.
    if (!ui->IsVisible(kTrade) && !ui->IsVisible(kPartyInfo)) {
        IconCell cells[12];
        const int n = LayoutIcons(cells, 12);
        bool ringDrawn = false;
        for (int i = 0; i < n; ++i) {
            const IconCell& c = cells[i];
            const ITEM& item = g_HeroAttributes->equipment[c.slot];
            const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
            gl.Color4f(1, 1, 1, 1);
            if (c.slot == 10) {
                RenderImage(m_aiImageIndex[10], x, y, ICON_SIZE, ICON_SIZE);
                ringDrawn = true;
            } else if (c.slot == 11) {
                // One ring picture serves both slots. If the first ring has already drawn it, only
                // the tint is added here; otherwise it is drawn from the cell's left edge, 11
                // units back, and just the right half gets tinted.
                if (!ringDrawn) RenderImage(m_aiImageIndex[11], x - 11, y, ICON_SIZE, ICON_SIZE);
            } else {
                // An item of types 2048 to 2559 in slot 1 is shown with slot 0's weapon picture
                // instead of the shield.
                RenderImage(c.slot == 1 && item.type >= 2048 && item.type < 2560 ? m_aiImageIndex[0] : m_aiImageIndex[c.slot],
                            x, y, ICON_SIZE, ICON_SIZE);
            }
            static const float kTint[4][3] = {{1, 0, 0}, {1, 0.2f, 0}, {1, 0.5f, 0}, {1, 1, 0}};
            const int step = WearStep(item);
            // Keeps -1 from being used as an index into kTint.
            if (step < 0) continue;
            gl.Color4f(kTint[step][0], kTint[step][1], kTint[step][2], 0.5f);
            RenderColorRect(x, y, static_cast<float>(c.width), ICON_SIZE);
            EndRenderColor();
        }
        RenderTooltip();
    }
    // The hover lasts for one draw. UpdateMouseEvent must set the slot again, or the tooltip would
    // stay after the pointer has left.
    m_iTooltipSlot = -1;
    DisableAlphaBlend();
    return true;
}

void CNewUIItemEnduranceInfo::RenderTooltip() {
    if (m_iTooltipSlot < 0 || !g_HeroAttributes) return;
    const ITEM& item = g_HeroAttributes->equipment[m_iTooltipSlot];
    const int step = WearStep(item);
    // The slot was chosen in an earlier mouse pass, so the item is checked again: a step of -1
    // would read before the start of kGreen.
    if (item.type == -1 || step < 0) return;
    char line[128];
    std::snprintf(line, sizeof line, "%s (%d/%d)", KindName(item.type), item.durability, MaxDurability(item));
    static const uint8_t kGreen[4] = {0, 83, 168, 255};
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColorRGBA(0, 0, 0, 128);
    text->SetTextColorRGBA(255, kGreen[step], 0, 255);
    // Allows 7 pixels per character and converts them to interface units: 20 characters at a rate
    // of 2 give 140 / 2 = 70.
    const int width = static_cast<int>(static_cast<float>(std::strlen(line) * 7) / g_fScreenRateX);
    int x = g_iMouseX;
    // The text is centred on the pointer; near the right edge the centre moves left until the
    // right half just fits the free width.
    if (x + width / 2 > GetFreeScreenWidth()) x = GetFreeScreenWidth() - width / 2;
    text->RenderText(x - width / 2, g_iMouseY - 10, line, width, 0, 3);
}

bool CNewUIItemEnduranceInfo::UpdateMouseEvent() {
    const int bars = static_cast<int>(LifeBars().size());
    // Bars are tested before icons, so a pointer over a bar ends the call with no tooltip slot
    // chosen.
    for (int k = 0; k < bars; ++k)
        if (IsMouseInRect(m_Pos[0], m_Pos[1] + 24 * k, 57, 23)) return false;
    IconCell cells[12];
    const int n = LayoutIcons(cells, 12);
    for (int i = 0; i < n; ++i)
        if (IsMouseInRect(cells[i].x, cells[i].y, cells[i].width, ICON_SIZE)) {
            m_iTooltipSlot = cells[i].slot;
            return false;
        }
    return true;
}

void CNewUIItemEnduranceInfo::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
