// The storage list, the description list and the product choice list of the in-game shop.
#include "ui/classic/shop_list_boxes.h"

#include <cstdio>

#include "assets/texture_registry.h"
#include "core/upcalls.h"
#include "platform/window.h"
#include "ui/classic/upcalls.h"

// Fills and draws three shop lists whose rows are copies of the records handed in. Each AddText
// builds a zeroed row, cuts the texts to their fields and pushes it; RenderRow then draws the row
// at m_Cursor after OpenShopRow has set up blending, the selection band and the text colours.
// Clicks go through the shared RowAction, which moves the selection. In the product list the check
// box is only a picture of that selection, and this counter gives each new box its id.
int32_t g_iPackCheckBoxId = 0;

namespace {

// The shop's texts are cut to their fields.
template <size_t N>
void CopyField(char (&out)[N], const char* text) {
    // N comes from the array itself, and one byte is left for the terminator: a field of 11 takes
    // at most 10 characters.
    CopyListText(out, text, N - 1);
}

}  // namespace

CUIInGameShopListBox::CUIInGameShopListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 9;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    m_bKeepBottom = 1;
    SetSize(146, 115);
    SetPosition(490, 360);
}

// The fields are copied one by one, so the caller's entry is not needed afterwards. Amount and
// Marked stay 0 in the row; Marked is flipped by RowAction when the line becomes selected.
void CUIInGameShopListBox::AddText(const IGS_StorageItem* entry) {
    if (!entry) return;
    IGS_StorageItem row{};
    row.StorageValue1 = entry->StorageValue1;
    row.StorageValue2 = entry->StorageValue2;
    row.StorageValue3 = entry->StorageValue3;
    row.PackageId = entry->PackageId;
    row.ProductId = entry->ProductId;
    row.Count = entry->Count;
    row.ProductCode = entry->ProductCode;
    CopyField(row.Name, entry->Name);
    CopyField(row.QuantityText, entry->QuantityText);
    CopyField(row.PeriodText, entry->PeriodText);
    row.KindLetter = entry->KindLetter;
    CopyField(row.SenderName, entry->SenderName);
    CopyField(row.Message, entry->Message);
    PushKeepingTop(row);
}

int CUIInGameShopListBox::RenderRow(int line) {
    const IGS_StorageItem& row = *m_Cursor;
    const int y = GetRowY(line);
    // The band is 146 - 13 + 4 = 137 wide, just past the period column, which ends at 102 + 33 =
    // 135.
    OpenShopRow(line, true, 0.15f, 0.3f, 0.4f, static_cast<float>(m_iX), static_cast<float>(m_iWidth) - m_fBarWidth + 4,
                LIST_LINE_HEIGHT, -3);
    // Large enough for the longest case: 254 characters of name, two brackets and ten digits make
    // 266, plus the terminator. A count of 3 gives "Name(3)", while a count of 1 or less shows the
    // name alone.
    char name[300];
    if (row.Count > 1) std::snprintf(name, sizeof name, "%s(%d)", row.Name, row.Count);
    else CopyField(name, row.Name);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->RenderText(m_iX, y, name, 98, 0, 1);
    r->RenderText(m_iX + 102, y, row.PeriodText, 33, 0, 4);
    DisableAlphaBlend();
    return 1;
}

CUIBuyingListBox::CUIBuyingListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 7;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    SetSize(175, 95);
}

void CUIBuyingListBox::AddText(const char* text) {
    // Empty texts are dropped, so a blank spacer line needs at least a space.
    if (!text || !*text) return;
    IGS_BuyList row{};
    CopyField(row.Text, text);
    PushKeepingTop(row);
}

int CUIBuyingListBox::RenderRow(int line) {
    // Hiding the selection removes only the band; clicks still move the selected line.
    OpenShopRow(line, m_bShowSelection != 0, 0.15f, 0.3f, 0.4f, static_cast<float>(m_iX),
                static_cast<float>(m_iWidth) - m_fBarWidth + 1, LIST_LINE_HEIGHT, -3);
    CUIRenderText::GetInstance()->RenderText(m_iX + 3, GetRowY(line), m_Cursor->Text, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}

CUIPackCheckBuyingListBox::CUIPackCheckBuyingListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 3;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    SetSize(180, 100);
}

// The next list numbers its boxes from 1 again.
CUIPackCheckBuyingListBox::~CUIPackCheckBuyingListBox() { g_iPackCheckBoxId = 0; }

int CUIPackCheckBuyingListBox::GetRowY(int line) {
    const int rows = GetRowCount();
    const int n = rows < m_iLineNum ? rows : m_iLineNum;
    return static_cast<int>(static_cast<float>(m_iY - m_iHeight) + static_cast<float>(PACK_LINE_HEIGHT * (n - 1 - line)) + 3.3f);
}

