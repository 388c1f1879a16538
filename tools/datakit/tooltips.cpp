// datakit family "tooltips": Data\Local\TooltipItem.bmd, TooltipLevel.bmd and TooltipText.bmd.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/table_file.h"
#include "data/items/tooltip_tables.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

namespace {

// Builds the three tooltip tables from tab-separated sources and prints them back. Each accepted
// row fills a zeroed record that is written to the next free slot of a fixed-size block, and
// Finish scrambles the block and adds its checksum. A dump goes the other way: ItemTooltipTables
// loads the file, its map is built, and the map's records are printed. ParseLines and LinesText
// are the two directions of the comma list of id:colour:bold entries. ParseLines leaves the slots
// it does not fill untouched, so the caller must clear the record first.
void ParseLines(const std::vector<std::string>& row, size_t column, TooltipLineEntry* lines, int max) {
    if (row.size() <= column) return;
    const std::string& s = row[column];
    int n = 0;
    size_t pos = 0;
    // Entries beyond max are dropped, which keeps the writes inside the record's array.
    while (pos < s.size() && n < max) {
        size_t end = s.find(',', pos);
        if (end == std::string::npos) end = s.size();
        unsigned id = 0, colour = 0, bold = 0;
        // Only the id is required: "12:3" gives id 12, colour 3 and bold 0. A piece that does not
        // start with a number is passed over and uses up no slot.
        if (std::sscanf(s.substr(pos, end - pos).c_str(), "%u:%u:%u", &id, &colour, &bold) >= 1) {
            lines[n].textId = static_cast<uint16_t>(id);
            lines[n].colour = static_cast<uint8_t>(colour);
            lines[n].bold = static_cast<uint8_t>(bold);
            ++n;
        }
        // Steps over the comma. After the last entry this lies past the end of the string, which
        // ends the loop.
        pos = end + 1;
    }
}

std::string LinesText(const TooltipLineEntry* lines, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // An entry with all three values zero is how an unused slot looks, so it is left out of
        // the list.
        if (!lines[i].textId && !lines[i].colour && !lines[i].bold) continue;
        if (!out.empty()) out += ',';
        out += std::to_string(lines[i].textId) + ":" + std::to_string(lines[i].colour) + ":" +
               std::to_string(lines[i].bold);
    }
    return out;
}

// Records scrambled one by one, then the checksum of the block as stored.
std::vector<uint8_t> Finish(std::vector<uint8_t> block, int size, int count) {
    // The block came in by value, so the caller's copy stays plain.
    ScrambleRecords(block, 0, static_cast<size_t>(size), static_cast<size_t>(count), false);
    AppendU32(block, ComputeFileChecksum(block.data(), static_cast<uint32_t>(block.size()), ITEM_FILE_CHECKSUM_KEY));
    return block;
}

