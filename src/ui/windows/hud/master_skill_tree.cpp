// The master skill tree files (512 records each, scrambled one by one, with a checksum over the block),
// the master experience table, the window's key handler and the tooltip line adder.
#include "ui/windows/hud/master_skill_tree.h"

#include <cstring>
#include <vector>

#include "characters/upcalls.h"
#include "core/constants/data_keys.h"
#include "core/error_report.h"
#include "core/packet_reader.h"
#include "data/hero_attributes.h"
#include "data/text_format.h"
#include "data/items/tooltip_lines.h"
#include "data/table_file.h"
#include "assets/upcalls.h"
#include "data/upcalls.h"
#include "platform/paths.h"
#include "assets/sound_effects.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

// Fills two global tables from scrambled files and computes the master experience curve. Both
// loaders clear their table, get a verified and descrambled block from the shared reader, then
// unpack it field by field. The window object is separate from these tables: it is built on the
// first call of its accessor, and its constructor fills the experience table. The tooltip adder
// keeps no state of its own and hands the running line number back to its caller.
MASTER_SKILL_TREE_DATA g_MasterSkillTreeData[MASTER_SKILL_RECORDS];
MASTER_SKILL_TOOLTIP g_MasterSkillTooltip[MASTER_SKILL_RECORDS];

bool ReadMasterSkillBlock(const char* path, size_t recordSize, std::vector<uint8_t>& block) {
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes(path, file)) {
        ReportTableFileFailure(TABLE_FILE_NOT_EXIST, path);
        return false;
    }
    const size_t size = MASTER_SKILL_RECORDS * recordSize;
    // The file needs all 512 records plus the 4-byte checksum, so a tree file has at least 512 *
    // 24 + 4 = 12292 bytes. Bytes after that are ignored.
    if (file.size() < size + 4) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, path);
        return false;
    }
    PacketReader r(file.data() + size, 4);
    const uint32_t stored = r.Dword();
    // The checksum covers the bytes as stored, still scrambled, so it has to be compared before
    // the key is applied below.
    if (ComputeFileChecksum(file.data(), static_cast<uint32_t>(size), MASTER_SKILL_FILE_CHECKSUM_KEY) != stored) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, path);
        return false;
    }
    // The caller's block is written only after every check has passed; the checksum itself is left
    // out.
    block.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    // The key starts again at every record.
    for (int i = 0; i < MASTER_SKILL_RECORDS; ++i) Xor3ByteKey(block.data() + i * recordSize, static_cast<int>(recordSize));
    return true;
}

namespace {

void ReadText(PacketReader& r, char* out, size_t size) {
    r.Bytes(out, size);
    // A field may fill its whole width in the file, so the last byte is given up for the
    // terminator: a 64-byte field shows at most 63 characters.
    out[size - 1] = '\0';
}

}  // namespace

void CNewUIMasterSkillTree::LoadTreeData(const char* path) {
    // Cleared before reading, so after a failed load the first position is 0 and scans of the
    // table stop at once.
    std::memset(g_MasterSkillTreeData, 0, sizeof(g_MasterSkillTreeData));
    std::vector<uint8_t> block;
    if (!ReadMasterSkillBlock(path, MASTER_SKILL_TREE_RECORD_SIZE, block)) return;
    PacketReader r(block.data(), block.size());
    for (MASTER_SKILL_TREE_DATA& d : g_MasterSkillTreeData) {
        // The reads follow the file's field order and must add up to the record size: 2 + 2 + 4 *
        // 1 + 3 * 4 + 4 = 24 bytes. A changed width here would shift every later record.
        d.position = r.Word();
        d.classMask = r.Word();
        d.tree = r.Byte();
        d.cost = r.Byte();
        d.maxLevel = r.Byte();
        d.arrow = r.Byte();
        d.prerequisite1 = r.Int();
        d.prerequisite2 = r.Int();
        d.skill = r.Int();
        d.value = r.Float();
    }
}

