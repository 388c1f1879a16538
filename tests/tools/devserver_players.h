// A dev server world of a few logged-in players, each with its character standing at its own place, and
// the frames the world sends them, for the tests of what players do together.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "data/table_file.h"
#include "devserver/world/characters.h"
#include "devserver/login.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "devserver_layout_check.h"
#include "net/packet_builder.h"
#include "support/range_insert.h"
#include "support/test_files.h"

namespace devserver_players {

struct SentFrame {
    int slot;
    std::vector<uint8_t> bytes;
};

inline std::vector<SentFrame>& Sent() {
    static std::vector<SentFrame> sent;
    return sent;
}

inline void Capture(int slot, CStreamPacketEngine& frame, bool, bool) {
    frame.WriteSize();
    const uint8_t* b = frame.GetBuffer();
    ExpectDevAnswerLayout(b, frame.GetLength());
    Sent().push_back({slot, std::vector<uint8_t>(b, b + frame.GetLength())});
}

// The C1 frames of the opcode sent to the slot.
inline std::vector<std::vector<uint8_t>> SentTo(int slot, uint8_t opcode) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : Sent())
        if (f.slot == slot && f.bytes[0] == 0xC1 && f.bytes[2] == opcode) out.push_back(f.bytes);
    return out;
}

// The C2 frames of the opcode sent to the slot.
inline std::vector<std::vector<uint8_t>> WideTo(int slot, uint8_t opcode) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : Sent())
        if (f.slot == slot && f.bytes[0] == 0xC2 && f.bytes[3] == opcode) out.push_back(f.bytes);
    return out;
}

// The slots that received a C1 frame of the opcode, in order.
inline std::vector<int> Receivers(uint8_t opcode) {
    std::vector<int> out;
    for (const SentFrame& f : Sent())
        if (f.bytes[0] == 0xC1 && f.bytes[2] == opcode) out.push_back(f.slot);
    return out;
}

// The zero-terminated text of a frame from the offset.
inline std::string TextAt(const std::vector<uint8_t>& f, size_t at) {
    std::string s;
    while (at < f.size() && f[at]) s += static_cast<char>(f[at++]);
    EXPECT_LT(at, f.size()) << "the text carries no zero";
    return s;
}

// A character of the world: its name and tile; a null name stands for a player logged in who has entered
// no world.
struct Placed {
    const char* name;
    uint8_t x, y;
};

// Slot i is the player of Placed i; what the world sends is captured from the first test line on.
class Players : public ::testing::Test {
protected:
    void Start(const std::vector<Placed>& players) {
        m_Count = static_cast<int>(players.size());
        ASSERT_TRUE(m_Folder.Create("players"));
        const std::string data = m_Folder.Path() + "/Data";
        std::filesystem::create_directories(data + "/Server");
        std::string error;
        ASSERT_TRUE(OpenDevStore(data + "/Server/world.db", &error)) << error;
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        ASSERT_TRUE(OpenRequestLog(m_Folder.Path() + "/requests.log"));
        InitDevWorld(m_Folder.Path(), Capture);
        for (int slot = 0; slot < m_Count; ++slot) {
            const std::string account = "acct" + std::to_string(slot), password = "pw" + std::to_string(slot);
            ASSERT_TRUE(PutDevAccount(account, password, std::string(7, static_cast<char>('1' + slot))));
            OnWorldConnectionOpened(slot);
            LogIn(slot, account, password);
            if (!players[slot].name) continue;
            DevCharacter c{};
            c.name = players[slot].name;
            c.level = 1;
            c.guildStatus = 0xFF;
            DevProgress placed;
            placed.x = players[slot].x;
            placed.y = players[slot].y;
            ASSERT_TRUE(InsertDevCharacter(account, c, placed));
            char name[10] = {};
            std::memcpy(name, c.name.data(), std::min<size_t>(c.name.size(), sizeof(name)));
            PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof(name));
            ASSERT_TRUE(OnJoinWorld(slot, join));
            ASSERT_EQ(DevPlayerName(slot), c.name);
        }
        Sent().clear();
    }
    void TearDown() override {
        for (int slot = 0; slot < m_Count; ++slot) {
            OnWorldConnectionClosed(slot);
            OnDevConnectionClosed(slot);
        }
        InitDevWorld(m_Folder.Path(), nullptr);
        ResetDevLogins();
        CloseDevStore();
        CloseRequestLog();
        Sent().clear();
    }
    // [name field 10][text and its zero], as the client sends a chat line or a whisper.
    static std::vector<uint8_t> Fields(const std::string& name, const std::string& text) {
        std::vector<uint8_t> f(10, 0);
        std::memcpy(f.data(), name.data(), std::min<size_t>(name.size(), 10));
        VASK_RANGE_INSERT_BEGIN
        f.insert(f.end(), text.begin(), text.end());
        VASK_RANGE_INSERT_END
        f.push_back(0);
        return f;
    }
    std::string Log() const { return test_support::ReadWholeFile(m_Folder.Path() + "/requests.log"); }
    test_support::ScratchFolder m_Folder;

private:
    static void LogIn(int slot, const std::string& account, const std::string& password) {
        uint8_t fields[10 + 20 + 4 + 5 + 16] = {};
        std::memcpy(fields, account.data(), account.size());
        std::memcpy(fields + 10, password.data(), password.size());
        Xor3ByteKey(fields, 10);
        Xor3ByteKey(fields + 10, 20);
        fields[30] = static_cast<uint8_t>(slot);  // a tick of its own: no login repeats another
        std::memcpy(fields + 34, kVersion, 5);
        std::memcpy(fields + 39, kSerial, 16);
        PacketReader login(fields, sizeof(fields));
        ASSERT_EQ(CheckDevLogin(slot, login), DEV_LOGIN_ACCEPTED) << account;
    }
    static constexpr uint8_t kVersion[5] = {'1', '2', '3', '4', '5'};
    static constexpr uint8_t kSerial[16] = {'s', 'e', 'r', 'i', 'a', 'l'};
    int m_Count = 0;
};

}  // namespace devserver_players
