// datakit family "item options": the set tables (ItemSetType.bmd, ItemSetOption.bmd) and SocketItem.bmd.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/items/item_table.h"
#include "data/items/set_item_options.h"
#include "data/items/socket_items.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

namespace {

// Exactly n entries of out are written whatever the field holds: missing numbers become 0 and
// surplus ones are dropped, so a field giving 5 and 7 with n = 5 stores 5, 7, 0, 0, 0. The caller
// must pass an n no larger than its array. The cast narrows without a range check, so 256 put into
// a byte entry is stored as 0.
template <class T>
void FillList(const std::string& field, T* out, size_t n) {
    auto v = NumList(field);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<T>(i < v.size() ? v[i] : 0);
}

// The dumps use this to turn a record's array back into one column. Every entry is printed,
// trailing zeros too, so {4, 9, 0} gives "4,9,0" and a column has the same count of numbers in
// each row.
template <class T>
std::string Join(const T* v, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(static_cast<long>(v[i]));
    return s;
}

// ---- ItemSetType.bmd: 8192 records of 4 bytes, each scrambled, then the checksum of the stored block.
bool BuildSetTypes(const BuildContext& ctx) {
    // The block starts at zero, so an item without a source row keeps both tiers 0, which
    // DumpSetTypes takes as belonging to no set.
    std::vector<uint8_t> out(SET_TYPE_FILE_BLOCK, 0);
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/set_types.txt")) {
        // Group and index fold into one record number, which DumpSetTypes splits again by division
        // and remainder: group 2, index 3 is record 2 * ITEM_GROUP_SIZE + 3.
        const long type = Num(r, 0) * ITEM_GROUP_SIZE + Num(r, 1);
        // Short rows and record numbers outside the table are passed over without failing the
        // build; the range check also keeps the two writes below inside the block. If two rows
        // name the same item, the later one wins.
        if (r.size() < 4 || type < 0 || type >= SET_TYPE_RECORDS) continue;
        // Only the first two bytes of the four-byte record are filled, one set number for each
        // tier; the other two stay 0 until the scrambling.
        out[type * SET_TYPE_RECORD_FILE_SIZE] = static_cast<uint8_t>(Num(r, 2));
        out[type * SET_TYPE_RECORD_FILE_SIZE + 1] = static_cast<uint8_t>(Num(r, 3));
    }
    // Scrambling has to come before the checksum, which covers the bytes as stored. The size
    // passed to it is read before the word is appended, so the checksum does not count itself.
    ScrambleRecords(out, 0, SET_TYPE_RECORD_FILE_SIZE, SET_TYPE_RECORDS, false);
    AppendU32(out, ComputeFileChecksum(out.data(), static_cast<uint32_t>(out.size()), ITEM_SET_TYPE_FILE_CHECKSUM_KEY));
    return WriteOut(ctx, "Data\\Local\\ItemSetType.bmd", out);
}

// The file name alone decides whether this dump takes the file; NotMine leaves it to the next one
// in DumpItemOptions. The bytes go through the CSItemOption loader, so what is printed is what
// that class read, not a second parse made here.
DumpResult DumpSetTypes(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "ItemSetType.bmd")) return DumpResult::NotMine;
    auto sets = std::make_unique<CSItemOption>();
    if (!sets->LoadSetTypeFromBytes(bytes.data(), bytes.size())) return Refused(path, "File corrupted. (checksum mismatch)");
    std::printf("# group\tindex\ttier1\ttier2\n");
    for (int t = 0; t < SET_TYPE_RECORDS; ++t) {
        const ItemSetTypeRecord& s = sets->GetSetType(t);
        // Only an item with neither tier set is left out; one with a single tier still prints,
        // with 0 in the other column.
        if (!s.setNumber[0] && !s.setNumber[1]) continue;
        std::printf("%d\t%d\t%u\t%u\n", t / ITEM_GROUP_SIZE, t % ITEM_GROUP_SIZE, s.setNumber[0], s.setNumber[1]);
    }
    return DumpResult::Printed;
}

