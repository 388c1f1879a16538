// The dev server's in-game cash shop: versions at entry, cash, purchases and gifts, storage pages and uses.
#include "devserver/items/cash_shop.h"

#include <cstdlib>
#include <ctime>
#include <cstring>
#include <memory>

#include "devserver/items/bag.h"
#include "devserver/store/cash_shop_store.h"
#include "common/text_rows.h"
#include "core/packet_reader.h"
#include "devserver/items/ground_items.h"
#include "devserver/login.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_list_files.h"
#include "devserver/world/world.h"

namespace {

// Answer codes the client's result boxes know.
enum : uint8_t { kDone = 0, kTooLittleCash = 1, kNoSuchPackage = 2 };
enum : uint8_t { kGiftTooLittleCash = 1, kGiftNoSuchCharacter = 2, kGiftNoSuchPackage = 3 };
enum : uint8_t { kUseNoSuchItem = 1, kUseBagFull = 2 };

struct Catalogue {
    bool open = false;
    uint16_t script[3] = {}, banner[3] = {};
    CShopCategoryList categories;
    CShopPackageList packages;
    CShopProductList products;
};
constexpr int32_t kServerListedCode = 199;  // a category whose packages the server names
constexpr int kListedPerMessage = 9;
std::unique_ptr<Catalogue> s_Shop;

bool ReadVersion(const TextRow& row, uint16_t (&out)[3]) {
    long v[3];
    for (int i = 0; i < 3; ++i)
        if (!ParseTextNumber(row.fields[1 + i], 10, 0, 65534, &v[i])) return false;
    for (int i = 0; i < 3; ++i) out[i] = static_cast<uint16_t>(v[i]);
    return true;
}

std::string VersionFolder(const uint16_t (&v)[3]) {
    char text[32];
    std::snprintf(text, sizeof(text), "%03d.%04d.%03d", v[0], v[1], v[2]);
    return text;
}

void SendVersion(int slot, uint8_t sub, const uint16_t (&v)[3]) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xD2);
    e.AddByte(sub, false);
    for (uint16_t part : v) e.AddWord(part, false);
    SendToDevPlayer(slot, e);
}

void SendResult(int slot, uint8_t sub, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xD2);
    e.AddByte(sub, false).AddByte(result, false);
    SendToDevPlayer(slot, e);
}

void AddDouble(CStreamPacketEngine& e, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    for (int i = 0; i < 8; ++i) e.AddByte(static_cast<uint8_t>(bits >> (8 * i)), false);
}

void AddText(CStreamPacketEngine& e, const std::string& text, size_t field) {
    for (size_t i = 0; i < field; ++i) e.AddByte(i + 1 < field && i < text.size() ? static_cast<uint8_t>(text[i]) : 0, false);
}

// The package, and when a variant is chosen its product; false when the catalogue holds neither.
struct Offer {
    int package = 0, product = 0, option = 0, itemType = -1;
    int64_t price = 0;
};
bool FindOffer(uint32_t packageKey, uint32_t variant, Offer* offer) {
    CShopPackage package;
    if (!s_Shop || !s_Shop->open || !s_Shop->packages.GetPackage(static_cast<int32_t>(packageKey), &package)) return false;
    offer->package = package.m_iPackageSeq;
    int32_t product = 0;
    package.SetFirstProduct();
    package.GetNextProduct(&product);
    offer->product = product;
    offer->option = static_cast<int>(variant);
    offer->price = package.m_iPrice;
    offer->itemType = package.m_szItemCode[0] ? std::atoi(package.m_szItemCode) : -1;
    if (variant == 0) return true;
    CShopProduct chosen;
    s_Shop->products.SetFirstByOption(product, static_cast<int32_t>(variant));
    if (!s_Shop->products.GetNextByOption(&chosen)) return false;
    offer->price = chosen.m_iPrice;
    if (chosen.m_szItemCode[0]) offer->itemType = std::atoi(chosen.m_szItemCode);
    return true;
}

// What the row's item lasts: its product's quantity as the client reads it (a stack of draughts), else
// what a dropped item lasts.
int DurabilityOf(const DevCashShopRow& row) {
    CShopProduct product;
    int quantity = -1;
    std::string unit;
    if (s_Shop) {
        s_Shop->products.SetFirstByOption(row.product, row.option);
        if (s_Shop->products.GetNextByOption(&product)) CInGameShopSystem::FormatProductInfo(product, 3, &quantity, &unit);
    }
    return quantity >= 1 && quantity <= 255 ? quantity : DEV_ITEM_DURABILITY;
}

