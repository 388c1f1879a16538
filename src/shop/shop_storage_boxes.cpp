// The storage boxes: what a stored item or gift is, and using it (D2 0B, then the cash values).
#include "shop/shop_storage_boxes.h"

#include <vector>

#include "data/buff_script_loader.h"
#include "data/buff_state_system.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_requests.h"

namespace {

void FillItem(IGSStoredItem* item, uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
              const char* name) {
    item->storageKey = storage;
    item->storageItemKey = storageItem;
    item->itemCode = itemCode;
    item->kind = kind;
    item->name = name ? name : "";
}

std::vector<std::string> ItemLines(const IGSStoredItem& item, const char* quantity, const char* period) {
    return {item.name, FormatTextName(g_TextTable.GetText(3040), quantity ? quantity : ""),
            FormatTextName(g_TextTable.GetText(3039), period ? period : "")};
}

std::vector<std::string> SplitAtHash(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '#') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

void UseStoredItem(const IGSStoredItem& item) {
    SendRequestIGSUseStorageItem(item.storageKey, item.storageItemKey, item.itemCode, item.kind);
    SendRequestIGSCashPoint();
}

}  // namespace

void CMsgBoxIGSStorageItemInfo::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
                                           const char* name, const char* quantity, const char* period) {
    FillItem(&m_Item, storage, storageItem, itemCode, kind, name);
    ShowItemModel(itemCode);
    SetLines(3049, ItemLines(m_Item, quantity, period));
}

void CMsgBoxIGSStorageItemInfo::OnOk() {
    if (CMsgBoxIGSUseItemConfirm* box = OpenShopBox<CMsgBoxIGSUseItemConfirm>()) {
        box->Initialize(m_Item.storageKey, m_Item.storageItemKey, m_Item.itemCode, m_Item.kind, m_Item.name.c_str());
    }
}

void CMsgBoxIGSGiftStorageItemInfo::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode,
                                               uint8_t kind, const char* sender, const char* message,
                                               const char* name, const char* quantity, const char* period) {
    FillItem(&m_Item, storage, storageItem, itemCode, kind, name);
    std::vector<std::string> lines = ItemLines(m_Item, quantity, period);
    lines.push_back(FormatTextName(g_TextTable.GetText(3041), sender ? sender : ""));
    lines.push_back(message ? message : "");
    ShowItemModel(itemCode);
    SetLines(3048, lines);
}

void CMsgBoxIGSUseItemConfirm::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
                                          const char* name) {
    FillItem(&m_Item, storage, storageItem, itemCode, kind, name);
    SetLines(2922, SplitAtHash(FormatTextName(g_TextTable.GetText(2923), m_Item.name.c_str())));
}

void CMsgBoxIGSUseItemConfirm::OnOk() {
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    const int group = loader ? loader->FindBuffByItem(m_Item.itemCode) : -1;
    char buffName[64] = "";
    if (g_pHero && g_pHero->Object.Buffs.FindBuffNameByItem(group, buffName)) {
        if (CMsgBoxIGSUseBuffConfirm* box = OpenShopBox<CMsgBoxIGSUseBuffConfirm>()) {
            box->Initialize(m_Item.storageKey, m_Item.storageItemKey, m_Item.itemCode, m_Item.kind,
                            m_Item.name.c_str(), buffName);
        }
        return;
    }
    UseStoredItem(m_Item);
}

void CMsgBoxIGSUseBuffConfirm::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
                                          const char* name, const char* buffName) {
    FillItem(&m_Item, storage, storageItem, itemCode, kind, name);
    m_strBuffName = buffName ? buffName : "";
    // The item's name, the buff's and the item's again, into the text's three names.
    std::string text = FormatTextName(g_TextTable.GetText(3047), m_Item.name.c_str());
    text = FormatTextName(text.c_str(), m_strBuffName.c_str());
    text = FormatTextName(text.c_str(), m_Item.name.c_str());
    SetLines(3046, SplitAtHash(text));
}

void CMsgBoxIGSUseBuffConfirm::OnOk() { UseStoredItem(m_Item); }
