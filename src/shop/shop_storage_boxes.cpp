// The storage boxes: what a stored item or gift is, and using it (D2 0B, then the cash values).
#include "shop/shop_storage_boxes.h"

#include <vector>

#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_requests.h"
#include "core/screen_size.h"
#include "ui/classic/interface_drawing.h"

namespace {

// Shows a stored item or a received gift, asks before it is used and sends the use to the server.
// OnOk of an info box opens the use question and copies the item into it. OnOk of that question
// either sends the use or, when the hero has a buff of the item's group, opens a warning whose
// OnOk sends it. The gift box reuses the stored item's drawing and replaces the background through
// a virtual call. In the colours red is the low byte, so 0xFF00FFFF is full red and green without
// blue: yellow.
constexpr uint32_t WHITE = 0xFFFFFFFFu, BLACK = 0xFF000000u, YELLOW = 0xFF00FFFFu;  // red in the low byte
constexpr int ALIGN_LEFT = 1, ALIGN_CENTRE = 3;
constexpr int MAX_USE_LINES = 150;

// A null name becomes an empty string here, because a std::string must not be assigned from a null
// pointer.
void FillItem(IGSStoredItem* item, uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
              const char* name) {
    item->storageKey = storage;
    item->storageItemKey = storageItem;
    item->itemCode = itemCode;
    item->kind = kind;
    item->name = name ? name : "";
}

// The cash values are requested after the use, so the answer can already reflect it.
void UseStoredItem(const IGSStoredItem& item) {
    SendRequestIGSUseStorageItem(item.storageKey, item.storageItemKey, item.itemCode, item.kind);
    SendRequestIGSCashPoint();
}

}  // namespace

// The size 210 x 202 must match what RenderBackground draws; 215 centres the box in a 640 wide
// screen, (640 - 210) / 2.
IGSBoxLayout CMsgBoxIGSStorageItemInfo::Layout() const {
    return {215, 113, 210, 202, 43, 168, -1, -1, 115, 168, 56, 34, 97, 60, {TEX_IGS_BUTTON, TEX_IGS_STORED_BACK}};
}

void CMsgBoxIGSStorageItemInfo::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
                                           const char* name, const char* quantity, const char* period) {
    FillItem(&m_Item, storage, storageItem, itemCode, kind, name);
    SetItemModelCode(itemCode);
    m_strQuantity = FormatTextName(g_TextTable.GetText(3040), quantity ? quantity : "");
    m_strPeriod = FormatTextName(g_TextTable.GetText(3039), period ? period : "");
}

// The picture is placed in screen positions, while DrawText takes offsets from the box's corner.
void CMsgBoxIGSStorageItemInfo::RenderBackground() {
    RenderImage(TEX_IGS_STORED_BACK, static_cast<float>(GetX()), static_cast<float>(GetY()), 210, 202);
    DrawText(0, 10, g_TextTable.GetText(3049), 210, ALIGN_CENTRE, true, WHITE);
}

// RenderBackground is virtual and has to come first, or the picture would cover the lines.
void CMsgBoxIGSStorageItemInfo::RenderBody() {
    RenderBackground();
    DrawText(0, 100, m_Item.name.c_str(), 210, ALIGN_CENTRE, true, YELLOW);
    DrawText(30, 124, m_strQuantity.c_str(), 150, ALIGN_LEFT, false, WHITE);
    DrawText(30, 140, m_strPeriod.c_str(), 150, ALIGN_LEFT, false, WHITE);
}

// Nothing is sent yet. The question box gets its own copy of the item, name included, so it does
// not depend on this box staying open.
void CMsgBoxIGSStorageItemInfo::OnOk() {
    if (CMsgBoxIGSUseItemConfirm* box = OpenShopBox<CMsgBoxIGSUseItemConfirm>()) {
        box->Initialize(m_Item.storageKey, m_Item.storageItemKey, m_Item.itemCode, m_Item.kind, m_Item.name.c_str());
    }
}

IGSBoxLayout CMsgBoxIGSGiftStorageItemInfo::Layout() const {
    return {215, 61, 210, 306, 43, 270, -1, -1, 115, 270, 56, 34, 97, 60, {TEX_IGS_BUTTON, TEX_IGS_GIFT_STORED_BACK}};
}

