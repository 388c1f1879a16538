// The skill table: its loader from Skill.bmd and the skill number predicates.
#include "data/skill_table.h"

#include <vector>

#include "data/record_writer.h"
#include "data/table_file.h"
#include "core/packet_reader.h"

// Holds the skill table and converts its 88-byte file records to and from SkillInfo. The array
// must be allocated before LoadSkillTable runs, since the loader only fills it. Later reads go
// through SkillInfoOf, which lets callers skip their own range and null checks.
SkillInfo* g_SkillInfo = nullptr;

// The reader has no offsets, so each call moves on by the size of its field and the order of the
// lines is the file layout. The unused fields must be read as well, or everything after them would
// shift: requiredAgility is found at byte 80 only because unused78 was taken first.
void ReadSkillInfoRecord(const uint8_t* bytes, SkillInfo* out) {
    PacketReader r(bytes, SKILL_INFO_FILE_SIZE);
    r.Text(out->name, sizeof out->name, 32);
    out->requiredLevel = r.Word();
    out->damage = r.Word();
    out->manaCost = r.Word();
    out->abilityCost = r.Word();
    out->distance = r.Dword();
    out->coolDown = r.Int();
    out->energyFactor = r.Int();
    out->requiredCommand = r.Word();
    out->setOptionKind = r.Byte();
    out->useKind = r.Byte();
    out->baseSkill = r.Int();
    out->requiredCount = r.Byte();
    r.Bytes(out->guildRankFlags, 3);
    r.Bytes(out->classFlags, 7);
    out->treeRow = r.Byte();
    out->iconIndex = r.Word();
    out->skillType = r.Byte();
    out->unused75 = r.Byte();
    out->requiredStrength = r.Word();
    out->unused78 = r.Word();
    out->requiredAgility = r.Word();
    r.Bytes(out->unused82, 3);
    out->treeGroup = r.Byte();
    out->buffNumber = r.Word();
}

// Must mirror ReadSkillInfoRecord field by field. The unused fields are written back, so their
// values survive a read and a write. The name keeps at most 31 bytes and is padded with zeros to
// 32.
void WriteSkillInfoRecord(const SkillInfo& in, uint8_t* bytes) {
    RecordWriter w(bytes, SKILL_INFO_FILE_SIZE);
    w.Text(in.name, 32);
    w.Word(in.requiredLevel);
    w.Word(in.damage);
    w.Word(in.manaCost);
    w.Word(in.abilityCost);
    w.Dword(in.distance);
    w.Dword(static_cast<uint32_t>(in.coolDown));
    w.Dword(static_cast<uint32_t>(in.energyFactor));
    w.Word(in.requiredCommand);
    w.Byte(in.setOptionKind);
    w.Byte(in.useKind);
    w.Dword(static_cast<uint32_t>(in.baseSkill));
    w.Byte(in.requiredCount);
    w.Bytes(in.guildRankFlags, 3);
    w.Bytes(in.classFlags, 7);
    w.Byte(in.treeRow);
    w.Word(in.iconIndex);
    w.Byte(in.skillType);
    w.Byte(in.unused75);
    w.Word(in.requiredStrength);
    w.Word(in.unused78);
    w.Word(in.requiredAgility);
    w.Bytes(in.unused82, 3);
    w.Byte(in.treeGroup);
    w.Word(in.buffNumber);
}

bool LoadSkillTable(const char* fileName) {
    // The trailing 4-byte field is read and not compared.
    SkillInfo* table = g_SkillInfo;
    if (!LoadScrambledRecords(fileName, MAX_SKILLS, SKILL_INFO_FILE_SIZE, DescrambleRecord,
                              [table](int n, const uint8_t* rec) {
                                  // With no array the file is still read and its records are
                                  // dropped; the function then answers false.
                                  if (table) ReadSkillInfoRecord(rec, &table[n]);
                              },
                              4))
        return false;
    return table != nullptr;
}

bool IsValidSkill(int number) { return number >= 0 && number < MAX_SKILLS; }

// The fallback record is static, so the reference stays valid after the return. Its zero
// energyFactor makes an unknown skill look like one that needs no energy.
const SkillInfo& SkillInfoOf(int number) {
    static const SkillInfo kNone{};
    return g_SkillInfo && IsValidSkill(number) ? g_SkillInfo[number] : kNone;
}

bool IsSkillOfType(int number, int type) {
    // Without this test the zeroed fallback record would make any invalid number count as type 0.
    if (!IsValidSkill(number) || !g_SkillInfo) return false;
    // The byte is compared as signed, so a stored 255 matches type -1.
    return static_cast<int8_t>(SkillInfoOf(number).skillType) == type;
}

bool IsSkillType3(int number) { return IsSkillOfType(number, 3); }
bool IsSkillType1(int number) { return IsSkillOfType(number, 1); }

// The division comes last and drops the fraction. Level 50 with factor 33 gives 1650: 66 + 10 = 76
// for class 1, 49 + 20 = 69 for skills 223 and 224, and 66 + 20 = 86 for the rest.
int GetSkillEnergyRequirement(int number, int baseClass) {
    if (!IsValidSkill(number) || !g_SkillInfo) return 0;
    const SkillInfo& s = SkillInfoOf(number);
    if (s.energyFactor == 0) return 0;
    // The factor comes from the file: the product is taken in 64 bits and the result cut to int.
    const int64_t base = int64_t{s.requiredLevel} * s.energyFactor;
    // Base class 1 has its own rule for every skill, the two skills with the smaller factor included.
    if (baseClass == 1) return static_cast<int>(base * 4 / 100 + 10);
    if (number == 223 || number == 224) return static_cast<int>(base * 3 / 100 + 20);
    return static_cast<int>(base * 4 / 100 + 20);
}
