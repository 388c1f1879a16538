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
#include "ui/framework/key_state_table.h"

namespace {

constexpr int GIFT_KIND_CODE = 184;
constexpr int MAX_DESCRIPTION_LINES = 150;
constexpr int DESCRIPTION_WIDTH = 158;  // the description list's text width

std::string Filled(int text, const std::string& value) { return FormatTextName(g_TextTable.GetText(text), value.c_str()); }

// The name, price and period lines every purchase box shows.
std::vector<std::string> PurchaseLines(const IGSPurchase& p) {
    return {Filled(3037, p.name), Filled(3038, p.priceText), Filled(3039, p.periodText)};
}

std::vector<std::string> NoticeLines(int text) {
    std::vector<std::string> lines;
    for (std::string& line : VORN3B::WrapMsgBoxText(g_TextTable.GetText(text), 170, false)) {
        if (lines.size() == 7) break;
        lines.push_back(std::move(line));
    }
    return lines;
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

// The package's description split at '#', each piece wrapped to the width when one is given, at most
// so many lines.
std::vector<std::string> DescriptionLines(const char* description, int width = 0) {
    std::vector<std::string> lines;
    auto add = [&](const std::string& piece) {
        if (width <= 0 || piece.empty()) {
            if (lines.size() < MAX_DESCRIPTION_LINES) lines.push_back(piece);
            return;
        }
        for (std::string& part : VORN3B::WrapMsgBoxText(piece.c_str(), width, false))
            if (lines.size() < MAX_DESCRIPTION_LINES) lines.push_back(std::move(part));
    };
    std::string line;
    for (const char* c = description; *c && lines.size() < MAX_DESCRIPTION_LINES; ++c) {
        if (*c == '#') {
            add(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    if (!line.empty()) add(line);
    return lines;
}

// Until the purchase boxes have frames of their own, a list stands centred over the buttons, in the room
// of as many empty lines as it is tall, leaving `below` units over the buttons.
void PlaceListOverButtons(CMsgBoxIGSConfirmBase* box, CUIControl& list, int below = 0) {
    for (int room = 0; room < list.GetHeight() + below; room += VORN3B::MSGBOX_LINE_GROWTH) box->AddText(" ");
    list.SetPosition(box->GetX() + (box->GetWidth() - list.GetWidth()) / 2,
                     static_cast<int>(box->GetOkButton().GetY()) - 5 - below);
}

// The chosen product's price stands under the product list, at its right.
constexpr int PRICE_ROW = 15, PRICE_WIDTH = 66, PRICE_FROM_LEFT = 112;

void CopyText(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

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

void OpenGiftBox(const IGSPurchase& p) {
    if (CMsgBoxIGSSendGift* box = OpenShopBox<CMsgBoxIGSSendGift>()) {
        box->Initialize(p.packageKey, p.categoryKey, p.variantKey, p.itemCode, p.column26, p.name.c_str(),
                        p.priceText.c_str(), p.periodText.c_str());
    }
}

}  // namespace

void CMsgBoxIGSBuyConfirm::Initialize(uint16_t itemCode, uint32_t package, uint32_t category, uint32_t variant,
                                      uint32_t column26, const char* name, const char* price, const char* period) {
    FillPurchase(&m_Purchase, itemCode, package, category, variant, column26, name, price, period);
    std::vector<std::string> lines = {g_TextTable.GetText(2897)};
    for (std::string& line : PurchaseLines(m_Purchase)) lines.push_back(line);
    for (std::string& line : NoticeLines(2898)) lines.push_back(line);
    SetLines(2896, lines);
}

void CMsgBoxIGSBuyConfirm::OnOk() {
    SendRequestIGSBuyItem(m_Purchase.packageKey, m_Purchase.categoryKey, m_Purchase.variantKey, m_Purchase.itemCode,
                          m_Purchase.column26);
}

CMsgBoxIGSSendGift::CMsgBoxIGSSendGift() = default;

CMsgBoxIGSSendGift::~CMsgBoxIGSSendGift() {
    m_RecipientBox.Release();
    m_MessageBox.Release();
}

bool CMsgBoxIGSSendGift::Create() {
    if (!CMsgBoxIGSConfirmBase::Create()) return false;
    void* parent = platform::NativeMainWindow();
    m_RecipientBox.Init(parent, 200, 14, 10, 0);
    m_RecipientBox.SetTextLimit(10);
    m_RecipientBox.SetFont(g_hFontNormal);
    m_RecipientBox.SetTextColor(255, 0, 0, 0);
    m_RecipientBox.SetBackColor(255, 255, 255, 255);
    m_RecipientBox.SetState(1);
    m_MessageBox.SetMultiline(1);
    m_MessageBox.Init(parent, 170, 65, 50, 0);
    m_MessageBox.SetTextLimit(199);
    m_MessageBox.SetFont(g_hFontNormal);
    m_MessageBox.SetBackColor(0, 0, 0, 0);
    m_MessageBox.SetTextColor(255, 0, 0, 0);
    m_MessageBox.SetState(1);
    m_RecipientBox.GiveFocus();
    return true;
}

void CMsgBoxIGSSendGift::Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode,
                                    uint32_t column26, const char* name, const char* price, const char* period) {
    FillPurchase(&m_Purchase, itemCode, package, category, variant, column26, name, price, period);
    std::vector<std::string> lines = PurchaseLines(m_Purchase);
    lines.push_back(g_TextTable.GetText(2918));
    lines.push_back(g_TextTable.GetText(2919));
    for (std::string& line : NoticeLines(2920)) lines.push_back(line);
    SetLines(2916, lines);
    // The two text boxes stand under the lines, above the buttons.
    const int y = GetY() + GetHeight() - 110;
    m_RecipientBox.SetPosition(GetX() + 20, y);
    m_MessageBox.SetPosition(GetX() + 20, y + 22);
}

bool CMsgBoxIGSSendGift::Update() {
    CMsgBoxIGSConfirmBase::Update();
    m_RecipientBox.Update();
    m_MessageBox.Update();
    // Each box's text is taken while it has the keyboard.
    if (m_RecipientBox.HaveFocus()) m_RecipientBox.GetText(m_szRecipient, sizeof(m_szRecipient));
    if (m_MessageBox.HaveFocus()) m_MessageBox.GetText(m_szMessage, sizeof(m_szMessage));
    if (IsKeyPressed(platform::VK_TAB)) {
        if (m_RecipientBox.HaveFocus()) {
            m_MessageBox.GiveFocus();
        } else {
            m_RecipientBox.GiveFocus();
        }
    }
    return true;
}

bool CMsgBoxIGSSendGift::Render() {
    CMsgBoxIGSConfirmBase::Render();
    m_RecipientBox.Render();
    m_MessageBox.Render();
    return true;
}

void CMsgBoxIGSSendGift::OnOk() {
    if (m_szRecipient[0] == '\0') {
        OpenShopCommonBox(3028, 3031);
        return;
    }
    if (g_pHero && std::strcmp(m_szRecipient, g_pHero->Name) == 0) {
        OpenShopCommonBox(3028, 3032);
        return;
    }
    if (CMsgBoxIGSSendGiftConfirm* box = OpenShopBox<CMsgBoxIGSSendGiftConfirm>()) {
        box->Initialize(m_Purchase.packageKey, m_Purchase.categoryKey, m_Purchase.variantKey, m_Purchase.itemCode,
                        m_Purchase.column26, m_szRecipient, m_szMessage, PurchaseLines(m_Purchase));
    }
}

void CMsgBoxIGSSendGiftConfirm::Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode,
                                           uint32_t column26, const char* recipient, const char* message,
                                           const std::vector<std::string>& lines) {
    FillPurchase(&m_Purchase, itemCode, package, category, variant, column26, nullptr, nullptr, nullptr);
    CopyText(m_szRecipient, sizeof(m_szRecipient), recipient);
    CopyText(m_szMessage, sizeof(m_szMessage), message);
    std::vector<std::string> shown = {g_TextTable.GetText(2908)};
    shown.insert(shown.end(), lines.begin(), lines.end());
    for (std::string& line : NoticeLines(2898)) shown.push_back(line);
    SetLines(2907, shown);
}

void CMsgBoxIGSSendGiftConfirm::OnOk() {
    SendRequestIGSSendGift(m_Purchase.packageKey, m_Purchase.categoryKey, m_Purchase.variantKey, m_Purchase.itemCode,
                           m_Purchase.column26, m_szRecipient, m_szMessage);
}

bool CMsgBoxIGSBuyPackageItem::Create() {
    if (!CMsgBoxIGSConfirmBase::Create()) return false;
    m_DescriptionList.SetShowSelection(0);
    m_DescriptionList.SetSelectLine(0);
    return true;
}

void CMsgBoxIGSBuyPackageItem::Release() {
    m_DescriptionList.Clear();
    CMsgBoxIGSConfirmBase::Release();
}

bool CMsgBoxIGSBuyPackageItem::Update() {
    CMsgBoxIGSConfirmBase::Update();
    m_DescriptionList.Update();
    return true;
}

bool CMsgBoxIGSBuyPackageItem::Render() {
    CMsgBoxIGSConfirmBase::Render();
    if (m_DescriptionList.GetRowCount() > 0) m_DescriptionList.Render();
    return true;
}

void CMsgBoxIGSBuyPackageItem::Initialize(const CShopPackage& package) {
    CShopPackage copy = package;
    m_Purchase.packageKey = static_cast<uint32_t>(package.m_iPackageSeq);
    m_Purchase.categoryKey = static_cast<uint32_t>(package.m_iCategorySeq);
    m_Purchase.column26 = static_cast<uint32_t>(package.m_iColumn26);
    m_Purchase.variantKey = 0;
    m_Purchase.name = package.m_szPackageName;
    m_Purchase.priceText = PriceText(package);
    int32_t product = 0;
    int number = -1;
    std::string unit;
    copy.SetFirstProduct();
    if (copy.GetNextProduct(&product)) CInGameShopSystem::GetInstance()->GetProductText(product, 1, &number, &unit);
    m_Purchase.periodText = PeriodText(number, unit);
    m_Purchase.itemCode = static_cast<uint16_t>(std::atoi(package.m_szItemCode));
    for (const std::string& line : DescriptionLines(package.m_szDescription, DESCRIPTION_WIDTH))
        m_DescriptionList.AddText(line.c_str());
    ShowItemModel(m_Purchase.itemCode);
    SetLines(2890, {m_Purchase.name, m_Purchase.priceText});
    PlaceListOverButtons(this, m_DescriptionList);
    AddGiftButton(package.m_iKindCode == GIFT_KIND_CODE);
}

void CMsgBoxIGSBuyPackageItem::OnOk() { OpenBuyConfirm(m_Purchase); }

void CMsgBoxIGSBuyPackageItem::OnGift() { OpenGiftBox(m_Purchase); }

void CMsgBoxIGSBuySelectItem::Release() {
    m_ProductList.Clear();
    CMsgBoxIGSConfirmBase::Release();
}

bool CMsgBoxIGSBuySelectItem::Update() {
    CMsgBoxIGSConfirmBase::Update();
    m_ProductList.Update();
    if (m_ProductList.UpdateSelection()) TakeSelection();
    return true;
}

bool CMsgBoxIGSBuySelectItem::Render() {
    CMsgBoxIGSConfirmBase::Render();
    if (m_ProductList.GetRowCount() == 0) return true;
    m_ProductList.Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    EnableAlphaBlend(true);
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    text->RenderText(m_ProductList.GetX() + PRICE_FROM_LEFT, m_ProductList.GetY() + 3, m_Purchase.priceText.c_str(),
                     PRICE_WIDTH, 0, 4);
    DisableAlphaBlend();
    return true;
}

void CMsgBoxIGSBuySelectItem::Initialize(const CShopPackage& package) {
    CShopPackage copy = package;
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    m_Purchase.packageKey = static_cast<uint32_t>(package.m_iPackageSeq);
    m_Purchase.categoryKey = static_cast<uint32_t>(package.m_iCategorySeq);
    m_Purchase.column26 = static_cast<uint32_t>(package.m_iColumn26);
    m_Purchase.itemCode = static_cast<uint16_t>(std::atoi(package.m_szItemCode));
    m_Purchase.name = package.m_szPackageName;
    int32_t product = 0;
    copy.SetFirstProduct();
    copy.GetNextProduct(&product);
    copy.SetFirstOption();
    int32_t variant = 0;
    while (copy.GetNextOption(&variant)) {
        IGS_SelectBuyItem row{};
        row.PackageValue1 = static_cast<int32_t>(m_Purchase.packageKey);
        row.PackageValue2 = static_cast<int32_t>(m_Purchase.categoryKey);
        row.ProductId = variant;
        row.PackageValue3 = static_cast<int32_t>(m_Purchase.column26);
        int number = -1;
        std::string text;
        shop->GetProductTextByOption(product, variant, 5, &number, &text);
        row.ProductCode = static_cast<int16_t>(number < 0 ? 0xFFFF : number);
        shop->GetProductTextByOption(product, variant, 6, &number, &text);
        CopyText(row.Name, sizeof(row.Name), text.c_str());
        shop->GetProductTextByOption(product, variant, 4, &number, &text);
        CopyText(row.PriceText, sizeof(row.PriceText), (text + " " + package.m_szPriceUnit).c_str());
        shop->GetProductTextByOption(product, variant, 1, &number, &text);
        const std::string period = PeriodText(number, text);
        CopyText(row.PeriodText, sizeof(row.PeriodText), period.c_str());
        int quantity = -1;
        shop->GetProductTextByOption(product, variant, 3, &quantity, &text);
        const std::string detail = quantity > 0 ? FormatTextNameNumber(g_TextTable.GetText(3045), period.c_str(), quantity)
                                                : Filled(3039, period);
        CopyText(row.InfoText, sizeof(row.InfoText), detail.c_str());
        m_ProductList.AddText(&row);
    }
    std::vector<std::string> lines = {m_Purchase.name};
    for (std::string& line : DescriptionLines(package.m_szDescription)) lines.push_back(line);
    ShowItemModel(m_Purchase.itemCode);
    SetLines(2890, lines);
    PlaceListOverButtons(this, m_ProductList, PRICE_ROW);
    AddGiftButton(package.m_iKindCode == GIFT_KIND_CODE);
    if (m_ProductList.UpdateSelection()) TakeSelection();
}

void CMsgBoxIGSBuySelectItem::TakeSelection() {
    const IGS_SelectBuyItem* row = Chosen();
    if (!row) return;
    m_Purchase.itemCode = static_cast<uint16_t>(row->ProductCode);
    SetItemModelCode(m_Purchase.itemCode);
    m_Purchase.priceText = row->PriceText;
}

const IGS_SelectBuyItem* CMsgBoxIGSBuySelectItem::Chosen() {
    auto row = m_ProductList.GetSelectedRow();
    return row == m_ProductList.GetRows().end() ? nullptr : &*row;
}

// Without a chosen row the presses do nothing.
void CMsgBoxIGSBuySelectItem::OnOk() {
    const IGS_SelectBuyItem* row = Chosen();
    if (!row) return;
    if (CMsgBoxIGSBuyConfirm* box = OpenShopBox<CMsgBoxIGSBuyConfirm>())
        box->Initialize(m_Purchase.itemCode, m_Purchase.packageKey, m_Purchase.categoryKey,
                        static_cast<uint32_t>(row->ProductId), static_cast<uint32_t>(row->PackageValue3), row->Name,
                        row->PriceText, row->PeriodText);
}

void CMsgBoxIGSBuySelectItem::OnGift() {
    const IGS_SelectBuyItem* row = Chosen();
    if (!row) return;
    if (CMsgBoxIGSSendGift* box = OpenShopBox<CMsgBoxIGSSendGift>())
        box->Initialize(m_Purchase.packageKey, m_Purchase.categoryKey, static_cast<uint32_t>(row->ProductId),
                        static_cast<uint16_t>(row->ProductCode), static_cast<uint32_t>(row->PackageValue3),
                        m_Purchase.name.c_str(), row->PriceText, row->PeriodText);
}

void OpenShopPurchaseBox(const CShopPackage& package) {
    if (package.m_iOptionCount == 1) {
        if (auto* box = OpenShopBox<CMsgBoxIGSBuyPackageItem>()) box->Initialize(package);
    } else if (package.m_iOptionCount > 1) {
        if (auto* box = OpenShopBox<CMsgBoxIGSBuySelectItem>()) box->Initialize(package);
    }
}
