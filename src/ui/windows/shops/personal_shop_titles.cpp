// The title balloons over players who run a personal shop.
#include "ui/windows/shops/personal_shop_titles.h"

#include "ui/windows/upcalls.h"
#include "world/upcalls.h"

#include <algorithm>

#include "core/camera.h"
#include "core/error_report.h"
#include "core/screen_size.h"
#include "core/text_split.h"
#include "data/text_table.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/command_window.h"
#include "net/game_session.h"

namespace {

// Keeps one title record for each player character with a shop and draws it as a balloon over the
// owner's head. Records are found by the character's address and also hold the owner's key, so
// CheckKeys can drop those whose character entry no longer matches. RenderTitles measures the
// texts, projects the owners to the screen, pushes overlapping boxes apart, steps the blinking and
// then draws. All callers share the one manager from GetPersonalShopTitleMng.
constexpr int kPlayerKind = 1;
constexpr int kCommandWindow = 10;
constexpr int kLabelText = 1104;

bool IsLivePlayer(const CHARACTER& c) { return c.Object.Live && c.Object.Kind == kPlayerKind; }

// The purchase command is chosen in the open command window.
bool IsPurchaseCommandChosen() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui || !ui->IsVisible(kCommandWindow)) return false;
    const auto* commands = dynamic_cast<const CNewUICommandWindow*>(ui->GetNewUIWindow(kCommandWindow));
    return commands && commands->GetSelectedCommand() == CNewUICommandWindow::SHOP_VIEW;
}

}  // namespace

CPersonalShopTitleMng* GetPersonalShopTitleMng() {
    static CPersonalShopTitleMng s_manager;
    return &s_manager;
}

// Lengths are bytes, not characters. A plain title of 15 letters becomes 12 letters and two dots,
// 14 bytes in all, which is why 14 or fewer stay whole. The cut never splits a UTF-8 character: a
// two-byte one starting at byte 11 moves it to 13.
std::string ShortenShopTitle(const std::string& title) {
    constexpr size_t kWhole = 14, kCut = 12;
    if (title.size() <= kWhole) return title;
    size_t end = 0;
    while (end < kCut) {
        ++end;
        // The continuation bytes belong to the character begun before them.
        while (end < title.size() && (static_cast<uint8_t>(title[end]) & 0xC0) == 0x80) ++end;
    }
    return title.substr(0, end) + "..";
}

void CPersonalShopTitle::SetText(const std::string& name, const std::string& text) {
    ownerName = name;
    title = text;
    // A title as short as a one-line speech stays whole; a longer one is halved as speech is.
    constexpr size_t kOneLine = 20;
    // Also counted in bytes: 19 stay on one line, 20 are split. Clearing the second line keeps a
    // shorter new title from showing the rest of an old one.
    if (text.size() < kOneLine) {
        firstLine = text;
        secondLine.clear();
        return;
    }
    char first[TEXT_SPLIT_BUFFER] = {}, second[TEXT_SPLIT_BUFFER] = {};
    SplitTextLine(text.c_str(), second, first, static_cast<int>(text.size()));
    firstLine = first;
    secondLine = second;
}

// The top row holds label and name side by side, and the title lines go below it. With label 30,
// name 60, lines of 100 and 80 and rows of 12, the box is 100 wide and 36 high. `hasSecond` alone
// already counts three rows.
ShopTitleBox ShopTitleBoxSize(int labelWidth, int nameWidth, int firstWidth, int secondWidth, bool hasFirst,
                              bool hasSecond, int rowHeight) {
    ShopTitleBox box;
    const int top = nameWidth + labelWidth;
    if (hasSecond) {
        box.width = std::max(top, std::max(firstWidth, secondWidth));
        box.height = 3 * rowHeight;
    } else if (hasFirst) {
        box.width = std::max(top, firstWidth);
        box.height = 2 * rowHeight;
    } else {
        box.width = top;
        box.height = rowHeight;
    }
    return box;
}