// The gift's message, shown as the row holds it: the box never takes the keyboard.
void CMsgBoxIGSGiftStorageItemInfo::CreateParts() {
    MakeShopMessageBox(&m_MessageBox, GetX() + 22, GetY() + 192, 180, 100);
}

// Sender and message come before the name here, unlike in the stored item's version; all are plain
// text pointers, so swapped arguments would still compile.
void CMsgBoxIGSGiftStorageItemInfo::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode,
                                               uint8_t kind, const char* sender, const char* message,
                                               const char* name, const char* quantity, const char* period) {
    CMsgBoxIGSStorageItemInfo::Initialize(storage, storageItem, itemCode, kind, name, quantity, period);
    m_strSender = FormatTextName(g_TextTable.GetText(3041), sender ? sender : "");
    m_MessageBox.SetText(message ? message : "");
}

void CMsgBoxIGSGiftStorageItemInfo::RenderBackground() {
    RenderImage(TEX_IGS_GIFT_STORED_BACK, static_cast<float>(GetX()), static_cast<float>(GetY()), 210, 306);
    DrawText(0, 10, g_TextTable.GetText(3048), 210, ALIGN_CENTRE, true, WHITE);
}

// The base body draws this class's taller background through the virtual call, so the sender line
// must follow it.
void CMsgBoxIGSGiftStorageItemInfo::RenderBody() {
    CMsgBoxIGSStorageItemInfo::RenderBody();
    DrawText(0, 177, m_strSender.c_str(), 210, ALIGN_CENTRE, true, BLACK);
}

IGSBoxLayout CMsgBoxIGSUseConfirmBase::Layout() const {
    const int height = ShopNarrowFrameHeight(m_iRows);
    // The buttons stand 39 units above the bottom: 140 in the seven-row box, 120 in the five-row one.
    return {225, m_iRows == 7 ? 125 : 135, SHOP_NARROW_WIDTH, height, 33, height - 39, -1, -1, 105, height - 39,
            0, 0, 0, 0, ShopNarrowFramePictures()};
}

// Wrapping happens once here, and RenderBody then draws the finished lines in every frame.
void CMsgBoxIGSUseConfirmBase::SetText(const std::string& text) {
    m_Lines = WrapShopText(text.c_str(), MAX_USE_LINES, 150, false, '#');
}

void CMsgBoxIGSUseConfirmBase::RenderBody() {
    DrawNarrowFrame(m_iRows);
    DrawText(0, 10, g_TextTable.GetText(m_iTitle), SHOP_NARROW_WIDTH, ALIGN_CENTRE, true, WHITE);
    for (size_t i = 0; i < m_Lines.size(); ++i)
        DrawText(20, 50 + 12 * static_cast<int>(i), m_Lines[i].c_str(), 170, ALIGN_LEFT, false, WHITE);
}

void CMsgBoxIGSUseItemConfirm::Initialize(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind,
                                          const char* name) {
    FillItem(&m_Item, storage, storageItem, itemCode, kind, name);
    SetText(FormatTextName(g_TextTable.GetText(2923), m_Item.name.c_str()));
}

void CMsgBoxIGSUseItemConfirm::OnOk() {
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    // Without a loaded script the group is -1, which goes into the same search.
    const int group = loader ? loader->FindBuffByItem(m_Item.itemCode) : -1;
    char buffName[64] = "";
    if (g_pHero && g_pHero->Object.Buffs.FindBuffNameByItem(group, buffName)) {
        if (CMsgBoxIGSUseBuffConfirm* box = OpenShopBox<CMsgBoxIGSUseBuffConfirm>()) {
            box->Initialize(m_Item.storageKey, m_Item.storageItemKey, m_Item.itemCode, m_Item.kind,
                            m_Item.name.c_str(), buffName);
        }
        // This return also covers a warning box that did not open: the use is then not sent.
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
    // The result of one pass is the pattern of the next, so the order of the calls decides which
    // place gets which name: item, buff, item.
    text = FormatTextName(text.c_str(), m_strBuffName.c_str());
    text = FormatTextName(text.c_str(), m_Item.name.c_str());
    SetText(text);
}

// The buff is not looked up again, so this OK sends the use directly.
void CMsgBoxIGSUseBuffConfirm::OnOk() { UseStoredItem(m_Item); }
