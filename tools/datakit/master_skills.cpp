// datakit family "master_skills": the master skill tree files (512 scrambled records and a checksum
// each) and their dump through the client's readers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace datakit {

namespace {

// Builds two files of fixed-size records from tab-like sample tables and prints such files back.
// BuildMasterSkills fills one zeroed block per file, field by field at fixed byte offsets, and
// WriteRecords scrambles it, adds the checksum and writes it. DumpMasterSkills goes the other way
// through the client's loaders, which leave the records in global arrays that it then prints. Both
// directions lean on zero: unused records stay zeroed, and the dump stops at the first record
// whose leading number is 0.
constexpr const char* kTreeFile = "Data\\Local\\MasterSkillTreeData.bmd";
constexpr const char* kTooltipFile = "Data\\Local\\MasterSkillTooltip.bmd";

void Put16(uint8_t* p, uint32_t v) {
    // The low byte goes first whatever the machine's own order: 300 is 0x012C and is stored as 2C
    // 01. Bits above the lower 16 are dropped.
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutText(uint8_t* p, size_t size, const std::string& text) {
    const std::string t = ToClientText(text);
    // At most size - 1 bytes are copied, so the last byte of the field keeps the zero it was
    // filled with and ends the text. The limit counts bytes after the conversion to client text.
    std::memcpy(p, t.data(), t.size() < size - 1 ? t.size() : size - 1);
}

// Scrambles each record on its own and appends the checksum of the scrambled block.
bool WriteRecords(const BuildContext& ctx, const char* name, std::vector<uint8_t>& block, size_t recordSize) {
    // The caller's block is changed in place and grows by the checksum, so it no longer holds
    // plain records afterwards. The checksum must come second, as it is taken over the scrambled
    // bytes.
    ScrambleRecords(block, 0, recordSize, MASTER_SKILL_RECORDS, false);
    AppendU32(block, ComputeFileChecksum(block.data(), static_cast<uint32_t>(block.size()), MASTER_SKILL_FILE_CHECKSUM_KEY));
    return WriteOut(ctx, name, block);
}

bool BuildMasterSkills(const BuildContext& ctx) {
    std::vector<uint8_t> tree(MASTER_SKILL_RECORDS * MASTER_SKILL_TREE_RECORD_SIZE, 0);
    int i = 0;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/master_skills.txt")) {
        // A short row is passed over without using up a record, so the records stay packed from
        // the start. Rows beyond the table's capacity are dropped without a message.
        if (r.size() < 10 || i >= MASTER_SKILL_RECORDS) continue;
        uint8_t* p = tree.data() + i++ * MASTER_SKILL_TREE_RECORD_SIZE;
        Put16(p, static_cast<uint32_t>(Num(r, 0)));
        Put16(p + 2, static_cast<uint32_t>(Num(r, 1)));
        for (int k = 0; k < 4; ++k) p[4 + k] = static_cast<uint8_t>(Num(r, 2 + k));
        // Columns 6 to 8 go to bytes 8, 12 and 16, after the four single bytes at 4 to 7; the
        // float from column 9 follows at byte 20.
        for (int k = 0; k < 3; ++k) Put32(p + 8 + 4 * k, static_cast<uint32_t>(Num(r, 6 + k)));
        const float value = std::strtof(r[9].c_str(), nullptr);
        uint32_t bits;
        // Copying the bytes keeps the float's bit pattern, where a cast would convert the number:
        // 1.0 becomes 0x3F800000, stored as 00 00 80 3F.
        std::memcpy(&bits, &value, 4);
        Put32(p + 20, bits);
    }
    std::vector<uint8_t> tips(MASTER_SKILL_RECORDS * MASTER_SKILL_TOOLTIP_RECORD_SIZE, 0);
    i = 0;
    // Each text starts where the one before it ends: 6 + 64 = 70, 70 + 256 = 326, and so on up to
    // 550 + 66 = 616. A changed size therefore moves all later offsets.
    static const size_t kOffsets[7] = {6, 70, 326, 358, 422, 486, 550};
    static const size_t kSizes[7] = {64, 256, 32, 64, 64, 64, 66};
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/master_skill_tooltips.txt")) {
        if (r.size() < 9 || i >= MASTER_SKILL_RECORDS) continue;
        uint8_t* p = tips.data() + i++ * MASTER_SKILL_TOOLTIP_RECORD_SIZE;
        Put32(p, static_cast<uint32_t>(Num(r, 0)));
        Put16(p + 4, static_cast<uint32_t>(Num(r, 1)));
        for (int k = 0; k < 7; ++k) PutText(p + kOffsets[k], kSizes[k], r[2 + k]);
    }
    // Both results are taken before they are combined, so the tooltip file is still written when
    // the tree file fails.
    const bool treeWritten = WriteRecords(ctx, kTreeFile, tree, MASTER_SKILL_TREE_RECORD_SIZE);
    const bool tipsWritten = WriteRecords(ctx, kTooltipFile, tips, MASTER_SKILL_TOOLTIP_RECORD_SIZE);
    return treeWritten && tipsWritten;
}

DumpResult DumpMasterSkills(const std::string& path, const std::vector<unsigned char>&) {
    const bool tree = IsFile(path, "MasterSkillTreeData.bmd");
    if (!tree && !IsFile(path, "MasterSkillTooltip.bmd")) return DumpResult::NotMine;
    std::vector<uint8_t> block;
    // This read serves only as a check of the file; the loaders below open it again by its path,
    // which is why the bytes handed in go unused.
    if (!ReadMasterSkillBlock(path.c_str(), tree ? MASTER_SKILL_TREE_RECORD_SIZE : MASTER_SKILL_TOOLTIP_RECORD_SIZE,
                              block))
        return DumpResult::Refused;
    if (tree) {
        CNewUIMasterSkillTree::LoadTreeData(path.c_str());
        std::printf("# position\tclassMask\ttree\tcost\tmaxLevel\tarrow\tpre1\tpre2\tskill\tvalue\n");
        for (const MASTER_SKILL_TREE_DATA& d : g_MasterSkillTreeData) {
            // Position 0 marks the end of the filled records, so a sample row with that position
            // would hide the rows after it from the dump.
            if (d.position == 0) break;
            std::printf("%u\t%u\t%u\t%u\t%u\t%u\t%d\t%d\t%d\t%g\n", d.position, d.classMask, d.tree, d.cost, d.maxLevel,
                        d.arrow, d.prerequisite1, d.prerequisite2, d.skill, d.value);
        }
        return DumpResult::Printed;
    }
    CNewUIMasterSkillTree::LoadTooltipData(path.c_str());
    std::printf("# skill\tclassMask\tlevel\tdescription\tcost\tparent\trow\tprerequisite1\tprerequisite2\n");
    for (const MASTER_SKILL_TOOLTIP& t : g_MasterSkillTooltip) {
        if (t.skill == 0) break;
        std::printf("%d\t%u\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", t.skill, t.classMask, FromClientText(t.levelLine).c_str(),
                    FromClientText(t.description).c_str(), FromClientText(t.costLine).c_str(),
                    FromClientText(t.parentLine).c_str(), FromClientText(t.rowLine).c_str(),
                    FromClientText(t.prerequisite1Line).c_str(), FromClientText(t.prerequisite2Line).c_str());
    }
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("master_skills", BuildMasterSkills, DumpMasterSkills);

}  // namespace datakit
