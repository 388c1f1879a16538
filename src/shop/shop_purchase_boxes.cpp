// The purchase boxes: package and variant boxes, buy and gift confirmations, and the gift box's checks.
#include "shop/shop_purchase_boxes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "platform/window.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_requests.h"
#include "core/screen_size.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"

namespace {

// Carries a purchase from the chosen package to the server request. OpenShopPurchaseBox picks the
// whole-package box or the variant box by option count, and that box fills an IGSPurchase from the
// package and the product texts. Its OK leads to the buy confirmation and its gift button to the
// gift box, which checks the recipient and then opens a confirmation of its own. The purchase is
// copied at each step, so a box does not depend on the one before it. Requests go out only from
// the OnOk of the two confirmations.
constexpr int GIFT_KIND_CODE = 184;
constexpr int MAX_DESCRIPTION_LINES = 150;
constexpr uint32_t WHITE = 0xFFFFFFFFu, BLACK = 0xFF000000u;
// Colours as the renderer takes them, red in the low byte.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | b << 16 | g << 8 | r; }
// With red lowest, GOLD comes out as 0xFF00BAF7: 247 is F7 in the low byte, 186 is BA above it,
// and blue is 0.
constexpr uint32_t GOLD = Rgb(247, 186, 0), YELLOW = Rgb(255, 255, 0), PRICE = Rgb(255, 238, 161);
constexpr int ALIGN_LEFT = 1, ALIGN_CENTRE = 3, ALIGN_RIGHT = 4;

std::string Filled(int text, const std::string& value) { return FormatTextName(g_TextTable.GetText(text), value.c_str()); }

// The name, price and period lines every purchase box shows.
std::vector<std::string> PurchaseLines(const IGSPurchase& p) {
    return {Filled(3037, p.name), Filled(3038, p.priceText), Filled(3039, p.periodText)};
}

std::string PriceText(const CShopPackage& package) {
    char price[64];
    FormatDecimalNumber(package.m_iPrice, price, sizeof(price), 0);
    return std::string(price) + " " + package.m_szPriceUnit;
}

// "%d %s" of a period, or "-" when it is not above 0.
std::string PeriodText(int number, const std::string& unit) {
    return number > 0 ? std::to_string(number) + " " + unit : std::string("-");
}

// Null copies as an empty text; a longer text is cut to size - 1 characters, so the result is
// terminated either way.
void CopyText(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

// Takes the size from the array itself, so a row field that changes length needs no change at the
// calls.
template <size_t N>
void CopyField(char (&out)[N], const std::string& text) {
    CopyText(out, N, text.c_str());
}

// A null text becomes an empty one, since a std::string must not be assigned a null pointer; the
// gift confirmation relies on this and passes three nulls.
void FillPurchase(IGSPurchase* p, uint16_t itemCode, uint32_t package, uint32_t category, uint32_t variant,
                  uint32_t column26, const char* name, const char* price, const char* period) {
    p->itemCode = itemCode;
    p->packageKey = package;
    p->categoryKey = category;
    p->variantKey = variant;
    p->column26 = column26;
    p->name = name ? name : "";
    p->priceText = price ? price : "";
    p->periodText = period ? period : "";
}

void OpenBuyConfirm(const IGSPurchase& p) {
    if (CMsgBoxIGSBuyConfirm* box = OpenShopBox<CMsgBoxIGSBuyConfirm>()) {
        box->Initialize(p.itemCode, p.packageKey, p.categoryKey, p.variantKey, p.column26, p.name.c_str(),
                        p.priceText.c_str(), p.periodText.c_str());
    }
}

// The gift box takes the item code after the three keys, the buy confirmation takes it first.
// These are all plain integers, so a mix-up of the two orders would compile without an error.
void OpenGiftBox(const IGSPurchase& p) {
    if (CMsgBoxIGSSendGift* box = OpenShopBox<CMsgBoxIGSSendGift>()) {
        box->Initialize(p.packageKey, p.categoryKey, p.variantKey, p.itemCode, p.column26, p.name.c_str(),
                        p.priceText.c_str(), p.periodText.c_str());
    }
}

// The package's key, category, column-26 value, name and item code, which both purchase boxes take.
void FillFromPackage(IGSPurchase* p, const CShopPackage& package) {
    p->packageKey = static_cast<uint32_t>(package.m_iPackageSeq);
    p->categoryKey = static_cast<uint32_t>(package.m_iCategorySeq);
    p->column26 = static_cast<uint32_t>(package.m_iColumn26);
    // Key 0 stands for the whole package; the variant box replaces it with the row's key only in
    // the copy it passes on.
    p->variantKey = 0;
    p->name = std::string(package.m_szPackageName).substr(0, 254);
    // atoi yields 0 for a code that does not start with a number, and the cast keeps the low 16
    // bits.
    p->itemCode = static_cast<uint16_t>(std::atoi(package.m_szItemCode));
}

}  // namespace

IGSBoxLayout CMsgBoxIGSPurchaseConfirmBase::Layout() const {
    std::vector<int> pictures = ShopNarrowFramePictures();
    // RenderBody draws the detail panel on top of the narrow frame, so its picture joins the
    // frame's own in the list.
    pictures.push_back(TEX_IGS_DETAIL_PANEL);
    return {225, 125, SHOP_NARROW_WIDTH, 179, 35, 140, -1, -1, 105, 140, 0, 0, 0, 0, pictures};
}

// The notice is split into lines once here, so RenderBody has only finished lines to draw on each
// pass.
void CMsgBoxIGSPurchaseConfirmBase::SetLines(const std::vector<std::string>& detail) {
    m_DetailLines = detail;
    m_NoticeLines = WrapShopText(g_TextTable.GetText(2898), SHOP_NOTICE_LINES, 150, true, ';');
}

void CMsgBoxIGSPurchaseConfirmBase::RenderBody() {
    DrawNarrowFrame(7);
    RenderImage(TEX_IGS_DETAIL_PANEL, static_cast<float>(GetX() + 15), static_cast<float>(GetY() + 58), 160, 41);
    DrawText(0, 10, g_TextTable.GetText(m_iTitle), SHOP_NARROW_WIDTH, ALIGN_CENTRE, true, WHITE);
    DrawText(0, 42, g_TextTable.GetText(m_iLine), SHOP_NARROW_WIDTH, ALIGN_CENTRE, false, WHITE);
    // The three lines from PurchaseLines land at 64, 75 and 86, inside the panel drawn from 58 to
    // 99; a fifth line, at 108, would fall below it.
    for (size_t i = 0; i < m_DetailLines.size(); ++i)
        DrawText(25, 64 + 11 * static_cast<int>(i), m_DetailLines[i].c_str(), 143, ALIGN_LEFT, false, GOLD);
    for (size_t i = 0; i < m_NoticeLines.size(); ++i)
        DrawText(0, 105 + 10 * static_cast<int>(i), m_NoticeLines[i].c_str(), SHOP_NARROW_WIDTH, ALIGN_CENTRE, false,
                 WHITE);
}

CMsgBoxIGSBuyConfirm::CMsgBoxIGSBuyConfirm() : CMsgBoxIGSPurchaseConfirmBase(2896, 2897) {}

void CMsgBoxIGSBuyConfirm::Initialize(uint16_t itemCode, uint32_t package, uint32_t category, uint32_t variant,
                                      uint32_t column26, const char* name, const char* price, const char* period) {
    // The texts are copied into m_Purchase, so the caller's pointers need to live only for this
    // call.
    FillPurchase(&m_Purchase, itemCode, package, category, variant, column26, name, price, period);
    SetLines(PurchaseLines(m_Purchase));
}

// Sends the keys, item code and column-26 value only; name, price and period serve the display and
// do not reach the server.
void CMsgBoxIGSBuyConfirm::OnOk() {
    SendRequestIGSBuyItem(m_Purchase.packageKey, m_Purchase.categoryKey, m_Purchase.variantKey, m_Purchase.itemCode,
                          m_Purchase.column26);
}

IGSBoxLayout CMsgBoxIGSSendGift::Layout() const {
    return {215, 81, 210, 267, 35, 230, -1, -1, 122, 230, 0, 0, 0, 0,
            {TEX_IGS_BUTTON, TEX_IGS_GIFT_BACK, TEX_IGS_GIFT_ICON, TEX_IGS_GIFT_NAME}};
}

void CMsgBoxIGSSendGift::CreateParts() {
    void* parent = platform::NativeMainWindow();
    m_RecipientBox.Init(parent, 200, 14, 10, 0);
    m_RecipientBox.SetPosition(GetX() + 120, GetY() + 87);
    m_RecipientBox.SetTextColor(255, 0, 0, 0);
    m_RecipientBox.SetBackColor(255, 255, 255, 255);
    m_RecipientBox.SetFont(g_hFontNormal);
    // Ten characters match the 11-byte m_szRecipient with its terminator and the ten that the gift
    // request sends. Change all three together.
    m_RecipientBox.SetTextLimit(10);
    m_RecipientBox.SetState(1);
    MakeShopMessageBox(&m_MessageBox, GetX() + 22, GetY() + 126, 170, 65);
    // Focus goes to the recipient once both boxes are set up. It also matters for reading:
    // UpdateParts takes text only from the box that has the keyboard.
    m_RecipientBox.GiveFocus();
}

void CMsgBoxIGSSendGift::ReleaseParts() {
    m_RecipientBox.Release();
    m_MessageBox.Release();
}

void CMsgBoxIGSSendGift::Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode,
                                    uint32_t column26, const char* name, const char* price, const char* period) {
    FillPurchase(&m_Purchase, itemCode, package, category, variant, column26, name, price, period);
    // Kept as finished lines because OnOk hands the same ones to the confirmation, which then
    // shows exactly what this box showed.
    m_Lines = PurchaseLines(m_Purchase);
    m_NoticeLines = WrapShopText(g_TextTable.GetText(2920), SHOP_NOTICE_LINES, 170, true, ';');
}

