// The tooltip of the pet items: the pet's name in the tooltip box.
#include "pets/pet_info_tooltip.h"

#include "data/item_record.h"
#include "data/text_table.h"
#include "data/tooltip_lines.h"
#include "data/upcalls.h"

void BuildPetInfoTooltip(int x, int y, const ITEM* item, int /*slotKind*/) {
    if (!item || (item->type != 6660 && item->type != 6661)) return;
    ClearTooltipLines();
    int line = 0;
    PutTooltipLine(&line, g_TextTable.Get(item->type == 6660 ? 1187 : 1214), 1, 1);
    RenderTooltipBox(x, y, line, 0, 3, 0, 1);
}
