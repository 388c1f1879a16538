// datakit family "small tables": gates, chat and name filters, monster skills, dialogues, NPC names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/small_tables.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "core/packet_reader.h"
#include "data/record_writer.h"

using namespace datakit;

namespace {

// ---- Gate.bmd
bool BuildGates(const BuildContext& ctx) {
    // Rows are placed by their gate number, not their order, and numbers without a row stay all
    // zero. A repeated number overwrites the earlier row.
    std::vector<GateInfo> table(MAX_GATES);
    std::memset(table.data(), 0, table.size() * sizeof(GateInfo));
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/gates.txt")) {
        long n = Num(r, 0);
        if (r.size() < 9 || n < 0 || n >= MAX_GATES) continue;
        GateInfo& g = table[n];
        // The narrow fields keep only the low bits: 300 in a one-byte column is stored as 44.
        g.kind = static_cast<uint8_t>(Num(r, 1));
        g.world = static_cast<uint8_t>(Num(r, 2));
        g.x1 = static_cast<uint8_t>(Num(r, 3));
        g.y1 = static_cast<uint8_t>(Num(r, 4));
        g.x2 = static_cast<uint8_t>(Num(r, 5));
        g.y2 = static_cast<uint8_t>(Num(r, 6));
        g.target = static_cast<uint16_t>(Num(r, 7));
        g.minLevel = static_cast<uint16_t>(Num(r, 8));
    }
    std::vector<uint8_t> out(MAX_GATES * GATE_INFO_FILE_SIZE);
    // Records go through the writer one at a time, as the file's record size is separate from the
    // size of the struct in memory.
    for (int i = 0; i < MAX_GATES; ++i) WriteGateRecord(table[i], out.data() + i * GATE_INFO_FILE_SIZE);
    ScrambleRecords(out, 0, GATE_INFO_FILE_SIZE, MAX_GATES, false);
    return WriteOut(ctx, "Data\\Gate.bmd", out);
}

DumpResult DumpGates(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "Gate.bmd")) return DumpResult::NotMine;
    bool ok = false;
    const std::vector<GateInfo> table = LoadIntoOwnTable(g_GateInfo, MAX_GATES, LoadGateTable, path, &ok);
    if (!ok) return Refused(path);
    std::printf("# number\tkind\tworld\tx1\ty1\tx2\ty2\ttarget\tminLevel\n");
    for (int i = 0; i < MAX_GATES; ++i) {
        const GateInfo& g = table[i];
        // Unused numbers are left out. A gate with nothing but x2, y2 or minLevel set counts as
        // unused here.
        if (!g.kind && !g.world && !g.target && !g.x1 && !g.y1) continue;
        std::printf("%d\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\n", i, g.kind, g.world, g.x1, g.y1, g.x2, g.y2, g.target,
                    g.minLevel);
    }
    return DumpResult::Printed;
}

// ---- Filter.bmd and FilterName.bmd
std::vector<uint8_t> WordFile(const std::string& source, int records, bool checked, uint16_t key) {
    // The file has the full number of records however few words there are; unused ones are zero
    // until the scrambling, which covers them too.
    std::vector<uint8_t> out(static_cast<size_t>(records) * FILTER_WORD_LENGTH, 0);
    int n = 0;
    for (const auto& r : ReadSampleTable(source)) {
        // With 100 records, for example, at most 99 words are taken and further rows are dropped.
        if (r.empty() || n >= records - 1) continue;  // one empty record ends the list
        RecordWriter w(out.data() + n * FILTER_WORD_LENGTH, FILTER_WORD_LENGTH);
        w.Text(ToClientText(r[0]).c_str(), FILTER_WORD_LENGTH);
        ++n;
    }
    // Scrambling must come before the checksum, which is taken over the scrambled bytes.
    ScrambleRecords(out, 0, FILTER_WORD_LENGTH, records, false);
    // The sum is computed before the four bytes are appended, so it covers the records alone. A
    // file without a checksum still gets four zero bytes in its place.
    AppendU32(out, checked ? ComputeFileChecksum(out.data(), static_cast<uint32_t>(out.size()), key) : 0);
    return out;
}

bool BuildFilters(const BuildContext& ctx) {
    return WriteOut(ctx, "Data\\Local\\Filter.bmd", WordFile(ctx.sampleDir + "/filter_words.txt", MAX_FILTER_WORDS, false, 0)) &&
           WriteOut(ctx, "Data\\Local\\FilterName.bmd",
                    WordFile(ctx.sampleDir + "/filter_names.txt", MAX_FILTER_NAME_WORDS, true, FILTER_NAME_FILE_CHECKSUM_KEY));
}

