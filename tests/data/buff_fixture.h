// Fixture of the buff tests: a BuffEffect.bmd built from its layout, a buff system loaded from it in a
// working folder of the test's own, an add-option table and a manual clock.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/buffs/buff_state_system.h"
#include "data/items/item_add_options.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "data_fixture.h"
#include "platform/clock.h"
#include "platform/timers.h"

namespace buffs {

// Builds throwaway buff data and a known set of globals around each test. A row of plain values
// becomes a packed, scrambled record, the records become a file in a temporary folder, and the
// system is made from that file. SetUp swaps the working folder, the add-option table and the
// clock, and TearDown puts them back. A test fills the add-option table and calls MakeSystem
// itself when it needs them, table first if the load or a query depends on it.
struct Rec {
    int16_t number;
    uint8_t category;
    uint8_t group;
    uint8_t index;
    const char* name;
    uint8_t kind;
    const char* description;
};

// Count, the records scrambled one by one, the checksum of the stored block.
inline fixture::Bytes BuildFile(const std::vector<Rec>& recs) {
    // A record takes 158 bytes: number at 0, category at 2, group at 3, index at 4, name from 5,
    // kind at 55, two loose bytes at 56 and 57, description from 58 to the end. An empty list
    // gives an 8-byte file, count and checksum alone.
    fixture::Bytes block(recs.size() * 158, 0);
    for (size_t i = 0; i < recs.size(); ++i) {
        const size_t o = i * 158;
        fixture::Put16(block, o, static_cast<uint16_t>(recs[i].number));
        fixture::Put8(block, o + 2, recs[i].category);
        fixture::Put8(block, o + 3, recs[i].group);
        fixture::Put8(block, o + 4, recs[i].index);
        fixture::PutText(block, o + 5, recs[i].name);
        fixture::Put8(block, o + 55, recs[i].kind);
        // Fixed marks 7 and 9 let a test see that these two bytes are kept and not swapped.
        fixture::Put8(block, o + 56, 7);
        fixture::Put8(block, o + 57, 9);
        fixture::PutText(block, o + 58, recs[i].description);
        // Scrambling follows the last field; anything written later would go in as plain bytes.
        fixture::Xor(&block[o], 158, RECORD_KEY);
    }
    fixture::Bytes file;
    fixture::Append32(file, static_cast<uint32_t>(recs.size()));
    file.insert(file.end(), block.begin(), block.end());
    fixture::Append32(file, fixture::RefChecksum(block.data(), block.size(), ITEM_FILE_CHECKSUM_KEY));
    return file;
}

// Item 14/13 grants buff 36 for 3600 s, item 14/78 grants 35 with no time.
inline const std::vector<Rec>& SampleRecords() {
    // Group 255 with index 255 stands for no item. Some rows are edge cases: 36 comes twice, 113
    // stands before 72, and 300 lies beyond the known numbers.
    static const std::vector<Rec> recs = {
        {2, 0, 255, 255, "Defense", 0, "Up"},
        {4, 0, 255, 255, "Poison", 1, ""},
        {5, 6, 14, 13, "Five", 0, ""},
        {7, 0, 255, 255, "Barrier", 0, ""},
        {8, 0, 255, 255, "Critical", 0, ""},
        {9, 0, 14, 13, "Category zero", 0, ""},
        {11, 0, 255, 255, "Eleven", 0, ""},
        {12, 0, 255, 255, "Cleanse", 0, ""},
        {14, 0, 255, 255, "Side A", 0, ""},
        {16, 0, 255, 255, "Side B", 0, ""},
        {17, 0, 255, 255, "Side C", 0, ""},
        {21, 0, 255, 255, "Sub", 0, ""},
        {35, 3, 14, 78, "Vigour", 0, ""},
        {36, 4, 14, 13, "Power", 0, "A/B"},
        {37, 4, 14, 13, "Guard", 0, ""},
        {40, 2, 255, 255, "NoItem", 0, ""},
        {58, 0, 255, 255, "Shield", 1, ""},
        {61, 0, 255, 255, "Frozen", 1, ""},
        {113, 0, 255, 255, "Sparks", 0, ""},
        {72, 0, 255, 255, "Sleep", 1, ""},
        {74, 0, 255, 255, "Curse", 1, ""},
        {98, 0, 255, 255, "Spectator", 0, ""},
        {99, 0, 255, 255, "Hidden", 2, ""},
        {36, 9, 1, 1, "Second 36", 0, "ignored"},
        {300, 1, 255, 255, "Beyond", 0, ""},
    };
    return recs;
}

class BuffTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fixture::TempDir();
        m_savedCwd = std::filesystem::current_path();
        std::filesystem::create_directories(m_dir + "/Data/Local");
        std::filesystem::current_path(m_dir);
        m_savedAdd = g_pItemAddOptioninfo;
        m_addOptions.reset(new ItemAddOptioninfo());
        g_pItemAddOptioninfo = m_addOptions.get();
        // From here time moves only when a test advances the clock, so countdowns do not depend on
        // the machine's speed.
        platform::UseManualClock(5000);
        for (auto [n, t] : std::vector<std::pair<int, const char*>>{
                 {2298, "d"}, {2299, "h"}, {2300, "m"}, {2301, "s"}, {2308, "soon"}})
            g_TextTable.AddText(n, t);
    }
    void TearDown() override {
        // The system goes first, while the timers, the clock and the test's add-option table are
        // still in place; KillAllTimers then catches timers a test set by hand.
        g_BuffStateSystem.reset();
        g_pItemAddOptioninfo = m_savedAdd;
        platform::KillAllTimers();
        platform::ResetClockHooks();
        std::filesystem::current_path(m_savedCwd);
        g_TextTable.Clear();
    }
    // Add-option records of item types: (type, primary, option 1 value, time).
    void SetAddOptions(const std::vector<std::array<int, 4>>& rows) {
        // There is one slot for each item type, 16 groups of 512, so a row's type must lie in 0 to
        // 8191. Item 14/13 goes to slot 7181; types without a row stay zero.
        fixture::Bytes bytes(8192 * ADD_OPTION_RECORD_FILE_SIZE, 0);
        for (const auto& r : rows) {
            ItemAddOptionRecord a{};
            a.primaryValue = static_cast<uint16_t>(r[1]);
            a.option1Value = static_cast<uint16_t>(r[2]);
            a.time = r[3];
            WriteAddOptionRecord(a, bytes.data() + r[0] * ADD_OPTION_RECORD_FILE_SIZE);
        }
        // The key runs over the whole table in one pass, so it comes after the last record.
        Xor3ByteKey(bytes.data(), static_cast<int>(bytes.size()));
        m_addOptions->LoadFromBytes(bytes.data(), bytes.size());
    }
    void WriteBuffFile(const fixture::Bytes& bytes) { fixture::WriteFile(m_dir + "/Data/Local/BuffEffect.bmd", bytes); }
    // The system as start-up makes it, from the file in the working folder.
    void MakeSystem(const std::vector<Rec>& recs = SampleRecords()) {
        WriteBuffFile(BuildFile(recs));
        g_BuffStateSystem = MakeBuffStateSystem();
    }

    std::string m_dir;

private:
    std::filesystem::path m_savedCwd;
    ItemAddOptioninfo* m_savedAdd = nullptr;
    std::unique_ptr<ItemAddOptioninfo> m_addOptions;
};

}  // namespace buffs
