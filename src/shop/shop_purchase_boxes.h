// The shop's purchase boxes: a whole package or one of its variants, the buy confirmation, the gift
// box with its recipient and message, and the gift confirmation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shop/shop_list_files.h"
#include "shop/shop_msgboxes.h"
#include "ui/classic/shop_list_boxes.h"
#include "ui/classic/text_input_box.h"

// What a purchase carries from box to box.
struct IGSPurchase {
    uint32_t packageKey = 0;
    uint32_t categoryKey = 0;
    uint32_t variantKey = 0;  // 0 for a whole package
    uint16_t itemCode = 0xFFFF;
    uint32_t column26 = 0;
    std::string name;
    std::string priceText;
    std::string periodText;
};

class CMsgBoxIGSBuyConfirm : public CMsgBoxIGSConfirmBase {
public:
    void Initialize(uint16_t itemCode, uint32_t package, uint32_t category, uint32_t variant, uint32_t column26,
                    const char* name, const char* price, const char* period);
    void OnOk() override;
    const IGSPurchase& GetPurchase() const { return m_Purchase; }

private:
    IGSPurchase m_Purchase;
};

class CMsgBoxIGSSendGift : public CMsgBoxIGSConfirmBase {
public:
    CMsgBoxIGSSendGift();
    ~CMsgBoxIGSSendGift() override;
    bool Create();
    bool Update() override;
    bool Render() override;
    void Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode, uint32_t column26,
                    const char* name, const char* price, const char* period);
    // Checks the recipient, then hands the gift to its confirmation.
    void OnOk() override;
    CUITextInputBox& GetRecipientBox() { return m_RecipientBox; }
    CUITextInputBox& GetMessageBox() { return m_MessageBox; }
    const char* GetRecipient() const { return m_szRecipient; }
    const char* GetMessage() const { return m_szMessage; }

private:
    IGSPurchase m_Purchase;
    CUITextInputBox m_RecipientBox;
    CUITextInputBox m_MessageBox;
    char m_szRecipient[11] = "";
    char m_szMessage[200] = "";
};

class CMsgBoxIGSSendGiftConfirm : public CMsgBoxIGSConfirmBase {
public:
    void Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode, uint32_t column26,
                    const char* recipient, const char* message, const std::vector<std::string>& lines);
    void OnOk() override;

private:
    IGSPurchase m_Purchase;
    char m_szRecipient[11] = "";
    char m_szMessage[200] = "";
};

// A package sold as a whole; its description scrolls in a list under the name.
class CMsgBoxIGSBuyPackageItem : public CMsgBoxIGSConfirmBase {
public:
    bool Create();
    void Release() override;
    bool Update() override;
    bool Render() override;
    void Initialize(const CShopPackage& package);
    void OnOk() override;
    void OnGift() override;
    const IGSPurchase& GetPurchase() const { return m_Purchase; }
    CUIBuyingListBox& GetDescriptionList() { return m_DescriptionList; }

private:
    IGSPurchase m_Purchase;
    CUIBuyingListBox m_DescriptionList;
};

// A package whose player picks one variant in its product list; the first product is chosen at first.
class CMsgBoxIGSBuySelectItem : public CMsgBoxIGSConfirmBase {
public:
    void Release() override;
    bool Update() override;
    bool Render() override;
    void Initialize(const CShopPackage& package);
    void OnOk() override;
    void OnGift() override;
    const IGSPurchase& GetPurchase() const { return m_Purchase; }
    CUIPackCheckBuyingListBox& GetProductList() { return m_ProductList; }

private:
    // Null while nothing is chosen (a package without variants).
    const IGS_SelectBuyItem* Chosen();
    // The chosen product's price and item code become the box's.
    void TakeSelection();
    IGSPurchase m_Purchase;
    CUIPackCheckBuyingListBox m_ProductList;
};

// The shop window's buy button: the box that fits the package.
void OpenShopPurchaseBox(const CShopPackage& package);