DumpResult DumpFilters(const std::string& path, const std::vector<unsigned char>&) {
    const bool chat = IsFile(path, "Filter.bmd");
    if (!chat && !IsFile(path, "FilterName.bmd")) return DumpResult::NotMine;
    // The reference picks the counter of the table about to be loaded, so the reset and the print
    // loop serve both word lists.
    int& count = chat ? g_FilterWordCount : g_FilterNameWordCount;
    count = 0;
    if (!(chat ? LoadFilterTable(path.c_str()) : LoadFilterNameTable(path.c_str()))) return Refused(path);
    std::printf("# word\n");
    for (int i = 0; i < count; ++i)
        std::printf("%s\n", FromClientText(chat ? g_FilterWords[i] : g_FilterNameWords[i]).c_str());
    return DumpResult::Printed;
}

// ---- MonsterSkill.bmd
bool BuildMonsterSkills(const BuildContext& ctx) {
    auto rows = ReadSampleTable(ctx.sampleDir + "/monster_skills.txt");
    std::vector<uint8_t> out;
    // The count stands unscrambled ahead of the records. No row is skipped below, so it matches
    // the number of records written.
    AppendU32(out, static_cast<uint32_t>(rows.size()));
    for (const auto& r : rows) {
        std::vector<uint8_t> rec;
        // Twelve values of four bytes make a 48-byte record.
        for (size_t c = 0; c < 12; ++c) AppendU32(rec, static_cast<uint32_t>(Num(r, c)));
        // The same call serves both directions: here it scrambles the record, and the dump uses it
        // to read the type back. Each record is treated separately, starting from its own first
        // byte.
        DescrambleRecord(rec.data(), static_cast<int>(rec.size()));
        out.insert(out.end(), rec.begin(), rec.end());
    }
    return WriteOut(ctx, "Data\\Local\\MonsterSkill.bmd", out);
}

DumpResult DumpMonsterSkills(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "MonsterSkill.bmd")) return DumpResult::NotMine;
    // Cleared first, so that what is printed for a type comes from this file alone.
    std::memset(g_MonsterSkillTable, 0, sizeof g_MonsterSkillTable);
    if (!LoadMonsterSkillTable(path.c_str())) return Refused(path);
    // The rows the file names, in file order.
    PacketReader r(bytes.data(), bytes.size());
    // The table is indexed by monster type and has lost the file's order, so the records are
    // walked a second time for their types alone. A negative count is taken as 0.
    int32_t count = r.Int();
    size_t n = r.ClampCount(count < 0 ? 0 : static_cast<size_t>(count), MONSTER_SKILL_FILE_RECORD, 1u << 20);
    std::printf("# monsterType\ts1\ts2\ts3\ts4\ts5\ts6\ts7\ts8\ts9\ts10\textra\n");
    for (size_t i = 0; i < n; ++i) {
        uint8_t rec[MONSTER_SKILL_FILE_RECORD];
        // Reads the whole record even if its type is then rejected, which keeps the reader at the
        // start of the next one.
        r.Bytes(rec, sizeof rec);
        // Only the first four bytes are needed, as they hold the type; the other values come from
        // the loaded table. A type that occurs twice therefore prints the same values twice.
        DescrambleRecord(rec, 4);
        int32_t type = PacketReader(rec, 4).Int();
        // The type comes from the file and is used as an index, so it has to be within the table.
        if (type < 0 || type >= MAX_MONSTER_SKILL_ROWS) continue;
        std::printf("%d", type);
        for (int c = 0; c < MONSTER_SKILL_COLUMNS; ++c) std::printf("\t%d", g_MonsterSkillTable[type][c]);
        std::printf("\n");
    }
    return DumpResult::Printed;
}

