// The titles shown over personal shops (least form: the world change removes the others' titles).
#include "ui/windows/personal_shop_titles.h"

#include "world/upcalls.h"

#include <algorithm>
#include <iterator>

#include "core/camera.h"
#include "core/error_report.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_button.h"
#include "net/game_session.h"

// Keeps shop titles by character key and draws them as balloons over their owners. AddShopTitle
// fills the map, and CheckKeys and the removal calls thin it out. RenderTitles measures and
// projects one box for each titled player, has ArrangeShopTitleBoxes move the boxes apart and then
// draws them. A hidden key only stops the drawing; its title stays in the map.
CPersonalShopTitleMng* GetPersonalShopTitleMng() {
    static CPersonalShopTitleMng s_manager;
    return &s_manager;
}

std::string ShortenShopTitle(const std::string& title) {
    constexpr size_t kWhole = 14, kCut = 12;
    if (title.size() <= kWhole) return title;
    size_t end = 0;
    // Each round takes one whole character. Fifteen ASCII letters are cut at byte 12; one ASCII
    // letter followed by three-byte characters is cut at byte 13, since the ends fall at 1, 4, 7,
    // 10 and 13.
    while (end < kCut) {
        ++end;
        // The continuation bytes belong to the character begun before them.
        while (end < title.size() && (static_cast<uint8_t>(title[end]) & 0xC0) == 0x80) ++end;
    }
    return title.substr(0, end) + "..";
}

bool CPersonalShopTitleMng::GetShopTitleText(const CHARACTER* character, std::string& out) const {
    const auto it = character ? m_Titles.find(character->Key) : m_Titles.end();
    if (it == m_Titles.end()) return false;
    out = it->second;
    return true;
}

bool CPersonalShopTitleMng::GetShortShopTitleText(const CHARACTER* character, std::string& out) const {
    std::string whole;
    if (!GetShopTitleText(character, whole)) return false;
    out = ShortenShopTitle(whole);
    return true;
}

bool CPersonalShopTitleMng::AddShopTitle(int key, const CHARACTER* character, const std::string& title) {
    if (!character) return false;
    constexpr int kPlayer = 1;
    if (character->Object.Kind != kPlayer) {
        g_ErrorReport.Write("@ AddShopTitle - there is NOT player object(id : %s) \n", character->Name);
        return false;
    }
    const auto it = m_Titles.find(character->Key);
    // Titles are stored under the low 15 bits of key, so 0x8005 means 5. A character that already
    // has a title keeps it when that number differs from its own key, and the answer is still
    // true.
    if (it != m_Titles.end() && character->Key != (key & 0x7FFF)) {
        g_ErrorReport.Write("@ AddShopTitle - player key-value dismatch(id : %s) \n", character->Name);
        return true;
    }
    m_Titles[key & 0x7FFF] = title;
    return true;
}

void CPersonalShopTitleMng::RemoveAllExceptHero() {
    for (auto it = m_Titles.begin(); it != m_Titles.end();) {
        if (it->first == static_cast<int16_t>(g_HeroKey))
            ++it;
        else
            it = m_Titles.erase(it);
    }
}

void CPersonalShopTitleMng::CheckKeys() {
    if (m_Titles.empty()) return;
    for (auto it = m_Titles.begin(); it != m_Titles.end();) {
        bool live = false;
        for (int i = 0; i < MAX_CHARACTERS && !live; ++i)
            live = g_Characters[i].Object.Live && g_Characters[i].Key == it->first;
        it = live ? std::next(it) : m_Titles.erase(it);
    }
}

bool IsPersonalShopTitleVisible(const CHARACTER* character) {
    return GetPersonalShopTitleMng()->IsShopTitleVisible(character);
}

void RemoveOtherShopTitles() { GetPersonalShopTitleMng()->RemoveAllExceptHero(); }

void ArrangeShopTitleBoxes(std::vector<ShopTitleBox>& boxes, int screenWidth, int screenHeight) {
    for (ShopTitleBox& a : boxes)
        for (const ShopTitleBox& b : boxes) {
            // Compared by address, so two different boxes at the same place still move apart.
            if (&a == &b) continue;
            // Boxes that only touch at an edge do not meet, so a box just moved against another
            // counts as clear of it.
            const bool meet = a.x + a.width > b.x && a.x < b.x + b.width && a.y + a.height > b.y && a.y < b.y + b.height;
            if (!meet) continue;
            // With b at y 110 and height 20 the middle is 120. A box of height 20 at y 95 ends at
            // 115 and goes above, to 90; one at y 100 ends at 120 and goes below, to 130.
            a.y = a.y + a.height < (b.y + b.y + b.height) / 2 ? b.y - a.height : b.y + b.height;
        }
    for (ShopTitleBox& box : boxes) {
        if (box.x < 0) box.x = 0;
        // On a screen 640 wide, a box of width 100 at x 540 or more is put at 536.
        if (box.x >= screenWidth - box.width) box.x = screenWidth - (box.width + 4);
        if (box.y < 0) box.y = 0;
        if (box.y >= screenHeight - box.height) box.y = screenHeight - box.height;
    }
}