const CPersonalShopTitle* CPersonalShopTitleMng::Find(const CHARACTER* character) const {
    if (!character) return nullptr;
    const auto it = m_Titles.find(character);
    return it == m_Titles.end() ? nullptr : &it->second;
}

// Reuses the const lookup; the cast only takes off the const that this call itself added.
CPersonalShopTitle* CPersonalShopTitleMng::Find(const CHARACTER* character) {
    return const_cast<CPersonalShopTitle*>(static_cast<const CPersonalShopTitleMng*>(this)->Find(character));
}

bool CPersonalShopTitleMng::IsTitleShown(const CHARACTER* character) const {
    const CPersonalShopTitle* title = Find(character);
    return title && title->shown;
}

bool CPersonalShopTitleMng::IsTitleBlinking(const CHARACTER* character) const {
    const CPersonalShopTitle* title = Find(character);
    return title && title->blink;
}

void CPersonalShopTitleMng::ShowTitle(const CHARACTER* character) {
    if (CPersonalShopTitle* title = Find(character)) title->shown = true;
}

void CPersonalShopTitleMng::HideTitle(const CHARACTER* character) {
    if (CPersonalShopTitle* title = Find(character)) title->shown = false;
}

bool CPersonalShopTitleMng::GetShopTitleText(const CHARACTER* character, std::string& out) const {
    const CPersonalShopTitle* title = Find(character);
    if (!title) return false;
    out = title->title;
    return true;
}

bool CPersonalShopTitleMng::GetShortShopTitleText(const CHARACTER* character, std::string& out) const {
    const CPersonalShopTitle* title = Find(character);
    if (!title) return false;
    out = ShortenShopTitle(title->title);
    return true;
}

// False means no record could be kept: a null character or one that is not a player. A known owner
// gets the new text, but only if the key agrees.
bool CPersonalShopTitleMng::AddShopTitle(int key, const CHARACTER* character, const std::string& title) {
    if (!character) return false;
    if (character->Object.Kind != kPlayerKind) {
        g_ErrorReport.Write("@ AddShopTitle - there is NOT player object(id : %s) \n", character->Name);
        return false;
    }
    // The top bit of a 16-bit key is dropped, so 0x8005 is stored as 5. Later comparisons use this
    // shorter form.
    const int kept = key & 0x7FFF;
    if (CPersonalShopTitle* old = Find(character)) {
        // The record stays as it was and the call still returns true; CheckKeys is what removes
        // records with a wrong key.
        if (old->key != kept) {
            g_ErrorReport.Write("@ AddShopTitle - player key-value dismatch(id : %s) \n", character->Name);
            return true;
        }
        old->SetText(character->Name, title);
        // -1 marks a box not yet laid out; RenderTitles fills in the real place.
        old->box.x = old->box.y = -1;
        return true;
    }
    CPersonalShopTitle& record = m_Titles[character];
    record = CPersonalShopTitle();
    record.key = kept;
    // A new title starts out shown, while a changed text above leaves an earlier HideTitle in
    // force.
    record.shown = true;
    record.SetText(character->Name, title);
    record.box.x = record.box.y = -1;
    return true;
}

void CPersonalShopTitleMng::RemoveShopTitle(const CHARACTER* character) {
    if (character) m_Titles.erase(character);
}

// The key must come without its top bit, as the records store it. An unknown key gives a null
// owner, which the other overload ignores.
void CPersonalShopTitleMng::RemoveShopTitle(int key) {
    RemoveShopTitle(FindByKey(key));
}

const CHARACTER* CPersonalShopTitleMng::FindByKey(int key) const {
    for (const auto& [owner, title] : m_Titles)
        if (title.key == key) return owner;
    return nullptr;
}

