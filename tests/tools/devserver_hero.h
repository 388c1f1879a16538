// The dev server with one hero in its world beside monsters, an NPC and ground items, for the tests of
// what the hero does there: every frame sent captured with what the store held when it went out.
#pragma once
#include "devserver/world/fight_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/model_decoder.h"
#include "core/constants/terrain_attribute.h"
#include "core/packet_reader.h"
#include "data/items/item_table.h"
#include "data/table_file.h"
#include "devserver/world/characters.h"
#include "devserver/login.h"
#include "devserver/world/movement.h"
#include "devserver/request_log.h"
#include "devserver/world/spawns.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "devserver_layout_check.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "support/test_files.h"
#include "world/terrain_grids.h"
#include "world/world_fatal.h"

namespace devserver_hero {

struct SentFrame {
    int slot;
    std::vector<uint8_t> bytes;
    DevProgress stored;  // the hero's as the store held it when the frame went out
    std::vector<DevStoredItem> items;  // the hero's items, likewise
    size_t ground = 0;                 // the store's ground rows, likewise
    std::vector<DevStoredItem> storage;  // the account's storage, likewise
    uint32_t storageZen = 0;
};

inline std::vector<SentFrame> s_Sent;

inline void Capture(int slot, CStreamPacketEngine& frame, bool, bool) {
    frame.WriteSize();
    const uint8_t* b = frame.GetBuffer();
    ExpectDevAnswerLayout(b, frame.GetLength());
    s_Sent.push_back({slot, std::vector<uint8_t>(b, b + frame.GetLength()), DevProgress(), {}, 0, {}, 0});
    LoadDevCharacterProgress("Fighter", &s_Sent.back().stored);
    s_Sent.back().items = LoadDevItems("Fighter");
    s_Sent.back().ground = LoadDevGround().size();
    s_Sent.back().storage = LoadDevStorage("fighter");
    s_Sent.back().storageZen = LoadDevStorageZen("fighter");
}

// What the store held when the first frame of the opcode (and F3 sub-code when given) went to slot 0.
inline DevProgress StoredAtFirst(uint8_t opcode, int subCode = -1) {
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC1 && f.bytes[2] == opcode && (subCode < 0 || f.bytes[3] == subCode))
            return f.stored;
    ADD_FAILURE() << "no frame " << int(opcode);
    return DevProgress();
}

// The sample world's attribute file with its safe zone moved to the columns from 100 to safeX2: the
// hero's start tile stands outside it, a step west inside.
inline bool WriteAttributesWithSafeZone(const std::string& from, const std::string& to, int safeX2) {
    std::vector<uint8_t> plain;
    if (!ReadEncodedWorldFile(from.c_str(), plain) || plain.size() != 4 + 2 * TERRAIN_CELLS) return false;
    DescrambleTerrainAttribute(plain.data(), static_cast<int>(plain.size()));
    const TerrainAttributeCheck& check = TERRAIN_ATTRIBUTE_CHECKS[0];
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            if (x == check.x && y == check.y) continue;  // the world's check tile keeps its value
            uint8_t& low = plain[4 + 2 * static_cast<size_t>(y * 256 + x)];
            low = static_cast<uint8_t>((low & ~TW_SAFEZONE) | (x >= 100 && x <= safeX2 ? TW_SAFEZONE : 0));
        }
    DescrambleTerrainAttribute(plain.data(), static_cast<int>(plain.size()));
    std::vector<uint8_t> encoded(plain.size());
    EncodeModelData(encoded.data(), plain.data(), static_cast<int>(plain.size()));
    return test_support::WriteWholeFile(to, std::string(encoded.begin(), encoded.end()));
}