void GetShopTitleColors(int pkLevel, uint32_t* text, uint32_t* back, uint32_t* label) {
    const uint32_t dark = MakeColorRGBA(108, 57, 41, 128);
    switch (pkLevel) {
    case 4: *text = MakeColorRGBA(230, 180, 0, 255); break;
    case 5: *text = MakeColorRGBA(230, 110, 0, 255); break;
    case 6: *text = MakeColorRGBA(240, 20, 0, 255); break;
    // Here the label has a colour of its own, so this case returns before the shared lines below,
    // which give the label the text's colour for levels 4 to 6.
    default:
        *text = MakeColorRGBA(230, 230, 0, 255);
        *back = dark;
        *label = MakeColorRGBA(250, 150, 0, 255);
        return;
    }
    *back = dark;
    *label = *text;
}

void CPersonalShopTitleMng::RenderTitles() const {
    if (m_Titles.empty() || !m_bTitlesShown) return;
    struct Shown {
        const CHARACTER* owner;
        const std::string* title;
        float labelWidth;
    };
    // The two lists grow together, so index i is the same balloon in both; ArrangeShopTitleBoxes
    // must change positions only, never the order.
    std::vector<Shown> shown;
    std::vector<ShopTitleBox> boxes;
    const char* label = g_TextTable.GetText(1104);
    float labelWidth = 0, nameWidth = 0, lineWidth = 0, row = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        const auto it = m_Titles.find(c.Key);
        if (!c.Object.Live || c.Object.Kind != 1 || it == m_Titles.end() || m_HiddenKeys.count(c.Key)) continue;
        VORN3B::GetVirtualTextExtent(g_hFontBold, label, &labelWidth, &row);
        VORN3B::GetVirtualTextExtent(g_hFontBold, c.Name, &nameWidth, &row);
        // Each call overwrites row, so the height of both lines comes from this last one, in the
        // title's font.
        VORN3B::GetVirtualTextExtent(g_hFontNormal, it->second, &lineWidth, &row);
        ShopTitleBox box;
        const float top = labelWidth + nameWidth;
        // A label of 40, a name of 50 and a title of 120 give a width of 120 and two rows; an
        // empty title gives 90 and one row.
        box.width = static_cast<int>(it->second.empty() ? top : std::max(top, lineWidth));
        box.height = static_cast<int>(row) * (it->second.empty() ? 1 : 2);
        const float anchor[3] = {c.Object.Position[0], c.Object.Position[1],
                                 c.Object.Position[2] + c.Object.BoundingBoxMax[2] + 60.0f};
        int px = 0, py = 0;
        ProjectPosition(anchor, &px, &py);
        box.x = px - box.width / 2;
        box.y = py - 36;
        boxes.push_back(box);
        shown.push_back({&c, &it->second, labelWidth});
    }
    ArrangeShopTitleBoxes(boxes, GetFreeScreenWidth(), 480);
    CUIRenderText* text = CUIRenderText::GetInstance();
    for (size_t i = 0; i < shown.size(); ++i) {
        const ShopTitleBox& b = boxes[i];
        uint32_t color = 0, back = 0, labelColor = 0;
        GetShopTitleColors(shown[i].owner->PKLevel, &color, &back, &labelColor);
        // Undoes the doubling of the height, so h is again one row and the title starts right
        // below the name.
        const int lw = static_cast<int>(shown[i].labelWidth), h = b.height / (shown[i].title->empty() ? 1 : 2);
        text->SetFont(g_hFontBold);
        text->SetBgColor(back);
        text->SetTextColor(labelColor);
        text->RenderText(b.x, b.y, label, lw, 0, 1);
        text->SetTextColor(color);
        text->RenderText(b.x + lw, b.y, shown[i].owner->Name, b.width - lw, 0, 1);
        if (!shown[i].title->empty()) {
            text->SetFont(g_hFontNormal);
            text->SetBgColor(MakeColorRGBA(108, 57, 41, 200));
            text->SetTextColorRGBA(255, 255, 255, 255);
            text->RenderText(b.x, b.y + h, shown[i].title->c_str(), b.width, 0, 1);
        }
    }
    // The text renderer is shared, so the background is cleared for whatever draws next.
    text->SetBgColor(0);
}