// Erasing hands back the next entry, so the loop steps forward itself only when it keeps one.
void CPersonalShopTitleMng::RemoveAllExceptHero() {
    for (auto it = m_Titles.begin(); it != m_Titles.end();) {
        if (it->second.key == static_cast<int16_t>(g_HeroKey))
            ++it;
        else
            it = m_Titles.erase(it);
    }
}

// A character's address stays the same when its entry is given to someone else, so the address
// alone does not prove the owner. A record survives only if the key still matches and the entry
// holds a live player.
void CPersonalShopTitleMng::CheckKeys() {
    for (auto it = m_Titles.begin(); it != m_Titles.end();) {
        const CHARACTER* owner = it->first;
        const CPersonalShopTitle& title = it->second;
        const int key = static_cast<int16_t>(owner->Key);
        if (key == title.key && IsLivePlayer(*owner)) {
            ++it;
            continue;
        }
        if (key == title.key)
            g_ErrorReport.Write(
                "@ CheckKeyIntegrity - player type invalid(id : %s, server's key : %d, client array's key : %d) \n",
                owner->Name, title.key, key);
        else
            g_ErrorReport.Write(
                "@ CheckKeyIntegrity - player key-value dismatch(id : %s, server's key : %d, client array's key : %d) \n",
                owner->Name, title.key, key);
        // Comes after the report, which still reads the record through `title`.
        it = m_Titles.erase(it);
    }
}

// The counter runs from 0 to 7 and starts again, and the pointed title is lit in frames 0 to 2,
// three of every eight. An unlit frame clears the flag on every title, so a title the pointer has
// left for another goes dark by then at the latest.
void CPersonalShopTitleMng::StepBlink(const CHARACTER* pointed, bool purchaseChosen) {
    m_iFrame = m_iFrame > 6 ? 0 : m_iFrame + 1;
    const bool blinking = pointed && purchaseChosen && m_iFrame < 3;
    for (auto& [owner, title] : m_Titles) {
        if (!blinking)
            title.blink = false;
        else if (owner == pointed)
            title.blink = true;
    }
}

bool IsPersonalShopTitleVisible(const CHARACTER* character) {
    return GetPersonalShopTitleMng()->IsShopTitleVisible(character);
}

void RemoveOtherShopTitles() { GetPersonalShopTitleMng()->RemoveAllExceptHero(); }

// Moves each box against all the others in one pass, in list order, so earlier boxes have already
// moved when later ones are tested. Boxes that only touch do not count as meeting. The order of
// the list must not change, as RenderTitles pairs it with the owners by index.
void ArrangeShopTitleBoxes(std::vector<ShopTitleBox>& boxes, int screenWidth, int screenHeight) {
    for (ShopTitleBox& a : boxes)
        for (const ShopTitleBox& b : boxes) {
            if (&a == &b) continue;
            const bool meet = a.x + a.width > b.x && a.x < b.x + b.width && a.y + a.height > b.y && a.y < b.y + b.height;
            if (!meet) continue;
            // The box goes above the other if its bottom edge lies over the other's middle, else
            // below. With the other at y 100 and 30 high the middle is 115: a box 20 high at y 90
            // ends at 110 and moves to 80, one at y 100 ends at 120 and moves to 130.
            a.y = a.y + a.height < (b.y + b.y + b.height) / 2 ? b.y - a.height : b.y + b.height;
        }
    // Keeping the boxes on the screen comes last, since the moves above may push them out. At the
    // right edge 4 units stay free: on a width of 640, a box 100 wide at x 540 or beyond goes to
    // 536.
    for (ShopTitleBox& box : boxes) {
        if (box.x < 0) box.x = 0;
        if (box.x >= screenWidth - box.width) box.x = screenWidth - (box.width + 4);
        if (box.y < 0) box.y = 0;
        if (box.y >= screenHeight - box.height) box.y = screenHeight - box.height;
    }
}