// When a used row's item ends: its product's period in hours (property 2, unit code 172) from now; 0 for
// an item that lasts.
constexpr int32_t kPeriodProperty = 2, kHoursUnit = 172;
int64_t PeriodEndOf(const DevCashShopRow& row) {
    CShopProduct product;
    if (!s_Shop) return 0;
    s_Shop->products.SetFirstByOption(row.product, row.option);
    if (!s_Shop->products.GetNextByOption(&product) || product.m_iPropertyCode != kPeriodProperty ||
        product.m_iUnitCode != kHoursUnit)
        return 0;
    const long hours = std::strtol(product.m_szValue, nullptr, 10);
    return hours > 0 ? static_cast<int64_t>(std::time(nullptr)) + hours * 3600 : 0;
}

// C1 D2 12: the period item's wire slot at 6 (16 bits) and its end at 8 (32 bits).
void SendPeriodItem(int slot, const DevStoredItem& item) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xD2);
    e.AddByte(0x12, false).AddZeros(2, false);
    e.AddWord(static_cast<uint16_t>(item.place), false);
    e.AddDword(static_cast<uint32_t>(item.expires), false);
    SendToDevPlayer(slot, e);
}

DevCashShopRow RowOf(const Offer& offer, char kind) {
    DevCashShopRow row;
    row.kind = kind;
    row.package = offer.package;
    row.product = offer.product;
    row.option = offer.option;
    row.itemType = offer.itemType >= 0 && offer.itemType < 8192 ? offer.itemType : -1;
    return row;
}

// C1 D2 0D / 0E: one row of a storage page; a gift carries its sender and message.
void SendRow(int slot, const DevCashShopRow& row) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xD2);
    e.AddByte(row.kind == 'G' ? 0x0E : 0x0D, false);
    e.AddDword(static_cast<uint32_t>(row.id), false).AddDword(static_cast<uint32_t>(row.package), false);
    e.AddDword(0, false).AddDword(static_cast<uint32_t>(row.product), false).AddDword(static_cast<uint32_t>(row.option), false);
    AddDouble(e, 0);
    e.AddByte('P', false);
    if (row.kind == 'G') {
        AddText(e, row.sender, 11);
        AddText(e, row.message, 200);
        SendPlainToDevPlayer(slot, e);  // 244 bytes: enciphered they would need a C4, read as another message
        return;
    }
    SendToDevPlayer(slot, e);
}

}  // namespace

void InitDevCashShop(const std::string& dataDir) {
    s_Shop = std::make_unique<Catalogue>();
    const std::string root = dataDir + "/Data/Server/shop/";
    bool script = false, banner = false;
    for (const TextRow& row : ReadTextRows(root + "versions.txt", 4).rows) {
        if (row.fields[0] == "script") script = ReadVersion(row, s_Shop->script);
        if (row.fields[0] == "banner") banner = ReadVersion(row, s_Shop->banner);
    }
    const std::string folder = root + "Global/Payment/ProductTransfer/" + VersionFolder(s_Shop->script) + "/";
    s_Shop->open = script && banner && s_Shop->categories.LoadFile(folder + "IBSCategory.txt").IsSuccess() &&
                   s_Shop->packages.LoadFile(folder + "IBSPackage.txt", &s_Shop->categories).IsSuccess() &&
                   s_Shop->products.LoadFile(folder + "IBSProduct.txt").IsSuccess();
    if (s_Shop->open)
        LogEvent("cash shop: script %s, banners %s, %zu packages", VersionFolder(s_Shop->script).c_str(),
                 VersionFolder(s_Shop->banner).c_str(), s_Shop->packages.GetCount());
    else
        LogEvent("cash shop: closed, no versions or catalogue under %s", root.c_str());
}

void OnDevCashShopEntered(int slot) {
    // The bag is told first; then the end of each period item it holds.
    for (const DevStoredItem& item : LoadDevItems(DevPlayerName(slot)))
        if (item.expires > 0) SendPeriodItem(slot, item);
    if (!s_Shop || !s_Shop->open) return;
    SendVersion(slot, 0x0C, s_Shop->script);
    SendVersion(slot, 0x15, s_Shop->banner);
}

