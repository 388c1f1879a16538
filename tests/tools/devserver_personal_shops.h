// Two heroes at the dev server's personal shops: the fixture that lays out Fighter's blade and opens its
// shop, with the helpers that name the seller and read the shop answers.
#pragma once
#include "devserver_two_heroes.h"

#include <cstring>

#include "devserver/items/personal_shops.h"

class DevServerPersonalShop : public DevServerTwoHeroes {
protected:
    // The answers of the sub-code of 0x3F sent to the slot, C1 or C2.
    static std::vector<std::vector<uint8_t>> Shop(int slot, uint8_t sub) {
        std::vector<std::vector<uint8_t>> out;
        for (const SentFrame& f : s_Sent) {
            const size_t at = f.bytes[0] == 0xC2 ? 3 : 2;
            if (f.slot == slot && f.bytes.size() > at + 1 && f.bytes[at] == 0x3F && f.bytes[at + 1] == sub)
                out.push_back(f.bytes);
        }
        return out;
    }
    static std::vector<uint8_t> Price(uint8_t wireSlot, uint32_t price) {
        return {wireSlot, static_cast<uint8_t>(price), static_cast<uint8_t>(price >> 8), static_cast<uint8_t>(price >> 16),
                static_cast<uint8_t>(price >> 24)};
    }
    static std::vector<uint8_t> Title(const char* title) {
        std::vector<uint8_t> f(36, 0);
        std::memcpy(f.data(), title, std::strlen(title));
        return f;
    }
    // Fighter's key and name, as the view and buy requests name the seller; then the wire slot, if any.
    std::vector<uint8_t> Seller(int wireSlot = -1) const {
        const uint16_t key = DevPlayerKey(0);
        std::vector<uint8_t> f = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        const char name[10] = {'F', 'i', 'g', 'h', 't', 'e', 'r'};
        f.insert(f.end(), name, name + 10);
        if (wireSlot >= 0) f.push_back(static_cast<uint8_t>(wireSlot));
        return f;
    }
    // The blade priced in the bag, laid out at shop cell 0 and the shop opened.
    void OpenBladeShop(uint32_t price) {
        On(0, OnShopSetPrice, Price(12, price));
        ASSERT_EQ(Shop(0, 0x01).back()[4], 1);
        Move(0, 0, 12, DEV_SHOP_WINDOW, 204);
        ASSERT_EQ(To(0, 0x24).back()[3], 0);
        ASSERT_EQ(To(0, 0x24).back()[4], 204) << "the item stands in shop cell 0";
        On(0, OnShopOpen, Title("Blades"));
        ASSERT_EQ(Shop(0, 0x02).back()[4], 1);
    }
};
