// The shop's product and package look-ups by kind: period, quantity, price, item code, name, option.
#include <cstdlib>
#include <string>

#include "core/one_of.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "shop/in_game_shop_system.h"

namespace {

// Answers shop look-ups by kind code, each answer a number and a text. The two product look-ups
// walk the product list by key, or by key and option, and hand each record to FormatProductInfo,
// which refuses a record whose property does not suit the kind; the first record accepted ends the
// walk. Packages are a single fetch with a kind numbering of their own. Both walks move the cursor
// inside the shared product list, so each starts by resetting it.
constexpr int UNIT_HOURS = 172, UNIT_MINUTES = 174, UNIT_SECONDS = 386;
constexpr int TEXT_DAYS = 2298, TEXT_HOURS = 2299, TEXT_MINUTES = 2300, TEXT_SECONDS = 2301;

// A period in the largest whole unit its own unit reaches.
void ConvertPeriod(const CShopProduct& product, int* number, std::string* text) {
    const int v = std::atoi(product.m_szValue);
    struct Step {
        int seconds;
        int textId;
    };
    int unitSeconds = 0;
    if (product.m_iUnitCode == UNIT_HOURS) unitSeconds = 3600;
    if (product.m_iUnitCode == UNIT_MINUTES) unitSeconds = 60;
    if (product.m_iUnitCode == UNIT_SECONDS) unitSeconds = 1;
    // A unit code outside the three passes the value and the product's own unit name through
    // unconverted.
    if (unitSeconds == 0) {
        *number = v;
        *text = product.m_szUnitName;
        return;
    }
    for (const Step& step : {Step{86400, TEXT_DAYS}, Step{3600, TEXT_HOURS}, Step{60, TEXT_MINUTES}, Step{1, TEXT_SECONDS}}) {
        // How many of the product's own units make one step; 0 when the step is smaller, which
        // rules it out. 36 hours gives 86400 / 3600 = 24, so it reads 1 day and the rest is
        // dropped; 5 hours fails that step and reads 5 hours.
        const int per = step.seconds / unitSeconds;
        // The product's own unit is the smallest a period is shown in.
        if (per >= 1 && (v >= per || step.seconds == unitSeconds)) {
            *number = v / per;
            *text = g_TextTable.GetText(step.textId);
            return;
        }
    }
}

void PriceText(int price, std::string* text) {
    char buffer[64];
    FormatDecimalNumber(price, buffer, sizeof(buffer), 0);
    *text = buffer;
}

}  // namespace

// Kinds 1 to 3 depend on the record's property, while 4 to 7 take any record. A side that a kind
// does not fill keeps its reset value: kind 6 leaves number at -1, kinds 5 and 7 leave the text
// empty.
bool CInGameShopSystem::FormatProductInfo(const CShopProduct& product, int kind, int* number, std::string* text) {
    *number = -1;
    text->clear();
    const int property = product.m_iPropertyCode;
    switch (kind) {
    case 1:
        if (!IsOneOf(property, {2, 10, 12, 28, 58})) return false;
        ConvertPeriod(product, number, text);
        return true;
    case 2:
    case 3:
        if (kind == 2 ? !IsOneOf(property, {46, 48, 49, 50, 51, 52, 53, 60})
                      : !IsOneOf(property, {7, 8, 9, 11, 30, 31})) {
            return false;
        }
        *number = std::atoi(product.m_szValue);
        *text = product.m_szUnitName;
        return true;
    case 4:
        *number = product.m_iPrice;
        PriceText(product.m_iPrice, text);
        return true;
    case 5:
        *number = std::atoi(product.m_szItemCode);
        return true;
    case 6:
        *text = product.m_szProductName;
        return true;
    case 7:
        *number = product.m_iOptionSeq;
        return true;
    default:
        return false;
    }
}

bool CInGameShopSystem::GetProductText(int32_t productKey, int kind, int* number, std::string* text) {
    *number = -1;
    text->clear();
    if (!m_pProductList) return false;
    m_pProductList->SetFirst(productKey);
    CShopProduct product;
    while (m_pProductList->GetNext(&product)) {
        if (FormatProductInfo(product, kind, number, text)) return true;
    }
    *number = -1;
    text->clear();
    return false;
}

bool CInGameShopSystem::GetProductTextByOption(int32_t productKey, int32_t option, int kind, int* number,
                                               std::string* text) {
    *number = -1;
    text->clear();
    if (!m_pProductList) return false;
    m_pProductList->SetFirstByOption(productKey, option);
    CShopProduct product;
    while (m_pProductList->GetNextByOption(&product)) {
        if (FormatProductInfo(product, kind, number, text)) return true;
    }
    *number = -1;
    text->clear();
    return false;
}

// The number starts at 0 here, not at -1 as for products, and stays 0 for the two text kinds and
// on failure.
bool CInGameShopSystem::GetPackageText(int32_t packageKey, int kind, int* number, std::string* text) const {
    *number = 0;
    text->clear();
    CShopPackage package;
    if (!m_pPackageList || !m_pPackageList->GetPackage(packageKey, &package)) return false;
    switch (kind) {
    case 1:
        *text = package.m_szPackageName;
        return true;
    case 2:
        *text = package.m_szDescription;
        return true;
    case 3: {
        PriceText(package.m_iPrice, text);
        *number = package.m_iPrice;
        *text += " ";
        *text += package.m_szPriceUnit;
        return true;
    }
    case 4:
        *number = std::atoi(package.m_szItemCode);
        return true;
    default:
        return false;
    }
}