// Levels 4 to 6 keep their text colour while blinking, use it for the label too, and change only
// the background. Other levels blink by swapping the hues of label and background.
void GetShopTitleColors(int pkLevel, uint32_t* text, uint32_t* back, uint32_t* label, bool blink) {
    switch (pkLevel) {
    case 4: *text = MakeColorRGBA(230, 180, 0, 255); break;
    case 5: *text = MakeColorRGBA(230, 110, 0, 255); break;
    case 6: *text = MakeColorRGBA(240, 20, 0, 255); break;
    default:
        *text = MakeColorRGBA(230, 230, blink ? 255 : 0, 255);
        *back = blink ? MakeColorRGBA(250, 150, 0, 128) : MakeColorRGBA(108, 57, 41, 128);
        *label = blink ? MakeColorRGBA(108, 57, 41, 255) : MakeColorRGBA(250, 150, 0, 255);
        return;
    }
    *back = blink ? MakeColorRGBA(182, 122, 82, 128) : MakeColorRGBA(108, 57, 41, 128);
    *label = *text;
}

namespace {

// The balloon colours by the owner: a rival's or a murderer's shop in red, the outlaws' in their colours.
struct TitleColours {
    uint32_t text, back, box;
};

// The red case is tested first, so a rival at level 4 or 5 is red as well. `back` here is the
// opaque colour that GetShopTitleColors returns as the label's, and `box` matches its translucent
// background. RenderTitles does not use this function; the three colour getters do.
TitleColours BalloonTitleColours(const CHARACTER& c, bool blink) {
    const uint32_t box = blink ? MakeColorRGBA(182, 122, 82, 128) : MakeColorRGBA(108, 57, 41, 128);
    if (c.GuildRelationship == 2 || c.GuildRelationship == 8 || c.PKLevel == 6)
        return {MakeColorRGBA(240, 20, 0, 255), MakeColorRGBA(240, 20, 0, 255), box};
    if (c.PKLevel == 4) return {MakeColorRGBA(230, 180, 0, 255), MakeColorRGBA(230, 180, 0, 255), box};
    if (c.PKLevel == 5) return {MakeColorRGBA(230, 110, 0, 255), MakeColorRGBA(230, 110, 0, 255), box};
    return {blink ? MakeColorRGBA(230, 230, 255, 255) : MakeColorRGBA(230, 230, 0, 255),
            blink ? MakeColorRGBA(108, 57, 41, 255) : MakeColorRGBA(250, 150, 0, 255),
            blink ? MakeColorRGBA(250, 150, 0, 128) : MakeColorRGBA(108, 57, 41, 128)};
}

}  // namespace

// Without a title the answer is opaque white, while the two getters below give 0.
uint32_t CPersonalShopTitleMng::GetTitleTextColor(const CHARACTER* character) const {
    const CPersonalShopTitle* title = Find(character);
    return title ? BalloonTitleColours(*character, title->blink).text : MakeColorRGBA(255, 255, 255, 255);
}

uint32_t CPersonalShopTitleMng::GetTitleBackColor(const CHARACTER* character) const {
    const CPersonalShopTitle* title = Find(character);
    return title ? BalloonTitleColours(*character, title->blink).back : 0;
}

uint32_t CPersonalShopTitleMng::GetTitleBoxColor(const CHARACTER* character) const {
    const CPersonalShopTitle* title = Find(character);
    return title ? BalloonTitleColours(*character, title->blink).box : 0;
}

