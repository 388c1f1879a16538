// Fuzzes the dev server's request table and handlers: any bytes as a request of any side (the chat server's
// too), from one of two connections logged in with their characters in the world beside a monster they
// may strike, a merchant, the warehouse keeper and the guild keeper.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "data/table_file.h"
#include "devserver/items/cash_shop.h"
#include "devserver/world/characters.h"
#include "devserver/social/chat_rooms.h"
#include "devserver/login.h"
#include "devserver/requests.h"
#include "devserver/world/spawns.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "temp_file.h"

namespace {

size_t s_Sent = 0;

// What the world sends goes nowhere but is sized as it would be on the wire.
void Sink(int, CStreamPacketEngine& frame, bool, bool) {
    frame.WriteSize();
    s_Sent += static_cast<size_t>(frame.GetLength());
}

// Dispatches a plain frame of the opcode and body on the game side of the connection.
void Request(uint8_t opcode, const std::vector<uint8_t>& body, int connection = 0) {
    std::vector<uint8_t> frame = {0xC1, 0, opcode};
    frame.insert(frame.end(), body.begin(), body.end());
    frame[1] = static_cast<uint8_t>(frame.size());
    DispatchDevRequest(DevServerSide::Game, connection, 0xC3, true, frame.data(), static_cast<int>(frame.size()));
}

// A run folder of two accounts with a character each, logged in on connections 0 and 1 and in the world.
struct World {
    World() {
        std::string dir = fuzz_support::TempPath() + "_devserver";
        platform::MakeDirectories((dir + "/Data/Server").c_str());
        const std::string store = dir + "/Data/Server/world.db";
        for (const char* end : {"", "-wal", "-shm"}) std::remove((store + end).c_str());
        std::string error;
        OpenDevStore(store, &error);
        PutDevAccount("fuzz", "fuzzpass", "1234567");
        DevCharacter c{};
        c.name = "Fuzzer";
        c.level = 1;
        c.guildStatus = 0xFF;
        std::memset(c.equipment, 0xFF, sizeof(c.equipment));
        InsertDevCharacter("fuzz", c, DevProgress());
        // A monster by the character's place (key 0x0200, the first spawn's) that drops an item; a ground item.
        const std::string monsters = "0\t2\t40\t3\t6\t1\t1\t2200\t30\t12\t0\t0\t0\t30\n";
        // A merchant beside it (key 0x0201) with a stock of one blade, the warehouse keeper (0x0202) and the
        // guild keeper (0x0203).
        const std::string spawns =
            "0\t0\t131\t125\t3\t30\t3\n0\t251\t126\t126\t3\t0\t0\n0\t240\t124\t126\t3\t0\t0\n"
            "0\t241\t127\t126\t3\t0\t0\n";
        const std::string shops = "251\t0\t0\t0\t0\n";
        platform::WriteFileAtomic(dir + "/Data/Server/shops.txt", shops.data(), shops.size());
        const std::string drops = "0\t126\t128\t0\t0\t3\n";
        platform::WriteFileAtomic(dir + "/Data/Server/monsters.txt", monsters.data(), monsters.size());
        platform::WriteFileAtomic(dir + "/Data/Server/spawns.txt", spawns.data(), spawns.size());
        platform::WriteFileAtomic(dir + "/Data/Server/drops.txt", drops.data(), drops.size());
        const uint8_t zeros[16] = {};
        SetDevExpectedClient(zeros, zeros, zeros);
        InitDevSpawns(dir, Sink, 0);
        InitDevChatRooms("127.0.0.1");
        InitDevWorld(dir, Sink);
        // The cash shop's versions and a catalogue of one package with one variant.
        const std::string folder = dir + "/Data/Server/shop/Global/Payment/ProductTransfer/001.0000.000";
        platform::MakeDirectories(folder.c_str());
        const std::string versions = "script\t1\t0\t0\nbanner\t1\t0\t0\n";
        const std::string packages = "1@0@101@Box@0@300@x@@0@184@0@0@0@0@@Cash@0@0@0@1001@7171@0@2@5@0@0@0\n";
        const std::string products = "1001@Box@@10@pcs@300@0@0@0@0@0@0@0@7171@7@0@0\n1001@Box@@20@pcs@500@5@0@0@0@0@0@0@7171@7@0@0\n";
        platform::WriteFileAtomic(dir + "/Data/Server/shop/versions.txt", versions.data(), versions.size());
        platform::WriteFileAtomic(folder + "/IBSPackage.txt", packages.data(), packages.size());
        platform::WriteFileAtomic(folder + "/IBSProduct.txt", products.data(), products.size());
        InitDevCashShop(dir);
        // Two characters in the world on connections 0 and 1, so that requests between players reach someone.
        const char* const names[] = {"Fuzzer", "Fuzzer2"};
        for (int connection = 0; connection < 2; ++connection) {
            const std::string name = names[connection];
            if (connection > 0) {
                PutDevAccount("fuzz2", "fuzzpass", "1234567");
                c.name = name;
                InsertDevCharacter("fuzz2", c, DevProgress());
            }
            OnWorldConnectionOpened(connection);
            std::vector<uint8_t> login = {0x01};
            uint8_t account[10] = {'f', 'u', 'z', 'z', connection ? uint8_t('2') : uint8_t(0)};
            uint8_t password[20] = {'f', 'u', 'z', 'z', 'p', 'a', 's', 's'};
            Xor3ByteKey(account, sizeof(account));
            Xor3ByteKey(password, sizeof(password));
            login.insert(login.end(), account, account + sizeof(account));
            login.insert(login.end(), password, password + sizeof(password));
            login.resize(login.size() + 4 + 5 + 16, 0);
            login[31] = static_cast<uint8_t>(connection);  // a tick of its own: no login repeats another
            Request(0xF1, login, connection);
            std::vector<uint8_t> join = {0x03};
            join.insert(join.end(), name.begin(), name.end());
            join.resize(11, 0);
            Request(0xF3, join, connection);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size < 1) return 0;
    // The first byte picks the side, the arriving type, whether it came enciphered in turn and the connection
    // (either of the logged-in ones), and with bit 4 the chat server; the rest is the plain frame.
    const DevServerSide side = data[0] & 0x10 ? DevServerSide::Chat
                               : data[0] & 1  ? DevServerSide::Game
                                              : DevServerSide::Connect;
    const uint8_t received = data[0] & 2 ? 0xC3 : 0xC1;
    std::vector<uint8_t> frame(data + 1, data + size);  // the handlers see only what arrived
    DispatchDevRequest(side, (data[0] >> 3) & 1, received, (data[0] & 4) != 0, frame.data(),
                       static_cast<int>(frame.size()));
    return 0;
}
