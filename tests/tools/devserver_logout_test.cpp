// A log-out to the character list takes the character out of the world at once: those who saw it
// lose it from their view, and what it carried is stored.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "devserver/items/personal_shops.h"
#include "devserver/session.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/storage_requests.h"
#include "devserver/items/trade_requests.h"
#include "devserver/world/world.h"
#include "devserver_two_heroes.h"

namespace {

class DevServerLogOut : public DevServerTwoHeroes {
protected:
    static void JoinAs(const char* name) {
        char field[10] = {};
        std::memcpy(field, name, std::strlen(name));
        PacketReader r(reinterpret_cast<const uint8_t*>(field), sizeof(field));
        ASSERT_TRUE(OnJoinWorld(0, r));
        ASSERT_EQ(DevPlayerName(0), name);
    }
};

TEST_F(DevServerLogOut, ALogOutToTheCharacterListTakesTheHeroOutOfTheOthersView) {
    ASSERT_TRUE(DevPlayerSees(1, 0));
    for (const uint8_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const std::vector<uint8_t> fields = {kind};
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(OnLogOut(0, r));
        EXPECT_FALSE(DevPlayerInWorld(0)) << "the character stayed in the world after its log-out";
        const auto gone = To(1, 0x14);
        ASSERT_EQ(gone.size(), 1u) << "the other player still sees the character that left";
        EXPECT_EQ(((gone[0][4] << 8) | gone[0][5]) & 0x7FFF, m_Key);
        // The character can come back into the world on the same connection.
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        EXPECT_TRUE(DevPlayerInWorld(0));
        s_Sent.clear();
    }
}

// A join as another character of the account ends what the last one had open, as a closed connection
// does: the trade (its partner told), the personal shop (its viewers told) and the NPC talk; nothing the
// next character does then reaches what the first had offered, laid out or talked.
TEST_F(DevServerLogOut, AJoinAsAnotherCharacterEndsTheTradeTheShopAndTheTalk) {
    DevCharacter second{};
    second.name = "Second";
    second.slot = 1;
    second.level = 1;
    second.guildStatus = 0xFF;
    ASSERT_TRUE(InsertDevCharacter("fighter", second, DevProgress(), {{12, kDraught, 0, 3}}));
    const std::vector<uint8_t> partner = {static_cast<uint8_t>(m_OtherKey >> 8), static_cast<uint8_t>(m_OtherKey)};
    const uint8_t shopPrice[5] = {12, 50, 0, 0, 0};
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> afterJoin;  // what the open thing would have let the next character do
        std::function<bool()> ended;      // told or forgotten at the join
    };
    const Case cases[] = {
        {"a trade",
         [&] {
             On(0, OnTradeRequest, partner);
             On(1, OnTradeAnswer, {1});
             Move(0, 0, 12, 1, 0);
         },
         [] {
             On(0, OnTradeAccept, {1});
             On(1, OnTradeAccept, {1});
         },
         [] { return !To(1, 0x3D).empty() && To(1, 0x3D).back()[3] == 0; }},
        {"a personal shop",
         [&] {
             On(0, OnShopSetPrice, std::vector<uint8_t>(shopPrice, shopPrice + 5));
             Move(0, 0, 12, DEV_SHOP_WINDOW, 204);
             const uint8_t title[36] = {'B'};
             On(0, OnShopOpen, std::vector<uint8_t>(title, title + 36));
         },
         [] {
             const uint16_t key = DevPlayerKey(0);
             std::vector<uint8_t> buy = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
             const char name[10] = {'S', 'e', 'c', 'o', 'n', 'd'};
             buy.insert(buy.end(), name, name + 10);
             buy.push_back(204);
             On(1, OnShopBuy, buy);
         },
         [] {
             for (const std::vector<uint8_t>& f : To(1, 0x3F))
                 if (f[3] == 0x03) return true;
             return false;
         }},
        {"a talk",
         [] { On(0, OnTalk, {kKeeper >> 8, kKeeper & 0xFF}); },
         [] { Move(0, 0, 12, DEV_STORAGE_WINDOW, 0); },
         [] { return DevTalkPartnerType(0) < 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(JoinAs("Second"));
        EXPECT_TRUE(c.ended());
        c.afterJoin();
        EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{12, kBlade, 20}}));
        EXPECT_EQ(Carried("Second"), (std::vector<std::vector<int>>{{12, kDraught, 3}}));
        EXPECT_EQ(Carried("Trader"), (std::vector<std::vector<int>>{{12, kDraught, 3}}));
        ASSERT_NO_FATAL_FAILURE(JoinAs("Fighter"));
        EndDevTrade(0);
        EndDevShop(0);
        ForgetDevTalk(0);
        s_Sent.clear();
    }
}

}  // namespace
