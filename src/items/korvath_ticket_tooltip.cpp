// The Korvath entrance ticket's tooltip: a header, one line per level band, the ticket's note and, for a
// hero still too low for every band, the level it waits for.
#include "items/korvath_ticket_tooltip.h"

#include <cstdio>

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"

const KorvathLevelBand g_KorvathLevelBands[KORVATH_BAND_COUNT] = {
    {40, 999}, {131, 999}, {181, 999}, {231, 999}, {281, 999}, {331, 999}, {350, 999},
};

namespace KorvathWorld {
int GetKorvathLevelBand(int level) {
    for (int n = 0; n < KORVATH_BAND_COUNT; ++n)
        if (g_KorvathLevelBands[n].minimum <= level && level <= g_KorvathLevelBands[n].maximum) return n + 1;
    return KORVATH_BAND_COUNT;
}
}  // namespace KorvathWorld

int BuildKorvathTicketTooltip(const ITEM* item, int line) {
    const int level = item ? ItemLevelOf(item) : 0;
    char text[TOOLTIP_LINE_LENGTH];
    std::snprintf(text, sizeof text, "%s %s       %s    ", g_TextTable.Get(58).c_str(), g_TextTable.Get(368).c_str(),
                  g_TextTable.Get(935).c_str());
    PutTooltipLine(&line, text, 0, 0);
    for (int n = 1; n <= KORVATH_BAND_COUNT; ++n) {
        const KorvathLevelBand& band = g_KorvathLevelBands[n - 1];
        // The shown maximum is capped: the band table's own maxima are not meant for players.
        const int shownMaximum = band.maximum < 400 ? band.maximum : 400;
        std::snprintf(text, sizeof text, "        %d             %3d~%3d     ", n, band.minimum, shownMaximum);
        PutTooltipLine(&line, text, n == level ? 8 : 0, 0);
    }
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, g_TextTable.Get(1184), 7, 0);
    const int heroLevel = g_HeroAttributes ? g_HeroAttributes->level : 0;
    if (heroLevel < g_KorvathLevelBands[0].minimum) {
        PutTooltipSpacer(&line);
        PutTooltipLine(&line, FormatTextNumber(g_TextTable.Get(1123).c_str(), g_KorvathLevelBands[0].minimum), 5, 0);
    }
    return line;
}