// C1 D2 01: the cash, answered as the five values, the one the window shows at offset 13.
bool OnCashShopPoints(int slot, PacketReader&) {
    const int64_t cash = DevPlayerInWorld(slot) ? LoadDevCash(DevConnectionAccount(slot)) : -1;
    if (cash < 0) return true;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xD2);
    e.AddByte(0x01, false).AddByte(0, false);
    AddDouble(e, static_cast<double>(cash));
    AddDouble(e, static_cast<double>(cash));
    for (int i = 0; i < 3; ++i) AddDouble(e, 0);
    SendToDevPlayer(slot, e);
    return true;
}

// C1 D2 02 [0 open, 1 closed]: an open is answered with the flag 1 while the shop has its lists.
bool OnCashShopOpen(int slot, PacketReader& fields) {
    const uint8_t closing = fields.Byte();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    LogEvent("cash shop: %s %s the shop", DevPlayerName(slot).c_str(), closing ? "closes" : "opens");
    if (!closing) SendResult(slot, 0x02, s_Shop && s_Shop->open ? 1 : 0);
    return true;
}

// C1 D2 03 [package][category][variant][item code, 16 bits][value]: the price from the account's cash and
// the row into its storage, one transaction before the answer.
bool OnCashShopBuy(int slot, PacketReader& fields) {
    const uint32_t package = fields.Dword();
    fields.Dword();
    const uint32_t variant = fields.Dword();
    fields.Word();
    fields.Dword();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const std::string account = DevConnectionAccount(slot);
    Offer offer;
    uint8_t result = kDone;
    if (!FindOffer(package, variant, &offer)) result = kNoSuchPackage;
    else if (!BuyDevCashShopRow(account, offer.price, account, RowOf(offer, 'S'))) result = kTooLittleCash;
    LogEvent("cash shop: %s buys package %u variant %u for %lld: %s", DevPlayerName(slot).c_str(), package, variant,
             static_cast<long long>(offer.price), result == kDone ? "done" : result == kNoSuchPackage ? "no such package" : "too little cash");
    SendResult(slot, 0x03, result);
    return true;
}

// C1 D2 04 [package][category][variant][0][item code][value][recipient, 11][message, 200]: paid like a
// purchase, the row into the recipient's gifts.
bool OnCashShopGift(int slot, PacketReader& fields) {
    const uint32_t package = fields.Dword();
    fields.Dword();
    const uint32_t variant = fields.Dword();
    fields.Dword();
    fields.Word();
    fields.Dword();
    char recipient[11], message[200];
    fields.Bytes(recipient, sizeof(recipient));
    fields.Bytes(message, sizeof(message));
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const std::string to(recipient, strnlen(recipient, 10)), text(message, strnlen(message, 199));
    const std::string account = DevConnectionAccount(slot), receiver = LoadDevAccountOf(to);
    Offer offer;
    DevCashShopRow row;
    uint8_t result = kDone;
    if (!FindOffer(package, variant, &offer)) result = kGiftNoSuchPackage;
    else if (receiver.empty() || receiver == account) result = kGiftNoSuchCharacter;
    else {
        row = RowOf(offer, 'G');
        row.sender = DevPlayerName(slot);
        row.message = text;
        if (!BuyDevCashShopRow(account, offer.price, receiver, row)) result = kGiftTooLittleCash;
    }
    LogEvent("cash shop: %s gives package %u to \"%s\": result %d", DevPlayerName(slot).c_str(), package, to.c_str(), result);
    SendResult(slot, 0x04, result);
    return true;
}

