// The shop's storage boxes: a stored item or a received gift, the use confirmation and the warning
// for a buff of a group the hero already has.
#pragma once
#include <cstdint>
#include <string>

#include "shop/shop_msgboxes.h"

// What a use carries from box to box.
struct IGSStoredItem {
    uint32_t storageKey = 0;
    uint32_t storageItemKey = 0;
    uint16_t itemCode = 0xFFFF;
    uint8_t kind = 0;
    std::string name;
};

class CMsgBoxIGSStorageItemInfo : public CMsgBoxIGSConfirmBase {
public:
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* name,
                    const char* quantity, const char* period);
    void OnOk() override;

protected:
    IGSStoredItem m_Item;
};

class CMsgBoxIGSGiftStorageItemInfo : public CMsgBoxIGSStorageItemInfo {
public:
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* sender,
                    const char* message, const char* name, const char* quantity, const char* period);
};

class CMsgBoxIGSUseItemConfirm : public CMsgBoxIGSConfirmBase {
public:
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* name);
    // Uses the item, or first warns when the hero has a buff of the group the item gives.
    void OnOk() override;

private:
    IGSStoredItem m_Item;
};

class CMsgBoxIGSUseBuffConfirm : public CMsgBoxIGSConfirmBase {
public:
    void Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind, const char* name,
                    const char* buffName);
    void OnOk() override;
    const std::string& GetBuffName() const { return m_strBuffName; }

private:
    IGSStoredItem m_Item;
    std::string m_strBuffName;
};
