// The dev server's castle siege with the hero, master of the guild "Lions", standing at 123,121 of world
// 30 beside the siege's NPCs, driven through the handlers; TakeCastle wins the castle for his guild.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "devserver/events/castle_siege.h"
#include "devserver/control.h"
#include "devserver/store/guild_store.h"
#include "devserver/items/shop_requests.h"
#include "tools/devserver_hero.h"

namespace devserver_siege {

// The siege NPCs follow the fixture's eight rows; the hero stands at 123,121 of world 30.
constexpr uint16_t kGuard = 0x0208, kLever = 0x0209, kGate = 0x020A, kSwitch = 0x020B, kCrown = 0x020C,
                   kCatapult = 0x020D, kGateman = 0x020E, kFarSwitch = 0x020F;
constexpr uint8_t kX = 123, kY = 121;

// The frames of the C2 opcode sent to slot 0.
inline std::vector<std::vector<uint8_t>> SentLongOf(uint8_t opcode) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == opcode) out.push_back(f.bytes);
    return out;
}

class SiegeServer : public DevServerHero {
protected:
    std::string SpawnRows() const override {
        return DevServerHero::SpawnRows() +
               "30\t224\t124\t122\t3\t0\t0\n30\t219\t124\t121\t3\t0\t0\n30\t277\t126\t121\t1\t0\t0\n"
               "30\t217\t122\t120\t1\t0\t0\n30\t216\t123\t119\t1\t0\t0\n30\t221\t124\t120\t5\t0\t0\n"
               "30\t220\t122\t122\t3\t0\t0\n30\t218\t131\t121\t1\t0\t0\n";
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        namespace fs = std::filesystem;
        const std::string data = m_Folder.Path() + "/Data";
        const std::string run = std::string(VASK_BINARY_DIR) + "/run/Data";
        fs::create_directories(data + "/World31");
        fs::copy_file(run + "/World31/EncTerrain31.att", data + "/World31/EncTerrain31.att");
        fs::copy_file(run + "/Gate.bmd", data + "/Gate.bmd");
        const uint8_t mark[DEV_GUILD_MARK_BYTES] = {0x12, 0x34};
        ASSERT_NE(CreateDevGuild("Lions", mark, "Fighter"), 0);
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.world = DEV_SIEGE_WORLD, p.x = kX, p.y = kY, p.level = DEV_SIEGE_LOWEST_LEVEL, p.zen = 5000;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        // The store and the gates are read again at the entry, in the world of the siege.
        InitDevWorld(m_Folder.Path(), Capture);
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        m_Key = OnWorldConnectionOpened(0);
        Login();
        DevPlayerState state{};
        ASSERT_TRUE(DevPlayerStateOf(0, &state));
        ASSERT_EQ(state.world, DEV_SIEGE_WORLD);
        s_Sent.clear();
    }
    static void Talk(uint16_t key) {
        const uint8_t fields[2] = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        PacketReader r(fields, sizeof fields);
        ASSERT_TRUE(OnTalk(0, r));
    }
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields = {}) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    void Register() {
        Talk(kGuard);
        Request(OnSiegeRegister);
    }
    static void Siege(const char* verb) { ASSERT_TRUE(RunDevControlLine(std::string("event siege ") + verb)); }
    // The hero's guild takes the castle by the seal at the crown, its shield held down by the switch; the
    // battle is over then.
    void TakeCastle() {
        Register();
        Siege("start");
        Talk(kSwitch);
        TickDevSiege(0, 0);
        TickDevSiege(DEV_SIEGE_SEAL_MS, 0);
        ASSERT_FALSE(DevSiegeRunning());
    }
    // The hero enters again, at the place given.
    void EnterAgainAt(int world, uint8_t x, uint8_t y) {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.world = static_cast<uint8_t>(world), p.x = x, p.y = y;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        m_Key = OnWorldConnectionOpened(0);
        Login();
    }
    // The siege frames (B2 sub-code) sent to the hero.
    static std::vector<std::vector<uint8_t>> Castle(uint8_t subCode) { return SentOf(0xB2, subCode); }
    static uint8_t LastResult(uint8_t subCode) {
        const auto frames = Castle(subCode);
        return frames.empty() ? 0xEE : frames.back()[4];
    }
    // The lever works its gate open, then shut: each time the hero is told the tiles before the gate, and
    // the gate itself only when he does not see it.
    static void ExpectGateTold(uint16_t lever, uint16_t gate, int gateX, int gateY, bool seen) {
        ASSERT_NO_FATAL_FAILURE(Talk(lever));
        for (const uint8_t open : {1, 0}) {
            SCOPED_TRACE(open ? "opened" : "shut");
            s_Sent.clear();
            const std::vector<uint8_t> fields = {open, static_cast<uint8_t>(gate >> 8), static_cast<uint8_t>(gate)};
            PacketReader r(fields.data(), fields.size());
            ASSERT_TRUE(OnSiegeGateSwitch(0, r));
            const auto tiles = SentOf(0x46);
            ASSERT_EQ(tiles.size(), 1u);
            const std::vector<uint8_t> rows(tiles[0].begin() + 3, tiles[0].end());
            const std::vector<uint8_t> want = {0, 0x04, open, 1, static_cast<uint8_t>(gateX - 1), static_cast<uint8_t>(gateY + 1),
                                               static_cast<uint8_t>(gateX + 2), static_cast<uint8_t>(gateY + 1)};
            EXPECT_EQ(rows, want) << "cleared as it opens, set as it shuts";
            const auto shown = SentLongOf(0x68);
            ASSERT_EQ(shown.size(), seen ? 0u : 1u);
            EXPECT_EQ(SentOf(0xB2, 0x13).size(), 1u);
            if (seen) continue;
            const auto& f = shown[0];
            ASSERT_EQ(f.size(), 5u + 25u + open);
            EXPECT_EQ(f[4], 1);
            EXPECT_EQ(f[5], 2) << "a monster's entry";
            EXPECT_EQ(f[6] << 8 | f[7], DEV_SIEGE_GATE);
            EXPECT_EQ(f[8] << 8 | f[9], gate);
            EXPECT_EQ(f[10], gateX);
            EXPECT_EQ(f[11], gateY);
            EXPECT_EQ(f[29], open);
            if (open) EXPECT_EQ(f[30], 13) << "the open gate's buff";
        }
    }
};

}  // namespace devserver_siege

using namespace devserver_siege;