bool BuildTooltips(const BuildContext& ctx) {
    // Room for every record from the start, zeroed, so the file has the same size however few rows
    // the source holds.
    std::vector<uint8_t> items(static_cast<size_t>(TOOLTIP_ITEM_RECORDS) * TOOLTIP_ITEM_RECORD_SIZE, 0);
    int n = 0;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/tooltip_items.txt")) {
        // The line list in column 8 may be missing, hence 8 columns and not 9. Rows that do not
        // fit the table any more are ignored.
        if (r.size() < 8 || n >= TOOLTIP_ITEM_RECORDS) continue;
        TooltipItemRecord rec;
        // Clears the line slots and the bytes behind the title as well, so no leftover memory can
        // reach the file.
        std::memset(&rec, 0, sizeof rec);
        rec.group = static_cast<uint16_t>(Num(r, 0));
        rec.index = static_cast<uint16_t>(Num(r, 1));
        // The title is converted first and then cut to the field's size, with a closing zero.
        std::snprintf(rec.title, sizeof rec.title, "%s", ToClientText(r[2]).c_str());
        rec.titleColour = static_cast<uint8_t>(Num(r, 3));
        rec.titleBold = static_cast<uint8_t>(Num(r, 4));
        rec.noPrice = static_cast<int16_t>(Num(r, 5));
        rec.showLevel = static_cast<int16_t>(Num(r, 6));
        rec.levelBase = static_cast<int16_t>(Num(r, 7));
        ParseLines(r, 8, rec.lines, TOOLTIP_ITEM_LINES);
        // n moves on only for a row that was written, so records lie close together in source
        // order. Item.bmd differs: there the type decides the slot.
        WriteTooltipItemRecord(rec, items.data() + static_cast<size_t>(n++) * TOOLTIP_ITEM_RECORD_SIZE);
    }
    std::vector<uint8_t> levels(static_cast<size_t>(TOOLTIP_LEVEL_RECORDS) * TOOLTIP_LEVEL_RECORD_SIZE, 0);
    n = 0;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/tooltip_levels.txt")) {
        // The lines in column 4 are optional here too.
        if (r.size() < 4 || n >= TOOLTIP_LEVEL_RECORDS) continue;
        TooltipLevelRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.levelKey = static_cast<int16_t>(Num(r, 0));
        std::snprintf(rec.title, sizeof rec.title, "%s", ToClientText(r[1]).c_str());
        rec.titleColour = static_cast<uint8_t>(Num(r, 2));
        rec.titleBold = static_cast<uint8_t>(Num(r, 3));
        ParseLines(r, 4, rec.lines, TOOLTIP_LEVEL_LINES);
        WriteTooltipLevelRecord(rec, levels.data() + static_cast<size_t>(n++) * TOOLTIP_LEVEL_RECORD_SIZE);
    }
    std::vector<uint8_t> texts(static_cast<size_t>(TOOLTIP_TEXT_RECORDS) * TOOLTIP_TEXT_RECORD_SIZE, 0);
    n = 0;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/tooltip_texts.txt")) {
        if (r.size() < 3 || n >= TOOLTIP_TEXT_RECORDS) continue;
        TooltipTextRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.textId = static_cast<int16_t>(Num(r, 0));
        rec.formatCode = static_cast<int16_t>(Num(r, 1));
        // Only this table's text may hold escapes; the titles in the other two are taken as they
        // stand.
        std::snprintf(rec.text, sizeof rec.text, "%s", ToClientText(Unescape(r[2])).c_str());
        WriteTooltipTextRecord(rec, texts.data() + static_cast<size_t>(n++) * TOOLTIP_TEXT_RECORD_SIZE);
    }
    // The files are written in turn, and a failed one stops those after it.
    return WriteOut(ctx, "Data\\Local\\TooltipItem.bmd", Finish(items, TOOLTIP_ITEM_RECORD_SIZE, TOOLTIP_ITEM_RECORDS)) &&
           WriteOut(ctx, "Data\\Local\\TooltipLevel.bmd",
                    Finish(levels, TOOLTIP_LEVEL_RECORD_SIZE, TOOLTIP_LEVEL_RECORDS)) &&
           WriteOut(ctx, "Data\\Local\\TooltipText.bmd", Finish(texts, TOOLTIP_TEXT_RECORD_SIZE, TOOLTIP_TEXT_RECORDS));
}

// Each branch loads just the one table it prints, into an object that lives for this call.
DumpResult DumpTooltips(const std::string& path, const std::vector<unsigned char>&) {
    ItemTooltipTables t;
    if (IsFile(path, "TooltipItem.bmd")) {
        if (!t.LoadItemTable(path.c_str())) return Refused(path);
        // The map must be built after loading and before the loop, which walks the map and not the
        // raw records.
        t.BuildItemMap();
        std::printf("# group\tindex\ttitle\ttitleColour\ttitleBold\tnoPrice\tshowLevel\tlevelBase\tlines\n");
        for (const auto& [type, r] : t.ItemMap())
            std::printf("%u\t%u\t%s\t%u\t%u\t%d\t%d\t%d\t%s\n", r.group, r.index, FromClientText(r.title).c_str(),
                        r.titleColour, r.titleBold, r.noPrice, r.showLevel, r.levelBase,
                        LinesText(r.lines, TOOLTIP_ITEM_LINES).c_str());
        return DumpResult::Printed;
    }
    if (IsFile(path, "TooltipLevel.bmd")) {
        if (!t.LoadLevelTable(path.c_str())) return Refused(path);
        t.BuildLevelMap();
        std::printf("# levelKey\ttitle\ttitleColour\ttitleBold\tlines\n");
        for (const auto& [key, r] : t.LevelMap())
            std::printf("%d\t%s\t%u\t%u\t%s\n", r.levelKey, FromClientText(r.title).c_str(), r.titleColour, r.titleBold,
                        LinesText(r.lines, TOOLTIP_LEVEL_LINES).c_str());
        return DumpResult::Printed;
    }
    if (IsFile(path, "TooltipText.bmd")) {
        if (!t.LoadTextTable(path.c_str())) return Refused(path);
        t.BuildTextMap();
        std::printf("# textId\tformatCode\ttext\n");
        // Escaped to match the Unescape in the build, so a text of several lines stays one row.
        for (const auto& [id, r] : t.TextMap())
            std::printf("%d\t%d\t%s\n", r.textId, r.formatCode, Escape(FromClientText(r.text)).c_str());
        return DumpResult::Printed;
    }
    return DumpResult::NotMine;
}

}  // namespace

DATAKIT_REGISTER("tooltips", BuildTooltips, DumpTooltips);
