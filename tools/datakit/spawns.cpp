// datakit family "spawns": the dev server's monsters and NPCs per world, its monster table, its small drop
// table, a new character's starting items, where the move list's destinations arrive and the timed events,
// as readable files.
#include <cstdio>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/table_common.h"

namespace datakit {

namespace {

// Copies the dev server's tables from the sample folder into Data\Server, letting a table through
// only when all its rows pass. BuildSpawns supplies for each table the source, the target, a
// header line and one inclusive range per numeric column; WriteRows reads the rows, tests them
// with InRange and collects the text in memory before writing. The tables share no state. Their
// order matters only on failure, because the first one that fails ends the build.
bool InRange(long v, long lo, long hi) { return v >= lo && v <= hi; }

// Each row checked against its columns' ranges and written back tab-separated under the header; with
// `named`, a word before the numbers (a name without blanks) is written first as it stands.
bool WriteRows(const BuildContext& ctx, const char* source, const char* gameName, const char* header,
               const std::vector<std::pair<long, long>>& ranges, bool named = false) {
    // The whole table is gathered here and written after the last row has passed, so a bad row
    // means that this call writes nothing, not half a table.
    std::string text = header;
    const std::string path = ctx.sampleDir + "/" + source;
    // The offset between a row's fields and the ranges: in a named table field 0 is the name, and
    // ranges[0] belongs to field 1.
    const size_t first = named ? 1 : 0;
    for (const auto& r : ReadSampleTable(path)) {
        // Too few fields fail the build, since each range needs a value. Extra fields at the end
        // are let through but do not reach the output.
        if (r.size() < first + ranges.size()) {
            std::fprintf(stderr, "datakit: %s: a row has %zu of %zu columns\n", path.c_str(), r.size(),
                         first + ranges.size());
            return false;
        }
        if (named) {
            // Only an empty name or one with a space is refused; no other character is looked at.
            if (r[0].empty() || r[0].find(' ') != std::string::npos) {
                std::fprintf(stderr, "datakit: %s: \"%s\" is not a name\n", path.c_str(), r[0].c_str());
                return false;
            }
            text += r[0] + '\t';
        }
        for (size_t i = 0; i < ranges.size(); ++i) {
            // The parsed number is what gets written below, not the source text, so the output
            // holds plain decimal numbers however the sample row spelled them.
            const long v = Num(r, first + i);
            if (!InRange(v, ranges[i].first, ranges[i].second)) {
                // The column is counted from 1 among the numbers only. In a named table column 1
                // is therefore the field after the name, such as the schedule id.
                std::fprintf(stderr, "datakit: %s: column %zu value %ld outside %ld..%ld\n", path.c_str(), i + 1, v,
                             ranges[i].first, ranges[i].second);
                return false;
            }
            text += std::to_string(v);
            // Tabs go between values and a newline after the last one: 5 and 17 under two ranges
            // become "5", a tab, "17" and the line end.
            text += i + 1 < ranges.size() ? '\t' : '\n';
        }
    }
    // A table that yields no rows still passes and gives a file with just the header.
    return WriteOut(ctx, gameName, std::vector<unsigned char>(text.begin(), text.end()));
}

// The && chain stops at the first table that fails: later ones are not attempted, while files
// already written stay. Ranges are matched to header columns by position alone, so a column added
// or moved in a header must be added or moved in its ranges too, and in the sample file. For a
// named table the header has one entry more than the ranges: zozavuz.txt has seven headings and
// six ranges.
bool BuildSpawns(const BuildContext& ctx) {
    // Each range looks at one column by itself. Relations between columns are not tested: in
    // events.txt a lowest level of 300 with a highest level of 10 passes, as both lie within 0 to
    // 400.
    return WriteRows(ctx, "spawns.txt", "Data\\Server\\spawns.txt",
                     "# world\ttype\ttile x\ttile y\tdirection\trespawn seconds\twander radius\n",
                     {{0, 255}, {0, 1023}, {0, 255}, {0, 255}, {1, 8}, {0, 3600}, {0, 15}}) &&
           WriteRows(ctx, "drops.txt", "Data\\Server\\drops.txt",
                     "# world\ttile x\ttile y\titem group\titem index\tlevel\n",
                     {{0, 255}, {0, 255}, {0, 255}, {0, 15}, {0, 511}, {0, 15}}) &&
           WriteRows(ctx, "shops.txt", "Data\\Server\\shops.txt",
                     "# npc type\titem group\titem index\tlevel\tdurability\n",
                     {{0, 1023}, {0, 15}, {0, 511}, {0, 15}, {0, 255}}) &&
           WriteRows(ctx, "move_targets.txt", "Data\\Server\\move_targets.txt", "# destination\tgate\n",
                     {{0, 65535}, {1, 511}}) &&
           WriteRows(ctx, "starting_items.txt", "Data\\Server\\starting_items.txt",
                     "# item group\titem index\tlevel\tdurability\n", {{0, 15}, {0, 511}, {0, 15}, {0, 255}}) &&
           WriteRows(ctx, "class_skills.txt", "Data\\Server\\class_skills.txt", "# base class\tskill\n",
                     {{0, 6}, {1, 649}}) &&
           WriteRows(ctx, "quest_rewards.txt", "Data\\Server\\quest_rewards.txt", "# quest\treward kind\n",
                     {{0, 199}, {201, 204}}) &&
           WriteRows(ctx, "monster_casts.txt", "Data\\Server\\monster_casts.txt", "# monster type\tskill\n",
                     {{0, 1023}, {1, 77}}) &&
           WriteRows(ctx, "monster_magic.txt", "Data\\Server\\monster_magic.txt", "# monster type\tskill\n",
                     {{0, 1023}, {1, 649}}) &&
           WriteRows(ctx, "event_times.txt", "Data\\Server\\event_times.txt",
                     "# event id\tweekday (1 Sunday, -1 every day)\thour\tminute\tname text\n",
                     {{0, 255}, {-1, 7}, {0, 23}, {0, 59}, {0, 65535}}) &&
           WriteRows(ctx, "events.txt", "Data\\Server\\events.txt",
                     "# name\tschedule id\tworld\tcastle\tlowest level\thighest level\tnpc type\tarrival gate\t"
                     "return gate\tplayers\topen seconds\trun seconds\tresult seconds\tkills to win\treward zen\n",
                     {{0, 255},
                      {0, 255},
                      {1, 8},
                      {0, 400},
                      {0, 400},
                      {0, 1023},
                      {1, 511},
                      {1, 511},
                      {1, 500},
                      {0, 86400},
                      {1, 86400},
                      {0, 3600},
                      {1, 10000},
                      {0, 100000000}},
                     true) &&
           WriteRows(ctx, "cursed_temples.txt", "Data\\Server\\cursed_temples.txt",
                     "# name\tschedule id\ttemple\tnpc type\tarrival gate\treturn gate\tplayers\topen seconds\t"
                     "run seconds\tresult seconds\tskill points\treward zen\n",
                     {{0, 255}, {1, 6}, {0, 1023}, {1, 511}, {1, 511}, {1, 30}, {0, 86400}, {1, 86400}, {0, 3600},
                      {0, 255}, {0, 100000000}},
                     true) &&
           WriteRows(ctx, "zozavuz.txt", "Data\\Server\\zozavuz.txt",
                     "# name\tschedule id\tnotice seconds\tbattle seconds\tresult seconds\tkills to hold\treward zen\n",
                     {{0, 255}, {0, 3600}, {1, 86400}, {0, 3600}, {1, 10000}, {0, 100000000}}, true) &&
           WriteRows(ctx, "arenas.txt", "Data\\Server\\arenas.txt",
                     "# name\tschedule id\tworld\tlowest level\thighest level\tnpc type\tarrival gate\treturn gate\t"
                     "players\topen seconds\trun seconds\tresult seconds\tgoal\treward zen\n",
                     {{0, 255}, {0, 255}, {0, 400}, {0, 400}, {0, 1023}, {1, 511}, {1, 511}, {1, 500}, {0, 86400},
                      {1, 86400}, {0, 3600}, {1, 255}, {0, 100000000}},
                     true) &&
           WriteRows(ctx, "monsters.txt", "Data\\Server\\monsters.txt",
                     "# type\tlevel\tlife\tdamage min\tdamage max\trange\tdefence\tinterval ms\texperience\tzen\t"
                     "item group\titem index\titem level\titem chance %\n",
                     {{0, 1023},
                      {1, 400},
                      {1, 1000000},
                      {0, 100000},
                      {0, 100000},
                      {0, 15},
                      {0, 100000},
                      {100, 60000},
                      {0, 65535},
                      {0, 1000000},
                      {0, 15},
                      {0, 511},
                      {0, 15},
                      {0, 100}});
}

}  // namespace

// The null third argument means that this family brings no dump function of its own.
DATAKIT_REGISTER("spawns", BuildSpawns, nullptr);

}  // namespace datakit