void CMsgBoxIGSSendGift::UpdateParts() {
    m_RecipientBox.Update();
    m_MessageBox.Update();
    // Each box's text is taken while it has the keyboard.
    if (m_RecipientBox.HaveFocus()) m_RecipientBox.GetText(m_szRecipient, sizeof(m_szRecipient));
    if (m_MessageBox.HaveFocus()) m_MessageBox.GetText(m_szMessage, sizeof(m_szMessage));
    // Tab comes after the texts are taken: were the focus moved first, the box being left would
    // not be read in this pass and its latest typing would be missed. If neither box has the
    // focus, Tab gives it to the recipient.
    if (IsKeyPressed(platform::VK_TAB)) {
        if (m_RecipientBox.HaveFocus()) {
            m_MessageBox.GiveFocus();
        } else {
            m_RecipientBox.GiveFocus();
        }
    }
}

void CMsgBoxIGSSendGift::RenderBody() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    RenderImage(TEX_IGS_GIFT_BACK, x, y, 210, 267);
    RenderImage(TEX_IGS_GIFT_ICON, x + 10, y + 82, 17, 19);
    RenderImage(TEX_IGS_GIFT_NAME, x + 118, y + 82, 76, 17);
    DrawText(0, 10, g_TextTable.GetText(2916), 210, ALIGN_CENTRE, true, WHITE);
    DrawText(28, 87, g_TextTable.GetText(2918), 100, ALIGN_LEFT, true, WHITE);
    DrawText(0, 110, g_TextTable.GetText(2919), 210, ALIGN_CENTRE, true, BLACK);
    for (size_t i = 0; i < m_Lines.size(); ++i)
        DrawText(30, 38 + 12 * static_cast<int>(i), m_Lines[i].c_str(), 143, ALIGN_LEFT, false, GOLD);
    for (size_t i = 0; i < m_NoticeLines.size(); ++i)
        DrawText(0, 205 + 10 * static_cast<int>(i), m_NoticeLines[i].c_str(), 210, ALIGN_CENTRE, false, WHITE);
}

