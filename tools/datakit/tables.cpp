// datakit families "texts", "items", "skills": Text.bmd, Item.bmd and Skill.bmd from their sources.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/items/item_table.h"
#include "data/skill_table.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

// ---- Text.bmd
std::vector<uint8_t> datakit::TextFileBytes(const BuildContext& ctx) {
    // The magic goes in low byte first, the same order AppendU32 uses for the numbers after it.
    std::vector<uint8_t> out = {static_cast<uint8_t>(TEXT_FILE_MAGIC & 0xFF), static_cast<uint8_t>(TEXT_FILE_MAGIC >> 8)};
    auto rows = ReadSampleTable(ctx.sampleDir + "/texts.txt");
    // The count can be written ahead of the entries because the loop drops no row: one without a
    // text column still becomes an entry, of length 0.
    AppendU32(out, static_cast<uint32_t>(rows.size()));
    for (const auto& row : rows) {
        // Escapes are resolved first and the code page conversion comes last, so the length
        // written below counts the bytes really stored. A Korean syllable takes three bytes in
        // UTF-8 but two in code page 949.
        std::string text = ToClientText(Unescape(row.size() > 1 ? row[1] : ""));
        AppendU32(out, static_cast<uint32_t>(Num(row, 0)));
        AppendU32(out, static_cast<uint32_t>(text.size()));
        std::vector<uint8_t> bytes(text.begin(), text.end());
        // Applying the client's descrambling to plain text scrambles it. Each text is handled by
        // itself, and its number and length stay readable in front of it.
        CTextTable::DescrambleText(bytes.data(), static_cast<int>(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

namespace {

// Converts before copying because cap counts client bytes, not UTF-8 ones. A longer name is cut to
// cap - 1 bytes, and the result always ends in a zero.
void CopyName(char* out, size_t cap, const std::string& utf8) {
    std::string t = ToClientText(utf8);
    std::snprintf(out, cap, "%s", t.c_str());
}

// The bytes are made in a function of their own, so other code can get the same table without
// writing a file.
bool BuildTexts(const BuildContext& ctx) { return WriteOut(ctx, "Data\\Local\\Text.bmd", TextFileBytes(ctx)); }

// Parses the bytes it is handed, while the item and skill dumps let the client's loader read the
// path again.
DumpResult DumpTexts(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "Text.bmd")) return DumpResult::NotMine;
    CTextTable table;
    // Every country's texts: the dump shows the file, not what one edition keeps.
    if (!table.LoadFromBytes(bytes.data(), bytes.size(), 0xFFFFFFFFu))
        return Refused(path, "no text table (wrong head or shorter than its texts)");
    std::printf("# number\ttext\n");
    // Escaping keeps a text with line breaks or tabs on one output line, in the number and text
    // columns that TextFileBytes reads.
    for (const auto& e : table.Entries()) std::printf("%d\t%s\n", e.first, Escape(FromClientText(e.second)).c_str());
    return DumpResult::Printed;
}

}  // namespace

// ---- Item.bmd
std::vector<uint8_t> datakit::ItemFileBytes(const BuildContext& ctx) {
    // One slot for each possible item type. Rows are placed by their type, so the order of the
    // source does not matter, and a type without a row stays all zero but is still written to the
    // file.
    std::vector<ItemInfo> table(MAX_ITEM_TYPES);
    std::memset(table.data(), 0, table.size() * sizeof(ItemInfo));
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/items.txt")) {
        // Column 29 is the last one read below, so a shorter row is passed over whole instead of
        // being filled in by halves.
        if (r.size() < 30) continue;
        // The dump splits the type again with / and % by the same group size. An index at or above
        // ITEM_GROUP_SIZE would therefore land in a later group. If two rows give the same type,
        // the later one replaces the fields of the earlier.
        const long type = Num(r, 0) * ITEM_GROUP_SIZE + Num(r, 1);
        // Checked while still a long, before it serves as an index, so negative numbers are caught
        // as well.
        if (type < 0 || type >= MAX_ITEM_TYPES) continue;
        ItemInfo& i = table[type];
        CopyName(i.name, sizeof i.name, r[2]);
        i.twoHanded = static_cast<int16_t>(Num(r, 3));
        i.itemLevel = static_cast<uint16_t>(Num(r, 4));
        i.equipSlot = static_cast<uint16_t>(Num(r, 5));
        i.skillNumber = static_cast<int16_t>(Num(r, 6));
        i.width = static_cast<uint8_t>(Num(r, 7));
        i.height = static_cast<uint8_t>(Num(r, 8));
        // The casts keep only the low bits and do not clamp: 300 in a byte field is stored as 44.
        // Source values must fit the field they go to.
        i.minDamage = static_cast<uint8_t>(Num(r, 9));
        i.maxDamage = static_cast<uint8_t>(Num(r, 10));
        i.defenseRate = static_cast<uint8_t>(Num(r, 11));
        i.defense = static_cast<uint8_t>(Num(r, 12));
        i.magicDefense = static_cast<uint8_t>(Num(r, 13));
        i.attackSpeed = static_cast<int8_t>(Num(r, 14));
        i.walkSpeed = static_cast<uint8_t>(Num(r, 15));
        i.durability = static_cast<uint8_t>(Num(r, 16));
        i.magicDurability = static_cast<uint8_t>(Num(r, 17));
        i.magicPower = static_cast<uint8_t>(Num(r, 18));
        i.requiredStrength = static_cast<uint16_t>(Num(r, 19));
        i.requiredAgility = static_cast<uint16_t>(Num(r, 20));
        i.requiredEnergy = static_cast<uint16_t>(Num(r, 21));
        i.requiredVitality = static_cast<uint16_t>(Num(r, 22));
        i.requiredCommand = static_cast<uint16_t>(Num(r, 23));
        i.requiredLevel = static_cast<uint16_t>(Num(r, 24));
        i.value = static_cast<uint16_t>(Num(r, 25));
        i.fixedPrice = static_cast<uint32_t>(Num(r, 26));
        i.setStatKind = static_cast<uint8_t>(Num(r, 27));
        // Seven digits, one byte each; Digits fills a shorter string up with zeros.
        Digits(r[28], i.classGrade, 7);
        Digits(r[29], i.resistance, 7);
    }
    // The file's record size counts here, not sizeof(ItemInfo); WriteItemInfoRecord turns the one
    // layout into the other.
    std::vector<uint8_t> out(MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE);
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) WriteItemInfoRecord(table[t], out.data() + t * ITEM_INFO_FILE_SIZE);
    // Scrambling has to come before the checksum, which is taken over the bytes as they are
    // stored. The last argument selects the item key.
    ScrambleRecords(out, 0, ITEM_INFO_FILE_SIZE, MAX_ITEM_TYPES, true);
    // The checksum is worked out before AppendU32 makes the block longer, so it covers the records
    // and not its own four bytes.
    AppendU32(out, ComputeFileChecksum(out.data(), static_cast<uint32_t>(out.size()), ITEM_FILE_CHECKSUM_KEY));
    return out;
}