void CUIPackCheckBuyingListBox::AddText(const IGS_SelectBuyItem* record) {
    if (!record) return;
    IGS_SelectBuyItem row{};
    row.CheckBox.Init();
    row.PackageValue1 = record->PackageValue1;
    row.PackageValue2 = record->PackageValue2;
    row.ProductId = record->ProductId;
    row.ProductCode = record->ProductCode;
    row.PackageValue3 = record->PackageValue3;
    CopyField(row.Name, record->Name);
    CopyField(row.PriceText, record->PriceText);
    CopyField(row.PeriodText, record->PeriodText);
    CopyField(row.InfoText, record->InfoText);
    // Has to follow Init, which sets the id to 0.
    row.CheckBox.SetId(++g_iPackCheckBoxId);
    PushKeepingTop(row);
}

// Reading the change also uses it up, so a second caller in the same tick would get false. The
// stored line starts at -1, so the first call reports a change even when nothing is selected and
// the line is 0.
bool CUIPackCheckBuyingListBox::UpdateSelection() {
    if (GetSelectLine() == m_iLastSelectLine) return false;
    m_iLastSelectLine = GetSelectLine();
    return true;
}

// The check follows the selected line.
int CUIPackCheckBuyingListBox::RenderRow(int line) {
    IGS_SelectBuyItem& row = *m_Cursor;
    const int y = GetRowY(line);
    OpenShopRow(line, true, 0.07f, 0.31f, 0.31f, static_cast<float>(m_iX + 3), static_cast<float>(m_iWidth) - m_fBarWidth + 1,
                27, 1);
    // State and place are set again at each drawing, because scrolling and selecting change which
    // line a row is on. This also overwrites a pressed state left by the mouse.
    row.CheckBox.SetChecked(IsSelectedLine(line));
    row.CheckBox.SetRect(static_cast<float>(m_iX + 4), static_cast<float>(y) + 6.6f, 14, 14);
    row.CheckBox.Render();
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(g_hFontBold);
    r->RenderText(m_iX + 23, y + 5, row.Name, 0, 0, 1);
    r->SetFont(g_hFontNormal);
    r->RenderText(m_iX + 23, y + 17, row.InfoText, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}

void CUIPackCheckBox::Init() {
    Id = 0;
    Left = Top = 0;
    Right = Bottom = 14;
    Checked = 0;
    State = 0;
}

void CUIPackCheckBox::SetChecked(bool checked) {
    Checked = checked ? 1 : 0;
    State = checked ? 1 : 0;
}

void CUIPackCheckBox::SetRect(float x, float y, float w, float h) {
    Left = static_cast<int32_t>(x);
    Top = static_cast<int32_t>(y);
    Right = static_cast<int32_t>(x + w);
    Bottom = static_cast<int32_t>(y + h);
}

void CUIPackCheckBox::Render() {
    // State 1 alone is not enough for the checked cell: a box that was unchecked, or pressed and
    // then left, has State 1 with Checked 0 and is drawn plain.
    const float offset = State == 1 && Checked == 1 ? 15.0f : State == 2 ? 30.0f : 0.0f;
    RenderCell(TEXTURE_PACK_CHECK, static_cast<float>(Left), static_cast<float>(Top), 14, 14, 0, offset);
}

// A tenth of a texel in on every side keeps the neighbouring cells out.
void CUIPackCheckBox::RenderCell(int texture, float x, float y, float w, float h, float cellX, float cellY) {
    const BitmapEntry* bitmap = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(texture));
    // Avoids dividing by a zero size below.
    if (bitmap->Width <= 0 || bitmap->Height <= 0) return;
    const float W = bitmap->Width, H = bitmap->Height;
    // For cellY 15 and height 14 the sampled part starts at 15.1 and spans 13.8 texels, ending at
    // 28.9, inside the cell's 15 to 29.
    RenderBitmap(texture, x, y, w, h, (cellX + 0.1f) / W, (cellY + 0.1f) / H, (w - 0.1f) / W - 0.1f / W,
                 (h - 0.1f) / H - 0.1f / H);
}

bool CUIPackCheckBox::IsMouseIn(int left, int top, int right, int bottom) const {
    // Right and bottom are outside: a box from 100 to 114 takes 100 to 113.
    return g_iMouseX >= left && g_iMouseX < right && g_iMouseY >= top && g_iMouseY < bottom;
}

bool CUIPackCheckBox::UpdateMouseEvent() {
    const bool inside = IsMouseIn(Left, Top, Right, Bottom);
    if (IsKeyPressed(platform::VK_LBUTTON) && inside) {
        State = 2;
        return true;
    }
    if (IsKeyReleased(platform::VK_LBUTTON) && inside) {
        Checked = Checked ? 0 : 1;
        State = 1;
        g_iPackCheckBoxId = Id;
        return true;
    }
    if (IsKeyHeld(platform::VK_LBUTTON) && inside) {
        State = 2;
        return true;
    }
    // Leaving the box with the button down drops the pressed look but keeps Checked as it was.
    if (State == 2 && !inside) State = 1;
    return false;
}