void CMsgBoxIGSSendGift::RenderParts() {
    m_RecipientBox.Render();
    m_MessageBox.Render();
}

void CMsgBoxIGSSendGift::OnOk() {
    // Both refusals return before a confirmation opens, and the typed texts stay in their buffers.
    if (m_szRecipient[0] == '\0') {
        OpenShopCommonBox(3028, 3031);
        return;
    }
    // The comparison is exact, upper and lower case included, and is skipped while there is no
    // hero.
    if (g_pHero && std::strcmp(m_szRecipient, g_pHero->Name) == 0) {
        OpenShopCommonBox(3028, 3032);
        return;
    }
    if (CMsgBoxIGSSendGiftConfirm* box = OpenShopBox<CMsgBoxIGSSendGiftConfirm>()) {
        box->Initialize(m_Purchase.packageKey, m_Purchase.categoryKey, m_Purchase.variantKey, m_Purchase.itemCode,
                        m_Purchase.column26, m_szRecipient, m_szMessage, m_Lines);
    }
}

CMsgBoxIGSSendGiftConfirm::CMsgBoxIGSSendGiftConfirm() : CMsgBoxIGSPurchaseConfirmBase(2907, 2908) {}

void CMsgBoxIGSSendGiftConfirm::Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode,
                                           uint32_t column26, const char* recipient, const char* message,
                                           const std::vector<std::string>& lines) {
    // Name, price and period stay empty in this purchase; the box shows them through the lines
    // passed in, and the request has no use for them.
    FillPurchase(&m_Purchase, itemCode, package, category, variant, column26, nullptr, nullptr, nullptr);
    // Both buffers have the sizes of the gift box's own, so neither text is cut on the way.
    CopyText(m_szRecipient, sizeof(m_szRecipient), recipient);
    CopyText(m_szMessage, sizeof(m_szMessage), message);
    SetLines(lines);
}

