// The recipe file, read field by field, block by block, and the manager's list queries.
#include "data/items/mix_recipes.h"

#include <cstring>

#include "core/packet_reader.h"
#include "data/record_writer.h"
#include "data/table_file.h"
#include "platform/paths.h"

VORN3A::CMixRecipeMgr g_MixRecipeMgr;

namespace VORN3A {

namespace {

const char* const MIX_FILE_VERSION_NOT_MATCHED = "%s - Version not matched.";

void ReadSource(PacketReader& r, MIX_RECIPE_ITEM& s) {
    s.TypeMin = r.Short();
    s.TypeMax = r.Short();
    s.LevelMin = r.Int();
    s.LevelMax = r.Int();
    s.OptionMin = r.Int();
    s.OptionMax = r.Int();
    s.DurabilityMin = r.Int();
    s.DurabilityMax = r.Int();
    s.CountMin = r.Int();
    s.CountMax = r.Int();
    s.RequiredFlags = r.Dword();
}

void WriteSource(RecordWriter& w, const MIX_RECIPE_ITEM& s) {
    w.Word(static_cast<uint16_t>(s.TypeMin));
    w.Word(static_cast<uint16_t>(s.TypeMax));
    for (int32_t v : {s.LevelMin, s.LevelMax, s.OptionMin, s.OptionMax, s.DurabilityMin, s.DurabilityMax, s.CountMin,
                      s.CountMax})
        w.Dword(static_cast<uint32_t>(v));
    w.Dword(s.RequiredFlags);
}

}  // namespace

void ReadMixRecipeRecord(const uint8_t* bytes, MIX_RECIPE& out) {
    PacketReader r(bytes, MIX_RECIPE_RECORD_SIZE);
    out.Index = r.Int();
    out.MixId = r.Int();
    for (int32_t& v : out.Name) v = r.Int();
    for (int32_t& v : out.Desc) v = r.Int();
    for (int32_t& v : out.Advice) v = r.Int();
    out.ResultWidth = r.Int();
    out.ResultHeight = r.Int();
    out.MinLevel = r.Int();
    out.ZenRule = r.Byte();
    r.Skip(3);
    out.Zen = r.Int();
    out.RateTokenCount = r.Int();
    for (MIX_RATE_TOKEN& t : out.RateTokens) {
        t.Op = r.Int();
        t.Value = r.Float();
    }
    out.MaxRate = r.Int();
    out.Kind = r.Byte();
    out.CharmsAllowed = r.Byte();
    out.SecondCharmsAllowed = r.Byte();
    r.Skip(1);
    for (MIX_RECIPE_ITEM& s : out.Sources) ReadSource(r, s);
    out.SourceCount = r.Int();
    // Counts are the file's: the lists behind them hold no more.
    if (out.RateTokenCount < 0) out.RateTokenCount = 0;
    if (out.RateTokenCount > MAX_MIX_RATE_TOKENS) out.RateTokenCount = MAX_MIX_RATE_TOKENS;
    if (out.SourceCount < 0) out.SourceCount = 0;
    if (out.SourceCount > MAX_MIX_SOURCES) out.SourceCount = MAX_MIX_SOURCES;
}

void WriteMixRecipeRecord(const MIX_RECIPE& in, uint8_t* bytes) {
    RecordWriter w(bytes, MIX_RECIPE_RECORD_SIZE);
    w.Dword(static_cast<uint32_t>(in.Index));
    w.Dword(static_cast<uint32_t>(in.MixId));
    for (int32_t v : in.Name) w.Dword(static_cast<uint32_t>(v));
    for (int32_t v : in.Desc) w.Dword(static_cast<uint32_t>(v));
    for (int32_t v : in.Advice) w.Dword(static_cast<uint32_t>(v));
    w.Dword(static_cast<uint32_t>(in.ResultWidth));
    w.Dword(static_cast<uint32_t>(in.ResultHeight));
    w.Dword(static_cast<uint32_t>(in.MinLevel));
    w.Byte(in.ZenRule);
    const uint8_t reserved[3] = {};
    w.Bytes(reserved, 3);
    w.Dword(static_cast<uint32_t>(in.Zen));
    w.Dword(static_cast<uint32_t>(in.RateTokenCount));
    for (const MIX_RATE_TOKEN& t : in.RateTokens) {
        w.Dword(static_cast<uint32_t>(t.Op));
        w.Float(t.Value);
    }
    w.Dword(static_cast<uint32_t>(in.MaxRate));
    w.Byte(in.Kind);
    w.Byte(in.CharmsAllowed);
    w.Byte(in.SecondCharmsAllowed);
    w.Byte(0);
    for (const MIX_RECIPE_ITEM& s : in.Sources) WriteSource(w, s);
    w.Dword(static_cast<uint32_t>(in.SourceCount));
}

std::vector<uint8_t> BuildMixRecipeFile(const std::vector<MIX_RECIPE> (&lists)[MIX_TYPE_COUNT]) {
    std::vector<uint8_t> out(MIX_RECIPE_HEADER_SIZE, 0);
    for (int t = 0; t < MIX_TYPE_COUNT; ++t) {
        const uint32_t n = static_cast<uint32_t>(lists[t].size());
        for (int b = 0; b < 4; ++b) out[static_cast<size_t>(t) * 4 + b] = static_cast<uint8_t>(n >> (8 * b));
    }
    Xor3ByteKey(out.data(), static_cast<int>(MIX_RECIPE_HEADER_SIZE));
    for (const std::vector<MIX_RECIPE>& list : lists)
        for (const MIX_RECIPE& m : list) {
            uint8_t record[MIX_RECIPE_RECORD_SIZE];
            WriteMixRecipeRecord(m, record);
            Xor3ByteKey(record, static_cast<int>(sizeof record));
            out.insert(out.end(), record, record + sizeof record);
        }
    return out;
}

const MIX_RECIPE* CMixRecipes::GetRecipe(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_Recipes[static_cast<size_t>(index)];
}

MixFileResult CMixRecipeMgr::LoadFromBytes(const uint8_t* data, size_t size) {
    for (CMixRecipes& list : m_Recipes) list.Clear();
    size_t pos = 0;
    bool atEnd = false;
    // A block read past the end marks the end; only the bytes the file held are unscrambled, the
    // rest stays zero.
    auto readBlock = [&](uint8_t* block, size_t length) {
        std::memset(block, 0, length);
        const size_t take = size - pos < length ? size - pos : length;
        if (take) std::memcpy(block, data + pos, take);
        pos += take;
        if (take < length) atEnd = true;
        Xor3ByteKey(block, static_cast<int>(take));
    };
    uint8_t header[MIX_RECIPE_HEADER_SIZE];
    readBlock(header, sizeof header);
    PacketReader counts(header, sizeof header);
    uint8_t record[MIX_RECIPE_RECORD_SIZE];
    for (CMixRecipes& list : m_Recipes) {
        const int32_t count = counts.Int();
        if (atEnd || count > MAX_MIX_RECIPES_PER_TYPE) {
            for (CMixRecipes& l : m_Recipes) l.Clear();
            return MixFileResult::VersionNotMatched;
        }
        for (int32_t i = 0; i < count; ++i) {
            readBlock(record, sizeof record);
            MIX_RECIPE recipe;
            ReadMixRecipeRecord(record, recipe);
            list.Add(recipe);
        }
    }
    return MixFileResult::Loaded;
}

bool CMixRecipeMgr::OpenRecipeFile(const char* fileName) {
    for (CMixRecipes& list : m_Recipes) list.Clear();
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes(fileName, file)) {
        ReportTableFileFailure(TABLE_FILE_NOT_EXIST, fileName);
        return false;
    }
    if (LoadFromBytes(file.data(), file.size()) != MixFileResult::Loaded) {
        ReportTableFileFailure(MIX_FILE_VERSION_NOT_MATCHED, fileName);
        return false;
    }
    return true;
}

int CMixRecipeMgr::GetMixInventoryType() const {
    static const int kCodes[MIX_TYPE_COUNT] = {3, 3, 3, 3, 5, 7, 8, 6, 9, 10, 11, 12, 13, 14};
    return m_iMixType >= 0 && m_iMixType < MIX_TYPE_COUNT ? kCodes[m_iMixType] : 3;
}

const CMixRecipes* CMixRecipeMgr::GetRecipes(int mixType) const {
    return mixType >= 0 && mixType < MIX_TYPE_COUNT ? &m_Recipes[mixType] : nullptr;
}

CMixRecipes* CMixRecipeMgr::GetRecipes(int mixType) {
    return mixType >= 0 && mixType < MIX_TYPE_COUNT ? &m_Recipes[mixType] : nullptr;
}

const char* MixRecipeFileFor(const char* groupName) {
    return groupName && std::strcmp(groupName, "FINAL") == 0 ? "Data\\Local\\Mix2.bmd" : "Data\\Local\\Mix.bmd";
}

}  // namespace VORN3A
