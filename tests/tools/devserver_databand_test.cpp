// An item's options in the dev server's store: its excellent bits and sockets go out with it in the
// entry's inventory list and in a move's answer, and stay with it through the move and a restart.
#include "devserver_hero.h"

#include <array>
#include <vector>

namespace {

using namespace devserver_hero;

class DevServerDataBand : public DevServerHero {};

// The 12 item bytes of the entry of the wire slot in the last inventory list (C2 F3 10) sent to slot 0.
std::vector<uint8_t> ListedItem(int place) {
    std::vector<uint8_t> out;
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes.size() < 6 || f.bytes[0] != 0xC2 || f.bytes[3] != 0xF3 || f.bytes[4] != 0x10) continue;
        for (size_t at = 6; at + 13 <= f.bytes.size(); at += 13)
            if (f.bytes[at] == place) out.assign(f.bytes.begin() + static_cast<long>(at) + 1, f.bytes.begin() + static_cast<long>(at) + 13);
    }
    return out;
}

TEST_F(DevServerDataBand, AnItemsSocketsAndExcellentBitsTravelWithItAndOutlastARestart) {
    DevStoredItem blade{12, kBlade, 0, 31};
    blade.excellent = 0x05;
    blade.sockets = {{38, 39, 254, 255, 255}};
    ASSERT_TRUE(InsertDevItem("Fighter", blade));
    ASSERT_TRUE(InsertDevItem("Fighter", {18, kBlade, 0, 31}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    const std::vector<uint8_t> listed = ListedItem(12);
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(listed[3] & 0x3F, 0x05) << "the excellent bits";
    EXPECT_EQ(std::vector<uint8_t>(listed.begin() + 7, listed.end()), (std::vector<uint8_t>{38, 39, 254, 255, 255}));
    EXPECT_EQ(listed[6], 0xFF) << "a socketed item carries no bonus";
    const std::vector<uint8_t> plain = ListedItem(18);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(plain.begin() + 6, plain.end()), (std::vector<uint8_t>{0, 255, 255, 255, 255, 255}))
        << "an item without options";

    s_Sent.clear();
    Move(0, 12, 0, 0);  // into the right hand
    const auto answers = SentOf(0x24);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 3u + 2u + 12u);
    EXPECT_EQ(answers[0][4], 0) << "taken into the right hand";
    EXPECT_EQ(std::vector<uint8_t>(answers[0].begin() + 12, answers[0].end()), (std::vector<uint8_t>{38, 39, 254, 255, 255}));
    ASSERT_NO_FATAL_FAILURE(Restart());
    const std::vector<DevStoredItem> items = LoadDevItems("Fighter");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].place, 0);
    EXPECT_EQ(items[0].excellent, 0x05);
    EXPECT_EQ(items[0].sockets, blade.sockets);
}

}  // namespace