void CMsgBoxIGSSendGiftConfirm::OnOk() {
    SendRequestIGSSendGift(m_Purchase.packageKey, m_Purchase.categoryKey, m_Purchase.variantKey, m_Purchase.itemCode,
                           m_Purchase.column26, m_szRecipient, m_szMessage);
}

IGSBoxLayout CMsgBoxIGSBuyPackageItem::Layout() const {
    return {221, 69, 198, 291, 18, 253, 74, 253, 130, 253, 50, 34, 96, 60, {TEX_IGS_PACK_BACK, TEX_IGS_BUTTON}};
}

void CMsgBoxIGSBuyPackageItem::CreateParts() {
    m_ListBox.SetPosition(GetX() + 14, GetY() + 216);
    m_ListBox.SetSelectLine(0);
    // Lines of a text, not choices: no band.
    m_ListBox.SetShowSelection(0);
}

void CMsgBoxIGSBuyPackageItem::Initialize(const CShopPackage& package) {
    // Stepping through the products runs on a copy, because the package itself comes in as const.
    CShopPackage copy = package;
    FillFromPackage(&m_Purchase, package);
    // The gift button depends on the package's kind code alone; both package boxes apply the same
    // test.
    SetGiftEnabled(package.m_iKindCode == GIFT_KIND_CODE);
    m_Purchase.priceText = PriceText(package);
    int32_t product = 0;
    int number = -1;
    std::string unit;
    copy.SetFirstProduct();
    // Only the first product supplies the period. With no product, or none with a period, number
    // stays -1 and PeriodText turns it into "-"; 30 would give "30", a space and the unit.
    if (copy.GetNextProduct(&product)) CInGameShopSystem::GetInstance()->GetProductText(product, 1, &number, &unit);
    m_Purchase.periodText = PeriodText(number, unit);
    SetItemModelCode(m_Purchase.itemCode);
    CUIRenderText::GetInstance()->SetFont(g_hFontNormal);
    for (const std::string& line : WrapShopText(package.m_szDescription, MAX_DESCRIPTION_LINES, 158, false, '#'))
        m_ListBox.AddText(line.c_str());
}

