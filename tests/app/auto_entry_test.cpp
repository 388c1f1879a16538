// Automatic event entry from the server's closing notices: the level band, the ticket the bag gives,
// the request bytes, and the notices that must not trigger it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "hero/auto_entry.h"
#include "hero/chat/notices.h"
#include "net/request_wire.h"
#include "support/test_files.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

namespace {

// Passes closing notices to AddNoticeLine and checks the entry request that goes out. The notice's
// text picks the event, the hero's level and class give the band, and the bag gives the slot of a
// ticket or pass. A request turns off the flag of its own event, while a notice that sends nothing
// leaves the flags on. The fixture owns the hero's attributes and the bag for one test and puts
// the shared globals back afterwards.
constexpr int kUrazidTicket = 13 * 512 + 18, kUrazidPass = 13 * 512 + 47;
constexpr int kIzuredTicket = 14 * 512 + 19, kIzuredPass = 13 * 512 + 46;
constexpr const char* kUrazidNotice = "Vivar Urazid will be closed after 5 minutes";
constexpr const char* kIzuredNotice = "Dovid Izured will close in 5 minutes";

// The level sits above the low three bits of byte 1, so level 4 is stored as 32. The type is split
// over bytes 0, 3 and 5: 13 * 512 + 18 gives 18, 0 and 0xD0.
std::vector<uint8_t> WireItem(int type, int level) {
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(type & 0xFF);
    b[1] = static_cast<uint8_t>(level << 3);
    b[2] = 1;
    b[3] = (type & 0x100) ? 0x80 : 0;
    b[5] = static_cast<uint8_t>((type >> 9) << 4);
    b[6] = 0xFF;
    return b;
}

class AutoEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(187));
        savedAttributes = g_HeroAttributes;
        attributes.reset(new HeroAttributes());
        InitHeroAttributes(attributes.get());
        g_HeroAttributes = attributes.get();
        g_TextTable.AddText(854, "no Urazid ticket");
        g_TextTable.AddText(677, "no Izured ticket");
        // The game scene's windows load their pictures from the sample run folder.
        ASSERT_TRUE(runFolder.Enter(VASK_BINARY_DIR "/run"));
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        // As after a join without opened expansion pages: the bag is its base page.
        CNewUISystem::GetInstance()->GetNewUIMyInventory()->SetExpansionPageCount(0);
        Bag()->RemoveAllItems();
        savedCount = g_iNoticeLineCount;
    }
    void TearDown() override {
        // The flags are global; left on, they would let a notice added by a later test send a
        // request.
        g_bAutoEnterBloodCastle = g_bAutoEnterDevilSquare = false;
        ClearNoticeLines();
        g_iNoticeLineCount = savedCount;
        Bag()->RemoveAllItems();
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        g_TextTable.RemoveText(854);
        g_TextTable.RemoveText(677);
        // Has to happen before the fixture's own attributes are destroyed, since the global still
        // points at them.
        g_HeroAttributes = savedAttributes;
    }
    static CNewUIMyInventory* Bag() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    static void Put(int slot, int type, int level) { ASSERT_TRUE(Bag()->InsertItem(slot, WireItem(type, level).data())); }
    // Sets the two values that the band is worked out from in these cases.
    void Hero(int level, uint8_t classCode) {
        g_HeroAttributes->level = static_cast<uint16_t>(level);
        g_HeroAttributes->classCode = classCode;
    }

    nettest::RequestWire wire;
    std::unique_ptr<HeroAttributes> attributes;
    HeroAttributes* savedAttributes = nullptr;
    int savedCount = 0;
    test_support::WorkingFolder runFolder;
};

TEST_F(AutoEntryTest, AClosingNoticeSendsTheBandAndTheTicketSlot) {
    // Urazid sends its band plus one and the slot plus 12, and its ticket must have the level that
    // is sent. At level 100 the byte is 2, so the level-5 ticket in slot 0 is passed over for the
    // pass in slot 9, sent as 21. At level 200 the level-4 ticket in slot 20 wins over the pass in
    // slot 9. Izured sends the band unchanged, and its level-0 ticket in slot 30 is taken before
    // the level-4 one in slot 2.
    const struct {
        const char* what;
        const char* notice;
        int level;
        std::vector<std::vector<int>> items;  // slot, type, level
        std::vector<uint8_t> request;
    } cases[] = {
        {"Urazid, a top-level hero of no third class is in band 0", kUrazidNotice, 400, {{3, kUrazidPass, 0}},
         {0xC1, 5, 0x9A, 1, 3 + 12}},
        {"Urazid, a ticket of the wrong level gives way to the pass", kUrazidNotice, 100,
         {{0, kUrazidTicket, 5}, {9, kUrazidPass, 0}},
         {0xC1, 5, 0x9A, 2, 9 + 12}},
        {"Urazid, the ticket of the band", kUrazidNotice, 200, {{9, kUrazidPass, 0}, {20, kUrazidTicket, 4}},
         {0xC1, 5, 0x9A, 4, 20 + 12}},
        {"Izured, band sent as it is and the slot past 24", kIzuredNotice, 400, {{7, kIzuredPass, 0}},
         {0xC1, 5, 0x90, 0, 7 + 24}},
        {"Izured, a level-0 ticket first", kIzuredNotice, 250, {{2, kIzuredTicket, 4}, {30, kIzuredTicket, 0}},
         {0xC1, 5, 0x90, 3, 30 + 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bag()->RemoveAllItems();
        for (const auto& item : c.items) Put(item[0], item[1], item[2]);
        Hero(c.level, 1);
        // Both flags are on in each case, so the notice's words have to choose the event.
        g_bAutoEnterBloodCastle = g_bAutoEnterDevilSquare = true;
        AddNoticeLine(c.notice, 0);
        EXPECT_EQ(wire.Next(c.request.size()), c.request);
        // Only the hook that matched turns itself off.
        EXPECT_EQ(g_bAutoEnterBloodCastle, c.request[2] != 0x9A);
        EXPECT_EQ(g_bAutoEnterDevilSquare, c.request[2] != 0x90);
        // The notice is still shown as the newest line, even when it has triggered a request.
        EXPECT_STREQ(g_NoticeLines[g_iNoticeLineCount - 1].text, c.notice);
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(AutoEntryTest, OnlyAServerNoticeWithTheFlagOnAndATicketSendsAnything) {
    // Both passes are in the bag from the start, so a quiet wire in the first two parts can't be
    // due to a missing ticket.
    Put(0, kUrazidPass, 0);
    Put(1, kIzuredPass, 0);
    Hero(50, 1);
    // Off flags: the notice is only shown.
    AddNoticeLine(kUrazidNotice, 0);
    AddNoticeLine(kIzuredNotice, 0);
    EXPECT_TRUE(wire.Quiet());
    // A guild notice a player wrote with the same words does not spend a ticket.
    g_bAutoEnterBloodCastle = g_bAutoEnterDevilSquare = true;
    // The second argument tells the notices apart: 0 for the server's, 1 for a guild's.
    AddNoticeLine(kUrazidNotice, 1);
    AddNoticeLine(kIzuredNotice, 1);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_TRUE(g_bAutoEnterBloodCastle);
    EXPECT_TRUE(g_bAutoEnterDevilSquare);
    // No ticket: the flag stays on for the next notice.
    Bag()->RemoveAllItems();
    AddNoticeLine(kUrazidNotice, 0);
    AddNoticeLine(kIzuredNotice, 0);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_TRUE(g_bAutoEnterBloodCastle);
    EXPECT_TRUE(g_bAutoEnterDevilSquare);
}

}  // namespace
