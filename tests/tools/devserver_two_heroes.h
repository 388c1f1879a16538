// Two heroes in the dev server's world: Fighter (slot 0, a blade in bag cell 0, 500 zen) and Trader (slot 1,
// level 7, a draught in bag cell 0, 100 zen), with the helpers to send their requests and read the answers.
#pragma once
#include "devserver_hero.h"

// Types count in blocks of 512, so 14 * 512 + 3 is 7171.
constexpr int kDraught = 14 * 512 + 3;

class DevServerTwoHeroes : public DevServerHero {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        ASSERT_TRUE(PutDevAccount("trader", "other", "1234567"));
        DevCharacter other{};
        other.name = "Trader";
        other.level = 7;
        other.guildStatus = 0xFF;
        DevProgress rich;
        rich.zen = 100;
        // Place 12 is the bag's first cell; the last number, 3, is the durability that Carried
        // reports.
        ASSERT_TRUE(InsertDevCharacter("trader", other, rich, {{12, kDraught, 0, 3}}));
        ASSERT_TRUE(InsertDevItem("Fighter", {12, kBlade, 0, 20}));
        // Fighter leaves before his progress is edited: leaving stores the player's own state,
        // which would overwrite zen written while he is still in.
        OnWorldConnectionClosed(0);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.zen = 500;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        ASSERT_NO_FATAL_FAILURE(JoinOther());
        s_Sent.clear();
    }
    // Trader logs in on slot 1 and enters the world.
    void JoinOther() {
        m_OtherKey = OnWorldConnectionOpened(1);
        // The fields are name 10, password 20, four bytes left zero, version 5 and serial 16, so
        // the version starts at 34 and the serial at 39.
        uint8_t fields[10 + 20 + 4 + 5 + 16] = {};
        std::memcpy(fields, "trader", 6);
        std::memcpy(fields + 10, "other", 5);
        // Name and password are keyed in separate calls, each over its full width, zero padding
        // included.
        Xor3ByteKey(fields, 10);
        Xor3ByteKey(fields + 10, 20);
        std::memcpy(fields + 34, kVersion, 5);
        std::memcpy(fields + 39, kSerial, 16);
        PacketReader login(fields, sizeof(fields));
        ASSERT_EQ(CheckDevLogin(1, login), DEV_LOGIN_ACCEPTED);
        char name[10] = {'T', 'r', 'a', 'd', 'e', 'r'};
        PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof(name));
        ASSERT_TRUE(OnJoinWorld(1, join));
    }
    // Trader's connection closes.
    static void LeaveOther() {
        OnWorldConnectionClosed(1);
        OnDevConnectionClosed(1);
    }
    void TearDown() override {
        LeaveOther();
        DevServerHero::TearDown();
    }
    // A failed ASSERT here ends only this helper; the calling test runs on unless it checks for
    // fatal failures.
    static void On(int slot, bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(slot, r));
    }
    // The source is in bytes 0 and 1, the target in 14 and 15; the twelve bytes between stay zero.
    static void Move(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
        uint8_t fields[16] = {fromWindow, from};
        fields[14] = toWindow;
        fields[15] = to;
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnEquipmentMove(slot, r));
    }
    // The frames of the opcode sent to the slot.
    static std::vector<std::vector<uint8_t>> To(int slot, uint8_t opcode) {
        std::vector<std::vector<uint8_t>> out;
        // Only C1 frames match. A C2 frame has a two-byte length, which puts its opcode at byte 3,
        // so tests look for those themselves.
        for (const SentFrame& f : s_Sent)
            if (f.slot == slot && f.bytes[0] == 0xC1 && f.bytes[2] == opcode) out.push_back(f.bytes);
        return out;
    }
    // Reads the store, not the frames: one {place, type, durability} for each item.
    static std::vector<std::vector<int>> Carried(const char* name) {
        std::vector<std::vector<int>> out;
        for (const DevStoredItem& i : LoadDevItems(name)) out.push_back({i.place, i.type, i.durability});
        return out;
    }
    static uint32_t Zen(const char* name) {
        DevProgress p;
        LoadDevCharacterProgress(name, &p);
        return p.zen;
    }
    uint16_t m_OtherKey = 0;
};