// C1 D2 05 [page, 32 bits][kind letter][0]: the page's header (D2 06), then a row message for each row.
bool OnCashShopStoragePage(int slot, PacketReader& fields) {
    const uint32_t asked = fields.Dword();
    const uint8_t kind = fields.Byte();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    std::vector<DevCashShopRow> rows;
    if (kind == 'S' || kind == 'G') rows = LoadDevCashShopRows(DevConnectionAccount(slot), static_cast<char>(kind));
    const int pages = static_cast<int>((rows.size() + DEV_CASH_SHOP_PAGE_ROWS - 1) / DEV_CASH_SHOP_PAGE_ROWS);
    const int page = pages == 0 ? 0 : static_cast<int>(std::min<uint32_t>(std::max<uint32_t>(asked, 1), pages));
    const size_t first = page > 0 ? static_cast<size_t>(page - 1) * DEV_CASH_SHOP_PAGE_ROWS : 0;
    const size_t count = std::min(rows.size() - first, static_cast<size_t>(DEV_CASH_SHOP_PAGE_ROWS));
    CStreamPacketEngine e;
    e.Init(0xC1, 0xD2);
    e.AddByte(0x06, false).AddWord(kind, false).AddWord(static_cast<uint16_t>(count), false);
    e.AddWord(static_cast<uint16_t>(page), false).AddWord(static_cast<uint16_t>(pages), false);
    SendToDevPlayer(slot, e);
    for (size_t i = 0; i < count; ++i) SendRow(slot, rows[first + i]);
    LogEvent("cash shop: %s sees page %d of %d of '%c': %zu rows", DevPlayerName(slot).c_str(), page, pages, kind, count);
    return true;
}

// C1 D2 13 [category, 32 bits]: a category the server lists is answered with its package count (D2 13),
// then the packages in the catalogue's order, nine a message (D2 14, zeros after the last); any other
// category with a count of 0.
bool OnCashShopListed(int slot, PacketReader& fields) {
    const int32_t asked = static_cast<int32_t>(fields.Dword());
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    CShopCategory category;
    std::vector<int32_t> listed;
    if (s_Shop && s_Shop->open && s_Shop->categories.GetCategory(asked, &category) &&
        category.m_iCategoryCode == kServerListedCode) {
        int32_t package = 0;
        category.SetFirstPackage();
        while (category.GetNextPackage(&package)) listed.push_back(package);
    }
    CStreamPacketEngine count;
    count.Init(0xC1, 0xD2);
    count.AddByte(0x13, false).AddWord(static_cast<uint16_t>(listed.size()), false);
    SendToDevPlayer(slot, count);
    for (size_t first = 0; first < listed.size(); first += kListedPerMessage) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0xD2);
        e.AddByte(0x14, false);
        for (size_t i = first; i < first + kListedPerMessage; ++i)
            e.AddDword(i < listed.size() ? static_cast<uint32_t>(listed[i]) : 0, false);
        SendToDevPlayer(slot, e);
    }
    LogEvent("cash shop: %s sees %zu packages listed in category %d", DevPlayerName(slot).c_str(), listed.size(),
             asked);
    return true;
}

// C1 D2 0B [storage key][storage item key][item code][kind letter]: the row's item into the first bag
// cell where it fits, the row gone, in one transaction; the bag is told again, then the result.
bool OnCashShopUse(int slot, PacketReader& fields) {
    const uint32_t key = fields.Dword();
    fields.Dword();
    fields.Word();
    fields.Byte();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const std::string account = DevConnectionAccount(slot), name = DevPlayerName(slot);
    const DevCashShopRow* row = nullptr;
    std::vector<DevCashShopRow> rows = LoadDevCashShopRows(account, 'S'), gifts = LoadDevCashShopRows(account, 'G');
    rows.insert(rows.end(), gifts.begin(), gifts.end());
    for (const DevCashShopRow& r : rows)
        if (r.id == key && r.itemType >= 0) row = &r;
    const int cell = row ? PutInDevBag(slot, row->itemType) : -1;
    const DevStoredItem item{DEV_FIRST_BAG_SLOT + cell, row ? row->itemType : 0, 0, row ? DurabilityOf(*row) : 0, 0,
                             row ? PeriodEndOf(*row) : 0};
    uint8_t result = kDone;
    if (!row) result = kUseNoSuchItem;
    else if (cell < 0) result = kUseBagFull;
    else if (!UseDevCashShopRow(account, key, name, item)) {
        ReleaseDevBagCells(slot, cell, item.type);
        result = kUseNoSuchItem;
    }
    LogEvent("cash shop: %s uses storage row %u: %s", name.c_str(), key,
             result == kDone ? ("item " + std::to_string(item.type) + " into bag cell " + std::to_string(cell)).c_str()
                             : result == kUseBagFull ? "the bag is full" : "no such row");
    if (result == kDone) ResendDevInventory(slot);
    if (result == kDone && item.expires > 0) SendPeriodItem(slot, item);
    SendResult(slot, 0x0B, result);
    return true;
}