// The hero enters at 125,125 of world 0, east of the fixture's safe zone. Monster keys count from 0x0200 in the order of the rows.
constexpr uint16_t kWeak = 0x0200;      // next to the hero: 239 experience, one blow kills it
constexpr uint16_t kSmall = 0x0201;     // next to the hero: 1 experience
constexpr uint16_t kBiter = 0x0202;     // two tiles off: strikes 25 from two tiles every second
constexpr uint16_t kFar = 0x0203;       // out of view
constexpr uint16_t kNpc = 0x0204;       // no monster row
constexpr uint16_t kBiterKilled = 0x0205;  // next to the hero, strikes, one blow kills it
constexpr uint16_t kDropper = 0x0206;      // next to the hero: always drops a level 5 broad blade
constexpr uint16_t kKeeper = 0x0207;       // next to the hero: the warehouse keeper
constexpr int kBlade = 0 * 512 + 3;        // two cells wide and three high
constexpr int kBlades = 8;                 // ground items 0 to 7 lie next to the hero; 8 is out of view
constexpr int kSafeZoneEnd = 124;        // the fixture's safe zone: columns 100 to this one
const uint8_t kVersion[5] = {'1', '2', '3', '4', '5'};
const uint8_t kSerial[16] = {'s', 'e', 'r', 'i', 'a', 'l'};

inline uint16_t Key(const std::vector<uint8_t>& f) { return static_cast<uint16_t>((f[3] << 8 | f[4]) & 0x7FFF); }
inline uint32_t Dword(const std::vector<uint8_t>& f, size_t at) {
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
}

// The frames of the opcode (and F3 sub-code when given) sent to slot 0.
inline std::vector<std::vector<uint8_t>> SentOf(uint8_t opcode, int subCode = -1) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC1 && f.bytes[2] == opcode && (subCode < 0 || f.bytes[3] == subCode))
            out.push_back(f.bytes);
    return out;
}

// The tile x of the monster of the key among the arrivals sent to slot 0; -1 when it is not among them.
inline int ArrivalX(uint16_t key) {
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes[0] != 0xC2 || f.bytes[3] != 0x13) continue;
        for (size_t at = 5; at + 10 <= f.bytes.size(); at += 10)
            if (((f.bytes[at] << 8 | f.bytes[at + 1]) & 0x7FFF) == key) return f.bytes[at + 4];
    }
    return -1;
}