void CNewUIMasterSkillTree::LoadTooltipData(const char* path) {
    std::memset(g_MasterSkillTooltip, 0, sizeof(g_MasterSkillTooltip));
    std::vector<uint8_t> block;
    if (!ReadMasterSkillBlock(path, MASTER_SKILL_TOOLTIP_RECORD_SIZE, block)) return;
    PacketReader r(block.data(), block.size());
    for (MASTER_SKILL_TOOLTIP& t : g_MasterSkillTooltip) {
        // These fields take 4 + 2 + 64 + 256 + 32 + 3 * 64 + 66 = 616 bytes, the record size, so
        // the array sizes in the struct are part of the file format.
        t.skill = r.Int();
        t.classMask = r.Word();
        ReadText(r, t.levelLine, sizeof(t.levelLine));
        ReadText(r, t.description, sizeof(t.description));
        ReadText(r, t.costLine, sizeof(t.costLine));
        ReadText(r, t.parentLine, sizeof(t.parentLine));
        ReadText(r, t.rowLine, sizeof(t.rowLine));
        ReadText(r, t.prerequisite1Line, sizeof(t.prerequisite1Line));
        ReadText(r, t.prerequisite2Line, sizeof(t.prerequisite2Line));
    }
}

// The start-up loader's names for the two loads (datakit reads the files through the class's own).
void CNewUIMasterSkillTree::BuildExpTable() {
    const auto f = [](uint64_t n) { return 10 * (n + 409) * (n + 400) * (n + 400) + 1000 * (n + 154) * (n + 145) * (n + 145); };
    const uint64_t f0 = f(0);
    m_ExpTable[0] = 0;
    for (uint64_t n = 1; n < MASTER_EXP_TABLE_SIZE; ++n) {
        // Subtracting f(0) makes the curve start at zero. For n = 1 this is (3963264100 -
        // 3892250000) / 2 = 35507050.
        const uint64_t e = (f(n) - f0) / 2;
        if (n <= 200) {
            m_ExpTable[n] = e;
        } else {
            // Above level 200 a factor grows with the square of the distance: 1.12 at level 300,
            // where d = 100. It starts close to 1, so the curve has no jump at 201.
            const double d = static_cast<double>(n - 200);
            m_ExpTable[n] = static_cast<uint64_t>(static_cast<double>(e) * (d * d * 1.2 / 100000 + 1.0));
        }
    }
}

CNewUIMasterSkillTree* GetNewUIMasterSkillTree() {
    static CNewUIMasterSkillTree s_Window;
    return &s_Window;
}

void LoadMasterSkillTreeData(const char* path) { CNewUIMasterSkillTree::LoadTreeData(path); }
void LoadMasterSkillTooltip(const char* path) { CNewUIMasterSkillTree::LoadTooltipData(path); }

int AddTooltipLines(const char* text, int mode, int line, int colour, int bold, bool doublePercent) {
    if (!text) return line;
    // Only modes 0 and 1 have a wrap width; with another mode, as with null text, no line is added
    // and the number comes back unchanged.
    const int width = mode == 0 ? 150 : mode == 1 ? 200 : 0;
    if (width == 0) return line;
    char lines[10][256] = {};
    const int count = WrapTextLines(&lines[0][0], 10, 256, text, width, true, '#');
    for (int i = 0; i < count; ++i) {
        // A line prints as a format with no values: only "%%" turns into "%", and doubling first keeps
        // the text as it stands.
        const std::string shown = doublePercent ? std::string(lines[i]) : FormatTextNumbers(lines[i], nullptr, 0);
        PutTooltipLine(&line, shown, colour, bold);
    }
    return line;
}

bool HasMasterSkill(int skill) { return GetNewUIMasterSkillTree()->IsLearned(skill); }

bool CNewUIMasterSkillTree::UpdateKeyEvent() {
    constexpr int VK_ESCAPE = 27, kKeyA = 0x41;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // False is returned only when a key really closed the window; a hidden window leaves Esc and A
    // to others.
    if (!ui->IsVisible(GetInterfaceId()) || !(IsKeyPressed(VK_ESCAPE) || IsKeyPressed(kKeyA))) return true;
    ui->Hide(GetInterfaceId());
    PlaySoundEffect(25);
    return false;
}