void CPersonalShopTitleMng::RenderTitles() {
    // Leaves before StepBlink, so the blink counter stands still while there are no titles.
    if (m_Titles.empty()) return;
    const char* label = g_TextTable.GetText(kLabelText);
    float labelWidth = 0, row = 0;
    // The row height of the bold label serves for all lines; the heights measured in the loop are
    // not used.
    VORN3B::GetVirtualTextExtent(g_hFontBold, label, &labelWidth, &row);
    // Layout in the owners' index order.
    struct Placed {
        const CHARACTER* owner;
        CPersonalShopTitle* title;
    };
    std::vector<Placed> placed;
    std::vector<ShopTitleBox> boxes;
    // Walks the character array rather than the map, whose order would depend on addresses, so the
    // layout is the same from frame to frame.
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        const auto it = m_Titles.find(&c);
        if (!IsLivePlayer(c) || it == m_Titles.end()) continue;
        CPersonalShopTitle& title = it->second;
        float name = 0, first = 0, second = 0, h = 0;
        VORN3B::GetVirtualTextExtent(g_hFontBold, c.Name, &name, &h);
        VORN3B::GetVirtualTextExtent(g_hFontNormal, title.firstLine, &first, &h);
        VORN3B::GetVirtualTextExtent(g_hFontNormal, title.secondLine, &second, &h);
        ShopTitleBox box = ShopTitleBoxSize(static_cast<int>(labelWidth), static_cast<int>(name), static_cast<int>(first),
                                            static_cast<int>(second), !title.firstLine.empty(),
                                            !title.secondLine.empty(), static_cast<int>(row));
        // The anchor lies 60 units above the top of the owner's bounding box; the balloon is
        // centred on its projection and starts 36 higher on the screen.
        const float anchor[3] = {c.Object.Position[0], c.Object.Position[1],
                                 c.Object.Position[2] + c.Object.BoundingBoxMax[2] + 60.0f};
        int px = 0, py = 0;
        ProjectPosition(anchor, &px, &py);
        box.x = px - box.width / 2;
        box.y = py - 36;
        boxes.push_back(box);
        // `placed` and `boxes` grow together, so one index fits both in the drawing loop. The kept
        // pointers stay valid because no record is added or removed before the drawing ends.
        placed.push_back({&c, &title});
    }
    ArrangeShopTitleBoxes(boxes, GetFreeScreenWidth(), 480);
    const int selected = GetSelectedCharacter();
    // The index is checked against the array, and anything outside it counts as nobody pointed at.
    // This runs before the drawing so that the colours show this frame's blink.
    StepBlink(selected >= 0 && selected < MAX_CHARACTERS ? &g_Characters[selected] : nullptr,
              IsPurchaseCommandChosen());
    CUIRenderText* text = CUIRenderText::GetInstance();
    const int lw = static_cast<int>(labelWidth), h = static_cast<int>(row);
    for (size_t i = 0; i < placed.size(); ++i) {
        CPersonalShopTitle& title = *placed[i].title;
        const ShopTitleBox& b = boxes[i];
        // Stored before the visibility test, so hidden titles have a current box too; they also
        // take part in the arrangement.
        title.box = b;
        if (!title.shown || !m_bTitlesShown) continue;
        uint32_t color = 0, back = 0, labelColor = 0;
        GetShopTitleColors(placed[i].owner->PKLevel, &color, &back, &labelColor, title.blink);
        text->SetFont(g_hFontBold);
        text->SetBgColor(back);
        text->SetTextColor(labelColor);
        text->RenderText(b.x, b.y, label, lw, 0, 1);
        text->SetTextColor(color);
        // The name gets all the width the label leaves, so the two backgrounds together fill the
        // top row.
        text->RenderText(b.x + lw, b.y, placed[i].owner->Name, b.width - lw, 0, 1);
        text->SetFont(g_hFontNormal);
        text->SetBgColor(MakeColorRGBA(108, 57, 41, 200));
        text->SetTextColorRGBA(255, 255, 255, 255);
        if (!title.firstLine.empty()) text->RenderText(b.x, b.y + h, title.firstLine.c_str(), b.width, 0, 1);
        if (!title.secondLine.empty()) text->RenderText(b.x, b.y + 2 * h, title.secondLine.c_str(), b.width, 0, 1);
    }
    // The text renderer is shared, so the background is reset and does not show behind the next
    // text drawn.
    text->SetBgColor(0);
}