class DevServerHero : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Folder.Create("fight"));
        namespace fs = std::filesystem;
        const std::string data = m_Folder.Path() + "/Data";
        fs::create_directories(data + "/Server");
        fs::create_directories(data + "/World1");
        ASSERT_TRUE(WriteAttributesWithSafeZone(std::string(VASK_BINARY_DIR) + "/run/Data/World1/EncTerrain1.att",
                                                data + "/World1/EncTerrain1.att", kSafeZoneEnd));
        Write(data + "/Server/spawns.txt", SpawnRows());
        Write(data + "/Server/monsters.txt", MonsterRows());
        Write(data + "/Server/class_skills.txt", ClassSkillRows());
        std::string drops;
        for (int i = 0; i < kBlades; ++i) drops += "0\t125\t126\t0\t3\t0\n";
        Write(data + "/Server/drops.txt", drops + "0\t200\t200\t0\t3\t0\n");
        // The NPC beside the hero sells a short blade, a broad blade two cells wide and a draught.
        Write(data + "/Server/shops.txt", "251\t0\t0\t0\t0\n251\t0\t3\t0\t0\n251\t14\t3\t0\t1\n");
        fs::create_directories(data + "/Local");
        fs::copy_file(std::string(VASK_BINARY_DIR) + "/run/Data/Local/Item.bmd", data + "/Local/Item.bmd");
        fs::copy_file(std::string(VASK_BINARY_DIR) + "/run/Data/Local/ItemPrice.txt", data + "/Local/ItemPrice.txt");
        std::string error;
        ASSERT_TRUE(OpenDevStore(data + "/Server/world.db", &error)) << error;
        ASSERT_TRUE(PutDevAccount("fighter", "secret", "1234567"));
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        DevCharacter hero{};
        hero.name = "Fighter";
        hero.level = 1;
        hero.guildStatus = 0xFF;
        hero.serverClass = static_cast<uint8_t>(HeroBaseClass() << 5);
        ASSERT_TRUE(InsertDevCharacter("fighter", hero, DevProgress()));
        ASSERT_TRUE(OpenRequestLog(m_Folder.Path() + "/requests.log"));
        InitDevWorld(m_Folder.Path(), Capture);
        ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
        m_Key = OnWorldConnectionOpened(0);
        Login();
        s_Sent.clear();
    }
    void TearDown() override {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        InitDevSpawns(m_Folder.Path(), nullptr, 0);
        SetDevMonsterStrikes(true);  // back on for the next test, after a failed one too
        InitDevWorld(m_Folder.Path(), nullptr);
        InitDevMovement("");
        ResetDevLogins();
        CloseDevStore();
        CloseRequestLog();
        s_Sent.clear();
    }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // The sample run folder's gate table (when asked) and the terrain of the worlds given by number,
    // copied into the fixture's folder for tests that move the hero between worlds.
    void CopyRunWorlds(std::initializer_list<int> worlds, bool gates = true) {
        namespace fs = std::filesystem;
        const std::string run = std::string(VASK_BINARY_DIR) + "/run/Data", data = m_Folder.Path() + "/Data";
        if (gates) fs::copy_file(run + "/Gate.bmd", data + "/Gate.bmd", fs::copy_options::overwrite_existing);
        for (int world : worlds) {
            const std::string folder = "/World" + std::to_string(world + 1);
            fs::create_directories(data + folder);
            const std::string file = folder + "/EncTerrain" + std::to_string(world + 1) + ".att";
            fs::copy_file(run + file, data + file, fs::copy_options::overwrite_existing);
        }
    }
    // world type x y direction respawn-seconds radius, in the order of the keys above
    virtual std::string SpawnRows() const {
        return "0\t40\t126\t125\t1\t10\t0\n0\t41\t124\t125\t1\t10\t0\n0\t42\t125\t127\t1\t10\t0\n"
               "0\t40\t200\t200\t1\t10\t0\n0\t251\t125\t124\t1\t0\t0\n0\t43\t126\t126\t1\t10\t0\n"
               "0\t44\t124\t124\t1\t10\t0\n0\t240\t126\t124\t1\t0\t0\n";
    }
    // base class, skill number: the skills the fixture's heroes have; none unless a fixture names them
    virtual std::string ClassSkillRows() const { return ""; }
    virtual int HeroBaseClass() const { return 0; }
    // The broad blade, which carries skill 19 with its skill option, in the named hero's right hand.
    static void HoldBladeWithSkill(const char* name) {
        DevStoredItem blade{0, kBlade, 0, 20};
        blade.skill = true;
        ASSERT_TRUE(InsertDevItem(name, blade));
    }
    // type level life min max range defence interval experience zen, item group index level chance
    virtual std::string MonsterRows() const {
        return "40\t5\t1\t1\t1\t0\t0\t1000\t239\t10\t0\t0\t0\t0\n41\t5\t1\t1\t1\t0\t0\t1000\t1\t3\t0\t0\t0\t0\n"
               "42\t5\t500\t25\t25\t2\t500\t1000\t10\t3\t0\t0\t0\t0\n43\t5\t1\t30\t30\t1\t0\t1000\t5\t3\t0\t0\t0\t0\n"
               "44\t5\t1\t1\t1\t0\t0\t1000\t5\t7\t0\t3\t5\t100\n";
    }
    void Login() {
        uint8_t fields[10 + 20 + 4 + 5 + 16] = {};
        std::memcpy(fields, "fighter", 7);
        std::memcpy(fields + 10, "secret", 6);
        Xor3ByteKey(fields, 10);
        Xor3ByteKey(fields + 10, 20);
        std::memcpy(fields + 34, kVersion, 5);
        std::memcpy(fields + 39, kSerial, 16);
        PacketReader login(fields, sizeof(fields));
        ASSERT_EQ(CheckDevLogin(0, login), DEV_LOGIN_ACCEPTED);
        char name[10] = {'F', 'i', 'g', 'h', 't', 'e', 'r'};
        PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof(name));
        ASSERT_TRUE(OnJoinWorld(0, join));
        ASSERT_FALSE(DevPlayerName(0).empty());
    }
    static void Attack(uint16_t key) {
        const uint8_t fields[4] = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 0x78, 3};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnAttack(0, r));
    }
    static void Magic(uint16_t skill, uint16_t key) {
        const uint8_t fields[4] = {static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
                                   static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnMagic(0, r));
    }
    static void StandAt(uint8_t x, uint8_t y) {
        const uint8_t fields[2] = {x, y};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnPosition(0, r));
    }
    static void PickUp(uint16_t index) {
        const uint8_t fields[2] = {static_cast<uint8_t>(index >> 8), static_cast<uint8_t>(index)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnPickUp(0, r));
    }
    static void Tick(uint32_t now) {
        TickDevSpawns(now);
        TickDevPlayers(now);
    }
    static void Move(uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
        uint8_t fields[16] = {fromWindow, from};
        fields[14] = toWindow;
        fields[15] = to;
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnEquipmentMove(0, r));
    }
    static void Drop(uint8_t x, uint8_t y, uint8_t where) {
        const uint8_t fields[3] = {x, y, where};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnDropItem(0, r));
    }
    static void Use(uint8_t where) {
        const uint8_t fields[3] = {where, 0, 0};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnUseItem(0, r));
    }
    // Until the secrets the connection's requests compare off the server's loop are answered, as the
    // server's loop takes them.
    static void AwaitAsideSecrets() {
        for (int i = 0; i < 5000 && DevSecretAsidePending(0); ++i) {
            TakeFinishedDevLogins(platform::GetTickCount());
            if (DevSecretAsidePending(0)) platform::SleepMs(1);
        }
        ASSERT_FALSE(DevSecretAsidePending(0)) << "a secret compared aside was never answered";
    }
    // The connection goes and comes again, and the hero enters anew.
    void Reconnect() {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        m_Key = OnWorldConnectionOpened(0);
        Login();
    }
    // The server stops and starts again on its store, and the hero enters anew.
    void Restart() {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        InitDevSpawns(m_Folder.Path(), nullptr, 0);
        InitDevWorld(m_Folder.Path(), nullptr);
        CloseDevStore();
        std::string error;
        ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;
        InitDevWorld(m_Folder.Path(), Capture);
        ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        m_Key = OnWorldConnectionOpened(0);
        Login();
    }
    std::string Log() const { return test_support::ReadWholeFile(m_Folder.Path() + "/requests.log"); }
    test_support::ScratchFolder m_Folder;
    uint16_t m_Key = 0;
};

