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

// The narrow confirmation of a purchase: its title and line over the detail panel with the name, price
// and period, the notice under it.
class CMsgBoxIGSPurchaseConfirmBase : public CMsgBoxIGSConfirmBase {
public:
    const IGSPurchase& GetPurchase() const { return m_Purchase; }
    const std::vector<std::string>& GetDetailLines() const { return m_DetailLines; }
    const std::vector<std::string>& GetNoticeLines() const { return m_NoticeLines; }

protected:
    CMsgBoxIGSPurchaseConfirmBase(int title, int line) : m_iTitle(title), m_iLine(line) {}
    IGSBoxLayout Layout() const override;
    void RenderBody() override;
    void SetLines(const std::vector<std::string>& detail);
    IGSPurchase m_Purchase;

private:
    int m_iTitle, m_iLine;
    std::vector<std::string> m_DetailLines;
    std::vector<std::string> m_NoticeLines;
};

class CMsgBoxIGSBuyConfirm : public CMsgBoxIGSPurchaseConfirmBase {
public:
    CMsgBoxIGSBuyConfirm();
    void Initialize(uint16_t itemCode, uint32_t package, uint32_t category, uint32_t variant, uint32_t column26,
                    const char* name, const char* price, const char* period);
    void OnOk() override;
};

class CMsgBoxIGSSendGift : public CMsgBoxIGSConfirmBase {
public:
    ~CMsgBoxIGSSendGift() override { CMsgBoxIGSSendGift::Release(); }
    void Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode, uint32_t column26,
                    const char* name, const char* price, const char* period);
    // Checks the recipient, then hands the gift to its confirmation.
    void OnOk() override;
    CUITextInputBox& GetRecipientBox() { return m_RecipientBox; }
    CUITextInputBox& GetMessageBox() { return m_MessageBox; }
    const char* GetRecipient() const { return m_szRecipient; }
    const char* GetMessage() const { return m_szMessage; }
    const std::vector<std::string>& GetNoticeLines() const { return m_NoticeLines; }

protected:
    IGSBoxLayout Layout() const override;
    void CreateParts() override;
    void UpdateParts() override;
    void RenderBody() override;
    void RenderParts() override;
    void ReleaseParts() override;

private:
    IGSPurchase m_Purchase;
    CUITextInputBox m_RecipientBox;
    CUITextInputBox m_MessageBox;
    char m_szRecipient[11] = "";
    char m_szMessage[200] = "";
    std::vector<std::string> m_Lines;  // name, price and period
    std::vector<std::string> m_NoticeLines;
};

class CMsgBoxIGSSendGiftConfirm : public CMsgBoxIGSPurchaseConfirmBase {
public:
    CMsgBoxIGSSendGiftConfirm();
    void Initialize(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode, uint32_t column26,
                    const char* recipient, const char* message, const std::vector<std::string>& lines);
    void OnOk() override;

private:
    char m_szRecipient[11] = "";
    char m_szMessage[200] = "";
};

// What the two package boxes share: the purchase they carry and their list, drawn while it has rows.
template <class List>
class CMsgBoxIGSPackageBase : public CMsgBoxIGSConfirmBase {
public:
    ~CMsgBoxIGSPackageBase() override { CMsgBoxIGSPackageBase::Release(); }
    const IGSPurchase& GetPurchase() const { return m_Purchase; }

protected:
    void UpdateParts() override { m_ListBox.Update(); }
    void RenderParts() override {
        if (m_ListBox.GetRowCount() > 0) m_ListBox.Render();
    }
    void ReleaseParts() override { m_ListBox.Clear(); }
    IGSPurchase m_Purchase;
    List m_ListBox;
};

// A package sold as a whole: its model, name, price and description, which scrolls in its list.
class CMsgBoxIGSBuyPackageItem : public CMsgBoxIGSPackageBase<CUIBuyingListBox> {
public:
    void Initialize(const CShopPackage& package);
    void OnOk() override;
    void OnGift() override;
    CUIBuyingListBox& GetDescriptionList() { return m_ListBox; }

protected:
    IGSBoxLayout Layout() const override;
    void CreateParts() override;
    void RenderBody() override;
};

// A package whose player picks one variant in the check list; the first row is chosen at first. Its
// purchase is the package's, with the price and item code of the chosen row.
class CMsgBoxIGSBuySelectItem : public CMsgBoxIGSPackageBase<CUIPackCheckBuyingListBox> {
public:
    void Initialize(const CShopPackage& package);
    void OnOk() override;
    void OnGift() override;
    CUIPackCheckBuyingListBox& GetProductList() { return m_ListBox; }
    const std::vector<std::string>& GetDescriptionLines() const { return m_Description; }

protected:
    IGSBoxLayout Layout() const override;
    void CreateParts() override;
    void UpdateParts() override;
    void RenderBody() override;

private:
    // The chosen row's price and model become the box's.
    void TakeChosenRow();
    std::vector<std::string> m_Description;
};

// The shop window's buy button: the box that fits the package.
void OpenShopPurchaseBox(const CShopPackage& package);
