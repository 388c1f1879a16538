// An item keeps every field the bag keeps wherever it goes: dropped and picked up, put in the warehouse
// and taken back, across a restart too; and a store from before the ground and the warehouse kept them
// is moved up with its rows.
#include <sqlite3.h>

#include "../devserver_hero.h"
#include "devserver/items/ground_items.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/storage_requests.h"

namespace {

// A rented, excellent, socketed blade with its skill option.
DevStoredItem RichBlade(int place) {
    // In order: place, type, level, durability. The type is group * 512 + index, so group 0 with
    // index 3 gives 3, the same type the hand-written rows of the last test use.
    DevStoredItem item{place, 0 * 512 + 3, 7, 31};
    item.expires = 1900000000;
    item.excellent = 0x2A;
    item.skill = true;
    item.sockets = {{3, 17, 254, 255, 255}};
    return item;
}

// What must come back of the item: everything but its place and its row's key.
std::vector<int64_t> Fields(const DevStoredItem& i) {
    // A field left out here is compared by none of these tests, so a new stored field has to be
    // added. The place is left out because a picked-up item may land in another cell.
    return {i.type,       i.level,      i.durability, i.expires,   i.excellent, i.skill ? 1 : 0,
            i.sockets[0], i.sockets[1], i.sockets[2], i.sockets[3], i.sockets[4]};
}

// The index and item bytes of the ground item the frames sent to slot 0 last showed at the tile.
bool ShownAt(int x, int y, uint16_t* index, std::vector<uint8_t>* item) {
    bool found = false;
    // There is no early exit: a later frame, or a later entry at the same tile, overwrites what an
    // earlier one gave.
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes[0] != 0xC2 || f.bytes[3] != 0x20) continue;
        // Entries start at byte 5 and take 16 bytes each: two of index, high byte first, then x, y
        // and 12 item bytes. The index loses its top bit, so 0x80 0x05 reads as 5. An entry cut
        // short at the frame's end is not read.
        for (size_t at = 5; at + 16 <= f.bytes.size(); at += 16)
            if (f.bytes[at + 2] == x && f.bytes[at + 3] == y) {
                *index = static_cast<uint16_t>((f.bytes[at] << 8 | f.bytes[at + 1]) & 0x7FFF);
                item->assign(f.bytes.begin() + static_cast<long>(at) + 4, f.bytes.begin() + static_cast<long>(at) + 16);
                found = true;
            }
    }
    return found;
}

class WholeItems : public DevServerHero {
protected:
    static void Open() {
        const uint8_t fields[2] = {kKeeper >> 8, kKeeper & 0xFF};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnTalk(0, r));
    }
};

// Both passes start with the blade in cell 12. The first picks it up in the same session; the
// second restarts between drop and pick-up, so the blade shown must have come back from the ground
// table.
TEST_F(WholeItems, ADroppedItemComesBackWholeFromTheGroundAndAfterARestart) {
    ASSERT_TRUE(InsertDevItem("Fighter", RichBlade(12)));
    // The row was written straight to the store, behind the session's back, so the hero enters
    // anew before he drops it.
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    uint8_t wire[DEV_ITEM_BYTES];
    BuildDevWireItem(RichBlade(12), wire);
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart while it lies" : "picked up at once");
        s_Sent.clear();
        Drop(127, 126, 12);
        ASSERT_TRUE(LoadDevItems("Fighter").empty());
        ASSERT_EQ(LoadDevGround().size(), 1u);
        EXPECT_EQ(Fields(LoadDevGround()[0].item), Fields(RichBlade(12)));
        if (restart) {
            ASSERT_NO_FATAL_FAILURE(Restart());
        }
        uint16_t index = 0;
        std::vector<uint8_t> shown;
        ASSERT_TRUE(ShownAt(127, 126, &index, &shown));
        EXPECT_EQ(shown, std::vector<uint8_t>(wire, wire + DEV_ITEM_BYTES)) << "the ground shows it whole";
        s_Sent.clear();
        PickUp(index);
        const auto items = LoadDevItems("Fighter");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(Fields(items[0]), Fields(RichBlade(12)));
        const auto answers = SentOf(0x22);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(std::vector<uint8_t>(answers[0].begin() + 4, answers[0].end()),
                  std::vector<uint8_t>(wire, wire + DEV_ITEM_BYTES));
        // The next pass drops from cell 12 again, so an item that was put elsewhere is moved back
        // first.
        if (items[0].place != 12) {
            s_Sent.clear();
            Move(0, static_cast<uint8_t>(items[0].place), 0, 12);
            ASSERT_EQ(LoadDevItems("Fighter").at(0).place, 12);
        }
    }
}