void CMsgBoxIGSBuyPackageItem::RenderBody() {
    RenderImage(TEX_IGS_PACK_BACK, static_cast<float>(GetX()), static_cast<float>(GetY()), 198, 291);
    DrawText(0, 10, g_TextTable.GetText(2890), 198, ALIGN_CENTRE, true, WHITE);
    DrawText(0, 100, m_Purchase.name.c_str(), 198, ALIGN_CENTRE, true, GOLD);
    DrawText(118, 229, m_Purchase.priceText.c_str(), 66, ALIGN_RIGHT, false, PRICE);
}

void CMsgBoxIGSBuyPackageItem::OnOk() { OpenBuyConfirm(m_Purchase); }

void CMsgBoxIGSBuyPackageItem::OnGift() { OpenGiftBox(m_Purchase); }

IGSBoxLayout CMsgBoxIGSBuySelectItem::Layout() const {
    return {213, 41, 215, 346, 26, 309, 82, 309, 138, 309, 60, 33, 96, 60, {TEX_IGS_SELECT_BACK, TEX_IGS_BUTTON}};
}

void CMsgBoxIGSBuySelectItem::CreateParts() { m_ListBox.SetPosition(GetX() + 17, GetY() + 277); }

// Builds one list row per variant, each holding the finished texts and keys, so that the later
// presses read the row and need no further look-ups. The rows must all be in before the selection
// is settled at the end.
void CMsgBoxIGSBuySelectItem::Initialize(const CShopPackage& package) {
    CShopPackage copy = package;
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    FillFromPackage(&m_Purchase, package);
    SetGiftEnabled(package.m_iKindCode == GIFT_KIND_CODE);
    SetItemModelCode(m_Purchase.itemCode);
    CUIRenderText::GetInstance()->SetFont(g_hFontNormal);
    m_Description = WrapShopText(package.m_szDescription, MAX_DESCRIPTION_LINES, 185, false, '#');
    int32_t product = 0;
    copy.SetFirstProduct();
    // All variants are looked up under the package's first product key; product stays 0 if the
    // package has none.
    copy.GetNextProduct(&product);
    copy.SetFirstOption();
    int32_t variant = 0;
    while (copy.GetNextOption(&variant)) {
        // A fresh zeroed row for each variant, so nothing carries over from the one before.
        IGS_SelectBuyItem row{};
        row.PackageValue1 = static_cast<int32_t>(m_Purchase.packageKey);
        row.PackageValue2 = static_cast<int32_t>(m_Purchase.categoryKey);
        row.ProductId = variant;
        row.PackageValue3 = static_cast<int32_t>(m_Purchase.column26);
        int number = -1;
        std::string text;
        shop->GetProductTextByOption(product, variant, 5, &number, &text);
        // A missing code is stored as 0xFFFF, the same value an IGSPurchase starts with. The field
        // is signed, so 40000 is held as -25536, and the cast to uint16_t on reading brings 40000
        // back.
        row.ProductCode = static_cast<int16_t>(number < 0 ? 0xFFFF : number);
        text.clear();
        shop->GetProductTextByOption(product, variant, 6, &number, &text);
        CopyField(row.Name, text);
        text.clear();
        shop->GetProductTextByOption(product, variant, 4, &number, &text);
        // Kind 4 gives the formatted price without a unit; the unit comes from the package and is
        // the same for each row.
        CopyField(row.PriceText, text + " " + package.m_szPriceUnit);
        text.clear();
        number = -1;
        shop->GetProductTextByOption(product, variant, 1, &number, &text);
        const std::string period = PeriodText(number, text);
        CopyField(row.PeriodText, period);
        // The quantity decides the info line: above 0 it is shown with the period, otherwise the
        // period stands alone. Starting at -1 makes a failed look-up count as no quantity.
        int quantity = -1;
        std::string unit;
        shop->GetProductTextByOption(product, variant, 3, &quantity, &unit);
        CopyField(row.InfoText, quantity > 0 ? FormatTextNameNumber(g_TextTable.GetText(3045), period.c_str(), quantity)
                                             : Filled(3039, period));
        m_ListBox.AddText(&row);
    }
    // Must follow the loop, as TakeChosenRow reads the selected row. From here the box shows that
    // row's price and model in place of the package's.
    m_ListBox.UpdateSelection();
    TakeChosenRow();
}

