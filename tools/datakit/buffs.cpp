// datakit family "buffs": Data/Local/BuffEffect.bmd, the buff descriptions.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/buffs/buff_script_loader.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

namespace {

// Packs the sample rows into a binary table and dumps such a table through the client's loader.
// The file is a four-byte record count, the scrambled fixed-size records and a four-byte checksum.
// Each row fills a BuffInfo, which is serialised and scrambled before it joins the record block,
// so the count and checksum can only be written once every row has been read.
bool BuildBuffs(const BuildContext& ctx) {
    std::vector<uint8_t> records;
    uint32_t count = 0;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/buffs.txt")) {
        if (r.size() < 8) continue;
        BuffInfo info;
        // The casts keep only the low bits: 16 for the index, 8 for the byte fields, so a category
        // of 300 would be stored as 44.
        info.m_sBuffIndex = static_cast<int16_t>(Num(r, 0));
        info.m_byCategory = static_cast<uint8_t>(Num(r, 1));
        info.m_byItemGroup = static_cast<uint8_t>(Num(r, 2));
        info.m_byItemIndex = static_cast<uint8_t>(Num(r, 3));
        // snprintf cuts a long name to the field and still ends it with a zero.
        std::snprintf(info.m_szName, sizeof info.m_szName, "%s", ToClientText(r[4]).c_str());
        info.m_byKind = static_cast<uint8_t>(Num(r, 5));
        info.m_byStored56 = static_cast<uint8_t>(Num(r, 6));
        info.m_byStored57 = static_cast<uint8_t>(Num(r, 7));
        // The ninth column is optional; without it the description is empty.
        const std::string description = r.size() > 8 ? ToClientText(r[8]) : std::string();
        std::snprintf(info.m_szDescription, sizeof info.m_szDescription, "%s", description.c_str());
        uint8_t rec[BUFF_RECORD_SIZE];
        WriteBuffRecord(info, rec);
        DescrambleRecord(rec, static_cast<int>(BUFF_RECORD_SIZE));  // the record XOR scrambles as it descrambles
        records.insert(records.end(), rec, rec + sizeof rec);
        // Counts only the rows kept, so it matches the number of records in the block.
        ++count;
    }
    std::vector<uint8_t> out;
    AppendU32(out, count);
    out.insert(out.end(), records.begin(), records.end());
    // The sum runs over the records as stored, already scrambled, and leaves out the count in
    // front of them.
    AppendU32(out, ComputeFileChecksum(records.data(), static_cast<uint32_t>(records.size()), ITEM_FILE_CHECKSUM_KEY));
    return WriteOut(ctx, "Data\\Local\\BuffEffect.bmd", out);
}

DumpResult DumpBuffs(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "BuffEffect.bmd")) return DumpResult::NotMine;
    BuffScriptLoader loader(false);
    if (!loader.LoadFromBytes(bytes.data(), bytes.size()))
        return Refused(path, "corrupted (records past the end or checksum mismatch)");
    std::printf("# number\tcategory\titemGroup\titemIndex\tname\tkind\tstored56\tstored57\tdescription\n");
    for (const auto& entry : loader.Entries()) {
        const BuffInfo& b = entry.second;
        std::string description;
        // Joins the lines with slashes: the address test spots the first line, which gets none, so
        // "A" and "B" print as "A/B". With no lines the body never runs, so front() is not
        // reached.
        for (const std::string& line : b.m_Lines) description += std::string(&line == &b.m_Lines.front() ? "" : "/") + line;
        std::printf("%d\t%u\t%u\t%u\t%s\t%u\t%u\t%u\t%s\n", b.m_sBuffIndex, b.m_byCategory, b.m_byItemGroup,
                    b.m_byItemIndex, FromClientText(b.m_szName).c_str(), b.m_byKind, b.m_byStored56, b.m_byStored57,
                    FromClientText(description).c_str());
    }
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("buffs", BuildBuffs, DumpBuffs);