namespace {

bool BuildItems(const BuildContext& ctx) { return WriteOut(ctx, "Data\\Local\\Item.bmd", ItemFileBytes(ctx)); }

DumpResult DumpItems(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "Item.bmd")) return DumpResult::NotMine;
    bool ok = false;
    // The loader fills whatever g_ItemInfo points at, so it is given a table of this call's own
    // and the client's global is put back afterwards.
    const std::vector<ItemInfo> table = LoadIntoOwnTable(g_ItemInfo, MAX_ITEM_TYPES, LoadItemTable, path, &ok);
    if (!ok) return Refused(path);
    std::printf("# group\tindex\tname\ttwoHanded\titemLevel\tequipSlot\tskillNumber\twidth\theight\tminDamage\tmaxDamage\t"
                "defenseRate\tdefense\tmagicDefense\tattackSpeed\twalkSpeed\tdurability\tmagicDurability\tmagicPower\t"
                "requiredStrength\trequiredAgility\trequiredEnergy\trequiredVitality\trequiredCommand\trequiredLevel\t"
                "value\tfixedPrice\tsetStatKind\tclassGrade\tresistance\n");
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
        const ItemInfo& i = table[t];
        // An empty name marks an unused slot. A record with values but no name is not printed
        // either.
        if (!i.name[0]) continue;
        // The columns stand in the order ItemFileBytes reads them, 0 to 29, so the printed table
        // can serve as a source again. A change to one needs the same change in the other and in
        // the heading above.
        std::printf("%d\t%d\t%s\t%d\t%u\t%u\t%d\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%d\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%u\t%s\t%s\n",
                    t / ITEM_GROUP_SIZE, t % ITEM_GROUP_SIZE, FromClientText(i.name).c_str(), i.twoHanded, i.itemLevel,
                    i.equipSlot, i.skillNumber, i.width, i.height, i.minDamage, i.maxDamage, i.defenseRate, i.defense,
                    i.magicDefense, i.attackSpeed, i.walkSpeed, i.durability, i.magicDurability, i.magicPower,
                    i.requiredStrength, i.requiredAgility, i.requiredEnergy, i.requiredVitality, i.requiredCommand,
                    i.requiredLevel, i.value, i.fixedPrice, i.setStatKind, DigitsText(i.classGrade, 7).c_str(),
                    DigitsText(i.resistance, 7).c_str());
    }
    return DumpResult::Printed;
}