void CMsgBoxIGSBuySelectItem::UpdateParts() {
    m_ListBox.Update();
    // The price and model are taken again only when the list reports a change of selection.
    if (m_ListBox.UpdateSelection()) TakeChosenRow();
}

void CMsgBoxIGSBuySelectItem::TakeChosenRow() {
    auto chosen = m_ListBox.GetSelectedRow();
    // With no row selected, the values filled from the package stay as they are.
    if (chosen == m_ListBox.GetRows().end()) return;
    m_Purchase.priceText = chosen->PriceText;
    m_Purchase.itemCode = static_cast<uint16_t>(chosen->ProductCode);
    SetItemModelCode(m_Purchase.itemCode);
}

void CMsgBoxIGSBuySelectItem::RenderBody() {
    RenderImage(TEX_IGS_SELECT_BACK, static_cast<float>(GetX()), static_cast<float>(GetY()), 215, 346);
    DrawText(0, 10, g_TextTable.GetText(2890), 215, ALIGN_CENTRE, true, WHITE);
    DrawText(0, 100, m_Purchase.name.c_str(), 215, ALIGN_CENTRE, true, YELLOW);
    for (size_t i = 0; i < m_Description.size(); ++i)
        DrawText(15, 118 + 10 * static_cast<int>(i), m_Description[i].c_str(), 194, ALIGN_LEFT, false, WHITE);
    DrawText(129, 288, m_Purchase.priceText.c_str(), 66, ALIGN_RIGHT, false, WHITE);
}

// Without a chosen row (a package without variants) the presses do nothing.
void CMsgBoxIGSBuySelectItem::OnOk() {
    auto row = m_ListBox.GetSelectedRow();
    if (row == m_ListBox.GetRows().end()) return;
    // The row's values go into a copy, so m_Purchase keeps the package's name and a variant key of
    // 0 for the next press. The item code comes along from m_Purchase, where TakeChosenRow put it.
    IGSPurchase p = m_Purchase;
    p.variantKey = static_cast<uint32_t>(row->ProductId);
    p.column26 = static_cast<uint32_t>(row->PackageValue3);
    p.name = row->Name;
    p.priceText = row->PriceText;
    p.periodText = row->PeriodText;
    OpenBuyConfirm(p);
}

void CMsgBoxIGSBuySelectItem::OnGift() {
    auto row = m_ListBox.GetSelectedRow();
    if (row == m_ListBox.GetRows().end()) return;
    // Unlike OnOk, this sets the item code from the row itself and leaves the package's name in
    // place, so the gift box shows the package's name with the row's price and period.
    IGSPurchase p = m_Purchase;
    p.variantKey = static_cast<uint32_t>(row->ProductId);
    p.itemCode = static_cast<uint16_t>(row->ProductCode);
    p.column26 = static_cast<uint32_t>(row->PackageValue3);
    p.priceText = row->PriceText;
    p.periodText = row->PeriodText;
    OpenGiftBox(p);
}

// One option opens the whole-package box and two or more the variant box; a count of 0 or below
// opens nothing. If no box could be opened, the call ends without effect.
void OpenShopPurchaseBox(const CShopPackage& package) {
    if (package.m_iOptionCount == 1) {
        if (auto* box = OpenShopBox<CMsgBoxIGSBuyPackageItem>()) box->Initialize(package);
    } else if (package.m_iOptionCount > 1) {
        if (auto* box = OpenShopBox<CMsgBoxIGSBuySelectItem>()) box->Initialize(package);
    }
}