// The index and 12 item bytes of the one ground item of the last C2 0x20 sent to slot 0.
inline bool LastGroundItem(uint16_t* index, int* x, int* y, std::vector<uint8_t>* item) {
    for (auto f = s_Sent.rbegin(); f != s_Sent.rend(); ++f) {
        if (f->slot != 0 || f->bytes[0] != 0xC2 || f->bytes[3] != 0x20) continue;
        if (f->bytes.size() != 5u + 16u) return false;
        *index = static_cast<uint16_t>((f->bytes[5] << 8 | f->bytes[6]) & 0x7FFF);  // the top bit: falling
        *x = f->bytes[7];
        *y = f->bytes[8];
        item->assign(f->bytes.begin() + 9, f->bytes.begin() + 21);
        return true;
    }
    return false;
}

// The indexes of the C2 0x21 deletions sent to slot 0.
inline std::vector<int> GroundItemsGone() {
    std::vector<int> gone;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x21)
            for (size_t at = 5; at + 2 <= f.bytes.size(); at += 2) gone.push_back(f.bytes[at] << 8 | f.bytes[at + 1]);
    return gone;
}

// The hero's stored items as place and type.
inline std::vector<std::vector<int>> StoredPlaces() {
    std::vector<std::vector<int>> out;
    for (const DevStoredItem& i : LoadDevItems("Fighter")) out.push_back({i.place, i.type});
    return out;
}

}  // namespace devserver_hero

using namespace devserver_hero;
