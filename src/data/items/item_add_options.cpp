// Item add-options: the 16-byte record per item type of ItemAddOption.bmd and its option texts.
#include "data/items/item_add_options.h"

#include <cstring>

#include "data/items/item_table.h"
#include "data/record_writer.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "core/packet_reader.h"

// Keeps one add-option record per item type and builds the texts of its two options. LoadFromBytes
// decodes a copy of the file and fills the records from type 0 upwards, and lookups go through
// GetOption. The array has one more record than there are types; it stays zero and answers for
// types outside the table.
ItemAddOptioninfo* g_pItemAddOptioninfo = nullptr;

// Three groups of kind, spare byte and value word take 12 bytes, and the time makes 16.
// WriteAddOptionRecord must keep the same order.
void ReadAddOptionRecord(const uint8_t* bytes, ItemAddOptionRecord* out) {
    PacketReader r(bytes, ADD_OPTION_RECORD_FILE_SIZE);
    out->primaryKind = r.Byte();
    out->unused1 = r.Byte();
    out->primaryValue = r.Word();
    out->option1Kind = r.Byte();
    out->unused5 = r.Byte();
    out->option1Value = r.Word();
    out->option2Kind = r.Byte();
    out->unused9 = r.Byte();
    out->option2Value = r.Word();
    out->time = r.Int();
}

void WriteAddOptionRecord(const ItemAddOptionRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, ADD_OPTION_RECORD_FILE_SIZE);
    w.Byte(in.primaryKind);
    w.Byte(in.unused1);
    w.Word(in.primaryValue);
    w.Byte(in.option1Kind);
    w.Byte(in.unused5);
    w.Word(in.option1Value);
    w.Byte(in.option2Kind);
    w.Byte(in.unused9);
    w.Word(in.option2Value);
    w.Dword(static_cast<uint32_t>(in.time));
}

// Zero is the empty form: kind 0 gives no text and a primary value of 0.
ItemAddOptioninfo::ItemAddOptioninfo() { std::memset(m_Records, 0, sizeof m_Records); }

void ItemAddOptioninfo::LoadFromBytes(const uint8_t* data, size_t size) {
    const size_t blockSize = MAX_ITEM_TYPES * ADD_OPTION_RECORD_FILE_SIZE;
    // Cutting the input to the block size keeps the loop below off the spare record at the end of
    // the array.
    std::vector<uint8_t> block(data, data + (size < blockSize ? size : blockSize));
    Xor3ByteKey(block.data(), static_cast<int>(block.size()));
    size_t records = block.size() / ADD_OPTION_RECORD_FILE_SIZE;
    for (size_t i = 0; i < records; ++i) ReadAddOptionRecord(block.data() + i * ADD_OPTION_RECORD_FILE_SIZE, &m_Records[i]);
}

const ItemAddOptionRecord& ItemAddOptioninfo::GetOption(int type) const {
    if (type < 0 || type >= MAX_ITEM_TYPES) return m_Records[MAX_ITEM_TYPES];
    return m_Records[type];
}

// Kinds 1 to 6 use texts 2184 to 2189, so kind 3 with value 50 puts 50 into text 2186. Kind 7 has
// a text without a number, and an unknown kind gives an empty string.
static std::string OptionText(int kind, int value) {
    if (kind >= 1 && kind <= 6) return FormatTextNumber(g_TextTable.GetText(2183 + kind), value);
    if (kind == 7) return FormatTextNumbers(g_TextTable.GetText(2190), nullptr, 0);
    if (kind == 8) return FormatTextNumber(g_TextTable.GetText(2191), value);
    return std::string();
}

// Appends exactly two lines, empty ones included, so the second option keeps its place when the
// first is missing.
void ItemAddOptioninfo::BuildOptionText(std::vector<std::string>& lines, int type) const {
    const ItemAddOptionRecord& r = GetOption(type);
    lines.push_back(OptionText(r.option1Kind, r.option1Value));
    lines.push_back(OptionText(r.option2Kind, r.option2Value));
}

ItemAddOptioninfo* CreateItemAddOptionInfo() {
    return CreateTableFromDataFile<ItemAddOptioninfo>("Data\\Local\\ItemAddOption.bmd", "Data\\Local\\ItemAddOption.bmd",
                                                      MAX_ITEM_TYPES * ADD_OPTION_RECORD_FILE_SIZE);
}

// Looks at the value alone, not at primaryKind. A type outside the table also gives 0, through the
// spare record.
int GetAddOptionValue(int type) { return g_pItemAddOptioninfo ? g_pItemAddOptioninfo->GetOption(type).primaryValue : 0; }