// ---- ItemSetOption.bmd: 64 records of 110 bytes, each scrambled, then a word the client does not check.
// Records without a source row hold no set (full-set count 255).
bool BuildSetOptions(const BuildContext& ctx) {
    // Options and the full-set count start as SET_NONE rather than 0, so that an unused slot
    // differs from option number 0. The values beside them may stay 0.
    std::vector<ItemSetOptionRecord> recs(SET_OPTION_RECORDS);
    for (auto& rec : recs) {
        std::memset(&rec, 0, sizeof rec);
        std::memset(rec.stepOptions, SET_NONE, sizeof rec.stepOptions);
        std::memset(rec.singleOptions, SET_NONE, sizeof rec.singleOptions);
        std::memset(rec.fullOptions, SET_NONE, sizeof rec.fullOptions);
        rec.fullCount = SET_NONE;
    }
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/set_options.txt")) {
        const long set = Num(r, 0);
        // Set numbers start at 1, so record 0 can't be filled from the table and always goes out
        // as an empty set.
        if (r.size() < 10 || set < 1 || set >= SET_OPTION_RECORDS) continue;
        ItemSetOptionRecord& rec = recs[set];
        // snprintf cuts a name that is too long for the field and still ends it with a zero byte.
        std::snprintf(rec.name, sizeof rec.name, "%s", ToClientText(r[1]).c_str());
        // A source row replaces all twelve entries, including the SET_NONE put there above. A list
        // that is too short leaves 0 in the rest, so unused options have to be written out as 255
        // in the row.
        FillList(r[2], rec.stepOptions, 12);
        FillList(r[3], rec.stepValues, 12);
        FillList(r[4], rec.singleOptions, 2);
        FillList(r[5], rec.singleValues, 2);
        rec.fullCount = static_cast<uint8_t>(Num(r, 6));
        FillList(r[7], rec.fullOptions, 5);
        FillList(r[8], rec.fullValues, 5);
        Digits(r[9], rec.classes, 7);
    }
    std::vector<uint8_t> out(SET_OPTION_FILE_BLOCK, 0);
    // Each record is serialised to its own file offset instead of being copied as a struct, so the
    // file layout does not hang on the compiler's padding. At 110 bytes a record, set 3 starts at
    // byte 330.
    for (int i = 0; i < SET_OPTION_RECORDS; ++i) WriteSetOptionRecord(recs[i], out.data() + i * SET_OPTION_RECORD_FILE_SIZE);
    ScrambleRecords(out, 0, SET_OPTION_RECORD_FILE_SIZE, SET_OPTION_RECORDS, false);
    AppendU32(out, 0);
    return WriteOut(ctx, "Data\\Local\\ItemSetOption.bmd", out);
}

// The reader keeps what a short file holds: nothing to refuse.
DumpResult DumpSetOptions(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "ItemSetOption.bmd")) return DumpResult::NotMine;
    auto sets = std::make_unique<CSItemOption>();
    sets->LoadSetOptionFromBytes(bytes.data(), bytes.size());
    std::printf("# set\tname\tstepOptions\tstepValues\tsingleOptions\tsingleValues\tfullCount\tfullOptions\tfullValues\tclasses\n");
    for (int i = 0; i < SET_OPTION_RECORDS; ++i) {
        const ItemSetOptionRecord& r = sets->GetSetOption(i);
        // A record is skipped only when it has neither a full-set count nor a name; a named set
        // whose count is 255 is still shown.
        if (r.fullCount == SET_NONE && !r.name[0]) continue;
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%u\t%s\t%s\t%s\n", i, FromClientText(r.name).c_str(),
                    Join(r.stepOptions, 12).c_str(), Join(r.stepValues, 12).c_str(), Join(r.singleOptions, 2).c_str(),
                    Join(r.singleValues, 2).c_str(), r.fullCount, Join(r.fullOptions, 5).c_str(),
                    Join(r.fullValues, 5).c_str(), DigitsText(r.classes, 7).c_str());
    }
    return DumpResult::Printed;
}