// ---- Dialog.bmd
bool BuildDialogs(const BuildContext& ctx) {
    std::vector<DialogInfo> table(MAX_DIALOGS);
    std::memset(table.data(), 0, table.size() * sizeof(DialogInfo));
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/dialogs.txt")) {
        long n = Num(r, 0);
        if (r.size() < 2 || n < 0 || n >= MAX_DIALOGS) continue;
        DialogInfo& d = table[n];
        // Text too long for the field is cut, with room kept for the closing zero.
        std::snprintf(d.text, sizeof d.text, "%s", ToClientText(Unescape(r[1])).c_str());
        d.answerCount = 0;
        // An answer is its text, or text|link|action for the quest NPC's answers.
        for (size_t a = 2; a < r.size() && d.answerCount < MAX_DIALOG_ANSWERS; ++a) {
            std::string cell = r[a];
            // For "Yes|12|3" rest is "12|3": atoi stops at the bar and gives link 12, the part
            // after the second bar gives action 3, and the cell shrinks to "Yes". Without bars
            // both numbers keep their zero from the cleared table.
            const size_t bar = cell.find('|');
            if (bar != std::string::npos) {
                const std::string rest = cell.substr(bar + 1);
                d.answerLinks[d.answerCount] = std::atoi(rest.c_str());
                const size_t bar2 = rest.find('|');
                if (bar2 != std::string::npos) d.answerActions[d.answerCount] = std::atoi(rest.c_str() + bar2 + 1);
                cell.resize(bar);
            }
            // Unescaping comes after the split, so a bar produced by an escape would not be taken
            // for a separator. The count moves on only here, after the link and action have used
            // it as their index.
            std::snprintf(d.answers[d.answerCount++], 64, "%s", ToClientText(Unescape(cell)).c_str());
        }
    }
    std::vector<uint8_t> out(MAX_DIALOGS * DIALOG_INFO_FILE_SIZE);
    for (int i = 0; i < MAX_DIALOGS; ++i) WriteDialogRecord(table[i], out.data() + i * DIALOG_INFO_FILE_SIZE);
    ScrambleRecords(out, 0, DIALOG_INFO_FILE_SIZE, MAX_DIALOGS, false);
    return WriteOut(ctx, "Data\\Local\\Dialog.bmd", out);
}

DumpResult DumpDialogs(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "Dialog.bmd")) return DumpResult::NotMine;
    std::memset(g_DialogTable, 0, sizeof g_DialogTable);
    if (!LoadDialogTable(path.c_str())) return Refused(path);
    std::printf("# number\ttext\tanswers (text or text|link|action)...\n");
    for (int i = 0; i < MAX_DIALOGS; ++i) {
        const DialogInfo& d = g_DialogTable[i];
        if (!d.text[0] && !d.answerCount) continue;
        std::printf("%d\t%s", i, Escape(FromClientText(d.text)).c_str());
        // The count was loaded from the file, so the loop is also held to the size of the answer
        // arrays.
        for (int a = 0; a < d.answerCount && a < MAX_DIALOG_ANSWERS; ++a) {
            std::printf("\t%s", Escape(FromClientText(d.answers[a])).c_str());
            // Link and action are printed together if either is set, so link 0 with action 3 gives
            // "|0|3", which the builder splits back into the same pair.
            if (d.answerLinks[a] || d.answerActions[a]) std::printf("|%d|%d", d.answerLinks[a], d.answerActions[a]);
        }
        std::printf("\n");
    }
    return DumpResult::Printed;
}

// ---- NpcName.txt: a token file the client reads with its script reader.
bool BuildNpcNames(const BuildContext& ctx) {
    std::string text = "// NPC names: type, a skipped token, the name\r\n";
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/npc_names.txt")) {
        if (r.size() < 2) continue;
        text += std::to_string(Num(r, 0)) + "\t0\t\"" + ToClientText(r[1]) + "\"\r\n";
    }
    text += "end\r\n";
    return WriteOut(ctx, "Data\\Local\\NpcName.txt", std::vector<uint8_t>(text.begin(), text.end()));
}

DumpResult DumpNpcNames(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "NpcName.txt")) return DumpResult::NotMine;
    std::memset(g_NpcNames, 0, sizeof g_NpcNames);
    // The print loop relies on this count, so entries of an earlier load must not remain in it.
    g_NpcNameCount = 0;
    if (!LoadNpcNames(path.c_str())) return Refused(path, "cannot be opened");
    std::printf("# type\tname\n");
    for (int i = 0; i < g_NpcNameCount; ++i)
        std::printf("%u\t%s\n", g_NpcNames[i].type, FromClientText(g_NpcNames[i].name).c_str());
    return DumpResult::Printed;
}

bool BuildSmallTables(const BuildContext& ctx) {
    // Stops at the first table that fails; those after it are not written.
    return BuildGates(ctx) && BuildFilters(ctx) && BuildMonsterSkills(ctx) && BuildDialogs(ctx) && BuildNpcNames(ctx);
}

DumpResult DumpSmallTables(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Each dumper answers NotMine to a file name it doesn't know, so the list can be tried in
    // turn. The names don't overlap, so the order doesn't change the result.
    return FirstDump({DumpGates, DumpFilters, DumpMonsterSkills, DumpDialogs, DumpNpcNames}, path, bytes);
}

}  // namespace

DATAKIT_REGISTER("small tables", BuildSmallTables, DumpSmallTables);
