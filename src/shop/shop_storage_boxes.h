// The shop's storage boxes: a stored item or a received gift, the use confirmation and the warning
// for a buff of a group the hero already has.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shop/shop_msgboxes.h"
#include "ui/classic/text_input_box.h"

// What a use carries from box to box.
struct IGSStoredItem {
    uint32_t storageKey = 0;
    uint32_t storageItemKey = 0;
    uint16_t itemCode = 0xFFFF;
    uint8_t kind = 0;
    std::string name;
};

// A stored item with its model, name, quantity and period.
class CMsgBoxIGSStorageItemInfo : public CMsgBoxIGSConfirmBase {
public:
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* name,
                    const char* quantity, const char* period);
    void OnOk() override;
    const std::string& GetQuantityLine() const { return m_strQuantity; }
    const std::string& GetPeriodLine() const { return m_strPeriod; }

protected:
    IGSBoxLayout Layout() const override;
    void RenderBody() override;
    // The box's own title over the background of that size.
    virtual void RenderBackground();
    IGSStoredItem m_Item;
    std::string m_strQuantity;
    std::string m_strPeriod;
};

// A received gift: as a stored item, with its sender and message.
class CMsgBoxIGSGiftStorageItemInfo : public CMsgBoxIGSStorageItemInfo {
public:
    ~CMsgBoxIGSGiftStorageItemInfo() override { CMsgBoxIGSGiftStorageItemInfo::Release(); }
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* sender,
                    const char* message, const char* name, const char* quantity, const char* period);
    const std::string& GetSenderLine() const { return m_strSender; }
    CUITextInputBox& GetMessageBox() { return m_MessageBox; }

protected:
    IGSBoxLayout Layout() const override;
    void CreateParts() override;
    void RenderBackground() override;
    void RenderBody() override;
    void RenderParts() override { m_MessageBox.Render(); }
    void ReleaseParts() override { m_MessageBox.Release(); }

private:
    std::string m_strSender;
    CUITextInputBox m_MessageBox;
};

// The narrow question before a use, its text wrapped into lines.
class CMsgBoxIGSUseConfirmBase : public CMsgBoxIGSConfirmBase {
public:
    const std::vector<std::string>& GetLines() const { return m_Lines; }

protected:
    CMsgBoxIGSUseConfirmBase(int title, int rows) : m_iTitle(title), m_iRows(rows) {}
    IGSBoxLayout Layout() const override;
    void RenderBody() override;
    void SetText(const std::string& text);
    IGSStoredItem m_Item;

private:
    int m_iTitle, m_iRows;
    std::vector<std::string> m_Lines;
};

class CMsgBoxIGSUseItemConfirm : public CMsgBoxIGSUseConfirmBase {
public:
    CMsgBoxIGSUseItemConfirm() : CMsgBoxIGSUseConfirmBase(2922, 7) {}
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* name);
    // Uses the item, or first warns when the hero has a buff of the group the item gives.
    void OnOk() override;
};

class CMsgBoxIGSUseBuffConfirm : public CMsgBoxIGSUseConfirmBase {
public:
    CMsgBoxIGSUseBuffConfirm() : CMsgBoxIGSUseConfirmBase(3046, 5) {}
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* name,
                    const char* buffName);
    void OnOk() override;
    const std::string& GetBuffName() const { return m_strBuffName; }

private:
    std::string m_strBuffName;
};
