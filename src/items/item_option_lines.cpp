// The description line of one special option of an item.
#include "items/item_option_lines.h"

#include <cstdio>
#include <string>

#include "data/skill_manager.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"

namespace {

// Turns one item option code into a tooltip line by looking it up in a static table of code
// ranges. The matching row names the text and where the inserted number comes from: the skill
// table's mana cost, the option value, the caller's own number, or none. FormatSkillDescription
// scans the rows in order and stops at the first that holds the code, so a new row must not
// overlap an earlier one.
enum Source { SKILL, VALUE, CALLER, NONE };

struct OptionText {
    // Both ends are inclusive; a single code has first equal to last.
    int first, last;  // option codes
    int text;         // text of the first code; consecutive codes take consecutive texts
    Source source;
    bool sameText;    // every code of the range uses the one text
};

// The rows need no sorting, as 554 ahead of 552 shows, since the search tests each range in full.
const OptionText kOptionTexts[] = {
    {18, 21, 80, SKILL, false},    {22, 22, 84, SKILL, false},    {23, 24, 85, SKILL, false},
    {49, 49, 745, SKILL, false},   {54, 54, 920, SKILL, false},   {56, 56, 98, SKILL, false},
    {60, 60, 1210, SKILL, false},  {62, 62, 1189, SKILL, false},  {66, 66, 1186, SKILL, false},
    {76, 76, 1928, SKILL, false},  {80, 81, 88, VALUE, false},    {82, 82, 1697, VALUE, false},
    {83, 84, 90, VALUE, false},    {85, 85, 87, NONE, false},     {86, 86, 92, VALUE, false},
    {87, 94, 622, NONE, false},    {95, 95, 630, VALUE, false},   {96, 96, 631, NONE, false},
    {97, 98, 632, VALUE, false},   {99, 100, 634, NONE, false},   {101, 105, 740, VALUE, false},
    {106, 108, 1673, VALUE, false}, {110, 110, 746, NONE, false}, {166, 167, 985, VALUE, false},
    {168, 168, 988, VALUE, false}, {169, 169, 987, VALUE, false}, {170, 170, 954, VALUE, false},
    {174, 174, 577, VALUE, false}, {176, 176, 959, VALUE, false}, {202, 203, 1087, VALUE, false},
    {223, 224, 1695, CALLER, false}, {225, 225, 1789, CALLER, false}, {234, 235, 920, SKILL, true},
    {260, 261, 3153, SKILL, false}, {270, 270, 3158, SKILL, false}, {326, 326, 84, SKILL, false},
    {327, 327, 85, SKILL, false},  {328, 329, 81, SKILL, false},  {414, 414, 86, SKILL, false},
    {418, 418, 86, SKILL, false},  {479, 479, 84, SKILL, false},  {482, 482, 98, SKILL, false},
    {509, 509, 1210, SKILL, false}, {512, 512, 1189, SKILL, false}, {516, 516, 1189, SKILL, false},
    {551, 551, 3153, SKILL, false}, {554, 554, 3153, SKILL, false}, {552, 552, 3154, SKILL, false},
    {555, 555, 3154, SKILL, false},
};

}  // namespace

void FormatSkillDescription(int type, char* line, int option, int value, int callerValue) {
    if (!line) return;
    // Items 13:14 to 13:18 carry option 86 without a line of it.
    if (option == 86 && type >= 6670 && type <= 6674) return;
    for (const OptionText& o : kOptionTexts) {
        if (option < o.first || option > o.last) continue;
        // Option 20 falls in the row 18 to 21 with text 80 and takes 80 + 20 - 18 = 82. Option 235
        // sits in a sameText row and keeps 920, where counting on would give 921.
        const int text = o.sameText ? o.text : o.text + option - o.first;
        const char* format = g_TextTable.GetText(text);
        std::string out;
        if (o.source == NONE) {
            out = FormatTextNumbers(format, nullptr, 0);
        } else {
            int number = callerValue;
            if (o.source == VALUE) number = value;
            if (o.source == SKILL) {
                // Zero is the number shown if the lookup writes nothing.
                int manaCost = 0;
                CSkillManager::GetSkillInfo(option, nullptr, &manaCost, nullptr, nullptr);
                number = manaCost;
            }
            out = FormatTextNumber(format, number);
        }
        // The size is fixed here, so line must have room for 100 bytes; longer text is cut to 99
        // characters. Passing the text through "%s" keeps percent signs in it from being read as a
        // format again.
        std::snprintf(line, 100, "%s", out.c_str());
        return;
    }
}
