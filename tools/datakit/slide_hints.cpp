// datakit family "slide_hints": the slide-help hints of Data\Local\Slide.bmd (one scrambled block of
// the interval, the speed and five level brackets of hint texts) and their dump.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "ui/classic/slide_help.h"

namespace datakit {

namespace {

// Packs the hint rows into one zero-filled block of fixed size and reads such a block back. The
// block starts with the interval and the speed, four bytes each, followed by equal-sized brackets
// holding a threshold, a hint count and fixed text slots. PutU32 stores the numbers low byte
// first, and its caller must leave four bytes of room at the offset. The block is scrambled as a
// whole once filled; the dump applies the same call to undo that, then lets CSlideHelpMgr parse it
// and prints rows in the layout the builder reads.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool BuildSlideHints(const BuildContext& ctx) {
    std::vector<uint8_t> out(SLIDE_FILE_SIZE, 0);
    // Hints used so far in each bracket: the next free slot while reading, the stored count at the
    // end.
    int counts[SLIDE_BRACKETS] = {};
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/slide_hints.txt")) {
        if (r.size() < 3) continue;
        const long bracket = Num(r, 1);
        // A settings row carries the interval in the column where other rows have the bracket, so
        // it must be handled before the range check.
        if (r[0] == "settings") {
            float speed = std::stof(r[2]);
            uint32_t bits = 0;
            // The speed is stored as its raw float bits, not converted to an integer: 1.0 becomes
            // 0x3F800000.
            std::memcpy(&bits, &speed, 4);
            PutU32(out, 0, static_cast<uint32_t>(bracket));
            PutU32(out, 4, bits);
            continue;
        }
        if (bracket < 0 || bracket >= SLIDE_BRACKETS) {
            std::fprintf(stderr, "slide_hints: bracket %ld out of range\n", bracket);
            return false;
        }
        const size_t base = 8 + SLIDE_BRACKET_SIZE * static_cast<size_t>(bracket);
        if (r[0] == "bracket") {
            PutU32(out, base, static_cast<uint32_t>(Num(r, 2)));
        } else if (r[0] == "hint") {
            // Checked before the copy, because one more hint would land past the bracket's text
            // slots.
            if (counts[bracket] == SLIDE_HINTS_PER_BRACKET) {
                std::fprintf(stderr, "slide_hints: more than %d hints in bracket %ld\n", SLIDE_HINTS_PER_BRACKET, bracket);
                return false;
            }
            const std::string text = ToClientText(r[2]);
            // Longer text is cut one byte short of the slot, so the zero already there ends it.
            const size_t n = text.size() < SLIDE_HINT_TEXT_SIZE - 1 ? text.size() : SLIDE_HINT_TEXT_SIZE - 1;
            std::memcpy(out.data() + base + 8 + SLIDE_HINT_TEXT_SIZE * static_cast<size_t>(counts[bracket]), text.data(), n);
            ++counts[bracket];
        }
    }
    // Brackets without hints get a count of 0.
    for (int b = 0; b < SLIDE_BRACKETS; ++b)
        PutU32(out, 8 + SLIDE_BRACKET_SIZE * static_cast<size_t>(b) + 4, static_cast<uint32_t>(counts[b]));
    Xor3ByteKey(out.data(), static_cast<int>(out.size()));
    return WriteOut(ctx, SLIDE_HELP_FILE, out);
}

DumpResult DumpSlideHints(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "Slide.bmd")) return DumpResult::NotMine;
    // Descrambling works in place, so it needs a copy of the const input.
    std::vector<uint8_t> block(bytes.begin(), bytes.end());
    Xor3ByteKey(block.data(), static_cast<int>(block.size()));
    CSlideHelpMgr mgr;
    if (!mgr.ReadSlideHelp(block.data(), block.size())) return Refused(path, "not one slide-help block");
    std::printf("# kind\tvalues\nsettings\t%u\t%g\n", mgr.GetHintInterval(), mgr.GetHelpSpeed());
    for (int b = 0; b < SLIDE_BRACKETS; ++b) std::printf("bracket\t%d\t%d\n", b, mgr.GetThreshold(b));
    for (int b = 0; b < SLIDE_BRACKETS; ++b)
        for (const std::string& hint : mgr.GetHints(b)) std::printf("hint\t%d\t%s\n", b, FromClientText(hint).c_str());
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("slide_hints", BuildSlideHints, DumpSlideHints);

}  // namespace datakit