// ---- Skill.bmd
bool BuildSkills(const BuildContext& ctx) {
    // Works like the item table: zeroed slots, filled by skill number, all of them written whether
    // a row named them or not.
    std::vector<SkillInfo> table(MAX_SKILLS);
    std::memset(table.data(), 0, table.size() * sizeof(SkillInfo));
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/skills.txt")) {
        // Column 22 is the last one read, so a row needs 23.
        if (r.size() < 23) continue;
        const long n = Num(r, 0);
        // Keeps the skill number inside the table before it is used as an index.
        if (n < 0 || n >= MAX_SKILLS) continue;
        SkillInfo& s = table[n];
        CopyName(s.name, sizeof s.name, r[1]);
        s.requiredLevel = static_cast<uint16_t>(Num(r, 2));
        s.damage = static_cast<uint16_t>(Num(r, 3));
        s.manaCost = static_cast<uint16_t>(Num(r, 4));
        s.abilityCost = static_cast<uint16_t>(Num(r, 5));
        s.distance = static_cast<uint32_t>(Num(r, 6));
        s.coolDown = static_cast<int32_t>(Num(r, 7));
        s.energyFactor = static_cast<int32_t>(Num(r, 8));
        s.requiredCommand = static_cast<uint16_t>(Num(r, 9));
        s.setOptionKind = static_cast<uint8_t>(Num(r, 10));
        s.useKind = static_cast<uint8_t>(Num(r, 11));
        s.baseSkill = static_cast<int32_t>(Num(r, 12));
        s.requiredCount = static_cast<uint8_t>(Num(r, 13));
        // The flag columns are digit strings, three places here and seven in the next. Leading
        // zeros count, since each digit belongs to its position.
        Digits(r[14], s.guildRankFlags, 3);
        Digits(r[15], s.classFlags, 7);
        s.treeRow = static_cast<uint8_t>(Num(r, 16));
        s.iconIndex = static_cast<uint16_t>(Num(r, 17));
        s.skillType = static_cast<uint8_t>(Num(r, 18));
        s.requiredStrength = static_cast<uint16_t>(Num(r, 19));
        s.requiredAgility = static_cast<uint16_t>(Num(r, 20));
        s.treeGroup = static_cast<uint8_t>(Num(r, 21));
        s.buffNumber = static_cast<uint16_t>(Num(r, 22));
    }
    std::vector<uint8_t> out(MAX_SKILLS * SKILL_INFO_FILE_SIZE);
    for (int n = 0; n < MAX_SKILLS; ++n) WriteSkillInfoRecord(table[n], out.data() + n * SKILL_INFO_FILE_SIZE);
    // Skill records take the general record key, not the item key.
    ScrambleRecords(out, 0, SKILL_INFO_FILE_SIZE, MAX_SKILLS, false);
    AppendU32(out, 0);  // read and not compared by the client
    return WriteOut(ctx, "Data\\Local\\Skill.bmd", out);
}

// The bytes parameter is unused, as in DumpItems, because LoadSkillTable opens the path itself.
DumpResult DumpSkills(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "Skill.bmd")) return DumpResult::NotMine;
    bool ok = false;
    const std::vector<SkillInfo> table = LoadIntoOwnTable(g_SkillInfo, MAX_SKILLS, LoadSkillTable, path, &ok);
    if (!ok) return Refused(path);
    std::printf("# number\tname\trequiredLevel\tdamage\tmanaCost\tabilityCost\tdistance\tcoolDown\tenergyFactor\t"
                "requiredCommand\tsetOptionKind\tuseKind\tbaseSkill\trequiredCount\tguildRankFlags\tclassFlags\ttreeRow\t"
                "iconIndex\tskillType\trequiredStrength\trequiredAgility\ttreeGroup\tbuffNumber\n");
    for (int n = 0; n < MAX_SKILLS; ++n) {
        const SkillInfo& s = table[n];
        // Slots without a name count as empty, so the output lists only named skills and its
        // numbers may have gaps.
        if (!s.name[0]) continue;
        // Same column order as BuildSkills reads, 0 to 22. The two digit strings must keep the
        // lengths 3 and 7 used there.
        std::printf("%d\t%s\t%u\t%u\t%u\t%u\t%u\t%d\t%d\t%u\t%u\t%u\t%d\t%u\t%s\t%s\t%u\t%u\t%u\t%u\t%u\t%u\t%u\n", n,
                    FromClientText(s.name).c_str(), s.requiredLevel, s.damage, s.manaCost, s.abilityCost, s.distance,
                    s.coolDown, s.energyFactor, s.requiredCommand, s.setOptionKind, s.useKind, s.baseSkill,
                    s.requiredCount, DigitsText(s.guildRankFlags, 3).c_str(), DigitsText(s.classFlags, 7).c_str(),
                    s.treeRow, s.iconIndex, s.skillType, s.requiredStrength, s.requiredAgility, s.treeGroup,
                    s.buffNumber);
    }
    return DumpResult::Printed;
}

}  // namespace

// Each registration ties a family name to its build and dump functions. The dump functions decide
// by file name whether a path is theirs.
DATAKIT_REGISTER("texts", BuildTexts, DumpTexts);
DATAKIT_REGISTER("items", BuildItems, DumpItems);
DATAKIT_REGISTER("skills", BuildSkills, DumpSkills);