// ---- SocketItem.bmd: three tables of 50 records of 104 bytes, each scrambled; no checksum.
bool BuildSocketItems(const BuildContext& ctx) {
    // The three tables lie one after another in a single list, in the order they take in the file.
    // Table 1, record 7 is entry 1 * 50 + 7 = 57, which starts at byte 57 * 104 = 5928.
    std::vector<SocketOptionRecord> recs(SOCKET_TABLES * SOCKET_RECORDS_PER_TABLE);
    for (auto& rec : recs) std::memset(&rec, 0, sizeof rec);
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/socket_items.txt")) {
        const long table = Num(r, 0), record = Num(r, 1);
        // Both numbers are checked separately, since a record number of 50 in table 0 would
        // otherwise land on the first record of table 1.
        if (r.size() < 8 || table < 0 || table >= SOCKET_TABLES || record < 0 || record >= SOCKET_RECORDS_PER_TABLE)
            continue;
        SocketOptionRecord& rec = recs[table * SOCKET_RECORDS_PER_TABLE + record];
        rec.optionId = static_cast<int32_t>(Num(r, 2));
        rec.element = static_cast<int32_t>(Num(r, 3));
        std::snprintf(rec.name, sizeof rec.name, "%s", ToClientText(r[4]).c_str());
        rec.valueKind = static_cast<uint8_t>(Num(r, 5));
        FillList(r[6], rec.values, SOCKET_LEVELS);
        Digits(r[7], rec.elementsNeeded, SOCKET_ELEMENTS);
    }
    std::vector<uint8_t> out(SOCKET_FILE_SIZE, 0);
    for (size_t i = 0; i < recs.size(); ++i) WriteSocketRecord(recs[i], out.data() + i * SOCKET_RECORD_FILE_SIZE);
    ScrambleRecords(out, 0, SOCKET_RECORD_FILE_SIZE, recs.size(), false);
    return WriteOut(ctx, "Data\\Local\\SocketItem.bmd", out);
}

// The reader keeps what a short file holds: nothing to refuse.
DumpResult DumpSocketItems(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "SocketItem.bmd")) return DumpResult::NotMine;
    auto mgr = std::make_unique<VORN4A::CSocketItemMgr>();
    mgr->LoadFromBytes(bytes.data(), bytes.size());
    std::printf("# combinations in use: %d\n# table\trecord\toptionId\telement\tname\tkind\tvalues\tneeds\n",
                mgr->GetCombinationCount());
    for (int t = 0; t < SOCKET_TABLES; ++t)
        for (int i = 0; i < SOCKET_RECORDS_PER_TABLE; ++i) {
            const SocketOptionRecord* r = mgr->GetRecord(t, i);
            // A record counts as empty when its name, option id, element and kind are all unset;
            // values or needs alone do not get it printed.
            if (!r->name[0] && !r->optionId && !r->element && !r->valueKind) continue;
            std::printf("%d\t%d\t%d\t%d\t%s\t%u\t%s\t%s\n", t, i, r->optionId, r->element,
                        FromClientText(r->name).c_str(), r->valueKind, Join(r->values, SOCKET_LEVELS).c_str(),
                        DigitsText(r->elementsNeeded, SOCKET_ELEMENTS).c_str());
        }
    return DumpResult::Printed;
}

// The files are written in turn and the first failure stops the rest, so files written before it
// stay in the output.
bool BuildItemOptions(const BuildContext& ctx) {
    return BuildSetTypes(ctx) && BuildSetOptions(ctx) && BuildSocketItems(ctx);
}

// Each of the three dumps claims one file name, so at most one of them handles a given path.
DumpResult DumpItemOptions(const std::string& path, const std::vector<unsigned char>& bytes) {
    return FirstDump({DumpSetTypes, DumpSetOptions, DumpSocketItems}, path, bytes);
}

}  // namespace

DATAKIT_REGISTER("item options", BuildItemOptions, DumpItemOptions);