TEST_F(WholeItems, AStoredItemComesBackWholeFromTheWarehouse) {
    ASSERT_TRUE(InsertDevItem("Fighter", RichBlade(12)));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    Open();
    // Container 0 is the bag and 2 the warehouse: cell 12 of the one goes to cell 5 of the other.
    Move(0, 12, 2, 5);
    ASSERT_EQ(LoadDevStorage("fighter").size(), 1u);
    EXPECT_EQ(Fields(LoadDevStorage("fighter")[0]), Fields(RichBlade(12)));
    ASSERT_NO_FATAL_FAILURE(Restart());
    s_Sent.clear();
    Open();
    uint8_t wire[DEV_ITEM_BYTES];
    BuildDevWireItem(RichBlade(12), wire);
    std::vector<uint8_t> listed;
    // Only a list of exactly one item has this size: 6 bytes of header and 13 for the entry, whose
    // first byte precedes the 12 item bytes. Hence the item starts at byte 7.
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC2 && f.bytes[3] == 0x31 && f.bytes.size() == 6u + 13u)
            listed.assign(f.bytes.begin() + 7, f.bytes.end());
    EXPECT_EQ(listed, std::vector<uint8_t>(wire, wire + DEV_ITEM_BYTES)) << "the warehouse list shows it whole";
    Move(2, 5, 0, 12);
    const auto items = LoadDevItems("Fighter");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Fields(items[0]), Fields(RichBlade(12)));
}

// Runs the statements on the database file outside the store.
bool ExecOnFile(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_exec stops at the first statement that fails, and those before it stay done.
    const bool ok =
        sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

TEST_F(WholeItems, AStoreWhoseGroundAndWarehouseKeptFewerFieldsIsMovedUpWithItsRows) {
    // The player, the spawns and the world are shut down before the store, so nothing still uses
    // the database when its file is altered through a second handle.
    OnWorldConnectionClosed(0);
    OnDevConnectionClosed(0);
    InitDevSpawns(m_Folder.Path(), nullptr, 0);
    InitDevWorld(m_Folder.Path(), nullptr);
    CloseDevStore();
    const std::string path = m_Folder.Path() + "/Data/Server/world.db";
    // Besides losing the columns, the file is marked as version 15, so that opening it runs the
    // upgrade. One old row in each table shows that rows survive it.
    ASSERT_TRUE(ExecOnFile(path,
                           "ALTER TABLE ground DROP COLUMN expires; ALTER TABLE ground DROP COLUMN excellent;"
                           "ALTER TABLE ground DROP COLUMN sockets; ALTER TABLE ground DROP COLUMN skill;"
                           "ALTER TABLE storage DROP COLUMN expires; ALTER TABLE storage DROP COLUMN excellent;"
                           "ALTER TABLE storage DROP COLUMN sockets; ALTER TABLE storage DROP COLUMN skill;"
                           "INSERT INTO ground (world, x, y, type, level, durability, zen) VALUES (0, 127, 126, 3, 2, 9, 0);"
                           "INSERT INTO storage (account, cell, type, level, durability) VALUES ('fighter', 4, 3, 1, 8);"
                           "DROP TABLE guild_ids; PRAGMA user_version = 15;"));
    std::string error;
    ASSERT_TRUE(OpenDevStore(path, &error)) << error;
    // The values are those of the inserted ground row; the fields its table lacked must come back
    // as a new item's defaults.
    const DevStoredItem plain{0, 3, 2, 9};
    ASSERT_EQ(LoadDevGround().size(), 1u);
    EXPECT_EQ(Fields(LoadDevGround()[0].item), Fields(plain));
    ASSERT_EQ(LoadDevStorage("fighter").size(), 1u);
    EXPECT_EQ(Fields(LoadDevStorage("fighter")[0]), Fields(DevStoredItem{4, 3, 1, 8}));
    // The moved-up tables take a whole item.
    DevGroundItem rich;
    rich.item = RichBlade(0);
    const int64_t id = InsertDevGround(rich);
    ASSERT_NE(id, 0);
    EXPECT_EQ(Fields(LoadDevGround().back().item), Fields(RichBlade(0)));
    // The world, the spawns and the login are set up again on the upgraded store, so the test ends
    // with the hero connected as it began.
    InitDevWorld(m_Folder.Path(), Capture);
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
    ResetDevLogins();
    SetDevExpectedClient(kVersion, kSerial, kSerial);
    m_Key = OnWorldConnectionOpened(0);
    Login();
}

}  // namespace
